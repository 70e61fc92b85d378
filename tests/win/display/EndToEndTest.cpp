// A dialog on a real X display through the SDL2 backend, driven by xdotool
// as a person would drive it: typed text and Return give the text back, a
// click on OK closes the dialog. The test starts its own Xvfb on a free
// display number and skips itself when Xvfb or xdotool is not installed.
#include "host/HostClasses.h"
#include "win/display/DesktopSession.h"
#include "win/display/display.h"
#include "win/windows.h"
#include "win/user/LayerHooks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

// The X and SDL libraries keep memory for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:libXcursor\nleak:libXi\nleak:libXext\n"
           "leak:libXrandr\nleak:libXss\nleak:libXfixes\nleak:libXrender\nleak:libXinerama\n";
}

namespace {

using namespace win;

// The private X server and the shell helpers of the desktop tests.
using desktop_test::installed;
using desktop_test::run;
using desktop_test::XServer;

constexpr const char* kTitle = "QUILLBOX display test";

std::string g_text;
std::atomic<int> g_ok_x{-1}, g_ok_y{-1};
RECT g_opened{}, g_closed{}; // the dialog's rectangle when it opened and when OK ended it

// GETSTR's procedure for the test: a caption xdotool can find, the OK
// button's place for the click, the edit's text on OK, and a deadline so
// that a failure never hangs the test.
BOOL test_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowText(dialog, kTitle);
        RECT window{}, ok{};
        GetWindowRect(dialog, &window);
        g_opened = window;
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        g_ok_x = (ok.left + ok.right) / 2 - window.left;
        g_ok_y = (ok.top + ok.bottom) / 2 - window.top;
        SetTimer(dialog, 1, 30000, nullptr);
        return TRUE;
    }
    case WM_TIMER: EndDialog(dialog, -2); return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK) {
            char text[64] = {};
            GetDlgItemText(dialog, 102, text, sizeof text);
            g_text = text;
            GetWindowRect(dialog, &g_closed);
            EndDialog(dialog, IDOK);
        } else if (wParam == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
        }
        return TRUE;
    default: return FALSE;
    }
}

class EndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        if (!installed("Xvfb") || !installed("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed: the end-to-end display test does not run";
        ASSERT_TRUE(m_server.start(1024, 768)) << "Xvfb did not start";
        setenv("DISPLAY", m_server.display().c_str(), 1);
        reset_user_state();
        ASSERT_TRUE(host::register_host_classes());
        m_library = LoadLibrary("QUILLBOX.DLL");
        ASSERT_GT(m_library, 32);
        std::string error;
        ASSERT_TRUE(display::start_display(display::DisplayChoice::Sdl, error)) << error;
    }
    void TearDown() override
    {
        display::stop_display();
        reset_user_state();
        if (m_library > 32)
            FreeLibrary(m_library);
    }

    // Runs the dialog while a person (commands, in order, on the dialog's
    // window) works it from another thread.
    int run_dialog(std::function<void(const std::string& window)> person)
    {
        g_text.clear();
        std::thread worker([person] {
            const std::string window = run(std::string("timeout 20 xdotool search --sync --name '") + kTitle + "'");
            if (!window.empty()) {
                run("xdotool windowfocus --sync " + window);
                person(window);
            }
        });
        const int result = DialogBoxParam(m_library, "GETSTR", 0, test_proc, 0);
        worker.join();
        return result;
    }

    XServer m_server;
    HINSTANCE m_library = 0;
};

TEST_F(EndToEnd, TypedTextAndReturnGiveTheTextBack)
{
    const int result = run_dialog([](const std::string& window) {
        run("xdotool type --window " + window + " --delay 30 hello");
        run("xdotool key --window " + window + " Return");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_text, "hello");
}

TEST_F(EndToEnd, AClickOnOkClosesTheDialog)
{
    const int result = run_dialog([](const std::string& window) {
        for (int i = 0; i < 100 && g_ok_x < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        run("xdotool mousemove --window " + window + " " + std::to_string(g_ok_x.load()) + " " +
            std::to_string(g_ok_y.load()) + " click 1");
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(EndToEnd, DraggingTheCaptionMovesTheDialog)
{
    const int result = run_dialog([](const std::string& window) {
        for (int i = 0; i < 100 && g_ok_x < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        run("xdotool mousemove --window " + window + " 120 12 mousedown 1");
        run("xdotool mousemove_relative --sync 20 15 mousemove_relative --sync 20 15 mouseup 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        run("xdotool mousemove --window " + window + " " + std::to_string(g_ok_x.load()) + " " +
            std::to_string(g_ok_y.load()) + " click 1");
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(g_closed.left - g_opened.left, 40);
    EXPECT_EQ(g_closed.top - g_opened.top, 30);
}

} // namespace
