// FindResource and its companions over a module registered with compiled
// resources: names through the name table, numbers, handles, and damaged
// directories.
#include "CompiledScript.h"
#include "win/kernel/resource/ResourceFormat.h"
#include "win/kernel/resource/resource.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using resource_test::compile_script;
using resource_test::RegisteredModule;
using win::MAKEINTRESOURCE;

const char* const kScript = R"(dialog "ZULU"
    size 30, 30
    caption "z"
end
dialog "ALPHA"
    size 10, 10
    caption "a"
end
dialog "MIKE_2"
    size 20, 20
    caption "m"
end
)";

std::string caption_of(std::span<const win::BYTE> bytes)
{
    win::DialogTemplate dialog;
    if (win::parse_dialog_template(bytes, dialog) != win::TemplateError::None)
        return "<bad>";
    return dialog.caption;
}

class FindResourceTest : public testing::Test {
protected:
    RegisteredModule m_module {"RESTEST", compile_script(kScript)};
};

TEST_F(FindResourceTest, NamesResolveIgnoringCaseNumbersAndHashNumbers)
{
    struct Case {
        win::LPCSTR name;
        const char* caption; // null: not found
    } const cases[] = {
        {"ALPHA", "a"}, {"alpha", "a"}, {"Mike_2", "m"}, {"ZULU", "z"},
        {MAKEINTRESOURCE(1), "a"}, {MAKEINTRESOURCE(2), "m"}, {MAKEINTRESOURCE(3), "z"},
        {"#3", "z"}, {"#2", "m"},
        {"ALPH", nullptr}, {"ALPHAX", nullptr}, {"", nullptr}, {MAKEINTRESOURCE(4), nullptr},
        {MAKEINTRESOURCE(0), nullptr}, {"#", nullptr}, {"#x1", nullptr}, {"#99999", nullptr},
    };
    for (const Case& c : cases) {
        const auto label = win::IS_INTRESOURCE(c.name) ? "#" + std::to_string(reinterpret_cast<uintptr_t>(c.name))
                                                        : std::string("\"") + c.name + "\"";
        auto bytes = win::find_resource_bytes(m_module.instance(), c.name, win::RT_DIALOG);
        win::HRSRC found = win::FindResource(m_module.instance(), c.name, win::RT_DIALOG);
        if (!c.caption) {
            EXPECT_TRUE(bytes.empty()) << label;
            EXPECT_EQ(found, 0) << label;
            continue;
        }
        EXPECT_EQ(caption_of(bytes), c.caption) << label;
        EXPECT_NE(found, 0) << label;
    }
}

TEST_F(FindResourceTest, TypeMustMatch)
{
    const win::HINSTANCE instance = m_module.instance();
    EXPECT_EQ(win::FindResource(instance, "ALPHA", MAKEINTRESOURCE(4)), 0);
    EXPECT_EQ(win::FindResource(instance, "ALPHA", "DIALOG"), 0);
    EXPECT_NE(win::FindResource(instance, "ALPHA", "#5"), 0);
    // The name table itself is a resource of type 15.
    EXPECT_NE(win::FindResource(instance, MAKEINTRESOURCE(1), win::RT_NAMETABLE), 0);
}

TEST_F(FindResourceTest, NullArgumentsAndUnknownModulesFindNothing)
{
    EXPECT_EQ(win::FindResource(m_module.instance(), nullptr, win::RT_DIALOG), 0);
    EXPECT_EQ(win::FindResource(m_module.instance(), "ALPHA", nullptr), 0);
    EXPECT_EQ(win::FindResource(0, "ALPHA", win::RT_DIALOG), 0);
    EXPECT_EQ(win::FindResource(0x7777, "ALPHA", win::RT_DIALOG), 0);
    win::DialogTemplate dialog;
    EXPECT_EQ(win::load_dialog_template(0, "ALPHA", dialog), win::TemplateError::NotFound);
}

TEST_F(FindResourceTest, LoadLockSizeAndFree)
{
    const win::HINSTANCE instance = m_module.instance();
    const win::HRSRC found = win::FindResource(instance, "mike_2", win::RT_DIALOG);
    ASSERT_NE(found, 0);
    EXPECT_EQ(win::FindResource(instance, MAKEINTRESOURCE(2), win::RT_DIALOG), found) << "one handle per resource";
    const auto bytes = win::find_resource_bytes(instance, "MIKE_2", win::RT_DIALOG);
    EXPECT_EQ(win::SizeofResource(instance, found), bytes.size());

    const win::HGLOBAL loaded = win::LoadResource(instance, found);
    ASSERT_NE(loaded, 0);
    EXPECT_NE(loaded, found);
    EXPECT_EQ(win::LoadResource(instance, found), loaded) << "loading again counts on the same handle";
    const void* data = win::LockResource(loaded);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, bytes.data(), bytes.size()), 0);

    EXPECT_EQ(win::FreeResource(loaded), win::FALSE);
    EXPECT_NE(win::LockResource(loaded), nullptr) << "still loaded once";
    EXPECT_EQ(win::FreeResource(loaded), win::FALSE);
    EXPECT_EQ(win::LockResource(loaded), nullptr);
    EXPECT_EQ(win::FreeResource(loaded), win::TRUE) << "freed more often than loaded";
}

TEST_F(FindResourceTest, InvalidHandlesAreRefused)
{
    const win::HINSTANCE instance = m_module.instance();
    const win::HRSRC found = win::FindResource(instance, "ALPHA", win::RT_DIALOG);
    ASSERT_NE(found, 0);
    EXPECT_EQ(win::LoadResource(instance, 0), 0);
    EXPECT_EQ(win::LoadResource(instance, 0x3FFF), 0);
    EXPECT_EQ(win::LoadResource(instance + 1, found), 0) << "a handle of another module";
    EXPECT_EQ(win::SizeofResource(instance, 0), 0u);
    EXPECT_EQ(win::LockResource(0), nullptr);
    EXPECT_EQ(win::LockResource(found), nullptr) << "an HRSRC is no HGLOBAL";
    EXPECT_EQ(win::FreeResource(0xFFFF), win::TRUE);
}

TEST_F(FindResourceTest, HandlesOfAnUnregisteredModuleFindNothing)
{
    const win::HINSTANCE instance = m_module.instance();
    const win::HRSRC found = win::FindResource(instance, "ZULU", win::RT_DIALOG);
    const win::HGLOBAL loaded = win::LoadResource(instance, found);
    ASSERT_NE(win::LockResource(loaded), nullptr);
    m_module.unregister();
    EXPECT_EQ(win::LockResource(loaded), nullptr);
    EXPECT_EQ(win::SizeofResource(instance, found), 0u);
    EXPECT_EQ(win::FindResource(instance, "ZULU", win::RT_DIALOG), 0);
}

TEST(FindResourceDamaged, ModulesWithoutResourcesFindNothing)
{
    RegisteredModule module("NORES", {});
    EXPECT_EQ(win::FindResource(module.instance(), "ALPHA", win::RT_DIALOG), 0);
}

TEST(FindResourceDamaged, TruncatedDirectoriesFindNothingAndStayInBounds)
{
    const rc::Bytes whole = compile_script(kScript);
    for (size_t length = 0; length < whole.size(); ++length) {
        // Each module gets a block of exactly this length, for AddressSanitizer.
        RegisteredModule module("CUT", rc::Bytes(whole.begin(), whole.begin() + static_cast<long>(length)));
        for (win::LPCSTR name : {"ALPHA", "ZULU", "#1"})
            EXPECT_EQ(win::FindResource(module.instance(), name, win::RT_DIALOG), 0) << "length " << length;
    }
}

// Offsets of the directory header and of the name table's first entry.
size_t name_table_offset(const rc::Bytes& bytes)
{
    const size_t entry = win::resource_format::kHeaderSize + 3 * win::resource_format::kEntrySize;
    return bytes[entry + 4] | (bytes[entry + 5] << 8);
}

TEST(FindResourceDamaged, NameTableEntriesThatLeaveTheTableEndTheSearch)
{
    rc::Bytes bytes = compile_script(kScript);
    const size_t table = name_table_offset(bytes);
    // The first entry (ALPHA) claims more bytes than the table holds.
    bytes[table] = 0xF0;
    bytes[table + 1] = 0x7F;
    RegisteredModule module("BADNAMES", bytes);
    EXPECT_EQ(win::FindResource(module.instance(), "ALPHA", win::RT_DIALOG), 0);
    EXPECT_EQ(win::FindResource(module.instance(), "ZULU", win::RT_DIALOG), 0);
    EXPECT_NE(win::FindResource(module.instance(), MAKEINTRESOURCE(3), win::RT_DIALOG), 0) << "numbers still work";
}

TEST(FindResourceDamaged, NameWithoutNulInsideItsEntryIsSkipped)
{
    rc::Bytes bytes = compile_script(kScript);
    const size_t table = name_table_offset(bytes);
    // Shorten the first entry by one so that its name's NUL lies outside it.
    const size_t length = bytes[table];
    bytes[table] = static_cast<win::BYTE>(length - 1);
    RegisteredModule module("SHORTNAME", bytes);
    EXPECT_EQ(win::FindResource(module.instance(), "ALPHA", win::RT_DIALOG), 0);
}

TEST(FindResourceDamaged, DirectoryEntryPastTheEndMakesTheDirectoryInvalid)
{
    rc::Bytes bytes = compile_script(kScript);
    // Entry 2 (number 2): size field made huge.
    bytes[win::resource_format::kHeaderSize + win::resource_format::kEntrySize + 11] = 0x7F;
    RegisteredModule module("BADDIR", bytes);
    EXPECT_EQ(win::FindResource(module.instance(), MAKEINTRESOURCE(1), win::RT_DIALOG), 0);
}

} // namespace
