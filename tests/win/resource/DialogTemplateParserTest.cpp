// The DLGTEMPLATE parser: a compiled template reads back field by field, and
// damaged bytes give an error without reading outside them.
#include "CompiledScript.h"
#include "win/kernel/resource/resource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const kScript = R"(dialog "T"
    at 20, -3
    size 221, 122
    style DS_MODALFRAME | WS_POPUP | WS_CAPTION
    caption "Warning"
    font 8, "MS Sans Serif"
    control 903 "BorBtn" "4" at 16, 19 size 29, 45
    control 101 "static" "a&b" at 48, 21 size 155, 60 style SS_NOPREFIX
    control 2 "RunBtnII" "Cancel" at 1, 2 size 50, 18 style WS_TABSTOP hidden
end
)";

rc::Bytes template_bytes()
{
    auto parsed = rc::parse_script(kScript, "t.rcs");
    return rc::dialog_template_bytes(parsed.script.dialogs.at(0));
}

// Copies bytes into a block of exactly their size, so that AddressSanitizer
// sees any read past the end.
win::TemplateError parse_exact(const rc::Bytes& bytes, size_t length, win::DialogTemplate& out)
{
    std::unique_ptr<win::BYTE[]> copy(new win::BYTE[length ? length : 1]);
    std::copy(bytes.begin(), bytes.begin() + static_cast<long>(length), copy.get());
    return win::parse_dialog_template({copy.get(), length}, out);
}

TEST(DialogTemplateParser, ReadsBackWhatTheCompilerWrote)
{
    win::DialogTemplate dialog;
    ASSERT_EQ(win::parse_dialog_template(template_bytes(), dialog), win::TemplateError::None);
    EXPECT_EQ(dialog.style, 0x80u | 0x40u | 0x80000000u | 0x00C00000u);
    EXPECT_EQ(dialog.x, 20);
    EXPECT_EQ(dialog.y, -3);
    EXPECT_EQ(dialog.cx, 221);
    EXPECT_EQ(dialog.cy, 122);
    EXPECT_EQ(dialog.menu, "");
    EXPECT_EQ(dialog.class_name, "");
    EXPECT_EQ(dialog.caption, "Warning");
    EXPECT_EQ(dialog.point_size, 8);
    EXPECT_EQ(dialog.face, "MS Sans Serif");
    ASSERT_EQ(dialog.items.size(), 3u);

    const win::DialogItemTemplate& icon = dialog.items[0];
    EXPECT_EQ(icon.id, 903);
    EXPECT_EQ(icon.class_atom, 0);
    EXPECT_EQ(icon.class_name, "BorBtn");
    EXPECT_EQ(icon.text, "4");
    EXPECT_EQ(icon.x, 16);
    EXPECT_EQ(icon.cy, 45);

    const win::DialogItemTemplate& text = dialog.items[1];
    EXPECT_EQ(text.class_atom, win::kClassAtomStatic);
    EXPECT_EQ(text.class_name, "STATIC");
    EXPECT_EQ(text.text, "a&b");
    EXPECT_EQ(text.style, 0x40000000u | 0x10000000u | 0x80u);

    EXPECT_EQ(dialog.items[2].style, 0x40000000u | 0x00010000u);
    EXPECT_TRUE(dialog.items[2].extra.empty());
}

TEST(DialogTemplateParser, EveryTruncationIsReportedAndStaysInBounds)
{
    const rc::Bytes bytes = template_bytes();
    for (size_t length = 0; length < bytes.size(); ++length) {
        win::DialogTemplate dialog;
        EXPECT_EQ(parse_exact(bytes, length, dialog), win::TemplateError::Truncated) << "length " << length;
    }
    win::DialogTemplate dialog;
    EXPECT_EQ(parse_exact(bytes, bytes.size(), dialog), win::TemplateError::None);
}

TEST(DialogTemplateParser, PaddingAfterTheLastItemIsIgnored)
{
    rc::Bytes bytes = template_bytes();
    bytes.insert(bytes.end(), {0, 0, 0});
    win::DialogTemplate dialog;
    EXPECT_EQ(win::parse_dialog_template(bytes, dialog), win::TemplateError::None);
    EXPECT_EQ(dialog.items.size(), 3u);
}

// A header without DS_SETFONT, a menu given by ordinal, and one item whose
// bytes are patched per case.
rc::Bytes handmade(win::BYTE class_byte, win::WORD cx, win::BYTE extra_count, size_t extra_present)
{
    rc::Bytes b = {0x00, 0x00, 0x00, 0x80, 1, 1, 0, 2, 0, 10, 0, 10, 0,
                   0xFF, 7, 0,   // menu ordinal 7
                   'C', 0,       // class name
                   0,            // caption
                   1, 0, 2, 0, static_cast<win::BYTE>(cx & 0xFF), static_cast<win::BYTE>(cx >> 8), 4, 0, 9, 0,
                   0, 0, 0, 0x50, class_byte};
    if (!(class_byte & 0x80))
        b.push_back(0); // the class byte was the name's only character
    b.insert(b.end(), {'t', 0, extra_count});
    for (size_t i = 0; i < extra_present; ++i)
        b.push_back(static_cast<win::BYTE>(0xA0 + i));
    return b;
}

TEST(DialogTemplateParser, MenuOrdinalNamedClassAndCreationData)
{
    win::DialogTemplate dialog;
    ASSERT_EQ(win::parse_dialog_template(handmade('X', 3, 2, 2), dialog), win::TemplateError::None);
    EXPECT_EQ(dialog.menu, "#7");
    EXPECT_EQ(dialog.class_name, "C");
    EXPECT_EQ(dialog.point_size, 0);
    EXPECT_EQ(dialog.face, "");
    ASSERT_EQ(dialog.items.size(), 1u);
    EXPECT_EQ(dialog.items[0].class_name, "X");
    EXPECT_EQ(dialog.items[0].text, "t");
    EXPECT_EQ(dialog.items[0].extra, (std::vector<win::BYTE> {0xA0, 0xA1}));
}

struct DamagedCase {
    const char* name;
    rc::Bytes bytes;
    win::TemplateError expected;
};

TEST(DialogTemplateParser, DamagedItems)
{
    const DamagedCase cases[] = {
        {"unknown class atom", handmade(0x86, 3, 0, 0), win::TemplateError::Malformed},
        {"atom 0xFF", handmade(0xFF, 3, 0, 0), win::TemplateError::Malformed},
        {"negative width", handmade(0x80, 0xFFFE, 0, 0), win::TemplateError::Malformed},
        {"creation data cut short", handmade(0x80, 3, 5, 2), win::TemplateError::Truncated},
        {"each predefined atom", handmade(0x85, 3, 0, 0), win::TemplateError::None},
    };
    for (const DamagedCase& c : cases) {
        win::DialogTemplate dialog;
        EXPECT_EQ(parse_exact(c.bytes, c.bytes.size(), dialog), c.expected) << c.name;
    }
}

TEST(DialogTemplateParser, MoreItemsCountedThanPresentIsTruncation)
{
    rc::Bytes bytes = template_bytes();
    bytes[4] = 4; // the header counts one item more than follows
    win::DialogTemplate dialog;
    EXPECT_EQ(parse_exact(bytes, bytes.size(), dialog), win::TemplateError::Truncated);
}

TEST(DialogTemplateParser, ErrorTexts)
{
    EXPECT_STREQ(win::template_error_text(win::TemplateError::Truncated), "truncated template");
    EXPECT_STREQ(win::template_error_text(win::TemplateError::NotFound), "template not found");
}

} // namespace
