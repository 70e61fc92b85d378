// The bytes the compiler lays out: one template, the name table and the
// directory, compared with layouts written out by hand.
#include "ResourceBuilder.h"
#include "ScriptParser.h"

#include <gtest/gtest.h>

namespace {

// Parses text for the layout tests. A parse error marks the test failed but does not stop it, so
// the caller still gets whatever was parsed.
rc::Script compile(const char* text)
{
    auto result = rc::parse_script(text, "test.rcs");
    EXPECT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    return result.script;
}

rc::Bytes bytes_of(std::initializer_list<int> values)
{
    rc::Bytes out;
    for (int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Adds the text and its closing zero, so an empty string still takes one byte.
void append_text(rc::Bytes& out, const char* text)
{
    for (const char* p = text; *p; ++p)
        out.push_back(static_cast<uint8_t>(*p));
    out.push_back(0);
}

TEST(ResourceLayout, DialogTemplateBytes)
{
    const rc::Script script = compile(R"(dialog "T"
    at 20, 21
    size 0x0102, 122
    style DS_MODALFRAME | WS_POPUP
    caption "Hi"
    font 8, "Helv"
    control 1 "button" "OK" at 3, 4 size 50, 18 style BS_DEFPUSHBUTTON
    control 0xFFFF "BorShade" "" at -1, 2 size 5, 6 hidden
end
)");
    ASSERT_EQ(script.dialogs.size(), 1u);
    // Numbers stand low byte first: the style 0x800000C0 becomes C0 00 00 80. The script does not
    // name DS_SETFONT; its 0x40 bit comes from the font statement.
    rc::Bytes expected = bytes_of({
        0xC0, 0x00, 0x00, 0x80, // DS_MODALFRAME | DS_SETFONT | WS_POPUP
        0x02,                   // two items
        20, 0, 21, 0, 0x02, 0x01, 122, 0,
        0,                      // no menu
        0,                      // the dialog class
    });
    append_text(expected, "Hi");
    expected.insert(expected.end(), {8, 0});
    append_text(expected, "Helv");
    // Item 1: x, y, cx, cy, id, style (WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON), button atom.
    expected.insert(expected.end(), {3, 0, 4, 0, 50, 0, 18, 0, 1, 0, 0x01, 0x00, 0x00, 0x50, 0x80});
    append_text(expected, "OK");
    expected.push_back(0);
    // Item 2: a class by name, hidden (WS_CHILD only), negative x.
    expected.insert(expected.end(), {0xFF, 0xFF, 2, 0, 5, 0, 6, 0, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40});
    append_text(expected, "BorShade");
    append_text(expected, "");
    expected.push_back(0);
    EXPECT_EQ(rc::dialog_template_bytes(script.dialogs[0]), expected);
}

TEST(ResourceLayout, ClassAtomsIgnoreCaseAndOtherNamesStay)
{
    const rc::Script script = compile(R"(dialog "T"
    size 1, 1
    control 1 "EDIT" "" at 0, 0 size 1, 1
    control 2 "Static" "" at 0, 0 size 1, 1
    control 3 "listbox" "" at 0, 0 size 1, 1
    control 4 "scrollbar" "" at 0, 0 size 1, 1
    control 5 "combobox" "" at 0, 0 size 1, 1
    control 6 "buttons" "" at 0, 0 size 1, 1
end
)");
    const rc::Bytes bytes = rc::dialog_template_bytes(script.dialogs[0]);
    // No font: the header ends after three empty strings.
    size_t offset = 4 + 1 + 8 + 3;
    // Each of these controls takes 17 bytes: 14 of position, size, id and style, then three single
    // bytes. After the 16-byte header the atoms sit at 30, 47, 64, 81 and 98.
    const uint8_t expected_atoms[] = {0x81, 0x82, 0x83, 0x84, 0x85};
    for (uint8_t atom : expected_atoms) {
        offset += 14;
        ASSERT_LT(offset, bytes.size());
        EXPECT_EQ(bytes[offset], atom);
        offset += 1 + 1 + 1; // atom, empty text, extra count
    }
    // One letter more than "button" must leave the class as a zero-ended name; matching by prefix
    // would put an atom here.
    offset += 14;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[offset])), "buttons");
}

TEST(ResourceLayout, NameTableNumbersByByteOrderOfTheNames)
{
    // "A_B" sorts after "AB" because '_' (0x5F) is above 'B' (0x42).
    const rc::Script script = compile("dialog \"A_B\"\nsize 1,1\nend\ndialog \"ab\"\nsize 1,1\nend\n");
    // This order needs names compared in upper case. Compared as written, 'A' (0x41) precedes 'a'
    // (0x61), and in lower case '_' precedes 'b' (0x62), so "A_B" would come first either way.
    const auto numbered = rc::numbered_dialogs(script);
    ASSERT_EQ(numbered.size(), 2u);
    EXPECT_EQ(numbered[0]->name, "ab");
    EXPECT_EQ(numbered[1]->name, "A_B");

    // An entry holds its own length, type 5, the number with its top bit set, a zero byte and the
    // name in upper case: 2 + 2 + 2 + 1 + 3 = 10 for "AB". A zero length ends the table.
    rc::Bytes expected = bytes_of({10, 0, 5, 0, 0x01, 0x80, 0});
    append_text(expected, "AB");
    expected.insert(expected.end(), {11, 0, 5, 0, 0x02, 0x80, 0});
    append_text(expected, "A_B");
    expected.insert(expected.end(), {0, 0});
    EXPECT_EQ(rc::name_table_bytes(numbered), expected);
}

TEST(ResourceLayout, DirectoryListsDialogsThenTheNameTable)
{
    const rc::Script script = compile("dialog \"B\"\nsize 1,1\nend\ndialog \"A\"\nsize 2,2\nend\n");
    const rc::Bytes bytes = rc::resource_directory_bytes(script);
    // The reads below index without a check, so the header and its three entries must be there.
    ASSERT_GE(bytes.size(), 8u + 3 * 12);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QBRS");
    EXPECT_EQ(bytes[4] | (bytes[5] << 8), 1);  // version
    EXPECT_EQ(bytes[6] | (bytes[7] << 8), 3);  // entries
    auto word = [&](size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    auto dword = [&](size_t at) { return static_cast<uint32_t>(word(at) | (word(at + 2) << 16)); };
    const uint32_t template_size = 4 + 1 + 8 + 3;
    // Data begins at 8 + 3 * 12 = 44 and is packed without gaps: 16-byte templates at 44 and 60,
    // the name table at 76.
    struct Expected { int type, id; uint32_t offset, size; } entries[] = {
        {5, 1, 44, template_size},
        {5, 2, 44 + template_size, template_size},
        {15, 1, 44 + 2 * template_size, 2 * 9 + 2},
    };
    for (size_t i = 0; i < 3; ++i) {
        const size_t at = 8 + i * 12;
        EXPECT_EQ(word(at), entries[i].type) << i;
        EXPECT_EQ(word(at + 2), entries[i].id) << i;
        EXPECT_EQ(dword(at + 4), entries[i].offset) << i;
        EXPECT_EQ(dword(at + 8), entries[i].size) << i;
    }
    EXPECT_EQ(bytes.size(), 44 + 2 * template_size + 20);
    // Number 1 is "A": its width is 2.
    EXPECT_EQ(word(44 + 9), 2);
}

} // namespace
