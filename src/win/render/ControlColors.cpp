#include "win/render/ControlColors.h"

#include "win/render/PaintDc.h"
#include "win/user/ControlPaint.h"
#include "win/render/SystemColors.h"
#include "win/render/Views.h"

#include "win/user/controls/controls.h"

namespace win::render {

void ControlColors::fill(const Canvas& c, const Box& box) const
{
    if (fills)
        c.fill(box, background);
}

ControlColors ask_colors(const PaintTarget& t, WORD type)
{
    const PaintDc dc(t.hwnd, t.client_canvas(), t.font);
    // A dropped list asks as its combo box, the control its owner knows.
    HWND control = t.hwnd;
    if (controls::control_kind(t.hwnd) == controls::ControlKind::ComboList)
        if (const HWND combo = combo_of_list(t.hwnd))
            control = combo;
    const HBRUSH brush = ask_control_color(control, dc.handle(), type);
    ControlColors colors;
    colors.fills = brush_color(brush, &colors.background);
    colors.text = GetTextColor(dc.handle());
    colors.text_background = GetBkColor(dc.handle());
    colors.opaque = GetBkMode(dc.handle()) == OPAQUE;
    return colors;
}

} // namespace win::render
