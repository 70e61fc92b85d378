// The clipboard: CF_TEXT in global memory that the clipboard owns once set.
#include "UserFixture.h"

#include "win/windows.h"
#include "win/user/LayerHooks.h"

#include <cstring>

namespace user_test {
namespace {

HGLOBAL text_block(const char* text)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(std::strlen(text) + 1));
    std::strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return block;
}

std::string read_text(HANDLE block)
{
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    std::string text = bytes ? bytes : "";
    GlobalUnlock(block);
    return text;
}

class ClipboardTest : public UserTest {};

TEST_F(ClipboardTest, TextSetByOneWindowIsReadByAnother)
{
    HWND writer = make_host("writer");
    HWND reader = make_host("reader");
    int blocks_before = global_blocks_in_use();
    ASSERT_TRUE(OpenClipboard(writer));
    EXPECT_FALSE(OpenClipboard(reader)) << "the clipboard is open for another window";
    ASSERT_TRUE(EmptyClipboard());
    HGLOBAL block = text_block("hello");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardOwner(), writer);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));

    EXPECT_EQ(GetClipboardData(CF_TEXT), 0) << "reading needs the clipboard open";
    ASSERT_TRUE(OpenClipboard(reader));
    EXPECT_EQ(read_text(GetClipboardData(CF_TEXT)), "hello");
    EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(global_blocks_in_use(), blocks_before + 1) << "the clipboard holds the one block";
}

TEST_F(ClipboardTest, TheClipboardFreesTheBlocksItOwns)
{
    int blocks_before = global_blocks_in_use();
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, text_block("one"));
    SetClipboardData(CF_TEXT, text_block("two")); // replaces, and frees "one"
    EXPECT_EQ(global_blocks_in_use(), blocks_before + 1);
    EXPECT_EQ(read_text(GetClipboardData(CF_TEXT)), "two");
    EmptyClipboard();
    EXPECT_EQ(global_blocks_in_use(), blocks_before);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    CloseClipboard();
}

TEST_F(ClipboardTest, NothingChangesWhileTheClipboardIsClosed)
{
    HGLOBAL block = text_block("x");
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), 0);
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GlobalFree(block), 0) << "a block the clipboard refused is still the caller's";
}

TEST_F(ClipboardTest, TheDesktopMirrorSeesWhatIsSetAndSuppliesWhatIsAskedFor)
{
    std::string published;
    std::string desktop = "from the desktop";
    set_clipboard_mirror(ClipboardMirror{[&](const std::string& text) { published = text; },
                                         [&](std::string* text) {
                                             *text = desktop;
                                             return true;
                                         }});
    OpenClipboard(0);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, text_block("ours"));
    EXPECT_EQ(published, "ours");
    EXPECT_EQ(read_text(GetClipboardData(CF_TEXT)), "from the desktop");
    CloseClipboard();
    set_clipboard_mirror({});
}

} // namespace
} // namespace user_test
