// A clipped view of a pixel buffer that painting code draws into in its own
// coordinates: the canvas has an origin (where the painted window's (0, 0)
// lands in the buffer) and a clip (what may be touched, in buffer pixels).
// Nothing outside the clip or the buffer is ever written.
#pragma once

#include "win/render/Box.h"

#include <string_view>

namespace win::render {

class Canvas {
public:
    Canvas() = default;
    // The whole buffer, clipped further to clip (buffer pixels).
    Canvas(BitmapView target, const Box& clip);

    // The same pixels with the local origin at (x, y) of this canvas.
    Canvas moved(int x, int y) const;
    // Clipped further to a local box.
    Canvas clipped(const Box& local) const;
    // The clip in local coordinates; empty when nothing may be drawn.
    Box local_clip() const { return m_clip.moved(-m_x, -m_y); }
    bool empty() const { return m_clip.empty(); }
    bool touches(const Box& local) const { return m_clip.overlaps(local.moved(m_x, m_y)); }
    BitmapView target() const { return m_target; }
    int origin_x() const { return m_x; }
    int origin_y() const { return m_y; }

    void fill(const Box& local, COLORREF color) const;
    void pixel(int x, int y, COLORREF color) const;
    // Horizontal line over [x0, x1) at y; vertical over [y0, y1) at x.
    void hline(int x0, int x1, int y, COLORREF color) const;
    void vline(int x, int y0, int y1, COLORREF color) const;
    // A one-pixel rectangle along the inside of box.
    void frame(const Box& local, COLORREF color) const;
    // Raised or sunken edges: top and left in one colour, bottom and right in another.
    void edges(const Box& local, COLORREF top_left, COLORREF bottom_right) const;
    // The dotted focus rectangle (every other pixel inverted, as Windows draws it).
    void focus_rect(const Box& local) const;
    // Inverts the colours of box (the caret).
    void invert(const Box& local) const;
    // Text in font with its cell's top-left at (x, y); the advance drawn.
    int text(int x, int y, HFONT font, std::string_view text, COLORREF color, const TextOptions& options = {}) const;

private:
    uint32_t* at(int x, int y) const { return m_target.pixels + static_cast<size_t>(y) * m_target.stride + x; }

    BitmapView m_target;
    Box m_clip;   // buffer pixels, always inside the buffer
    int m_x = 0;  // buffer position of the local origin
    int m_y = 0;
};

} // namespace win::render
