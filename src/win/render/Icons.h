// The 32 x 32 message icons and the pointer shapes, drawn from shapes and
// pixel patterns (no image files).
#pragma once

#include "win/render/Canvas.h"

namespace win::render {

enum class IconKind { None, Stop, Exclamation, Information, Question };

constexpr int kIconSize = 32;

// The icon with its top-left corner at (x, y).
void paint_icon(const Canvas& c, int x, int y, IconKind kind);

// The pointer of a cursor shape (kCursorArrow, kCursorWait, kCursorIBeam;
// others draw as the arrow) with its hot spot at (x, y).
void paint_pointer(const Canvas& c, int x, int y, WORD shape);

} // namespace win::render
