// One window: what the handle table holds for each handle.
//
// Geometry is kept as the window rectangle in the parent's client
// coordinates (the desktop's client area is the screen, so top-level windows
// are in screen coordinates). The client area is what remains inside the
// non-client insets that the style gives (see Geometry.h).
//
// Code that calls a window procedure must not keep a Window* across the call:
// the procedure may destroy windows. Look the handle up again afterwards.
#pragma once

#include "win/user/WindowClass.h"
#include "win/user/user.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace win::user {

struct DialogData;

struct ScrollRange {
    int min = 0;
    int max = 100;
    int pos = 0;
};

struct Window {
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND handle = 0;
    std::shared_ptr<WindowClass> window_class;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    HWND parent = 0;             // the desktop for top-level windows; 0 for the desktop
    HWND owner = 0;              // top-level windows only
    std::vector<HWND> children;  // top of the z-order first
    int x = 0, y = 0;            // window rectangle in the parent's client coordinates
    int width = 0, height = 0;
    std::string text;
    WORD id = 0;                 // control id of a child window; menu of a top-level window
    HINSTANCE instance = 0;
    std::vector<BYTE> extra;     // cbWndExtra bytes
    std::vector<std::pair<std::string, HANDLE>> props;
    ScrollRange hscroll, vscroll;
    bool dirty = true;
    bool destroying = false;
    std::unique_ptr<DialogData> dialog; // set for windows made by the dialog manager
};

bool is_child_style(DWORD style);

} // namespace win::user
