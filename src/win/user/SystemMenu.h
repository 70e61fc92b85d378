// The system menu of a window with WS_SYSMENU: the box at the left of its
// caption opens it (a press there, or Alt+Space), Move and Close are its
// items. The open menu is a popup window of class "#32768" owned by the
// window, under its system box; while it is open a loop of its own takes
// the input, as Windows runs a menu (MenuLoop.cpp). One menu is open at a
// time.
//
// The renderer draws the popup from menu_view(); the geometry below is the
// one the view paints and the mouse is tested against.
#pragma once

#include "win/user/user.h"

#include <span>

namespace win::user {

constexpr const char* kMenuClassName = "#32768";

struct MenuItem {
    const char* text;        // "&" before the mnemonic; null for a separator
    const char* accelerator; // shown at the right ("Alt+F4"); "" when none
    WPARAM command;          // the WM_SYSCOMMAND code it sends
    bool separator() const { return text == nullptr; }
};

// The items of a dialog's system menu, top first.
std::span<const MenuItem> system_menu_items();

// ---- Geometry, in the popup's coordinates ----
constexpr int kMenuTextLeft = 14;       // where item texts start (room for a check mark)
constexpr int kMenuTextRight = 10;      // from the accelerator's end to the frame
constexpr int kMenuAcceleratorGap = 18; // at least between an item's text and its accelerator
constexpr int kMenuSeparatorHeight = 8;
// The rectangle of item index (its row inside the frame).
RECT menu_item_rect(int index);
// The size of the whole popup, frame included.
SIZE menu_size();
// The item at a point of the popup that can be chosen; -1 over a separator, the frame or outside.
int menu_item_at(POINT popup_point);

// What the renderer reads of an open menu.
struct MenuView {
    std::span<const MenuItem> items;
    int highlighted = -1; // -1: none
};
// False when hwnd is not the open menu's popup.
bool menu_view(HWND hwnd, MenuView* view);

// ---- The open menu (SystemMenu.cpp) ----
// Opens window's system menu under its system box (kept on the screen)
// without taking the activation; highlighted: the item shown selected (-1:
// none). Returns the popup, 0 when window has no system menu. A menu that
// was open is closed first.
HWND open_system_menu(HWND window, int highlighted);
// Closes the open menu (nothing when none is).
void close_system_menu();
// The open menu's popup and owner; 0 when none is open.
HWND open_menu_window();
HWND open_menu_owner();
int menu_highlighted();
void set_menu_highlighted(int index);

// ---- Tracking (MenuLoop.cpp, KeyboardMove.cpp) ----
enum class MenuStart { Keyboard, Mouse };
// Opens the system menu and runs it until an item is chosen or it is left;
// the command chosen is posted to window as WM_SYSCOMMAND.
void track_system_menu(HWND window, MenuStart start);
// SC_MOVE from the keyboard: the arrows move the window by steps, Enter
// keeps it there, Escape puts it back.
void move_window_by_keyboard(HWND window);

LRESULT menu_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win::user
