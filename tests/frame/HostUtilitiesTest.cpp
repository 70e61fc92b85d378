// The host utilities other than QBAPPEND: directories, windows, libraries and
// the clipboard, called directly with the module objects live.
#include "frame/LibraryFixture.h"
#include "quillbox/frame/HostDirectories.h"
#include "win/windows.h"

#include <cstring>
#include <string>

namespace {

using HostUtilitiesTest = LibraryTest;

TEST_F(HostUtilitiesTest, DirectoriesAreEmptyUntilSetAndReplacedAsAWhole)
{
    EXPECT_STREQ(QBPRIVDIR(), "");
    QBSETDIRECTORIES("C:\\PRIV", "C:\\WORK", "C:\\THREE", "C:\\FOUR", "C:\\IDAPI\\IDAPI.CFG");
    const quillbox::HostDirectories& directories = *quillbox::g_host_directories;
    EXPECT_STREQ(QBPRIVDIR(), "C:\\PRIV");
    EXPECT_STREQ(directories.private_directory.c_str(), "C:\\PRIV");
    EXPECT_STREQ(directories.working_directory.c_str(), "C:\\WORK");
    EXPECT_STREQ(directories.third_directory.c_str(), "C:\\THREE");
    EXPECT_STREQ(directories.fourth_directory.c_str(), "C:\\FOUR");
    EXPECT_STREQ(directories.configuration_file.c_str(), "C:\\IDAPI\\IDAPI.CFG");

    QBSETDIRECTORIES(nullptr, "D:\\W", nullptr, nullptr, nullptr);
    EXPECT_STREQ(QBPRIVDIR(), "");
    EXPECT_STREQ(directories.working_directory.c_str(), "D:\\W");
    EXPECT_STREQ(directories.configuration_file.c_str(), "");
}

TEST_F(HostUtilitiesTest, DirectoriesDoNotOutliveTheModule)
{
    QBSETDIRECTORIES("C:\\PRIV", "", "", "", "");
    WEP(0);
    quillbox::construct_module_objects();
    EXPECT_STREQ(QBPRIVDIR(), "");
}

class HostWindowTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        m_window = win::CreateWindow("Static", "host", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
        ASSERT_NE(m_window, 0);
    }
    void TearDown() override
    {
        win::DestroyWindow(m_window);
        QBDEBUG(0);
        LibraryTest::TearDown();
    }
    win::HWND m_window = 0;
};

TEST_F(HostWindowTest, EnableAnswersWhetherTheWindowWasDisabled)
{
    EXPECT_EQ(QBENABLEWINDOW(m_window), 0);
    QBDISABLEWINDOW(m_window);
    EXPECT_FALSE(win::IsWindowEnabled(m_window));
    EXPECT_NE(QBENABLEWINDOW(m_window), 0);
    EXPECT_TRUE(win::IsWindowEnabled(m_window));
}

TEST_F(HostWindowTest, TheDebugFlagKeepsWindowsEnabled)
{
    QBDEBUG(1);
    QBDISABLEWINDOW(m_window);
    EXPECT_TRUE(win::IsWindowEnabled(m_window));
    QBDEBUG(0);
    QBDISABLEWINDOW(m_window);
    EXPECT_FALSE(win::IsWindowEnabled(m_window));
}

std::string clipboard_text()
{
    if (!win::OpenClipboard(0))
        return "<clipboard busy>";
    std::string text = "<no text>";
    if (win::HANDLE block = win::GetClipboardData(win::CF_TEXT)) {
        if (auto* bytes = static_cast<const char*>(win::GlobalLock(block)))
            text = bytes;
        win::GlobalUnlock(block);
    }
    win::CloseClipboard();
    return text;
}

TEST_F(HostWindowTest, TheWholeTextGoesOnTheClipboard)
{
    const std::string long_text(100000, 'q');
    for (const std::string& text : {std::string("a & b\r\nsecond line"), long_text, std::string()}) {
        EXPECT_NE(QBCOPYTOCLIPBOARD(m_window, text.c_str()), 0);
        EXPECT_EQ(clipboard_text(), text);
    }
    EXPECT_NE(QBCOPYTOCLIPBOARD(m_window, nullptr), 0);
    EXPECT_EQ(clipboard_text(), "");
}

TEST_F(HostWindowTest, AClipboardOpenElsewhereIsLeftAlone)
{
    ASSERT_NE(QBCOPYTOCLIPBOARD(m_window, "before"), 0);
    win::HWND other = win::CreateWindow("Static", "other", win::WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    ASSERT_TRUE(win::OpenClipboard(other));
    EXPECT_EQ(QBCOPYTOCLIPBOARD(m_window, "after"), 0);
    EXPECT_EQ(win::GetOpenClipboardWindow(), other); // not closed from under its opener
    win::CloseClipboard();
    EXPECT_EQ(clipboard_text(), "before");
    win::DestroyWindow(other);
}

class HostLibraryTest : public LibraryTest {
protected:
    static int usage() { return win::module_usage(win::GetModuleHandle("CTL3DV2.DLL")); }
};

TEST_F(HostLibraryTest, LoadStoresTheHandleAndFreeGivesItBack)
{
    int16_t first = 0, second = 0;
    ASSERT_EQ(QBLOADLIBRARY("C:\\WINDOWS\\SYSTEM\\CTL3DV2.DLL", &first), 1) << "libctl3dv2.so not built";
    EXPECT_GT(static_cast<uint16_t>(first), 32);
    EXPECT_EQ(QBLOADLIBRARY("ctl3dv2.dll", &second), 1);
    EXPECT_EQ(second, first);
    EXPECT_EQ(usage(), 2);
    QBFREELIBRARY(first);
    EXPECT_EQ(usage(), 1);
    QBFREELIBRARY(first);
    EXPECT_EQ(win::GetModuleHandle("CTL3DV2.DLL"), 0);
    QBFREELIBRARY(first); // already given back: nothing more happens
}

TEST_F(HostLibraryTest, AFailedLoadStoresTheErrorCode)
{
    int16_t handle = 77;
    EXPECT_EQ(QBLOADLIBRARY("NOSUCH.DLL", &handle), 0);
    EXPECT_EQ(handle, 2);
    EXPECT_EQ(QBLOADLIBRARY(nullptr, &handle), 0);
    EXPECT_EQ(QBLOADLIBRARY("NOSUCH.DLL", nullptr), 0);
    QBFREELIBRARY(0);
    QBFREELIBRARY(handle);
}

TEST_F(HostLibraryTest, FreeNeverReleasesAReferenceItDidNotTake)
{
    win::HINSTANCE own = win::LoadLibrary("CTL3DV2.DLL");
    ASSERT_GT(own, 32);
    QBFREELIBRARY(static_cast<int16_t>(own));
    EXPECT_EQ(usage(), 1);

    int16_t handle = 0;
    ASSERT_EQ(QBLOADLIBRARY("CTL3DV2.DLL", &handle), 1);
    QBFREELIBRARY(handle);
    QBFREELIBRARY(handle);
    EXPECT_EQ(usage(), 1);
    win::FreeLibrary(own);
}

} // namespace
