// A scroll bar along one axis: the bar controls and the bars of a window's
// non-client area are drawn by the same code from the same geometry.
#pragma once

#include "win/render/Painter.h"
#include "win/user/user.h"

namespace win::render {

enum class BarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct BarGeometry {
    Box box;                 // the whole bar
    bool vertical = true;
    int arrow = 0;           // length of each arrow along the axis
    int thumb_start = -1;    // from the bar's start; -1: no thumb
    int thumb_size = 0;
    BarPart pressed = BarPart::None;
    bool enabled = true;
    COLORREF track = GetSysColor(COLOR_SCROLLBAR); // the page areas (a control's: its CTLCOLOR_SCROLLBAR brush)
};

void paint_bar(const Canvas& c, const Painter& look, const BarGeometry& bar);

// A window's own bar as the window manager lays it out (arrows as long as
// the bar is thick, or half the bar when it is short; a square thumb when
// there is room for one), for the range and position given.
BarGeometry window_bar_geometry(const Box& box, bool vertical, int min, int max, int pos);

} // namespace win::render
