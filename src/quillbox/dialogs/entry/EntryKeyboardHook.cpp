#include "quillbox/dialogs/entry/EntryKeyboardHook.h"

#include "quillbox/dialogs/entry/EntryState.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

namespace quillbox {
namespace {

// True when the hook has dealt with the message and it must go no further.
bool filter_key(const win::MSG& msg)
{
    EntryState& entry = *g_entry;
    if (msg.message == win::WM_KEYUP && msg.wParam == win::VK_CONTROL) {
        entry.control_key_down = 0;
        return false;
    }
    if (msg.message != win::WM_KEYDOWN)
        return false;
    if (msg.wParam == win::VK_CONTROL) {
        entry.control_key_down = 1;
    } else if (msg.wParam == win::VK_RETURN && entry.control_key_down) {
        win::SendMessage(entry.dialog, win::WM_COMMAND, win::IDOK, 0);
    } else if (msg.wParam == win::VK_TAB) {
        win::SendDlgItemMessage(entry.dialog, kEntryEdit, win::EM_REPLACESEL, 0, reinterpret_cast<win::LPARAM>("\t"));
        return true;
    }
    return false;
}

// A negative code is passed on untouched, as every hook must.
win::LRESULT entry_keyboard_hook(int code, win::WPARAM wparam, win::LPARAM lparam)
{
    const auto* msg = reinterpret_cast<const win::MSG*>(lparam);
    if (code >= 0 && msg && filter_key(*msg))
        return 1;
    return win::CallNextHookEx(g_entry->keyboard_hook, code, wparam, lparam);
}

} // namespace

EntryKeyboardHook::EntryKeyboardHook()
{
    win::HINSTANCE instance = settings().instance;
    m_instance = win::MakeProcInstance(reinterpret_cast<win::FARPROC>(entry_keyboard_hook), instance);
    g_entry->keyboard_hook =
        win::SetWindowsHookEx(win::WH_MSGFILTER, reinterpret_cast<win::HOOKPROC>(m_instance), instance, 0);
}

EntryKeyboardHook::~EntryKeyboardHook()
{
    if (g_entry->keyboard_hook)
        win::UnhookWindowsHookEx(g_entry->keyboard_hook);
    g_entry->keyboard_hook = 0;
    win::FreeProcInstance(m_instance);
}

} // namespace quillbox
