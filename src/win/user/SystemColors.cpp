// The system colours: Windows 3.1's "Windows Default" scheme, and one brush
// of each colour that lives as long as the layer.
#include "win/gdi/ObjectTable.h"
#include "win/user/user.h"

#include <array>
#include <iterator>

namespace win {
namespace {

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
constexpr int kColorCount = static_cast<int>(std::size(kDefaultScheme));

} // namespace

COLORREF GetSysColor(int index)
{
    return index >= 0 && index < kColorCount ? kDefaultScheme[index] : RGB(0, 0, 0);
}

HBRUSH GetSysColorBrush(int index)
{
    if (index < 0 || index >= kColorCount)
        return 0;
    // Made on first use; the object table outlives every window.
    static std::array<HBRUSH, kColorCount> brushes{};
    HBRUSH& brush = brushes[static_cast<size_t>(index)];
    if (!brush)
        brush = gdi::create_permanent_brush(kDefaultScheme[index]);
    return brush;
}

} // namespace win
