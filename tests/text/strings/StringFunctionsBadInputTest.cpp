// Null pointers, texts beyond the text limit and arguments that point into
// the library's own results.
#include "StringFunctionsSupport.h"

#include <cstring>
#include <string>

namespace {

using namespace strings_testing;

using BadInputTest = LibraryTest;

constexpr size_t kLimit = 32767;

TEST_F(BadInputTest, NullTextsCountAsEmpty)
{
    EXPECT_EQ(QBSTRINGCOUNT(nullptr, "a"), 0);
    EXPECT_EQ(QBSTRINGCOUNT("a", nullptr), 0);
    EXPECT_STREQ(QBSTRINGREPLACEALL(nullptr, "a", "b"), "");
    EXPECT_STREQ(QBSTRINGREPLACEALL("abc", nullptr, "x"), "");
    EXPECT_STREQ(QBSTRINGREPLACEALL("abc", "b", nullptr), "ac");
    EXPECT_STREQ(QBSTRINGREPLACE("abc", "b", 1, nullptr), "ac");
    EXPECT_STREQ(QBSTRINGREPLACE(nullptr, "b", 1, "x"), "");
    EXPECT_STREQ(QBSTRINGINSERT(nullptr, "x", 1), "x");
    EXPECT_STREQ(QBSTRINGINSERT("abc", nullptr, 1), "abc");
    EXPECT_STREQ(QBSTRINGREMOVE(nullptr, 1, 1), "");
    EXPECT_STREQ(QBSTRINGSTRIP(nullptr, " ", 0), "");
    EXPECT_STREQ(QBSTRINGSTRIP(" a ", nullptr, 0), " a ");
    EXPECT_EQ(search(nullptr, "a", 1).text, "");
    EXPECT_EQ(search_backwards(nullptr, "a", 0).text, "");
    EXPECT_EQ(search("abc", nullptr, 1).text, "");
}

TEST_F(BadInputTest, NullPositionPointerFindsNothing)
{
    EXPECT_STREQ(QBSTRINGSEARCH("abc", "b", nullptr), "");
    EXPECT_STREQ(QBSTRINGSEARCHR("abc", "b", nullptr), "");
    QBSTRINGSETREGX();
    EXPECT_STREQ(QBSTRINGSEARCH("abc", "b", nullptr), "");
    QBSTRINGSETREGX();
    EXPECT_STREQ(QBSTRINGSEARCHR("abc", "b", nullptr), "");
}

TEST_F(BadInputTest, NullPatternsInPatternModeAreEmptySearchTexts)
{
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("abc", nullptr), 0);
    EXPECT_EQ(probe_mode(), 2);
}

TEST_F(BadInputTest, LongTextsAreCutAtTheTextLimit)
{
    std::string long_text(100000, 'a');
    long_text[99999] = 'x'; // beyond the limit: never seen
    EXPECT_EQ(QBSTRINGCOUNT(long_text.c_str(), "a"), int16_t(kLimit));
    EXPECT_EQ(search(long_text.c_str(), "x", 1).text, "");
    EXPECT_EQ(search_backwards(long_text.c_str(), "a", 0).position, int16_t(kLimit));
    EXPECT_EQ(std::strlen(QBSTRINGINSERT(long_text.c_str(), "b", 1)), kLimit);
    EXPECT_EQ(std::strlen(QBSTRINGSTRIP(long_text.c_str(), "a", 0)), 0u);
    EXPECT_EQ(std::strlen(QBSTRINGREMOVE(long_text.c_str(), 2, 32767)), 1u);
}

class GrowthTest : public LibraryTest, public testing::WithParamInterface<Mode> {};

TEST_P(GrowthTest, ReplacementsStopBeforeTheTextLimit)
{
    // 20000 replacements of "a" by "bb" would need 40000 characters: both
    // modes replace as many as fit and keep the rest of the text intact.
    std::string text(20000, 'a');
    enter(GetParam());
    std::string result = QBSTRINGREPLACEALL(text.c_str(), "a", "bb");
    const int fitting = 32767 - 20000;
    EXPECT_EQ(QBSTRINGGETCOUNT(), fitting);
    EXPECT_TRUE(result == std::string(2 * fitting, 'b') + std::string(20000 - fitting, 'a'));
}

TEST_P(GrowthTest, FullTextTakesNoGrowingReplacement)
{
    std::string text(100000, 'a');
    enter(GetParam());
    EXPECT_EQ(std::strlen(QBSTRINGREPLACEALL(text.c_str(), "a", "bb")), kLimit);
    EXPECT_EQ(QBSTRINGGETCOUNT(), 0);
    enter(GetParam());
    std::string one = QBSTRINGREPLACE(text.c_str(), "a", 1, "bb");
    EXPECT_TRUE(one == std::string(kLimit, 'a'));
    enter(GetParam());
    EXPECT_EQ(QBSTRINGREPLACE(text.c_str(), "a", 1, "b")[0], 'b'); // same length: fits
}

INSTANTIATE_TEST_SUITE_P(Modes, GrowthTest, testing::Values(Mode::Literal, Mode::Pattern),
                         [](const auto& info) { return std::string(mode_name(info.param)); });

TEST_F(BadInputTest, LongSearchTextsAndPatterns)
{
    std::string long_text(100000, 'a');
    // Both are cut to the same limit, so the cut search text is the cut text.
    SearchResult whole = search(long_text.c_str(), long_text.c_str(), 1);
    EXPECT_EQ(whole.text, "Y");
    EXPECT_EQ(whole.position, 1);
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT(long_text.c_str(), long_text.c_str()), 1);
    // Host ".." pairs: 16383 closures ".*" and a final ".", which match
    // any text of one character or more, once.
    std::string dots(100000, '.');
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("abc", dots.c_str()), 1);
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("", dots.c_str()), 0);
}

TEST_F(BadInputTest, ResultsCanBePassedBackIn)
{
    // A host passes a result on before copying it: every argument may point
    // into the working text that the call is about to change.
    const char* result = QBSTRINGREPLACEALL("abc", "b", "xx");
    EXPECT_STREQ(QBSTRINGINSERT(result, result, 1), "axxcaxxc");
    result = QBSTRINGREMOVE(QBSTRINGINSERT("0123456789", "", 1), 1, 0); // a longer text
    EXPECT_STREQ(QBSTRINGREPLACEALL(result, result, result), "0123456789");
    result = QBSTRINGSTRIP("  ab  ", "", 0);
    EXPECT_STREQ(QBSTRINGSTRIP(result, result, 0), "");
    result = QBSTRINGINSERT("b", "", 1);
    int16_t position = 1;
    EXPECT_STREQ(QBSTRINGSEARCH("abc", result, &position), "Y");
    EXPECT_EQ(position, 2);
    result = QBSTRINGINSERT("b@", "", 1);
    QBSTRINGSETREGX();
    position = 1;
    EXPECT_STREQ(QBSTRINGSEARCH("abc", result, &position), "bc");
    result = QBSTRINGINSERT("-", "", 1);
    EXPECT_STREQ(QBSTRINGREPLACE("a-b", result, 1, result), "a-b");
    EXPECT_EQ(QBSTRINGCOUNT(QBSTRINGINSERT("a-a", "", 1), "a"), 2);
}

TEST_F(BadInputTest, ResultPointsIntoStorageThatLastsUntilTheNextCall)
{
    const char* result = QBSTRINGREPLACEALL("abc", "b", "xyz");
    std::string copy = result;
    QBSTRINGGETCOUNT();
    QBSTRINGSETCASESENSITIVE(0);
    QBSTRINGSETREGX();
    EXPECT_EQ(copy, result);
}

} // namespace
