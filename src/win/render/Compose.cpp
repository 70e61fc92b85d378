// The screen and single windows, composed from the top-level pictures.
#include "win/render/render.h"

#include "win/render/Icons.h"
#include "win/render/SystemColors.h"

#include <cstring>

namespace win::render {
namespace {

// Copies picture into out with its top-left corner at (x, y) of out.
void blit(Bitmap& out, const Bitmap& picture, int x, int y)
{
    const Box target = Box::sized(x, y, picture.width, picture.height).intersect(Box{0, 0, out.width, out.height});
    if (target.empty())
        return;
    for (int row = target.top; row < target.bottom; ++row)
        std::memcpy(&out.pixels[static_cast<size_t>(row) * out.stride + target.left],
                    &picture.pixels[static_cast<size_t>(row - y) * picture.stride + (target.left - x)],
                    static_cast<size_t>(target.width()) * sizeof(uint32_t));
}

bool visible(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

HWND top_level_of(HWND hwnd)
{
    while (hwnd && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD))
        hwnd = GetParent(hwnd);
    return hwnd;
}

void draw_pointer(Bitmap& out)
{
    const WORD shape = cursor_shape(GetCursor());
    if (!shape)
        return;
    POINT at{0, 0};
    GetCursorPos(&at);
    paint_pointer(Canvas(out.view(), Box{0, 0, out.width, out.height}), at.x, at.y, shape);
}

} // namespace

Bitmap render_desktop(bool with_pointer)
{
    update();
    RECT screen{};
    GetWindowRect(GetDesktopWindow(), &screen);
    Bitmap out(screen.right - screen.left, screen.bottom - screen.top, rgba_pixel(sys_color(COLOR_BACKGROUND)));
    const std::vector<HWND> tops = top_level_windows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const Bitmap* picture = window_picture(*it);
        RECT rect{};
        if (picture && visible(*it) && GetWindowRect(*it, &rect))
            blit(out, *picture, rect.left - screen.left, rect.top - screen.top);
    }
    if (with_pointer)
        draw_pointer(out);
    return out;
}

namespace {

// The caption-less popups that top owns (a dropped combo list), topmost first.
std::vector<HWND> popups_of(HWND top)
{
    std::vector<HWND> popups;
    for (HWND candidate : top_level_windows())
        if (candidate != top && GetWindow(candidate, GW_OWNER) == top && visible(candidate)
            && (GetWindowLong(candidate, GWL_STYLE) & WS_CAPTION) != WS_CAPTION && window_picture(candidate))
            popups.push_back(candidate);
    return popups;
}

} // namespace

Bitmap render_window(HWND window)
{
    if (window == 0 || window == GetDesktopWindow())
        return render_desktop(false);
    if (!IsWindow(window))
        return {};
    update();
    const HWND top = top_level_of(window);
    if (!window_picture(top) || !IsWindowVisible(window))
        return {};
    RECT rect{};
    GetWindowRect(window, &rect);
    Box area = Box::of(rect);
    const std::vector<HWND> popups = popups_of(top);
    // A top-level window's picture takes in its popups whole (a dropped
    // list may hang below the dialog).
    if (window == top)
        for (HWND popup : popups) {
            GetWindowRect(popup, &rect);
            area = area.unite(Box::of(rect));
        }
    Bitmap out(area.width(), area.height(), rgba_pixel(sys_color(COLOR_BACKGROUND)));
    GetWindowRect(top, &rect);
    blit(out, *window_picture(top), rect.left - area.left, rect.top - area.top);
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        GetWindowRect(*it, &rect);
        blit(out, *window_picture(*it), rect.left - area.left, rect.top - area.top);
    }
    return out;
}

} // namespace win::render
