// The desktop window: the root of the window tree, covering the screen that
// system.ini's [Display] Width and Height describe.
#include "win/user/UserInternal.h"
#include "win/user/WindowTable.h"

#include "win/kernel/kernel.h"

#include <cstdlib>

namespace win::user {
namespace {

HWND g_desktop = 0;

int display_setting(const char* key, int fallback)
{
    std::string text = system_setting("Display", key, std::to_string(fallback));
    int value = std::atoi(text.c_str());
    return value >= 64 && value <= 16384 ? value : fallback;
}

} // namespace

HWND desktop_handle()
{
    if (WindowTable::get().find(g_desktop))
        return g_desktop;
    auto desktop = std::make_unique<Window>();
    desktop->window_class = find_class(kDesktopClassName);
    desktop->proc = DefWindowProc;
    desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
    desktop->width = display_setting("Width", 1024);
    desktop->height = display_setting("Height", 768);
    g_desktop = WindowTable::get().insert(std::move(desktop));
    return g_desktop;
}

// The screen size can change with the prefix; the desktop follows it.
void refresh_desktop_size()
{
    if (Window* desktop = find_window(desktop_handle())) {
        desktop->width = display_setting("Width", 1024);
        desktop->height = display_setting("Height", 768);
    }
}

} // namespace win::user

namespace win {

HWND GetDesktopWindow()
{
    user::refresh_desktop_size();
    return user::desktop_handle();
}

} // namespace win
