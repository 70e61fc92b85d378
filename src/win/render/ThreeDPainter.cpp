#include "win/render/ThreeDPainter.h"

#include "win/render/Shapes.h"
#include "win/render/SystemColors.h"

namespace win::render {
namespace {

bool sinks(FieldKind kind) { return kind != FieldKind::Other; }

} // namespace

void ThreeDPainter::check_box(const Canvas& c, const Box& box, const MarkState& state) const
{
    c.edges(box, sys_color(COLOR_BTNSHADOW), sys_color(COLOR_BTNHIGHLIGHT));
    c.edges(box.inset(1), sys_color(COLOR_WINDOWFRAME), face_color());
    const Box inside = box.inset(2);
    c.fill(inside, state.pushed || !state.enabled ? face_color() : field_background());
    const COLORREF ink = state.enabled ? sys_color(COLOR_WINDOWTEXT) : grey_text_color();
    if (state.check == 0)
        return;
    if (state.check == 2) {
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left + ((y - inside.top) & 1); x < inside.right; x += 2)
                c.pixel(x, y, sys_color(COLOR_BTNSHADOW));
        return;
    }
    // A tick, three pixels thick: down from the left, then up to the right.
    const int x0 = inside.left + 1, y0 = inside.top + inside.height() / 2 - 1;
    const int down = 2, up = std::max(3, inside.width() - 5);
    for (int i = 0; i <= down; ++i)
        c.vline(x0 + i, y0 + i, y0 + i + 3, ink);
    for (int i = 1; i <= up; ++i)
        c.vline(x0 + down + i, y0 + down - i, y0 + down - i + 3, ink);
}

void ThreeDPainter::radio_button(const Canvas& c, const Box& box, const MarkState& state) const
{
    const double radius = box.width() / 2.0;
    ring(c, box, 0, radius - 1.5, state.pushed || !state.enabled ? face_color() : field_background());
    ring(c, box, radius - 1.0, radius, sys_color(COLOR_BTNSHADOW), Arc::TopLeft);
    ring(c, box, radius - 1.0, radius, sys_color(COLOR_BTNHIGHLIGHT), Arc::BottomRight);
    ring(c, box, radius - 2.0, radius - 1.0, sys_color(COLOR_WINDOWFRAME), Arc::TopLeft);
    ring(c, box, radius - 2.0, radius - 1.0, face_color(), Arc::BottomRight);
    if (state.check)
        ring(c, box, 0, radius / 2.6, state.enabled ? sys_color(COLOR_WINDOWTEXT) : grey_text_color());
}

// Etched: a shadow line with a highlight line below and right of it.
void ThreeDPainter::group_frame(const Canvas& c, const Box& box) const
{
    c.frame(Box{box.left + 1, box.top + 1, box.right, box.bottom}, sys_color(COLOR_BTNHIGHLIGHT));
    c.frame(Box{box.left, box.top, box.right - 1, box.bottom - 1}, sys_color(COLOR_BTNSHADOW));
}

void ThreeDPainter::control_border(const Canvas& c, const Box& box, FieldKind kind) const
{
    if (sinks(kind))
        c.edges(box, sys_color(COLOR_WINDOWFRAME), face_color());
    else
        c.frame(box, sys_color(COLOR_WINDOWFRAME));
}

void ThreeDPainter::around_control(const Canvas& c, const Box& control, FieldKind kind) const
{
    if (sinks(kind))
        c.edges(control.inset(-1), sys_color(COLOR_BTNSHADOW), sys_color(COLOR_BTNHIGHLIGHT));
}

} // namespace win::render
