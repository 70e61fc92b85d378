// IsDialogMessage: the keyboard interface of dialogs.
//
//   key              unless the focus control asks for it      does
//   Tab, Shift+Tab   DLGC_WANTTAB                               next / previous tab stop (in a
//                                                               radio group: its checked button)
//   arrows           DLGC_WANTARROWS                            next / previous in the group;
//                                                               a radio button reached is clicked
//   Enter            DLGC_WANTALLKEYS                           the focused push button, else the
//                                                               default button (DM_GETDEFID), else IDOK
//   Escape           DLGC_WANTALLKEYS                           IDCANCEL
//   character        DLGC_WANTCHARS                             mnemonic ("&x" in a control's text)
//   Alt+character    -                                          mnemonic; no match beeps
//
// A command for a disabled button beeps instead. A mnemonic of a static text
// or group box moves to the next control that is not one; of a push button
// it presses the button; of another button it focuses and clicks it; of
// anything else it focuses it.
#include "win/user/DialogManager.h"
#include "win/user/UserInternal.h"

#include <cctype>
#include <strings.h>

namespace win::user {
namespace {

LRESULT dialog_code(HWND hwnd, MSG* msg)
{
    return hwnd ? SendMessage(hwnd, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg)) : 0;
}

bool shift_down()
{
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

void send_command(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(button, BN_CLICKED));
}

void press_enter(HWND dialog, HWND focus, LRESULT code)
{
    if (focus && focus != dialog && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        if (IsWindowEnabled(focus))
            SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(focus)), MAKELONG(focus, BN_CLICKED));
        return;
    }
    DWORD defid = static_cast<DWORD>(SendMessage(dialog, DM_GETDEFID, 0, 0));
    send_command(dialog, HIWORD(defid) == DC_HASDEFID ? LOWORD(defid) : IDOK);
}

void move_in_group(HWND dialog, HWND focus, bool previous)
{
    HWND current = dialog_child_containing(dialog, focus);
    HWND next = GetNextDlgGroupItem(dialog, current, previous);
    if (!next || next == current)
        return;
    dialog_set_focus(dialog, next);
    if (IsWindow(next) && (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
        SendMessage(next, BM_CLICK, 0, 0);
}

// The character after the first single '&' of a text, 0 when none.
char mnemonic_of(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1];
    }
    return 0;
}

bool has_mnemonic(HWND control, char ch)
{
    Window* window = find_window(control);
    if (!window || !(window->style & WS_VISIBLE) || (window->style & WS_DISABLED))
        return false;
    if (window->window_class && strcasecmp(window->window_class->name.c_str(), "STATIC") == 0 &&
        (window->style & SS_NOPREFIX))
        return false;
    char text[256];
    GetWindowText(control, text, sizeof text);
    char m = mnemonic_of(text);
    return m && std::tolower(static_cast<unsigned char>(m)) == std::tolower(static_cast<unsigned char>(ch));
}

void activate_mnemonic(HWND dialog, HWND control)
{
    LRESULT code = SendMessage(control, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_STATIC) {
        // A label: on to the control it names.
        std::vector<HWND> children = children_of(dialog);
        size_t at = 0;
        while (at < children.size() && children[at] != control)
            ++at;
        for (size_t step = 1; step < children.size(); ++step) {
            HWND next = children[(at + step) % children.size()];
            Window* w = find_window(next);
            if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_DISABLED))
                continue;
            if (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_STATIC)
                continue;
            dialog_set_focus(dialog, next);
            return;
        }
        return;
    }
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELONG(control, BN_CLICKED));
        return;
    }
    dialog_set_focus(dialog, control);
    if ((code & (DLGC_BUTTON | DLGC_RADIOBUTTON)) && IsWindow(control))
        SendMessage(control, BM_CLICK, 0, 0);
}

// Looks for the mnemonic after the focus control, wrapping; true when found.
bool handle_mnemonic(HWND dialog, HWND focus, char ch)
{
    std::vector<HWND> children = children_of(dialog);
    if (children.empty() || ch == 0 || ch == ' ')
        return false;
    HWND current = dialog_child_containing(dialog, focus);
    size_t at = children.size() - 1;
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == current)
            at = i;
    for (size_t step = 1; step <= children.size(); ++step) {
        HWND candidate = children[(at + step) % children.size()];
        if (has_mnemonic(candidate, ch)) {
            activate_mnemonic(dialog, candidate);
            return true;
        }
    }
    return false;
}

void dispatch(MSG* msg)
{
    TranslateMessage(msg);
    DispatchMessage(msg);
}

bool handle_key_down(HWND dialog, MSG* msg, LRESULT code)
{
    switch (msg->wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        if (HWND next = dialog_next_tab_focus(dialog, msg->hwnd, shift_down()))
            dialog_set_focus(dialog, next);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS)
            return false;
        move_in_group(dialog, msg->hwnd, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
        return true;
    case VK_RETURN:
        press_enter(dialog, msg->hwnd, code);
        return true;
    case VK_ESCAPE:
        send_command(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

} // namespace
} // namespace win::user

namespace win {

using namespace user;

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (!msg || !IsWindow(dialog) || !msg->hwnd || !is_within(dialog, msg->hwnd))
        return FALSE;
    bool keyboard = msg->message == WM_KEYDOWN || msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!keyboard) {
        dispatch(msg);
        return TRUE;
    }
    LRESULT code = msg->hwnd == dialog ? 0 : dialog_code(msg->hwnd, msg);
    if (code & DLGC_WANTALLKEYS) {
        dispatch(msg);
        return TRUE;
    }
    switch (msg->message) {
    case WM_KEYDOWN:
        if (!handle_key_down(dialog, msg, code))
            dispatch(msg);
        return TRUE;
    case WM_CHAR:
        if ((code & DLGC_WANTCHARS) || !handle_mnemonic(dialog, msg->hwnd, static_cast<char>(msg->wParam)))
            dispatch(msg);
        return TRUE;
    case WM_SYSCHAR:
        if (!handle_mnemonic(dialog, msg->hwnd, static_cast<char>(msg->wParam)))
            dispatch(msg);
        return TRUE;
    }
    return TRUE;
}

} // namespace win
