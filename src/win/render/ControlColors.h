// The colours a window is painted with, as its parent answers WM_CTLCOLOR
// (see win/user/api/drawing.h): the background brush's colour and the text
// colours left on the device context.
#pragma once

#include "win/render/ViewRegistry.h"

namespace win::render {

struct ControlColors {
    bool fills = true;             // false: a hollow brush, nothing behind the control
    COLORREF background = 0;       // the brush's colour
    COLORREF text = 0;             // SetTextColor
    COLORREF text_background = 0;  // SetBkColor, behind the text when opaque
    bool opaque = true;            // SetBkMode(OPAQUE)

    // The text colour, grey for a disabled control (as Windows greys it
    // whatever the parent set).
    COLORREF ink(const PaintTarget& t) const { return t.enabled ? text : t.look->grey_text_color(); }
    // Fills box of canvas with the background, unless the brush is hollow.
    void fill(const Canvas& c, const Box& box) const;
    // What goes behind text drawn alone: the background colour when opaque,
    // else the brush; null when neither paints.
    const COLORREF* behind_text() const { return opaque ? &text_background : fills ? &background : nullptr; }
};

// Sends WM_CTLCOLOR of the type for t's window (for a dropped combo list,
// for its combo box) with a device context over t's client area, and reads
// what came back.
ControlColors ask_colors(const PaintTarget& t, WORD type);

} // namespace win::render
