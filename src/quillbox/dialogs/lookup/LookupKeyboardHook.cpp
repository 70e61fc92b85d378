#include "quillbox/dialogs/lookup/LookupKeyboardHook.h"

#include "quillbox/dialogs/lookup/LookupDialog.h"
#include "quillbox/dialogs/lookup/LookupRequests.h"
#include "quillbox/dialogs/lookup/LookupState.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

namespace quillbox {
namespace {

win::LRESULT send_to(int16_t id, win::UINT message, win::WPARAM wparam, win::LPARAM lparam = 0)
{
    return win::SendDlgItemMessage(g_lookup->dialog, id, message, wparam, lparam);
}

// The lookup dialog itself or one of its controls; not a dialog it owns
// (the record view, a message).
bool is_for_lookup(win::HWND window)
{
    win::HWND dialog = g_lookup->dialog;
    return dialog && (window == dialog || win::IsChild(dialog, window));
}

bool dropped_list_key(win::WPARAM vk)
{
    if (vk == win::VK_RETURN) {
        send_to(kKeyFieldCombo, win::CB_SHOWDROPDOWN, 0);
        return true;
    }
    if (vk == win::VK_ESCAPE) {
        send_to(kKeyFieldCombo, win::CB_SELECTSTRING, static_cast<win::WPARAM>(-1),
                reinterpret_cast<win::LPARAM>(g_lookup->key_label.c_str()));
        send_to(kKeyFieldCombo, win::CB_SHOWDROPDOWN, 0);
        return true;
    }
    return false;
}

void line_down()
{
    LookupState& lookup = *g_lookup;
    const auto line = static_cast<int16_t>(send_to(kPageList, win::LB_GETCURSEL, 0));
    if (line < lookup.page_lines - 1) {
        const auto next = static_cast<int16_t>(line + 1);
        if (send_to(kPageList, win::LB_SETCURSEL, static_cast<win::WPARAM>(next)) == win::LB_ERR)
            return;
        send_to(kPageList, win::LB_SETCURSEL, static_cast<win::WPARAM>(next));
        lookup.selected_line = next;
        move_record_number(lookup.dialog, 1);
        return;
    }
    lookup.moved_down_by_key = 1;
    post_request("NextRecord");
}

void line_up()
{
    LookupState& lookup = *g_lookup;
    const auto line = static_cast<int16_t>(send_to(kPageList, win::LB_GETCURSEL, 0));
    if (line > 0) {
        const auto previous = static_cast<int16_t>(line - 1);
        if (send_to(kPageList, win::LB_SETCURSEL, static_cast<win::WPARAM>(previous)) == win::LB_ERR)
            return;
        lookup.selected_line = previous;
        move_record_number(lookup.dialog, -1);
        return;
    }
    post_request("PriorRecord");
}

// True for the keys of the table: they are consumed.
bool page_key(win::WPARAM vk)
{
    const bool control = g_lookup->control_key_down != 0;
    if (vk == win::VK_DOWN && win::GetFocus() == win::GetDlgItem(g_lookup->dialog, kKeyFieldCombo)) {
        send_to(kKeyFieldCombo, win::CB_SHOWDROPDOWN, 1);
        return true;
    }
    switch (vk) {
    case win::VK_END:
        if (!control)
            return false;
        post_request("LastPage");
        return true;
    case win::VK_HOME:
        if (!control)
            return false;
        post_request("FirstPage");
        return true;
    case win::VK_PRIOR: post_request("PriorPage"); return true;
    case win::VK_NEXT: post_request("NextPage"); return true;
    case win::VK_DOWN: line_down(); return true;
    case win::VK_UP: line_up(); return true;
    default: return false;
    }
}

// True when the hook has dealt with the message and it must go no further.
bool filter_key(const win::MSG& msg)
{
    LookupState& lookup = *g_lookup;
    if (msg.message == win::WM_KEYUP && msg.wParam == win::VK_CONTROL) {
        lookup.control_key_down = 0;
        return false;
    }
    if (msg.message != win::WM_KEYDOWN)
        return false;
    if (msg.wParam == win::VK_CONTROL)
        lookup.control_key_down = 1;
    if (!is_for_lookup(msg.hwnd))
        return false;
    if (send_to(kKeyFieldCombo, win::CB_GETDROPPEDSTATE, 0))
        return dropped_list_key(msg.wParam);
    return page_key(msg.wParam);
}

win::LRESULT lookup_keyboard_hook(int code, win::WPARAM wparam, win::LPARAM lparam)
{
    const auto* msg = reinterpret_cast<const win::MSG*>(lparam);
    if (code >= 0 && msg && filter_key(*msg))
        return 1;
    return win::CallNextHookEx(g_lookup->keyboard_hook, code, wparam, lparam);
}

} // namespace

LookupKeyboardHook::LookupKeyboardHook()
{
    win::HINSTANCE instance = settings().instance;
    m_instance = win::MakeProcInstance(reinterpret_cast<win::FARPROC>(lookup_keyboard_hook), instance);
    g_lookup->keyboard_hook =
        win::SetWindowsHookEx(win::WH_MSGFILTER, reinterpret_cast<win::HOOKPROC>(m_instance), instance, 0);
}

LookupKeyboardHook::~LookupKeyboardHook()
{
    if (g_lookup->keyboard_hook)
        win::UnhookWindowsHookEx(g_lookup->keyboard_hook);
    g_lookup->keyboard_hook = 0;
    win::FreeProcInstance(m_instance);
}

} // namespace quillbox
