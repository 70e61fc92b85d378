// GETSTRINGFROMLIST and its dialog procedure GETSTRINGFROMLISTDIALOG: one
// line picked out of a drop-down list (combo box 104, no free typing).
//
// The title, the items and the selection are module-wide and keep the last
// call's contents. The selection carries the item to select on the way in
// and the result on the way out: the combo box's text at OK (at most 1023
// characters), empty after Cancel. When the dialog cannot be created it
// still holds the initial text.
#include "quillbox.h"
#include "quillbox/dialogs/select/ListTemplates.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/frame/Settings.h"
#include "quillbox/text/TextString.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constexpr int16_t kChoiceCombo = 104;

struct SingleChoiceState {
    TextString title;
    TextString items;     // one item a line
    TextString selection; // in: the item to select; out: the result
};

constinit ModuleObject<SingleChoiceState> g_single_choice;

win::BOOL single_choice_init_dialog(win::HWND dialog)
{
    SingleChoiceState& state = *g_single_choice;
    Subclass3D(dialog);
    // Also an empty title replaces the template's caption.
    win::SetWindowText(dialog, state.title.c_str());
    FillList(dialog, settings().list_sort_type, state.items, kChoiceCombo, win::CB_ADDSTRING, win::CB_SELECTSTRING,
             state.selection);
    PlaceDialog(dialog);
    return 1;
}

win::BOOL single_choice_ok(win::HWND dialog)
{
    g_single_choice->selection = GetItemText(dialog, kChoiceCombo);
    win::EndDialog(dialog, 1);
    return 1;
}

win::BOOL single_choice_cancel(win::HWND dialog)
{
    g_single_choice->selection.clear();
    win::EndDialog(dialog, 0);
    return 1;
}

constexpr DialogHandlers kSingleChoiceDialog = {
    .init = single_choice_init_dialog, .ok = single_choice_ok, .cancel = single_choice_cancel};

} // namespace

void construct_single_choice_list()
{
    g_single_choice.construct();
}

void destroy_single_choice_list()
{
    g_single_choice.destroy();
}

} // namespace quillbox

extern "C" {

const char* GETSTRINGFROMLIST(uint16_t parent, const char* title, const char* items, const char* initial)
{
    using namespace quillbox;
    SingleChoiceState& state = *g_single_choice;
    state.title = title ? title : "";
    state.items = items ? items : "";
    state.selection = initial ? initial : "";
    const Settings& current = settings();
    RunDialog(single_choice_template(current.list_sort_type, current.wide_list), parent,
              reinterpret_cast<win::DLGPROC>(&GETSTRINGFROMLISTDIALOG));
    reset_list_settings();
    return state.selection.c_str();
}

int16_t GETSTRINGFROMLISTDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return quillbox::dispatch_dialog_message(quillbox::kSingleChoiceDialog, dialog, message, wparam, lparam);
}

} // extern "C"
