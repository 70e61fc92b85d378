// Positions at the exports count from 1; every 16-bit value is answered
// without reading or writing outside the text.
#include "StringFunctionsSupport.h"

#include <string>

namespace {

using namespace strings_testing;

struct SearchCase {
    const char* id;
    int16_t position;
    bool found;
    int16_t position_after; // as given when not found
};

// Searching "b" in "abcb", in both modes.
const SearchCase kForward[] = {
    {"p1", 1, true, 2},
    {"p2_at_the_occurrence", 2, true, 2},
    {"p3", 3, true, 4},
    {"p4_last_character", 4, true, 4},
    {"p5_after_the_text", 5, false, 5},
    {"p0", 0, false, 0},
    {"minus1", -1, false, -1},
    {"min", -32768, false, -32768},
    {"max", 32767, false, 32767},
};

const SearchCase kBackward[] = {
    {"p0_whole_text", 0, true, 4},
    {"p1_before_any", 1, false, 1},
    {"p2_at_the_occurrence", 2, true, 2},
    {"p3", 3, true, 2},
    {"p4", 4, true, 4},
    {"p5_beyond", 5, true, 4},
    {"minus1", -1, false, -1},
    {"min", -32768, false, -32768},
    {"max", 32767, true, 4},
};

using SearchParam = std::tuple<Mode, SearchCase>;

std::string search_name(const testing::TestParamInfo<SearchParam>& info)
{
    return std::string(mode_name(std::get<0>(info.param))) + "_" + std::get<1>(info.param).id;
}

class ForwardPositionTest : public LibraryTest, public testing::WithParamInterface<SearchParam> {};
class BackwardPositionTest : public LibraryTest, public testing::WithParamInterface<SearchParam> {};

void expect_search(Mode mode, const SearchCase& c, const SearchResult& result)
{
    const char* found = mode == Mode::Literal ? "Y" : "b";
    EXPECT_EQ(result.text, c.found ? found : "");
    EXPECT_EQ(result.position, c.position_after);
}

TEST_P(ForwardPositionTest, SearchFromThePositionThCharacter)
{
    auto [mode, c] = GetParam();
    enter(mode);
    expect_search(mode, c, search("abcb", "b", c.position));
}

TEST_P(BackwardPositionTest, SearchBackFromThePositionThCharacter)
{
    auto [mode, c] = GetParam();
    enter(mode);
    expect_search(mode, c, search_backwards("abcb", "b", c.position));
}

INSTANTIATE_TEST_SUITE_P(Table, ForwardPositionTest,
                         testing::Combine(testing::Values(Mode::Literal, Mode::Pattern), testing::ValuesIn(kForward)),
                         search_name);
INSTANTIATE_TEST_SUITE_P(Table, BackwardPositionTest,
                         testing::Combine(testing::Values(Mode::Literal, Mode::Pattern), testing::ValuesIn(kBackward)),
                         search_name);

struct EditCase {
    const char* id;
    int16_t position;
    const char* result;
};

// Replacing "a" by "b" in "aaa".
const EditCase kReplace[] = {
    {"p1", 1, "baa"}, {"p2", 2, "aba"}, {"p3", 3, "aab"}, {"p4_after_the_text", 4, "aaa"},
    {"p0", 0, "aaa"}, {"minus1", -1, "aaa"}, {"min", -32768, "aaa"}, {"max", 32767, "aaa"},
};

using EditParam = std::tuple<Mode, EditCase>;

class ReplacePositionTest : public LibraryTest, public testing::WithParamInterface<EditParam> {};

TEST_P(ReplacePositionTest, ReplacesTheFirstOccurrenceFromThePosition)
{
    auto [mode, c] = GetParam();
    enter(mode);
    EXPECT_STREQ(QBSTRINGREPLACE("aaa", "a", c.position, "b"), c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, ReplacePositionTest,
                         testing::Combine(testing::Values(Mode::Literal, Mode::Pattern), testing::ValuesIn(kReplace)),
                         [](const testing::TestParamInfo<EditParam>& info) {
                             return std::string(mode_name(std::get<0>(info.param))) + "_" + std::get<1>(info.param).id;
                         });

// Inserting "x" into "abc".
const EditCase kInsert[] = {
    {"p1", 1, "xabc"}, {"p2", 2, "axbc"}, {"p4_appends", 4, "abcx"}, {"p5_beyond", 5, "abc"},
    {"p0", 0, "abc"}, {"minus1", -1, "abc"}, {"min", -32768, "abc"}, {"max", 32767, "abc"},
};

class InsertPositionTest : public LibraryTest, public testing::WithParamInterface<EditCase> {};

TEST_P(InsertPositionTest, InsertsBeforeThePositionThCharacter)
{
    EXPECT_STREQ(QBSTRINGINSERT("abc", "x", GetParam().position), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Table, InsertPositionTest, testing::ValuesIn(kInsert),
                         [](const auto& info) { return std::string(info.param.id); });

struct RemoveCase {
    const char* id;
    int16_t position;
    int16_t count;
    const char* result;
};

// Removing from "abcde".
const RemoveCase kRemove[] = {
    {"p2_n2", 2, 2, "ade"},
    {"p1_n1", 1, 1, "bcde"},
    {"p5_n10_to_the_end", 5, 10, "abcd"},
    {"p1_max_count", 1, 32767, ""},
    {"p6_after_the_text", 6, 2, "abcde"},
    {"p0", 0, 2, "abcde"},
    {"minus1", -1, 2, "abcde"},
    {"min", -32768, 2, "abcde"},
    {"max", 32767, 2, "abcde"},
    {"n0", 2, 0, "abcde"},
    {"n_minus1", 2, -1, "abcde"},
    {"n_min", 2, -32768, "abcde"},
};

class RemovePositionTest : public LibraryTest, public testing::WithParamInterface<RemoveCase> {};

TEST_P(RemovePositionTest, RemovesFromThePositionThCharacter)
{
    const RemoveCase& c = GetParam();
    EXPECT_STREQ(QBSTRINGREMOVE("abcde", c.position, c.count), c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, RemovePositionTest, testing::ValuesIn(kRemove),
                         [](const auto& info) { return std::string(info.param.id); });

using PositionTest = LibraryTest;

TEST_F(PositionTest, PatternThatMatchesAtTheEndOfTheTextStaysInside)
{
    // "$" from just after the text matches there, with nothing to report.
    QBSTRINGSETREGX();
    SearchResult end = search("ab", "$", 3);
    EXPECT_EQ(end.text, "");
    EXPECT_EQ(end.position, 3);
    QBSTRINGSETREGX();
    EXPECT_EQ(search("ab", "$", 4).position, 4); // beyond: not searched, untouched
    QBSTRINGSETREGX();
    EXPECT_STREQ(QBSTRINGREPLACE("ab", "$", 3, "!"), "ab!");
}

} // namespace
