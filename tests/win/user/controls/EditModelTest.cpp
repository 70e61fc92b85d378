// The edit model: selection, replacement and limits, password text, keys,
// undo and the line layout.
#include "win/user/controls/EditModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win::controls;

namespace {

EditModel single_line(std::string_view text, HorizontalScroll scroll = HorizontalScroll::Auto)
{
    EditOptions options;
    options.scroll = scroll;
    EditModel edit(options, fixed_width_measure(6));
    edit.set_text(text);
    return edit;
}

EditModel multi_line(std::string_view text, int width = 0, HorizontalScroll scroll = HorizontalScroll::Fixed)
{
    EditOptions options;
    options.lines = EditLines::Multi;
    options.scroll = scroll;
    EditModel edit(options, fixed_width_measure(6));
    edit.set_view(width, 13, 3);
    edit.set_text(text);
    return edit;
}

std::vector<std::string> shown_lines(const EditModel& edit)
{
    std::vector<std::string> out;
    for (const EditLine& line : edit.lines())
        out.push_back(edit.text().substr(static_cast<size_t>(line.start), static_cast<size_t>(line.end - line.start)));
    return out;
}

} // namespace

// ---- EM_SETSEL ----

struct SetSelCase {
    const char* id;
    int start, end;
    int sel_start, sel_end, caret;
};

class EditSetSel : public testing::TestWithParam<SetSelCase> {};

TEST_P(EditSetSel, ClampsOrdersAndPlacesTheCaretAtEnd)
{
    const SetSelCase& c = GetParam();
    EditModel edit = single_line("hello world");
    edit.set_sel(4, 4);
    edit.set_sel(c.start, c.end);
    EXPECT_EQ(edit.sel_start(), c.sel_start);
    EXPECT_EQ(edit.sel_end(), c.sel_end);
    EXPECT_EQ(edit.caret(), c.caret);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditSetSel,
                         testing::Values(SetSelCase{"all", 0, -1, 0, 11, 11},
                                         SetSelCase{"part", 3, 5, 3, 5, 5},
                                         SetSelCase{"reversed", 5, 3, 3, 5, 3},
                                         SetSelCase{"end_beyond_text", 2, 99, 2, 11, 11},
                                         SetSelCase{"both_beyond_text", 20, 30, 11, 11, 11},
                                         SetSelCase{"start_minus_one_deselects", -1, 3, 4, 4, 4},
                                         SetSelCase{"empty", 6, 6, 6, 6, 6}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(EditModel, SelectionNeverSplitsALineBreak)
{
    EditModel edit = multi_line("ab\r\ncd");
    edit.set_sel(3, 3);
    EXPECT_EQ(edit.caret(), 2);
    edit.set_sel(0, 3);
    EXPECT_EQ(edit.selected_text(), "ab");
}

// ---- EM_REPLACESEL and the limit ----

struct ReplaceCase {
    const char* id;
    EditLines lines;
    int limit;
    int sel_start, sel_end;
    const char* insert;
    const char* expected_text;
    int expected_caret;
    EditResult result;
};

class EditReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(EditReplace, ReplacesTheSelectionWithinTheLimit)
{
    const ReplaceCase& c = GetParam();
    EditOptions options;
    options.lines = c.lines;
    EditModel edit(options);
    edit.set_text("abcdef");
    edit.set_limit(c.limit);
    edit.set_sel(c.sel_start, c.sel_end);
    EXPECT_EQ(edit.replace_selection(c.insert), c.result);
    EXPECT_EQ(edit.text(), c.expected_text);
    EXPECT_EQ(edit.caret(), c.expected_caret);
    EXPECT_FALSE(edit.has_selection());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditReplace,
    testing::Values(
        ReplaceCase{"insert_at_caret", EditLines::Single, 100, 3, 3, "XY", "abcXYdef", 5, EditResult::Done},
        ReplaceCase{"replace_selection", EditLines::Single, 100, 1, 5, "-", "a-f", 2, EditResult::Done},
        ReplaceCase{"fits_limit_exactly", EditLines::Single, 8, 2, 4, "WXYZ", "abWXYZef", 6, EditResult::Done},
        ReplaceCase{"cut_to_limit", EditLines::Single, 8, 6, 6, "123456", "abcdef12", 8, EditResult::Truncated},
        ReplaceCase{"nothing_fits", EditLines::Single, 6, 6, 6, "x", "abcdef", 6, EditResult::Refused},
        ReplaceCase{"delete_with_empty", EditLines::Single, 100, 0, 3, "", "def", 0, EditResult::Done},
        ReplaceCase{"single_line_stops_at_break", EditLines::Single, 100, 6, 6, "gh\r\nij", "abcdefgh", 8, EditResult::Done},
        ReplaceCase{"multi_line_keeps_breaks", EditLines::Multi, 100, 6, 6, "\r\nij", "abcdef\r\nij", 10, EditResult::Done},
        ReplaceCase{"limit_never_halves_a_break", EditLines::Multi, 7, 6, 6, "\r\nx", "abcdef", 6, EditResult::Refused}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(EditModel, SetTextIgnoresTheLimitButTypingRespectsIt)
{
    EditModel edit = single_line("");
    edit.set_limit(3);
    edit.set_text("longer than three");
    EXPECT_EQ(edit.text(), "longer than three");
    edit.set_text("ab");
    edit.set_sel(2, 2);
    EXPECT_EQ(edit.type_char('c'), EditResult::Done);
    EXPECT_EQ(edit.type_char('d'), EditResult::Refused);
    EXPECT_EQ(edit.text(), "abc");
    edit.set_sel(0, 1);
    EXPECT_EQ(edit.type_char('X'), EditResult::Done) << "typing over a selection makes room";
    EXPECT_EQ(edit.text(), "Xbc");
}

TEST(EditModel, LimitZeroMeansTheLargestText)
{
    EditModel edit;
    EXPECT_EQ(edit.limit(), kDefaultEditLimit);
    edit.set_limit(0);
    EXPECT_EQ(edit.limit(), kMaxEditText);
    edit.set_limit(-5);
    EXPECT_EQ(edit.limit(), kMaxEditText);
}

TEST(EditModel, HugeTextIsCutToWhatAnEditHolds)
{
    EditModel edit;
    edit.set_text(std::string(100000, 'x'));
    EXPECT_EQ(edit.length(), kMaxEditText);
    edit.set_limit(0);
    edit.set_sel(-1, -1);
    EXPECT_EQ(edit.replace_selection("y"), EditResult::Refused);
}

// ---- Password ----

TEST(EditModel, PasswordShowsStarsButKeepsTheTextAndRefusesCopy)
{
    EditOptions options;
    options.password = true;
    EditModel edit(options);
    edit.set_text("secret");
    EXPECT_EQ(edit.text(), "secret");
    EXPECT_EQ(edit.display_text(), "******");
    edit.select_all();
    EXPECT_FALSE(edit.can_copy());
    EXPECT_EQ(edit.cut(), "");
    EXPECT_EQ(edit.text(), "secret");
    edit.set_password_char('#');
    EXPECT_EQ(edit.display_text(), "######");
}

TEST(EditModel, PasswordStyleIsIgnoredByMultiLineEdits)
{
    EditOptions options;
    options.lines = EditLines::Multi;
    options.password = true;
    EditModel edit(options);
    edit.set_text("plain");
    EXPECT_EQ(edit.display_text(), "plain");
}

// ---- Typing and keys ----

TEST(EditModel, TypingEnterAndTab)
{
    EditModel single = single_line("ab");
    single.set_sel(2, 2);
    EXPECT_EQ(single.type_char('\r'), EditResult::Refused);
    EXPECT_EQ(single.type_char('\t'), EditResult::Refused);
    EXPECT_EQ(single.text(), "ab");
    EditModel multi = multi_line("ab");
    multi.set_sel(1, 1);
    EXPECT_EQ(multi.type_char('\r'), EditResult::Done);
    EXPECT_EQ(multi.type_char('\t'), EditResult::Done);
    EXPECT_EQ(multi.text(), "a\r\n\tb");
    EXPECT_EQ(multi.caret(), 4);
}

TEST(EditModel, BackspaceAndDeleteTakeALineBreakWhole)
{
    EditModel edit = multi_line("ab\r\ncd");
    edit.set_sel(4, 4);
    EXPECT_EQ(edit.type_char('\b'), EditResult::Done);
    EXPECT_EQ(edit.text(), "abcd");
    edit.set_text("ab\r\ncd");
    edit.set_sel(2, 2);
    EXPECT_EQ(edit.press_key(EditKey::Delete, Extend::No, ByWord::No), EditResult::Done);
    EXPECT_EQ(edit.text(), "abcd");
    edit.set_sel(0, 0);
    EXPECT_EQ(edit.type_char('\b'), EditResult::Refused);
    edit.set_sel(-1, -1);
    edit.set_sel(4, 4);
    EXPECT_EQ(edit.press_key(EditKey::Delete, Extend::No, ByWord::No), EditResult::Refused);
}

struct CaretCase {
    const char* id;
    int from;
    EditKey key;
    Extend extend;
    ByWord by_word;
    int caret;
    int anchor;
};

class EditCaret : public testing::TestWithParam<CaretCase> {};

TEST_P(EditCaret, KeysMoveTheCaret)
{
    const CaretCase& c = GetParam();
    EditModel edit = single_line("one two  three");
    edit.set_sel(c.from, c.from);
    edit.press_key(c.key, c.extend, c.by_word);
    EXPECT_EQ(edit.caret(), c.caret);
    EXPECT_EQ(edit.anchor(), c.anchor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditCaret,
    testing::Values(CaretCase{"left", 3, EditKey::Left, Extend::No, ByWord::No, 2, 2},
                    CaretCase{"left_at_start", 0, EditKey::Left, Extend::No, ByWord::No, 0, 0},
                    CaretCase{"shift_right_extends", 3, EditKey::Right, Extend::Yes, ByWord::No, 4, 3},
                    CaretCase{"ctrl_right_next_word", 1, EditKey::Right, Extend::No, ByWord::Yes, 4, 4},
                    CaretCase{"ctrl_right_over_blanks", 5, EditKey::Right, Extend::No, ByWord::Yes, 9, 9},
                    CaretCase{"ctrl_right_at_last_word", 10, EditKey::Right, Extend::No, ByWord::Yes, 14, 14},
                    CaretCase{"ctrl_left_word_start", 11, EditKey::Left, Extend::No, ByWord::Yes, 9, 9},
                    CaretCase{"ctrl_left_over_blanks", 9, EditKey::Left, Extend::No, ByWord::Yes, 4, 4},
                    CaretCase{"home", 7, EditKey::Home, Extend::No, ByWord::No, 0, 0},
                    CaretCase{"shift_end", 7, EditKey::End, Extend::Yes, ByWord::No, 14, 7},
                    CaretCase{"up_acts_as_left", 7, EditKey::Up, Extend::No, ByWord::No, 6, 6},
                    CaretCase{"down_acts_as_right", 7, EditKey::Down, Extend::No, ByWord::No, 8, 8}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(EditModel, ArrowWithASelectionCollapsesItToThatSide)
{
    EditModel edit = single_line("abcdef");
    edit.set_sel(2, 4);
    edit.press_key(EditKey::Left, Extend::No, ByWord::No);
    EXPECT_EQ(edit.caret(), 2);
    EXPECT_FALSE(edit.has_selection());
    edit.set_sel(4, 2);
    edit.press_key(EditKey::Right, Extend::No, ByWord::No);
    EXPECT_EQ(edit.caret(), 4);
}

TEST(EditModel, UpAndDownKeepTheColumnOverShortLines)
{
    EditModel edit = multi_line("abcdef\r\nab\r\nabcdef");
    edit.set_sel(5, 5);
    edit.press_key(EditKey::Down, Extend::No, ByWord::No);
    EXPECT_EQ(edit.caret(), 10) << "end of the short line";
    edit.press_key(EditKey::Down, Extend::No, ByWord::No);
    EXPECT_EQ(edit.caret(), 17) << "back in the remembered column";
    edit.press_key(EditKey::Up, Extend::Yes, ByWord::No);
    EXPECT_EQ(edit.caret(), 10);
    EXPECT_EQ(edit.anchor(), 17);
}

TEST(EditModel, SingleLineWithoutAutoScrollHoldsOnlyWhatFits)
{
    EditModel edit = single_line("", HorizontalScroll::Fixed);
    edit.set_view(30, 13, 1); // five characters of 6 pixels
    for (char c : std::string("abcdefg"))
        edit.type_char(c);
    EXPECT_EQ(edit.text(), "abcde");
    EditModel scrolling = single_line("", HorizontalScroll::Auto);
    scrolling.set_view(30, 13, 1);
    for (char c : std::string("abcdefg"))
        scrolling.type_char(c);
    EXPECT_EQ(scrolling.text(), "abcdefg");
    EXPECT_GT(scrolling.horizontal_offset(), 0);
    EXPECT_LE(scrolling.x_of(scrolling.caret()) - scrolling.horizontal_offset(), 30);
}

TEST(EditModel, LetterCaseStyles)
{
    EditOptions options;
    options.letter_case = LetterCase::Upper;
    EditModel upper(options);
    upper.replace_selection("abc\xE9");
    EXPECT_EQ(upper.text(), "ABC\xC9");
    options.letter_case = LetterCase::Lower;
    EditModel lower(options);
    lower.type_char('Q');
    EXPECT_EQ(lower.text(), "q");
}

TEST(EditModel, ReadOnlyRefusesChangesButMovesTheCaret)
{
    EditOptions options;
    options.read_only = true;
    EditModel edit(options);
    edit.set_text("abc");
    EXPECT_EQ(edit.type_char('x'), EditResult::Refused);
    EXPECT_EQ(edit.type_char('\b'), EditResult::Refused);
    EXPECT_EQ(edit.press_key(EditKey::End, Extend::No, ByWord::No), EditResult::Done);
    EXPECT_EQ(edit.caret(), 3);
    EXPECT_EQ(edit.text(), "abc");
}

TEST(EditModel, UndoSwapsBackAndForth)
{
    EditModel edit = single_line("abc");
    EXPECT_FALSE(edit.can_undo());
    edit.set_sel(3, 3);
    edit.type_char('d');
    EXPECT_TRUE(edit.can_undo());
    EXPECT_EQ(edit.undo(), EditResult::Done);
    EXPECT_EQ(edit.text(), "abc");
    EXPECT_EQ(edit.undo(), EditResult::Done);
    EXPECT_EQ(edit.text(), "abcd");
    edit.set_text("new");
    EXPECT_FALSE(edit.can_undo());
}

TEST(EditModel, VersionCountsTextChangesOnly)
{
    EditModel edit = single_line("abc");
    const unsigned before = edit.version();
    edit.set_sel(0, -1);
    edit.press_key(EditKey::Right, Extend::No, ByWord::No);
    EXPECT_EQ(edit.version(), before);
    edit.type_char('x');
    EXPECT_EQ(edit.version(), before + 1);
    EXPECT_EQ(edit.modified(), Modified::Yes);
}

TEST(EditModel, SelectWordAtADoubleClick)
{
    EditModel edit = single_line("one  two");
    edit.select_word_at(6);
    EXPECT_EQ(edit.selected_text(), "two");
    edit.select_word_at(3);
    EXPECT_EQ(edit.selected_text(), "  ");
    edit.select_word_at(8);
    EXPECT_EQ(edit.selected_text(), "two");
}

TEST(EditModel, ClickPlacesTheCaretAtTheNearestBoundary)
{
    EditModel edit = multi_line("abc\r\ndefgh");
    edit.click(8, 0, Extend::No);
    EXPECT_EQ(edit.caret(), 1) << "8 px is nearer the boundary at 6 than at 12";
    edit.click(9, 13, Extend::Yes);
    EXPECT_EQ(edit.caret(), 7);
    EXPECT_EQ(edit.anchor(), 1);
    edit.click(500, 500, Extend::No);
    EXPECT_EQ(edit.caret(), 10);
}

// ---- Layout ----

struct WrapCase {
    const char* id;
    const char* text;
    int width;
    HorizontalScroll scroll;
    std::vector<std::string> lines;
};

class EditWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(EditWrap, BreaksLines)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(shown_lines(multi_line(c.text, c.width, c.scroll)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditWrap,
    testing::Values(WrapCase{"at_last_blank", "hello world foo", 60, HorizontalScroll::Fixed, {"hello ", "world foo"}},
                    WrapCase{"exact_fit", "abcdefghij", 60, HorizontalScroll::Fixed, {"abcdefghij"}},
                    WrapCase{"long_word_broken", "abcdefghijklmnop", 60, HorizontalScroll::Fixed, {"abcdefghij", "klmnop"}},
                    WrapCase{"blanks_hang", "abcdefghij    k", 60, HorizontalScroll::Fixed, {"abcdefghij    ", "k"}},
                    WrapCase{"hard_breaks", "ab\r\ncd\ne", 60, HorizontalScroll::Fixed, {"ab", "cd", "e"}},
                    WrapCase{"trailing_break_gives_empty_line", "ab\r\n", 60, HorizontalScroll::Fixed, {"ab", ""}},
                    WrapCase{"empty", "", 60, HorizontalScroll::Fixed, {""}},
                    WrapCase{"auto_scroll_does_not_wrap", "hello world foo", 60, HorizontalScroll::Auto, {"hello world foo"}},
                    WrapCase{"no_width_no_wrap", "hello world foo", 0, HorizontalScroll::Fixed, {"hello world foo"}}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(EditModel, CaretAtASoftBreakBelongsToTheNextLine)
{
    EditModel edit = multi_line("hello world", 60);
    ASSERT_EQ(edit.line_count(), 2);
    EXPECT_EQ(edit.line_of(6), 1);
    EXPECT_EQ(edit.x_of(6), 0);
    EXPECT_EQ(edit.line_of(5), 0);
    EXPECT_EQ(edit.line_index(1), 6);
    EXPECT_EQ(edit.line_index(2), -1);
    EXPECT_EQ(edit.line_length_at(8), 5);
}

TEST(EditModel, TabsAdvanceToTheNextStop)
{
    EditModel edit = multi_line("a\tb");
    edit.set_tab_width(48);
    EXPECT_EQ(edit.x_of(2), 48);
    EXPECT_EQ(edit.x_of(3), 54);
}

TEST(EditModel, CaretLineScrollsIntoView)
{
    EditModel edit = multi_line("1\r\n2\r\n3\r\n4\r\n5");
    edit.set_sel(-1, -1);
    edit.set_sel(12, 12);
    EXPECT_EQ(edit.line_of(12), 4);
    EXPECT_EQ(edit.first_visible_line(), 2) << "three rows show lines 2 to 4";
    edit.press_key(EditKey::Home, Extend::No, ByWord::Yes);
    EXPECT_EQ(edit.first_visible_line(), 0);
}
