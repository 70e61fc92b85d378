#include "win/render/ClassicPainter.h"

#include "win/render/Shapes.h"
#include "win/render/SystemColors.h"

namespace win::render {

void ClassicPainter::check_box(const Canvas& c, const Box& box, const MarkState& state) const
{
    const COLORREF black = sys_color(COLOR_WINDOWFRAME);
    const COLORREF ink = state.enabled ? black : grey_text_color();
    c.fill(box, field_background());
    c.frame(box, ink);
    if (state.pushed)
        c.frame(box.inset(1), ink);
    const Box inner = box.inset(1);
    if (state.check == 2) {
        for (int y = inner.top; y < inner.bottom; ++y)
            for (int x = inner.left + ((y - inner.top) & 1); x < inner.right; x += 2)
                c.pixel(x, y, sys_color(COLOR_BTNSHADOW));
    } else if (state.check == 1) {
        // The X runs from corner to corner of the inside.
        const int n = std::min(inner.width(), inner.height());
        for (int i = 0; i < n; ++i) {
            c.pixel(inner.left + i, inner.top + i, ink);
            c.pixel(inner.right - 1 - i, inner.top + i, ink);
        }
    }
}

void ClassicPainter::radio_button(const Canvas& c, const Box& box, const MarkState& state) const
{
    const COLORREF ink = state.enabled ? sys_color(COLOR_WINDOWFRAME) : grey_text_color();
    const double radius = box.width() / 2.0;
    ring(c, box, 0, radius - 0.5, field_background());
    ring(c, box, radius - (state.pushed ? 2.2 : 1.2), radius, ink);
    if (state.check)
        ring(c, box, 0, radius / 2.4, ink);
}

void ClassicPainter::group_frame(const Canvas& c, const Box& box) const { c.frame(box, sys_color(COLOR_WINDOWFRAME)); }

void ClassicPainter::control_border(const Canvas& c, const Box& box, FieldKind) const
{
    c.frame(box, sys_color(COLOR_WINDOWFRAME));
}

} // namespace win::render
