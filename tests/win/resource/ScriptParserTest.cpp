// The resource script parser: what a good script gives, and where a bad one
// is reported.
#include "ScriptParser.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Style bits written as numbers, so the expected values do not pass through the parser's own table
// of style names.
constexpr uint32_t kChild = 0x40000000;
constexpr uint32_t kVisible = 0x10000000;

TEST(ScriptParser, ReadsDialogAttributesAndControls)
{
    // The raw string hands \" and \t to the parser undecoded, so the parser must resolve them
    // itself. It must also keep a # inside quotes as text while dropping one outside, and expand
    // FRAME, which mixes names with a plain number.
    const auto result = rc::parse_script(R"(# a comment
define FRAME DS_MODALFRAME | WS_POPUP | 0x100
dialog "ONE"   # trailing comment
    at 20, -5
    size 100, 50
    style FRAME | WS_CAPTION
    caption "Say \"hi\"\t#not a comment"
    font 8, "MS Sans Serif"
    control -1 "static" "&Name:" at 1, 2 size 3, 4
    control 7 "RunBtnII" "OK" at 5, 6 size 50, 18 style BS_DEFPUSHBUTTON | WS_TABSTOP
    control 8 "button" "x" at 0, 0 size 1, 1 style BS_PUSHBUTTON hidden
end
)", "t.rcs");
    ASSERT_TRUE(result.ok()) << result.errors.front();
    ASSERT_EQ(result.script.dialogs.size(), 1u);
    const rc::DialogSpec& dialog = result.script.dialogs[0];
    EXPECT_EQ(dialog.name, "ONE");
    EXPECT_EQ(dialog.x, 20);
    EXPECT_EQ(dialog.y, -5);
    EXPECT_EQ(dialog.cx, 100);
    EXPECT_EQ(dialog.cy, 50);
    // FRAME gives 0x80, 0x80000000 and 0x100, and WS_CAPTION adds 0x00C00000. The font leaves no
    // DS_SETFONT bit here; that bit appears only once the template bytes are laid out.
    EXPECT_EQ(dialog.style, 0x80u | 0x80000000u | 0x100u | 0x00C00000u);
    EXPECT_EQ(dialog.caption, "Say \"hi\"\t#not a comment");
    EXPECT_EQ(dialog.point_size, 8);
    EXPECT_EQ(dialog.face, "MS Sans Serif");
    ASSERT_EQ(dialog.controls.size(), 3u);
    // An id of -1 is stored as its unsigned 16-bit form.
    EXPECT_EQ(dialog.controls[0].id, 0xFFFF);
    // A control without a style clause still gets the child and visible bits; a style clause adds
    // to them, as the next control shows.
    EXPECT_EQ(dialog.controls[0].style, kChild | kVisible);
    EXPECT_EQ(dialog.controls[0].text, "&Name:");
    EXPECT_EQ(dialog.controls[1].style, kChild | kVisible | 0x00010000u | 0x1u);
    EXPECT_EQ(dialog.controls[1].class_name, "RunBtnII");
    // The word hidden takes away the visible bit, and BS_PUSHBUTTON is 0, so only the child bit is
    // left.
    EXPECT_EQ(dialog.controls[2].style, kChild);
}

struct BadScript {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::string_view text; // may hold a NUL
    const char* expected; // the whole first message
};

using namespace std::string_view_literals;

// Each message carries the line to blame, which need not be where the fault is noticed: a missing
// size or 'end' is reported at the line that opened the dialog, a duplicate at the second
// definition. Several scripts simply stop after their bad line, so later messages may follow and
// only the first is compared. The NUL case needs the sv suffix, because a view built from a plain
// literal would end at the NUL. High bytes are barred from starting a class name because the
// template marks built-in classes with bytes such as 0x80.
const BadScript kBadScripts[] = {
    {"UnknownStyle", "dialog \"A\"\nsize 1, 1\nstyle WS_POPUP | WS_NOSUCH\nend\n",
     "bad.rcs:3: unknown style name WS_NOSUCH"},
    {"UnknownStatement", "dialog \"A\"\n  colour 3\nend\n", "bad.rcs:2: unknown statement 'colour'"},
    {"StatementOutsideDialog", "\n\nsize 1, 2\n", "bad.rcs:3: 'size' outside a dialog"},
    {"MissingEnd", "# x\ndialog \"A\"\nsize 1, 1\n", "bad.rcs:2: dialog \"A\" has no 'end'"},
    {"EndWithoutDialog", "end\n", "bad.rcs:1: 'end' without a dialog"},
    {"MissingSize", "dialog \"A\"\nend\n", "bad.rcs:1: dialog \"A\" has no size"},
    {"DuplicateNameIgnoringCase", "dialog \"A\"\nsize 1,1\nend\ndialog \"a\"\nsize 1,1\nend\n",
     "bad.rcs:4: dialog \"a\" is defined twice (names ignore case)"},
    {"NestedDialog", "dialog \"A\"\nsize 1,1\ndialog \"B\"\n", "bad.rcs:3: dialog \"A\" is not ended before the next one"},
    {"UnclosedString", "dialog \"A\nsize 1,1\nend\n", "bad.rcs:1: string not closed"},
    {"BadEscape", "dialog \"A\\q\"\n", "bad.rcs:1: unknown escape \\q in a string"},
    {"CoordinateOutOfRange", "dialog \"A\"\nat 40000, 1\n", "bad.rcs:2: a position 40000 out of range -32768 to 32767"},
    {"IdOutOfRange", "dialog \"A\"\nsize 1,1\ncontrol 70000 \"static\" \"\" at 1,1 size 1,1\n",
     "bad.rcs:3: a control id 70000 out of range -1 to 65535"},
    {"ClassNameLikeAnAtom", "dialog \"A\"\nsize 1,1\ncontrol 3 \"\xED" "tatic\" \"\" at 1,1 size 1,1\n",
     "bad.rcs:3: a class name must not begin with a byte above 0x7F"},
    {"NulInAString", "dialog \"A\"\nsize 1,1\ncaption \"St\0p\"\n"sv,
     "bad.rcs:3: a string must not hold a NUL byte"},
    {"ControlWithoutSize", "dialog \"A\"\nsize 1,1\ncontrol 3 \"static\" \"\" at 1,1\n",
     "bad.rcs:3: expected 'size', found the end of the line"},
    {"TrailingWords", "dialog \"A\"\nsize 1, 1 extra\n", "bad.rcs:2: unexpected 'extra' at the end of the statement"},
    {"NegativeSize", "dialog \"A\"\nsize -1, 1\n", "bad.rcs:2: a size must not be negative"},
    {"StrayCharacter", "dialog \"A\"\nsize 1; 1\n", "bad.rcs:2: unexpected character ';'"},
    {"MalformedNumber", "dialog \"A\"\nsize 1x, 1\n", "bad.rcs:2: malformed number 1x"},
    {"RedefinedStyle", "define WS_TABSTOP 1\n", "bad.rcs:1: 'WS_TABSTOP' is already defined"},
    {"EmptyFace", "dialog \"A\"\nfont 8, \"\"\n", "bad.rcs:2: a font needs a face name"},
};

class ScriptErrors : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameFileAndLine)
{
    const auto result = rc::parse_script(GetParam().text, "bad.rcs");
    // Must stop the test here, as front() on an empty list is undefined.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors.front(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptErrors, testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptParser, ReportsEveryBadLineNotJustTheFirst)
{
    const auto result = rc::parse_script("dialog \"A\"\nsize 1,1\nstyle NOPE\ncolour 2\nend\n", "x.rcs");
    // Exactly two: the parser goes on after a bad line inside a dialog, and neither error sets off
    // a further one at 'end'.
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0], "x.rcs:3: unknown style name NOPE");
    EXPECT_EQ(result.errors[1], "x.rcs:4: unknown statement 'colour'");
}

TEST(ScriptParser, RefusesMoreControlsThanTheCountByteHolds)
{
    std::string text = "dialog \"A\"\nsize 1,1\n";
    for (int i = 0; i < 256; ++i)
        text += "control 1 \"static\" \"\" at 0,0 size 1,1\n";
    text += "end\n";
    const auto result = rc::parse_script(text, "x.rcs");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors.front(), "x.rcs:258: more than 255 controls in dialog \"A\"");
}

} // namespace
