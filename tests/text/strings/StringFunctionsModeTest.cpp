// What lasts between calls: pattern mode for one call, the case flag until
// changed, the pattern cache.
#include "StringFunctionsSupport.h"
#include "quillbox/text/StringFunctions.h"

#include <functional>
#include <string>

namespace {

using namespace strings_testing;

using ModeTest = LibraryTest;

int32_t compilations()
{
    return quillbox::g_string_functions->pattern_cache().compilations();
}

TEST_F(ModeTest, ProbeTellsTheModesApart)
{
    EXPECT_EQ(probe_mode(), 1);
    QBSTRINGSETREGX();
    EXPECT_EQ(probe_mode(), 2);
    EXPECT_EQ(probe_mode(), 1);
}

TEST_F(ModeTest, PatternModeLastsForOneSearch)
{
    QBSTRINGSETREGX();
    EXPECT_EQ(search("abxxd", "b..d", 1).text, "bxxd");
    EXPECT_EQ(search("abxxd", "b..d", 1).text, "");  // literal now
    EXPECT_EQ(search("ab..d", "b..d", 1).text, "Y");
}

TEST_F(ModeTest, SettingPatternModeTwiceStillLastsOneCall)
{
    QBSTRINGSETREGX();
    QBSTRINGSETREGX();
    EXPECT_EQ(probe_mode(), 2);
    EXPECT_EQ(probe_mode(), 1);
}

struct ModeUse {
    const char* id;
    std::function<void()> call;
};

// Calls that use pattern mode up, including those that answer without a
// search (position 0) and those that never search (insert, remove).
const ModeUse kClearing[] = {
    {"count", [] { QBSTRINGCOUNT("abc", "b"); }},
    {"replace_all", [] { QBSTRINGREPLACEALL("abc", "b", "x"); }},
    {"replace", [] { QBSTRINGREPLACE("abc", "b", 1, "x"); }},
    {"replace_at_position_0", [] { QBSTRINGREPLACE("abc", "b", 0, "x"); }},
    {"insert", [] { QBSTRINGINSERT("abc", "x", 1); }},
    {"insert_out_of_range", [] { QBSTRINGINSERT("abc", "x", 99); }},
    {"remove", [] { QBSTRINGREMOVE("abc", 1, 1); }},
    {"search", [] { search("abc", "b", 1); }},
    {"search_at_position_0", [] { search("abc", "b", 0); }},
    {"search_not_found", [] { search("abc", "z", 1); }},
    {"search_null_position", [] { QBSTRINGSEARCH("abc", "b", nullptr); }},
    {"reverse_search", [] { search_backwards("abc", "b", 0); }},
    {"reverse_search_negative", [] { search_backwards("abc", "b", -1); }},
    {"pattern_in_error", [] { QBSTRINGCOUNT("abc", "*"); }},
};

// Calls that leave pattern mode set for the call after them.
const ModeUse kKeeping[] = {
    {"strip", [] { QBSTRINGSTRIP(" a ", " ", 0); }},
    {"get_count", [] { QBSTRINGGETCOUNT(); }},
    {"set_case_sensitive", [] { QBSTRINGSETCASESENSITIVE(1); }},
    {"count_empty_search", [] { QBSTRINGCOUNT("abc", ""); }},
    {"count_null_search", [] { QBSTRINGCOUNT("abc", nullptr); }},
    {"replace_all_empty_search", [] { QBSTRINGREPLACEALL("abc", "", "x"); }},
    {"replace_empty_search", [] { QBSTRINGREPLACE("abc", "", 1, "x"); }},
    {"search_empty_search", [] { search("abc", "", 1); }},
    {"reverse_search_empty_search", [] { search_backwards("abc", "", 0); }},
};

class ClearingTest : public LibraryTest, public testing::WithParamInterface<ModeUse> {};
class KeepingTest : public LibraryTest, public testing::WithParamInterface<ModeUse> {};

TEST_P(ClearingTest, UsesPatternModeUp)
{
    QBSTRINGSETREGX();
    GetParam().call();
    EXPECT_EQ(probe_mode(), 1);
}

TEST_P(KeepingTest, LeavesPatternModeForTheNextCall)
{
    QBSTRINGSETREGX();
    GetParam().call();
    EXPECT_EQ(probe_mode(), 2);
}

TEST_P(KeepingTest, DoesNotSetPatternMode)
{
    GetParam().call();
    EXPECT_EQ(probe_mode(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ClearingTest, testing::ValuesIn(kClearing),
                         [](const auto& info) { return std::string(info.param.id); });
INSTANTIATE_TEST_SUITE_P(Table, KeepingTest, testing::ValuesIn(kKeeping),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(ModeTest, CaseFlagLastsUntilChanged)
{
    QBSTRINGSETCASESENSITIVE(0);
    SearchResult found = search("abc", "B", 1);
    EXPECT_EQ(found.text, "Y");
    EXPECT_EQ(found.position, 2);
    // Later calls assign new texts; the setting stays.
    EXPECT_EQ(QBSTRINGCOUNT("aAa", "A"), 3);
    EXPECT_STREQ(QBSTRINGREPLACEALL("xXx", "x", "-"), "---");
    EXPECT_STREQ(QBSTRINGREPLACE("Aa", "a", 1, "-"), "-a");
    EXPECT_EQ(search_backwards("aBcb", "b", 0).position, 4);
    QBSTRINGSETCASESENSITIVE(1);
    EXPECT_EQ(search("abc", "B", 1).text, "");
    EXPECT_EQ(QBSTRINGCOUNT("aAa", "A"), 1);
}

TEST_F(ModeTest, AnyNonZeroFlagIsCaseSensitive)
{
    for (int16_t flag : {int16_t(1), int16_t(-1), int16_t(2), int16_t(-32768), int16_t(32767)}) {
        QBSTRINGSETCASESENSITIVE(0);
        QBSTRINGSETCASESENSITIVE(flag);
        EXPECT_EQ(QBSTRINGCOUNT("aA", "a"), 1) << flag;
    }
}

TEST_F(ModeTest, CaseFlagFoldsLiteralNodesOfPatternsButNotClasses)
{
    QBSTRINGSETCASESENSITIVE(0);
    QBSTRINGSETREGX();
    EXPECT_EQ(search("abc", "B@", 1).text, "bc");
    QBSTRINGSETREGX();
    EXPECT_EQ(search("abc", "[B]", 1).text, "");
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("AaA", "a"), 3);
}

TEST_F(ModeTest, StripIgnoresTheCaseFlag)
{
    // Stripping compares characters exactly, as the character set is given.
    QBSTRINGSETCASESENSITIVE(0);
    EXPECT_STREQ(QBSTRINGSTRIP("Xax", "x", 0), "Xa");
}

TEST_F(ModeTest, SamePatternTextIsCompiledOnce)
{
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("abac", "a@"), 2);
    QBSTRINGSETREGX();
    EXPECT_EQ(search("xxab", "a@", 1).position, 3);
    // A literal call in between leaves the cache alone.
    QBSTRINGCOUNT("a@", "a@");
    QBSTRINGSETREGX();
    EXPECT_STREQ(QBSTRINGREPLACEALL("abac", "a@", "-"), "--");
    EXPECT_EQ(compilations(), 1);
}

TEST_F(ModeTest, DifferentPatternTextRecompiles)
{
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("abac", "a@"), 2);
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("abac", "b@"), 1);
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("abac", "A@"), 0); // case-sensitive comparison
    EXPECT_EQ(compilations(), 3);
}

TEST_F(ModeTest, APatternThatFailsStaysFailedUntilTheTextChanges)
{
    QBSTRINGSETREGX();
    EXPECT_EQ(QBSTRINGCOUNT("a*b", "*"), 0);
    QBSTRINGSETREGX();
    EXPECT_EQ(search("a*b", "*", 1).text, "");
    EXPECT_EQ(compilations(), 1);
    QBSTRINGSETREGX();
    EXPECT_EQ(search("a*b", "\\*", 1).text, "*");
}

TEST_F(ModeTest, ModuleRestartForgetsEverySetting)
{
    QBSTRINGSETREGX();
    QBSTRINGSETCASESENSITIVE(0);
    QBSTRINGCOUNT("aa", "A");
    WEP(0);
    quillbox::construct_module_objects();
    EXPECT_EQ(QBSTRINGGETCOUNT(), 0);
    EXPECT_EQ(probe_mode(), 1);
    EXPECT_EQ(QBSTRINGCOUNT("aA", "a"), 1);
}

} // namespace
