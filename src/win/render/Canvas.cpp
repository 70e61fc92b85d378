#include "win/render/Canvas.h"

#include <algorithm>

namespace win::render {

Canvas::Canvas(BitmapView target, const Box& clip)
    : m_target(target), m_clip(clip.intersect(Box{0, 0, target.width, target.height}))
{
}

Canvas Canvas::moved(int x, int y) const
{
    Canvas c = *this;
    c.m_x += x;
    c.m_y += y;
    return c;
}

Canvas Canvas::clipped(const Box& local) const
{
    Canvas c = *this;
    c.m_clip = m_clip.intersect(local.moved(m_x, m_y));
    return c;
}

void Canvas::fill(const Box& local, COLORREF color) const
{
    const Box b = local.moved(m_x, m_y).intersect(m_clip);
    if (b.empty())
        return;
    const uint32_t value = rgba_pixel(color);
    for (int y = b.top; y < b.bottom; ++y)
        std::fill(at(b.left, y), at(b.right, y), value);
}

void Canvas::pixel(int x, int y, COLORREF color) const
{
    x += m_x;
    y += m_y;
    if (m_clip.contains(x, y))
        *at(x, y) = rgba_pixel(color);
}

void Canvas::hline(int x0, int x1, int y, COLORREF color) const { fill({x0, y, x1, y + 1}, color); }

void Canvas::vline(int x, int y0, int y1, COLORREF color) const { fill({x, y0, x + 1, y1}, color); }

void Canvas::frame(const Box& b, COLORREF color) const { edges(b, color, color); }

void Canvas::edges(const Box& b, COLORREF top_left, COLORREF bottom_right) const
{
    if (b.empty())
        return;
    hline(b.left, b.right, b.top, top_left);
    vline(b.left, b.top, b.bottom, top_left);
    hline(b.left + 1, b.right, b.bottom - 1, bottom_right);
    vline(b.right - 1, b.top + 1, b.bottom, bottom_right);
}

void Canvas::focus_rect(const Box& local) const
{
    const Box b = local.moved(m_x, m_y);
    if (b.empty())
        return;
    // The dots keep their places on the screen whatever the rectangle, as
    // Windows' pattern brush keeps them.
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0 && m_clip.contains(x, y))
            *at(x, y) ^= 0x00FFFFFF;
    };
    for (int x = b.left; x < b.right; ++x) {
        dot(x, b.top);
        if (b.bottom - 1 > b.top)
            dot(x, b.bottom - 1);
    }
    for (int y = b.top + 1; y < b.bottom - 1; ++y) {
        dot(b.left, y);
        if (b.right - 1 > b.left)
            dot(b.right - 1, y);
    }
}

void Canvas::invert(const Box& local) const
{
    const Box b = local.moved(m_x, m_y).intersect(m_clip);
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            *at(x, y) ^= 0x00FFFFFF;
}

int Canvas::text(int x, int y, HFONT font, std::string_view text, COLORREF color, const TextOptions& options) const
{
    if (m_clip.empty())
        return text_extent(font, text, options).cx;
    return draw_text(m_target, font, x + m_x, y + m_y, text, color, m_clip.rect(), options);
}

} // namespace win::render
