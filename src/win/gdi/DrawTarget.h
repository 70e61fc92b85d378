// Where a device context's drawing goes. The renderer makes a device context
// over the window it is painting and hands it to the window's procedures
// (WM_CTLCOLOR, WM_DRAWITEM); the drawing calls of GDI and USER send what
// they draw to the context's target, in the context's (client) coordinates,
// and the target clips it to the part being painted. A context without a
// target (GetDC, memory contexts) draws nothing.
#pragma once

#include "win/gdi/gdi.h"

#include <memory>
#include <string_view>

namespace win::gdi {

class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual void fill(const RECT& rect, COLORREF color) = 0;
    virtual void invert(const RECT& rect) = 0;
    // The dotted rectangle whose every other pixel is inverted.
    virtual void focus_rect(const RECT& rect) = 0;
    // Text with its cell's top-left at (x, y).
    virtual void text(int x, int y, HFONT font, std::string_view text, COLORREF color) = 0;
};

// A window device context (released with ReleaseDC(window, dc)) whose
// drawing goes to target; 0 when the handle table is full.
HDC create_target_dc(HWND window, std::shared_ptr<DrawTarget> target);
// The target of a device context; null for a stale one or one without.
DrawTarget* draw_target(HDC dc);

} // namespace win::gdi
