// A rectangle in pixels (right and bottom exclusive) in plain ints, for the
// painting code, which shifts and clips rectangles far more than the 16-bit
// RECT of the API allows comfortably.
#pragma once

#include "win/gdi/gdi.h"

#include <algorithm>

namespace win::render {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    static Box of(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
    static Box sized(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return left >= right || top >= bottom; }
    long area() const { return empty() ? 0 : static_cast<long>(width()) * height(); }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const Box&) const = default;

    Box moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Shrinks every side by n (grows for negative n).
    Box inset(int n) const { return {left + n, top + n, right - n, bottom - n}; }
    Box intersect(const Box& o) const
    {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    // The smallest box holding both; an empty box adds nothing.
    Box unite(const Box& o) const
    {
        if (empty())
            return o;
        if (o.empty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool overlaps(const Box& o) const { return !intersect(o).empty(); }
    RECT rect() const;
};

inline RECT Box::rect() const
{
    auto c = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    return RECT{c(left), c(top), c(right), c(bottom)};
}

} // namespace win::render
