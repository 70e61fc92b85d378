// The device context the renderer hands to a window's procedures while it
// paints the window: WM_CTLCOLOR's and WM_DRAWITEM's hDC. It draws into the
// window's client canvas (client coordinates, clipped to the client and to
// the part being repainted) and starts with the defaults of GetDC and the
// window's font selected. Valid for the life of the PaintDc object.
#pragma once

#include "win/render/Canvas.h"

namespace win::render {

class PaintDc {
public:
    PaintDc(HWND hwnd, const Canvas& client, HFONT font);
    ~PaintDc();
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC handle() const { return m_dc; }

private:
    HWND m_hwnd;
    HDC m_dc;
};

} // namespace win::render
