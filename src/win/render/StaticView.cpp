// Static controls: texts (left, centred, right, word-wrapped unless
// SS_LEFTNOWORDWRAP or SS_SIMPLE; "&" underlines unless SS_NOPREFIX),
// filled rectangles and frames. A text static fills its client area with the
// brush its parent gives for CTLCOLOR_STATIC and draws its text in the
// colours set on the device context; the rectangles and frames are drawn in
// the system colours and ask for none.
#include "win/render/ControlColors.h"
#include "win/render/ControlText.h"
#include "win/render/SystemColors.h"
#include "win/render/Views.h"

namespace win::render {
namespace {

COLORREF shape_color(DWORD type)
{
    switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return sys_color(COLOR_WINDOWFRAME);
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return sys_color(COLOR_BACKGROUND);
    default: return sys_color(COLOR_WINDOW);
    }
}

} // namespace

void paint_static(const PaintTarget& t)
{
    const Canvas c = t.client_canvas();
    const DWORD type = t.style & SS_TYPEMASK;
    switch (type) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: c.fill(t.client_box(), shape_color(type)); return;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: c.frame(t.client_box(), shape_color(type)); return;
    case SS_ICON: return;
    default: break;
    }
    const ControlColors colors = ask_colors(t, CTLCOLOR_STATIC);
    colors.fill(c, t.client_box());
    LabelStyle style;
    style.background = colors.opaque ? &colors.text_background : nullptr;
    style.align = type == SS_CENTER ? Align::Centre : type == SS_RIGHT ? Align::Right : Align::Left;
    style.mnemonics = (t.style & SS_NOPREFIX) ? Mnemonics::Literal : Mnemonics::Underline;
    style.wrapping = type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE ? Wrapping::None : Wrapping::Words;
    draw_label(c, t.client_box(), t.font, text_of(t.hwnd), colors.ink(t), style);
}

} // namespace win::render
