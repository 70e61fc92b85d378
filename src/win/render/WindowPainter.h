// Painting a window tree: each window's frame and client by its view, then
// its children in z-order from the top down (creation order), each clipped to its
// parent's client area, and the caret over the window that owns it.
#pragma once

#include "win/render/Canvas.h"
#include "win/user/user.h"

namespace win::render {

// Paints hwnd and its visible descendants with hwnd's top-left corner at
// (x, y) of the canvas, touching only the canvas's clip.
void paint_window_tree(const Canvas& canvas, HWND hwnd, int x, int y);

} // namespace win::render
