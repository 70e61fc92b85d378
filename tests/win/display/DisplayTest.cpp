// Choosing and starting a display, the headless display's refusal to wait
// for input nobody will give, and the translation of desktop keys and text.
#include "win/display/SdlKeys.h"
#include "win/display/display.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"
#include "win/user/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

using namespace win;
using namespace win::display;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class Display : public testing::Test {
protected:
    void SetUp() override { reset_user_state(); }
    void TearDown() override
    {
        stop_display();
        reset_user_state();
    }
};

BOOL accept_init(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST_F(Display, HeadlessFailsADialogNobodyDrivesAtOnceWithAClearError)
{
    std::string error;
    ASSERT_TRUE(start_display(DisplayChoice::Headless, error)) << error;
    EXPECT_EQ(running_display(), "headless");
    const std::vector<BYTE> bytes =
        user::TemplateBuilder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 100, 40, "Nobody").bytes();
    clear_user_error();
    EXPECT_EQ(DialogBoxIndirectParam(0, bytes.data(), bytes.size(), 0, accept_init, 0), -1);
    EXPECT_NE(user_last_error().find("no display"), std::string::npos) << user_last_error();
}

TEST_F(Display, AutoWithoutADesktopIsHeadlessAndSdlThenFails)
{
    ScopedEnvironment x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    ASSERT_TRUE(start_display(DisplayChoice::Auto, error)) << error;
    EXPECT_EQ(running_display(), "headless");
    EXPECT_FALSE(start_display(DisplayChoice::Sdl, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(running_display(), "");
}

TEST_F(Display, StoppingPutsTheIdleHandlerBack)
{
    int calls = 0;
    set_idle_handler([&calls] { return ++calls < 0; });
    std::string error;
    ASSERT_TRUE(start_display(DisplayChoice::Headless, error));
    stop_display();
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(Display, TheBackendIsReadFromSystemIni)
{
    const struct {
        const char* value;
        DisplayChoice choice;
    } cases[] = {{"headless", DisplayChoice::Headless}, {"SDL", DisplayChoice::Sdl}, {"auto", DisplayChoice::Auto},
                 {"wayland?", DisplayChoice::Auto}};
    for (const auto& c : cases) {
        std::ofstream(prefix_directory() + "/system.ini") << "[Display]\nBackend=" << c.value << "\n";
        EXPECT_EQ(configured_display(), c.choice) << c.value;
    }
}

TEST(DisplayKeys, DesktopKeysMapToVirtualKeys)
{
    const struct {
        SDL_Keycode key;
        WORD vk;
        bool character;
    } cases[] = {
        {SDLK_a, 'A', true},          {SDLK_z, 'Z', true},        {SDLK_5, '5', true},
        {SDLK_SPACE, VK_SPACE, true}, {SDLK_COMMA, VK_OEM_COMMA, true}, {SDLK_QUOTE, VK_OEM_7, true},
        {SDLK_KP_7, VK_NUMPAD7, true}, {SDLK_RETURN, VK_RETURN, false}, {SDLK_KP_ENTER, VK_RETURN, false},
        {SDLK_ESCAPE, VK_ESCAPE, false}, {SDLK_TAB, VK_TAB, false}, {SDLK_BACKSPACE, VK_BACK, false},
        {SDLK_F1, VK_F1, false},      {SDLK_F16, VK_F16, false},  {SDLK_PAGEUP, VK_PRIOR, false},
        {SDLK_LSHIFT, VK_SHIFT, false}, {SDLK_RALT, VK_MENU, false}, {SDLK_DELETE, VK_DELETE, false},
        {SDLK_APPLICATION, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(virtual_key_of(c.key), c.vk) << SDL_GetKeyName(c.key);
        EXPECT_EQ(types_character(c.key), c.character) << SDL_GetKeyName(c.key);
    }
}

} // namespace
