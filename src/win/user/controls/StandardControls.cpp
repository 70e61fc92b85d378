// Registration of the standard control classes, the accessors through which
// the renderer and the robot read a control's state, and the directory
// lister that LB_DIR and CB_DIR use.
#include "win/user/controls/ComboBoxWindow.h"
#include "win/user/controls/EditWindow.h"
#include "win/user/controls/ListBoxWindow.h"
#include "win/user/controls/controls.h"

#include <strings.h>

namespace win::controls {

// Ties the control classes to their window procedures and gives outside readers typed access to a
// control's state. One table, kClasses, drives both registration and control_kind, and the model
// accessors ask control_kind first, so a window of another class yields null or false instead of
// having its state misread. Directory listing goes through a single replaceable lister shared by
// the whole process.
LRESULT button_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT static_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT scroll_bar_proc(HWND, UINT, WPARAM, LPARAM);
const ButtonModel* button_model_of(HWND);
const ScrollModel* scroll_model_of(HWND);

namespace {

struct ClassEntry {
    const char* name;
    WNDPROC proc;
    UINT style;
    LPCSTR cursor;
    ControlKind kind;
};

// A new control class needs a row here: register_control_classes registers each row, and
// control_kind recognises a window only by a name in this table.
const ClassEntry kClasses[] = {
    {"BUTTON", button_proc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW, ControlKind::Button},
    {"STATIC", static_proc, CS_PARENTDC, IDC_ARROW, ControlKind::Static},
    {"EDIT", edit_proc, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM, ControlKind::Edit},
    {"LISTBOX", list_box_proc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW, ControlKind::ListBox},
    {"COMBOBOX", combo_box_proc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW, ControlKind::ComboBox},
    {kComboListClass, combo_list_proc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW, ControlKind::ComboList},
    {"SCROLLBAR", scroll_bar_proc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW, ControlKind::ScrollBar},
};

DirectoryLister& directory_lister()
{
    // Built on first use, so it is ready even if set_directory_lister runs during static
    // initialisation. It starts out empty, and list_directory checks for that.
    static DirectoryLister lister;
    return lister;
}

} // namespace

ControlKind control_kind(HWND hwnd)
{
    char name[32];
    if (!IsWindow(hwnd) || GetClassName(hwnd, name, sizeof name) <= 0)
        return ControlKind::None;
    // Window class names ignore case in Windows, so "ListBox" must match "LISTBOX" here too.
    for (const ClassEntry& entry : kClasses)
        if (strcasecmp(name, entry.name) == 0)
            return entry.kind;
    return ControlKind::None;
}

const ButtonModel* button_model(HWND hwnd)
{
    return control_kind(hwnd) == ControlKind::Button ? button_model_of(hwnd) : nullptr;
}

const EditModel* edit_model(HWND hwnd)
{
    // The class check has to come before edit_state, which would otherwise be asked about a window
    // of some other class.
    const EditState* s = control_kind(hwnd) == ControlKind::Edit ? edit_state(hwnd) : nullptr;
    return s ? &s->model : nullptr;
}

const ListBoxModel* list_box_model(HWND hwnd)
{
    switch (control_kind(hwnd)) {
    case ControlKind::ListBox: {
        const ListBoxState* s = list_box_state(hwnd);
        return s ? &s->model : nullptr;
    }
    // A combo's dropped list has no model of its own to offer: the items live in the ComboBoxState
    // of the combo that owns the popup. The owner's kind is checked as well, because
    // combo_box_state may only be asked about a real combo box.
    case ControlKind::ComboList: {
        const HWND combo = combo_of_popup(hwnd);
        const ComboBoxState* s = control_kind(combo) == ControlKind::ComboBox ? combo_box_state(combo) : nullptr;
        return s ? &s->list : nullptr;
    }
    default: return nullptr;
    }
}

const ScrollModel* scroll_model(HWND hwnd)
{
    return control_kind(hwnd) == ControlKind::ScrollBar ? scroll_model_of(hwnd) : nullptr;
}

bool combo_box_view(HWND hwnd, ComboBoxView* view)
{
    const ComboBoxState* s = control_kind(hwnd) == ControlKind::ComboBox ? combo_box_state(hwnd) : nullptr;
    // On failure the caller's view is left untouched.
    if (!s || !view)
        return false;
    // Points into the combo's own state, so the view must not be used after that state is gone.
    view->list = &s->list;
    view->dropped = s->dropped;
    // Reported as 0 while the list is closed, whatever s->popup holds.
    view->list_window = s->dropped ? s->popup : 0;
    view->field_height = s->field_height;
    return true;
}

bool list_box_uses_tab_stops(HWND hwnd)
{
    const ListBoxState* s = control_kind(hwnd) == ControlKind::ListBox ? list_box_state(hwnd) : nullptr;
    return s && (s->style & LBS_USETABSTOPS);
}

void set_directory_lister(DirectoryLister lister) { directory_lister() = std::move(lister); }

// Returns the index of the entry added last, so entries landing at 4, 5 and 6 give 6. With no
// lister, a failing lister or no entries the result is kListErr.
int list_directory(ListBoxModel& model, UINT attributes, const char* spec)
{
    std::vector<std::string> entries;
    const DirectoryLister& lister = directory_lister();
    if (!lister || !lister(attributes, spec ? spec : "", &entries))
        return kListErr;
    int last = kListErr;
    for (const std::string& entry : entries) {
        const int index = model.add_string(entry);
        // A negative index is the model's error code and is passed on as it is; the entries added
        // before it stay in the list.
        if (index < 0)
            return index;
        last = index;
    }
    return last;
}

} // namespace win::controls

namespace win {

void register_control_classes()
{
    for (const controls::ClassEntry& entry : controls::kClasses) {
        WNDCLASS wc;
        // CS_GLOBALCLASS lets every module create these controls, not just the one that registers
        // them.
        wc.style = entry.style | CS_GLOBALCLASS;
        wc.lpfnWndProc = entry.proc;
        wc.cbWndExtra = controls::kStateBytes;
        wc.hCursor = LoadCursor(0, entry.cursor);
        wc.lpszClassName = entry.name;
        RegisterClass(&wc);
    }
}

} // namespace win
