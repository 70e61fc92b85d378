// Scroll bar controls: arrows, page areas and the thumb where the model puts
// it (the tracked position while it is dragged), the part held down pushed.
#include "win/render/BarView.h"
#include "win/render/ControlColors.h"
#include "win/render/Views.h"

#include "win/user/controls/controls.h"

namespace win::render {
namespace {

BarPart part_of(controls::ScrollPart part)
{
    switch (part) {
    case controls::ScrollPart::LineUp: return BarPart::LineUp;
    case controls::ScrollPart::PageUp: return BarPart::PageUp;
    case controls::ScrollPart::Thumb: return BarPart::Thumb;
    case controls::ScrollPart::PageDown: return BarPart::PageDown;
    case controls::ScrollPart::LineDown: return BarPart::LineDown;
    default: return BarPart::None;
    }
}

} // namespace

void paint_scroll_bar(const PaintTarget& t)
{
    const Canvas c = t.client_canvas();
    const controls::ScrollModel* model = controls::scroll_model(t.hwnd);
    if (!model)
        return;
    BarGeometry bar;
    bar.box = t.client_box();
    bar.vertical = (t.style & SBS_VERT) != 0;
    bar.arrow = model->arrow_size();
    bar.thumb_start = model->empty_range() ? -1 : model->thumb_start();
    bar.thumb_size = model->thumb_size();
    bar.pressed = part_of(model->pressed());
    bar.enabled = t.enabled;
    const ControlColors colors = ask_colors(t, CTLCOLOR_SCROLLBAR);
    if (colors.fills)
        bar.track = colors.background;
    paint_bar(c, *t.look, bar);
}

} // namespace win::render
