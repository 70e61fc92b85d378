#include "win/render/SystemColors.h"

#include <iterator>

namespace win::render {
namespace {

// Windows 3.1's "Windows Default" colour scheme.
constexpr COLORREF kDefaultScheme[] = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(192, 192, 192), // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(255, 255, 255), // COLOR_INACTIVECAPTION
    RGB(255, 255, 255), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(255, 255, 255), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
};

} // namespace

COLORREF sys_color(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kDefaultScheme)))
        return RGB(0, 0, 0);
    return kDefaultScheme[index];
}

bool brush_color(HBRUSH brush, COLORREF* color)
{
    if (brush == 0)
        return false;
    // Small values are COLOR_ indexes plus one, as a class background takes them.
    if (brush <= std::size(kDefaultScheme)) {
        *color = sys_color(brush - 1);
        return true;
    }
    LOGBRUSH record{};
    if (GetObject(brush, sizeof record, &record) != sizeof record || record.lbStyle == BS_NULL)
        return false;
    *color = record.lbColor;
    return true;
}

} // namespace win::render
