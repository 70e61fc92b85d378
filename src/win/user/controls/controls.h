// What the rest of the system layer sees of the standard controls.
//
// The classes BUTTON, STATIC, EDIT, LISTBOX, COMBOBOX and SCROLLBAR (and
// "ComboLBox", the window of a combo box's dropped list) are registered by
// register_control_classes() (declared in user.h), which USER calls before
// its first class lookup.
//
// The renderer and the robot read a control's state through the accessors
// below; each returns null (or ControlKind::None) for a window that is not a
// control of that kind, so any handle may be passed.
#pragma once

#include "win/user/controls/ButtonModel.h"
#include "win/user/controls/EditModel.h"
#include "win/user/controls/ListBoxModel.h"
#include "win/user/controls/ScrollModel.h"
#include "win/user/user.h"

#include <functional>
#include <string>
#include <vector>

namespace win::controls {

enum class ControlKind { None, Button, Static, Edit, ListBox, ComboBox, ComboList, ScrollBar };

ControlKind control_kind(HWND hwnd);

const ButtonModel* button_model(HWND hwnd);
const EditModel* edit_model(HWND hwnd);
// A LISTBOX's items, or those of the combo box whose dropped list hwnd is.
const ListBoxModel* list_box_model(HWND hwnd);
const ScrollModel* scroll_model(HWND hwnd);

struct ComboBoxView {
    const ListBoxModel* list = nullptr;
    bool dropped = false;
    HWND list_window = 0; // the "ComboLBox" popup while dropped
    int field_height = 0; // the selection field: the combo box's own window
};
// False when hwnd is no combo box.
bool combo_box_view(HWND hwnd, ComboBoxView* view);

// Whether a LISTBOX expands tabs (LBS_USETABSTOPS) to its model's stops.
bool list_box_uses_tab_stops(HWND hwnd);

// ---- Directory listing (LB_DIR, CB_DIR) --------------------------------------------
// The entries a list shows for LB_DIR / CB_DIR (attributes, file spec), in
// Windows' forms ("NAME.TXT", "[SUBDIR]", "[-C-]"); the list box adds each
// with its own ordering. The directory listing code installs it; without
// one, LB_DIR and CB_DIR answer LB_ERR.
using DirectoryLister = std::function<bool(UINT attributes, const char* spec, std::vector<std::string>* entries)>;
void set_directory_lister(DirectoryLister lister);
// Runs the lister into model: the index of the last entry added, or
// kListErr (also when the lister fails or is missing).
int list_directory(ListBoxModel& model, UINT attributes, const char* spec);

} // namespace win::controls
