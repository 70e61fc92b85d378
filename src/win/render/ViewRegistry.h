// What the layers above the renderer register with it, so that it paints
// their windows without naming them: the view of a window class (what a
// window of that class shows, drawn with its look's painter) and the
// source of each window's look.
//
// The renderer registers the views of the standard controls itself; a host
// registers those of its classes when it registers the classes. A window of
// a class with no view shows its class background (a window the dialog
// manager made, the dialog background). One UI thread; nothing here locks.
#pragma once

#include "win/render/Painter.h"
#include "win/windows.h"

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

// Paints a window's client area with t.client_canvas(); the frame and
// caption are painted before it, the children after it.
using View = void (*)(const PaintTarget& t);

// The view of the windows of a class; class names ignore case, as Windows
// compares them. Replaces what was registered under the name; null removes
// it. Every window is repainted whole at the next update.
void register_view(const char* class_name, View view);
// The view registered for a class; null when none is (or name is null).
View registered_view(const char* class_name);

// Answers which look a window is drawn in. The 3-D module installs one that
// knows the windows it subclassed, and removes it before it is unloaded;
// with none installed every window is drawn in the classic look.
using LookSource = Look (*)(HWND hwnd);
LookSource set_look_source(LookSource source); // the previous source

// What views read of a window: its font (WM_GETFONT; the system font when
// it has none) and its text.
HFONT font_of(HWND hwnd);
std::string text_of(HWND hwnd);

} // namespace win::render
