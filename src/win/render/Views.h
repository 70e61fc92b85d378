// The views: what each kind of window shows, read from its state and drawn
// with its look's painter. WindowPainter.cpp picks the view by class and
// paints a window tree; each view draws one window's part.
#pragma once

#include "win/render/Painter.h"
#include "win/user/user.h"

#include <string>

namespace win::render {

// One window being painted. The canvas's origin is the window's top-left
// corner, its clip the window (and the part being repainted); client is the
// client area in the same coordinates.
struct PaintTarget {
    HWND hwnd = 0;
    Canvas canvas;
    Box window;
    Box client;
    const Painter* look = nullptr;
    DWORD style = 0;
    bool enabled = true;
    bool focused = false;
    HFONT font = 0;

    // A canvas with its origin at the client's top-left, clipped to the client.
    Canvas client_canvas() const { return canvas.moved(client.left, client.top).clipped(client.moved(-client.left, -client.top)); }
    Box client_box() const { return {0, 0, client.width(), client.height()}; }
    COLORREF text_color() const { return enabled ? look->text_color() : look->grey_text_color(); }
};

// Frame, caption and the window's own scroll bars.
void paint_nonclient(const PaintTarget& t);

// Client areas. Each paints with t.client_canvas().
void paint_dialog(const PaintTarget& t);
void paint_plain_window(const PaintTarget& t);
void paint_button(const PaintTarget& t);
void paint_static(const PaintTarget& t);
void paint_edit(const PaintTarget& t);
void paint_list_box(const PaintTarget& t);
void paint_combo_box(const PaintTarget& t);
void paint_scroll_bar(const PaintTarget& t);
void paint_host_icon(const PaintTarget& t);
void paint_host_shade(const PaintTarget& t);

// The look a window is drawn in: the 3-D look when the 3-D module marked it.
Look look_of(HWND hwnd);
// The window's font (WM_GETFONT), the system font when it has none.
HFONT font_of(HWND hwnd);
std::string text_of(HWND hwnd);

} // namespace win::render
