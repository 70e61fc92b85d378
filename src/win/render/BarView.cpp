#include "win/render/BarView.h"

#include "win/render/SystemColors.h"

#include <algorithm>

namespace win::render {
namespace {

// A span [from, to) along the bar's axis as a box across the whole bar.
Box span(const BarGeometry& bar, int from, int to)
{
    const Box& b = bar.box;
    return bar.vertical ? Box{b.left, b.top + from, b.right, b.top + to} : Box{b.left + from, b.top, b.left + to, b.bottom};
}

} // namespace

void paint_bar(const Canvas& c, const Painter& look, const BarGeometry& bar)
{
    const int length = bar.vertical ? bar.box.height() : bar.box.width();
    if (length <= 0)
        return;
    c.frame(bar.box, sys_color(COLOR_WINDOWFRAME));
    const int track_from = bar.arrow, track_to = length - bar.arrow;
    const Box inside = bar.box.inset(1);
    auto track = [&](int from, int to, bool pushed) {
        if (to > from)
            look.scroll_track(c, span(bar, from, to).intersect(inside), pushed, bar.track);
    };
    if (bar.thumb_start >= 0) {
        const int thumb_end = bar.thumb_start + bar.thumb_size;
        track(track_from, bar.thumb_start, bar.pressed == BarPart::PageUp);
        track(thumb_end, track_to, bar.pressed == BarPart::PageDown);
    } else {
        track(track_from, track_to, false);
    }
    if (bar.arrow > 0) {
        const ArrowDirection back = bar.vertical ? ArrowDirection::Up : ArrowDirection::Left;
        const ArrowDirection forward = bar.vertical ? ArrowDirection::Down : ArrowDirection::Right;
        const bool active = bar.enabled && bar.thumb_start >= 0;
        look.scroll_arrow(c, span(bar, 0, bar.arrow), back, bar.pressed == BarPart::LineUp, active);
        look.scroll_arrow(c, span(bar, length - bar.arrow, length), forward, bar.pressed == BarPart::LineDown, active);
    }
    if (bar.thumb_start >= 0 && bar.thumb_size > 0)
        look.scroll_thumb(c, span(bar, bar.thumb_start, bar.thumb_start + bar.thumb_size));
}

BarGeometry window_bar_geometry(const Box& box, bool vertical, int min, int max, int pos)
{
    constexpr int kArrow = 17, kThumb = 17;
    BarGeometry bar;
    bar.box = box;
    bar.vertical = vertical;
    const int length = std::max(0, vertical ? box.height() : box.width());
    bar.arrow = std::min(kArrow, length / 2);
    const int track = length - 2 * bar.arrow;
    bar.thumb_size = track >= kThumb ? kThumb : 0;
    const int spread = max - min;
    if (bar.thumb_size > 0 && spread > 0)
        bar.thumb_start = bar.arrow + (std::clamp(pos, min, max) - min) * (track - bar.thumb_size) / spread;
    return bar;
}

} // namespace win::render
