// The host's decoration classes, recognised by class name (the renderer does
// not depend on the host): "BorBtn" shows a message icon chosen by its id and
// text, "BorShade" an etched line. "RunBtnII" is drawn as a push button.
#include "win/render/Icons.h"
#include "win/render/Views.h"

namespace win::render {
namespace {

// The icon of a "BorBtn": 901 stop, 903 exclamation, 904 information; the
// text "4" makes it the question mark.
IconKind icon_of(HWND hwnd)
{
    if (text_of(hwnd) == "4")
        return IconKind::Question;
    switch (GetDlgCtrlID(hwnd)) {
    case 901: return IconKind::Stop;
    case 903: return IconKind::Exclamation;
    case 904: return IconKind::Information;
    default: return IconKind::None;
    }
}

} // namespace

void paint_host_icon(const PaintTarget& t)
{
    const Box area = t.client_box();
    paint_icon(t.client_canvas(), (area.width() - kIconSize) / 2, 0, icon_of(t.hwnd));
}

void paint_host_shade(const PaintTarget& t) { t.look->separator(t.client_canvas(), t.client_box()); }

} // namespace win::render
