// QBGETCHECKBOXES and its dialog procedure GETPROPDIALOG: named yes/no
// properties shown as pages of 14 check boxes (201 to 214).
//
//   input                       | what happens
//   Next (101), Page Down       | page saved, the next page shown (none after the last)
//   Prev (102), Page Up         | page saved, the page before shown (none before the first)
//   "Select All" (104)          | every property on every page checked
//   "Unselect All" (105)        | every property on every page unchecked
//   OK                          | page saved; the result lists every property's state
//   Cancel, Escape, close box   | the result is "*"
//
// The states of the boxes on screen are copied into the property table
// whenever the page changes and at OK; "Select All" and "Unselect All"
// change the table directly.
#include "quillbox.h"
#include "quillbox/dialogs/select/CheckBoxesState.h"
#include "quillbox/dialogs/select/ListTemplates.h"
#include "quillbox/dialogs/select/PageHook.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

namespace quillbox {

constinit ModuleObject<CheckBoxesState> g_check_boxes;

namespace {

constexpr int16_t kNextButton = 101;
constexpr int16_t kPrevButton = 102;
constexpr int16_t kSelectAll = 104;
constexpr int16_t kUnselectAll = 105;
constexpr int16_t kFirstBox = 201;
constexpr const char* kCancelledResult = "*";

int16_t box_id(int slot)
{
    return static_cast<int16_t>(kFirstBox + slot);
}

void show(win::HWND dialog, int16_t id, bool visible)
{
    win::ShowWindow(win::GetDlgItem(dialog, id), visible ? win::SW_SHOW : win::SW_HIDE);
}

void save_page(win::HWND dialog, PropertyTable& table)
{
    for (int slot = 0; slot < kPropertiesPerPage; ++slot) {
        const int16_t index = table.index_on_page(slot);
        if (index >= 0)
            table.set_state(index, GetCheckState(dialog, box_id(slot)));
    }
}

void show_page(win::HWND dialog, const PropertyTable& table)
{
    BeginWaitCursor();
    show(dialog, kPrevButton, table.page() > 0);
    show(dialog, kNextButton, table.page() < table.last_page());
    for (int slot = 0; slot < kPropertiesPerPage; ++slot) {
        const int16_t index = table.index_on_page(slot);
        win::HWND box = win::GetDlgItem(dialog, box_id(slot));
        if (index >= 0) {
            win::SetWindowText(box, table.label(index).c_str());
            SetCheckState(dialog, box_id(slot), table.state(index));
        }
        show(dialog, box_id(slot), index >= 0);
    }
    EndWaitCursor();
}

void set_every_state(win::HWND dialog, PropertyTable& table, int16_t state)
{
    table.set_all(state);
    for (int slot = 0; slot < kPropertiesPerPage; ++slot)
        SetCheckState(dialog, box_id(slot), state);
}

win::BOOL check_boxes_init_dialog(win::HWND dialog)
{
    CheckBoxesState& state = *g_check_boxes;
    if (!state.table)
        return 0; // not opened by QBGETCHECKBOXES: there is no table to show
    state.dialog = dialog;
    Subclass3D(dialog);
    PlaceDialog(dialog);
    win::SetWindowText(dialog, state.title.c_str());
    state.table->parse(state.lines);
    show_page(dialog, *state.table);
    return 1;
}

// The wait cursor shown while the result is built goes back afterwards, so
// that the caller does not inherit it.
win::BOOL check_boxes_ok(win::HWND dialog)
{
    CheckBoxesState& state = *g_check_boxes;
    if (!state.table)
        return 0;
    BeginWaitCursor();
    save_page(dialog, *state.table);
    state.result = state.table->result();
    EndWaitCursor();
    state.cancelled = 0;
    win::EndDialog(dialog, 1);
    return 1;
}

win::BOOL turn_page(win::HWND dialog, PropertyTable& table, bool forward)
{
    save_page(dialog, table);
    if (forward ? table.next_page() : table.previous_page())
        show_page(dialog, table);
    return 1;
}

// Cancel needs no table: it also ends a dialog opened without one.
win::BOOL check_boxes_cancel(win::HWND dialog)
{
    win::EndDialog(dialog, 0);
    g_check_boxes->cancelled = 1;
    return 1;
}

win::BOOL check_boxes_command(win::HWND dialog, win::WPARAM id, win::LPARAM)
{
    CheckBoxesState& state = *g_check_boxes;
    if (!state.table)
        return 0;
    PropertyTable& table = *state.table;
    switch (id) {
    case kNextButton: return turn_page(dialog, table, true);
    case kPrevButton: return turn_page(dialog, table, false);
    case kSelectAll: set_every_state(dialog, table, 1); return 1;
    case kUnselectAll: set_every_state(dialog, table, 0); return 1;
    default: return 0;
    }
}

constexpr DialogHandlers kCheckBoxesDialog = {.init = check_boxes_init_dialog,
                                              .ok = check_boxes_ok,
                                              .cancel = check_boxes_cancel,
                                              .command = check_boxes_command};

// Runs the dialog with the page hook installed for exactly as long; the
// result is DialogBoxParam's.
int run_with_page_hook(win::HWND parent)
{
    PageHook hook;
    return RunDialog(check_boxes_template(settings().wide_list), parent,
                     reinterpret_cast<win::DLGPROC>(&GETPROPDIALOG));
}

} // namespace

void construct_check_boxes()
{
    g_check_boxes.construct();
}

void destroy_check_boxes()
{
    g_check_boxes.destroy();
}

} // namespace quillbox

extern "C" {

const char* QBGETCHECKBOXES(uint16_t parent, const char* title, const char* properties)
{
    using namespace quillbox;
    CheckBoxesState& state = *g_check_boxes;
    state.title = title ? title : "";
    state.lines = properties ? properties : "";
    state.table.emplace(state.lines);
    const int outcome = run_with_page_hook(parent);
    state.table.reset();
    state.dialog = 0;
    // A dialog that never opened is no confirmation either: "*", not the
    // previous call's result.
    if (outcome == -1 || state.cancelled)
        state.result = kCancelledResult;
    reset_list_settings();
    return state.result.c_str();
}

int16_t GETPROPDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return quillbox::dispatch_dialog_message(quillbox::kCheckBoxesDialog, dialog, message, wparam, lparam);
}

} // extern "C"
