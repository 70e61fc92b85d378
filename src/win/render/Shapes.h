// Small shapes the painters and icons are built from: rings and discs,
// pixel patterns given as text.
#pragma once

#include "win/render/Canvas.h"

#include <initializer_list>
#include <string_view>

namespace win::render {

// Which part of a ring a pixel belongs to, for bevelled circles.
enum class Arc { Whole, TopLeft, BottomRight };

// Pixels of box whose centres lie between the radii inner and outer (in
// pixels, from box's centre); inner 0 gives a disc.
void ring(const Canvas& c, const Box& box, double inner, double outer, COLORREF color, Arc arc = Arc::Whole);

// A pattern of rows of characters: each character that the key names is
// drawn in its colour at (x + column, y + row); others are left alone.
struct PatternColor {
    char key;
    COLORREF color;
};
void pattern(const Canvas& c, int x, int y, std::initializer_list<std::string_view> rows,
             std::initializer_list<PatternColor> colors);

} // namespace win::render
