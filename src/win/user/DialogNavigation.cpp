// Moving through a dialog's controls: tab order (WS_TABSTOP), groups
// (WS_GROUP), and the focus changes the dialog manager makes.
//
// Tab order is z-order, which is template order. A group runs from a control
// with WS_GROUP (or the first control) to the control before the next one
// with WS_GROUP. Only visible, enabled controls are stops; both walks wrap.
//
// When the focus moves to a push button, that button is drawn as the
// default one; when it moves elsewhere, the dialog's default button (DM_GETDEFID)
// is drawn as default again. A control that answers DLGC_HASSETSEL gets its
// whole text selected.
//
// Where the focus lands, as in Windows: Tab, Shift+Tab and the first focus
// of a dialog that enter a group of radio buttons go to the group's checked
// button (DLGC_RADIOBUTTON) rather than to its tab stop. A dialog without
// any tab stop starts on its first control. Every control that gets the
// focus is remembered by the dialogs around it, so that WM_SETFOCUS and
// activation give it back.
#include "win/user/DialogManager.h"
#include "win/user/UserInternal.h"

#include <algorithm>

namespace win::user {
namespace {

bool is_stop(HWND hwnd)
{
    Window* window = find_window(hwnd);
    return window && (window->style & WS_VISIBLE) && !(window->style & WS_DISABLED);
}

DWORD style_of(HWND hwnd)
{
    Window* window = find_window(hwnd);
    return window ? window->style : 0;
}

// Index of control among children, or -1.
int index_of(const std::vector<HWND>& children, HWND control)
{
    auto it = std::find(children.begin(), children.end(), control);
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

// The group around children[at]: from the control with WS_GROUP at or before
// it (or the first) to the control before the next one with WS_GROUP.
struct GroupSpan {
    int first, end; // children[first .. end - 1]
};

GroupSpan group_span(const std::vector<HWND>& children, int at)
{
    int first = at;
    while (first > 0 && !(style_of(children[static_cast<size_t>(first)]) & WS_GROUP))
        --first;
    int end = at + 1;
    while (end < static_cast<int>(children.size()) && !(style_of(children[static_cast<size_t>(end)]) & WS_GROUP))
        ++end;
    return {first, end};
}

bool is_radio(HWND control)
{
    return (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

// The checked radio button of control's group, or control itself when it is
// no radio button or none of its group is checked.
HWND checked_radio_for(HWND dialog, HWND control)
{
    if (!is_radio(control))
        return control;
    std::vector<HWND> children = children_of(dialog);
    int at = index_of(children, control);
    if (at < 0)
        return control;
    GroupSpan span = group_span(children, at);
    for (int i = span.first; i < span.end; ++i) {
        HWND candidate = children[static_cast<size_t>(i)];
        if (is_stop(candidate) && is_radio(candidate) && SendMessage(candidate, BM_GETCHECK, 0, 0))
            return candidate;
    }
    return control;
}

void set_default_look(HWND dialog, HWND focus, LRESULT focus_code)
{
    HWND keep = 0;
    if (focus_code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        keep = focus;
    } else {
        DWORD defid = static_cast<DWORD>(SendMessage(dialog, DM_GETDEFID, 0, 0));
        if (HIWORD(defid) == DC_HASDEFID)
            keep = GetDlgItem(dialog, LOWORD(defid));
    }
    for (HWND child : children_of(dialog)) {
        if (child == keep)
            continue;
        if (SendMessage(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            SendMessage(child, BM_SETSTYLE, static_cast<WPARAM>(BS_PUSHBUTTON), TRUE);
    }
    if (keep && (SendMessage(keep, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        SendMessage(keep, BM_SETSTYLE, static_cast<WPARAM>(BS_DEFPUSHBUTTON), TRUE);
}

} // namespace

HWND dialog_child_containing(HWND dialog, HWND hwnd)
{
    for (Window* window = find_window(hwnd); window; window = find_window(window->parent))
        if (window->parent == dialog)
            return window->handle;
    return 0;
}

HWND dialog_initial_focus(HWND dialog)
{
    if (HWND first = GetNextDlgTabItem(dialog, 0, FALSE))
        return first;
    for (HWND child : children_of(dialog))
        if (is_stop(child))
            return child;
    return 0;
}

HWND dialog_first_focus(HWND dialog)
{
    HWND first = dialog_initial_focus(dialog);
    return first ? checked_radio_for(dialog, first) : 0;
}

HWND dialog_next_tab_focus(HWND dialog, HWND from, BOOL previous)
{
    HWND current = dialog_child_containing(dialog, from);
    HWND start = current;
    // Backwards from a radio button that is not its group's tab stop (the
    // checked one), the search starts at the group's first control, so that
    // it leaves the group instead of landing on that tab stop.
    if (current && previous && is_radio(current)) {
        std::vector<HWND> children = children_of(dialog);
        start = children[static_cast<size_t>(group_span(children, index_of(children, current)).first)];
    }
    HWND next = GetNextDlgTabItem(dialog, start, previous);
    return next ? checked_radio_for(dialog, next) : 0;
}

void remember_dialog_focus(HWND focus)
{
    for (Window* window = find_window(focus); window && is_child_style(window->style);
         window = find_window(window->parent))
        if (DialogData* data = dialog_data(window->parent))
            data->saved_focus = focus;
}

void dialog_set_focus(HWND dialog, HWND control)
{
    if (!IsWindow(control) || !is_within(dialog, control))
        return;
    LRESULT code = SendMessage(control, WM_GETDLGCODE, 0, 0);
    set_default_look(dialog, control, code);
    if (!IsWindow(control))
        return;
    if (code & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    SetFocus(control);
}

} // namespace win::user

namespace win {

using namespace user;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> children = children_of(dialog);
    int count = static_cast<int>(children.size());
    if (count == 0)
        return 0;
    int start = control ? index_of(children, dialog_child_containing(dialog, control)) : -1;
    if (control && start < 0)
        return 0;
    if (start < 0)
        start = previous ? 0 : -1;
    for (int step = 1; step <= count; ++step) {
        int i = ((start + (previous ? -step : step)) % count + count) % count;
        HWND candidate = children[static_cast<size_t>(i)];
        if ((style_of(candidate) & WS_TABSTOP) && is_stop(candidate))
            return candidate;
    }
    return control && IsWindow(control) ? dialog_child_containing(dialog, control) : 0;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> children = children_of(dialog);
    int at = index_of(children, dialog_child_containing(dialog, control));
    if (at < 0)
        return 0;
    const auto [first, end] = group_span(children, at);
    int size = end - first;
    for (int step = 1; step <= size; ++step) {
        int offset = ((at - first + (previous ? -step : step)) % size + size) % size;
        HWND candidate = children[static_cast<size_t>(first + offset)];
        if (is_stop(candidate))
            return candidate;
    }
    return children[static_cast<size_t>(at)];
}

} // namespace win
