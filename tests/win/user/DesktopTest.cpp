// The desktop: the real screen when the display reports one, system.ini's
// [Display] Width and Height when written, 1024 x 768 headless; and a modal
// dialog is always shown wholly on it.
#include "UserFixture.h"

#include "win/kernel/kernel.h"

#include <fstream>
#include <sstream>

namespace user_test {
namespace {

class DesktopTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        std::ifstream in(system_ini());
        std::ostringstream text;
        text << in.rdbuf();
        m_saved = text.str();
    }
    void TearDown() override
    {
        set_screen_size(0, 0);
        std::ofstream(system_ini(), std::ios::trunc) << m_saved;
        UserTest::TearDown();
    }
    static std::string system_ini() { return prefix_directory() + "/system.ini"; }
    static RECT desktop()
    {
        RECT rect{};
        GetWindowRect(GetDesktopWindow(), &rect);
        return rect;
    }

private:
    std::string m_saved;
};

TEST_F(DesktopTest, TheRealScreenSetsTheDesktopUnlessSystemIniSaysOtherwise)
{
    const struct {
        const char* name;
        int screen_width, screen_height; // 0: no display
        const char* display_section;     // the [Display] keys written
        int width, height;
    } cases[] = {
        {"headless", 0, 0, "", 1024, 768},
        {"a display", 1280, 1024, "", 1280, 1024},
        {"written on a display", 1280, 1024, "Width=800\nHeight=600\n", 800, 600},
        {"written headless", 0, 0, "Width=640\nHeight=480\n", 640, 480},
        {"only a width written", 1280, 1024, "Width=900\n", 900, 1024},
        {"nonsense written", 1280, 1024, "Width=12\n", 1280, 1024},
    };
    for (const auto& c : cases) {
        std::ofstream(system_ini(), std::ios::trunc) << "[Display]\n" << c.display_section;
        set_screen_size(c.screen_width, c.screen_height);
        const RECT rect = desktop();
        EXPECT_EQ(rect.left, 0) << c.name;
        EXPECT_EQ(rect.right, c.width) << c.name;
        EXPECT_EQ(rect.bottom, c.height) << c.name;
    }
}

POINT g_asked{0, 0};
RECT g_shown{};

// Moves itself to g_asked as a dialog's own placement does; ends on Cancel.
BOOL placing_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        SetWindowPos(dialog, 0, g_asked.x, g_asked.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

TEST_F(DesktopTest, AModalDialogIsShownWhollyOnTheDesktop)
{
    set_screen_size(1280, 1024);
    const std::vector<BYTE> bytes = keyboard_template();
    const struct {
        const char* name;
        POINT asked;
        bool right, bottom; // expected against the desktop's right or bottom edge
        POINT expected;     // otherwise
    } cases[] = {
        {"inside", {100, 50}, false, false, {100, 50}},
        {"beyond the right and bottom", {1200, 1000}, true, true, {0, 0}},
        {"above and left of the screen", {-40, -300}, false, false, {0, 0}},
        {"beyond the right only", {1270, 20}, true, false, {0, 20}},
    };
    for (const auto& c : cases) {
        g_asked = c.asked;
        Script script({[] {
            GetWindowRect(GetActiveWindow(), &g_shown);
            press(VK_ESCAPE);
        }});
        ASSERT_EQ(DialogBoxIndirectParam(0, bytes.data(), bytes.size(), 0, placing_proc, 0), IDCANCEL) << c.name;
        const int width = g_shown.right - g_shown.left, height = g_shown.bottom - g_shown.top;
        EXPECT_EQ(g_shown.left, c.right ? 1280 - width : c.expected.x) << c.name;
        EXPECT_EQ(g_shown.top, c.bottom ? 1024 - height : c.expected.y) << c.name;
    }
}

} // namespace
} // namespace user_test
