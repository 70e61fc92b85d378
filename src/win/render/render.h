// The renderer: paints the desktop, every top-level window and every control
// into RGBA pictures, in Windows 3.1's look or, for what the 3-D module
// marked, the 3-D look; writes PNG snapshots.
//
// Each visible top-level window has a picture of its own (its size, its
// children painted into it). update() repaints only what changed since the
// last update: the windows that were invalidated (by their own changes or
// InvalidateRect), windows that appeared, moved, changed size or vanished
// within their top-level window, and the caret, focus and activation where
// they moved. The desktop is composed from the pictures on demand.
//
// Pixels are the layer's (win/gdi/gdi.h): bytes R, G, B, A in memory order.
// One UI thread; nothing here locks.
#pragma once

#include "win/gdi/gdi.h"
#include "win/render/Box.h"
#include "win/windows.h"

#include <string>
#include <vector>

namespace win::render {

struct FrameStats {
    int boxes = 0;          // rectangles repainted
    long pixels = 0;        // pixels repainted (sum of the rectangles' areas)
    int windows = 0;        // top-level windows with something repainted
};

// Brings the pictures of the visible top-level windows up to date.
FrameStats update();
// Forgets what was painted: the next update repaints every window whole.
void invalidate_all();
// Drops every picture and what the renderer remembers (tests, the end of the layer).
void reset_renderer();

// The picture of a visible top-level window as of the last update; null
// when it has none (hidden, destroyed, not a top-level window).
const Bitmap* window_picture(HWND top_level);
// The part of a top-level window's picture repainted since the last call
// for that window, in window coordinates; empty when nothing was. Clears it.
Box take_repainted(HWND top_level);

// The whole screen: the desktop's colour and the visible top-level windows,
// bottom first; with_pointer draws the pointer at its position in the shape
// of the current cursor. Calls update() first.
Bitmap render_desktop(bool with_pointer = true);
// A window as it appears on the screen, cropped to its window rectangle:
// its top-level window's picture and the caption-less popups that window
// owns (a dropped combo list); for a top-level window the rectangle grows to
// take those popups in whole. Calls update() first. Empty for a stale
// handle or a window that is not visible; the desktop (0 or GetDesktopWindow()) gives render_desktop(false).
Bitmap render_window(HWND window);

// PNG files (8-bit RGBA). False with a message when the file cannot be written or read.
bool write_png(const std::string& path, const Bitmap& bitmap, std::string& error);
bool read_png(const std::string& path, Bitmap& bitmap, std::string& error);

// The picture with every pixel a scale x scale block (a copy at scale 1 or less).
Bitmap scaled_picture(const Bitmap& picture, int scale);
// The scale snapshots are written at: [Display] SnapshotScale = 2 doubles them, else 1.
int snapshot_scale();

// A PNG snapshot of a window (0 = the desktop, with the pointer) as it is
// now, at snapshot_scale().
bool write_snapshot(const std::string& path, HWND window, std::string& error);

} // namespace win::render
