// Inspection: what the robot and the script expectations read of the windows'
// real state, through the same messages a program would send.
#pragma once

#include "win/windows.h"

#include <string>
#include <vector>

namespace win::robot {

// A control of a dialog named by its id ("105") or its text, compared
// ignoring "&" and case. 0 when there is none.
HWND find_control(HWND dialog, const std::string& name);
// Only by text, also when the text is a number ("19200").
HWND find_control_by_text(HWND dialog, const std::string& text);
// The window text.
std::string text_of(HWND window);
// Compares two texts as the robot names things: "&" dropped, case ignored.
bool same_label(const std::string& a, const std::string& b);

enum class ListKind { None, ListBox, ComboBox };
ListKind list_kind(HWND control);
// The items of a list box or combo box, in display order.
std::vector<std::string> list_items(HWND control);
// The selected item (-1 for none), and the marked items of a
// multiple-selection list box in ascending order.
int selected_index(HWND control);
std::vector<int> marked_indexes(HWND control);
// The 0-based index of an item named by "#n" (n counts from 1, as the
// command's --index prints) or by its text (exact first, then ignoring case).
// -1 when there is none.
int find_item(HWND control, const std::string& item);

// Whether a window is an edit control with ES_PASSWORD: its text is never
// shown by the robot, a transcript or a failure message.
bool is_password_edit(HWND window);

// The dropped list of a combo box as the robot clicks into it: the
// "ComboLBox" popup and the rows it shows.
struct DroppedList {
    HWND window = 0;      // the popup
    int item_height = 0;  // pixels per row
    int top_index = 0;    // the item in the first row
    int selected = -1;    // the item the list has selected, -1 for none
};
// False when control is no combo box or its list is not dropped.
bool dropped_list(HWND combo, DroppedList* list);

// The dialog the robot works on: the active window, or the topmost visible
// top-level window when none is active.
HWND active_dialog();

} // namespace win::robot
