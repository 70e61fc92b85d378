// The desktop window: the root of the window tree, covering the screen. On a
// display that is the real screen the display backend reports; headless it
// is 1024 x 768. [Display] Width and Height, when system.ini holds them, set
// the desktop in both cases.
#include "win/user/UserInternal.h"
#include "win/user/WindowTable.h"

#include "win/kernel/kernel.h"

#include <algorithm>
#include <cstdlib>

namespace win::user {
namespace {

HWND g_desktop = 0;
SIZE g_real_screen{0, 0}; // 0 x 0: no display reported one

int display_setting(const char* key, int headless, int real)
{
    const int fallback = real > 0 ? real : headless;
    if (real > 0 && !system_setting_written("Display", key))
        return real;
    std::string text = system_setting("Display", key, std::to_string(fallback));
    int value = std::atoi(text.c_str());
    return value >= 64 && value <= 16384 ? value : fallback;
}

void size_desktop(Window& desktop)
{
    desktop.width = display_setting("Width", 1024, g_real_screen.cx);
    desktop.height = display_setting("Height", 768, g_real_screen.cy);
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
    size_desktop(*desktop);
    g_desktop = WindowTable::get().insert(std::move(desktop));
    return g_desktop;
}

// The screen size can change with the prefix; the desktop follows it.
void refresh_desktop_size()
{
    if (Window* desktop = find_window(desktop_handle()))
        size_desktop(*desktop);
}

// Moves a top-level window as little as needed to lie wholly on the desktop;
// one larger than the desktop keeps its top-left corner on it.
void keep_on_desktop(HWND hwnd)
{
    RECT screen{}, rect{};
    GetWindowRect(GetDesktopWindow(), &screen);
    GetWindowRect(hwnd, &rect);
    const int x = std::max<int>(screen.left, std::min<int>(rect.left, screen.right - (rect.right - rect.left)));
    const int y = std::max<int>(screen.top, std::min<int>(rect.top, screen.bottom - (rect.bottom - rect.top)));
    if (x != rect.left || y != rect.top)
        SetWindowPos(hwnd, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win::user

namespace win {

void set_screen_size(int width, int height)
{
    user::g_real_screen = width > 0 && height > 0 ? SIZE{static_cast<int16_t>(width), static_cast<int16_t>(height)} : SIZE{0, 0};
    user::refresh_desktop_size();
}

HWND GetDesktopWindow()
{
    user::refresh_desktop_size();
    return user::desktop_handle();
}

} // namespace win
