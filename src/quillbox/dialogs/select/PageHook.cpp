#include "quillbox/dialogs/select/PageHook.h"

#include "quillbox/dialogs/select/CheckBoxesState.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constexpr win::WPARAM kNextCommand = 101;
constexpr win::WPARAM kPrevCommand = 102;

// Posted, not sent: the page turns from the dialog's own loop, after the
// key has gone its way.
void turn_page(const win::MSG& msg)
{
    if (msg.message != win::WM_KEYDOWN)
        return;
    if (msg.wParam == win::VK_PRIOR)
        win::PostMessage(g_check_boxes->dialog, win::WM_COMMAND, kPrevCommand, 0);
    else if (msg.wParam == win::VK_NEXT)
        win::PostMessage(g_check_boxes->dialog, win::WM_COMMAND, kNextCommand, 0);
}

// A negative code is passed on untouched, as every hook must.
win::LRESULT page_hook(int code, win::WPARAM wparam, win::LPARAM lparam)
{
    const auto* msg = reinterpret_cast<const win::MSG*>(lparam);
    if (code >= 0 && msg)
        turn_page(*msg);
    return win::CallNextHookEx(g_check_boxes->page_hook, code, wparam, lparam);
}

} // namespace

PageHook::PageHook()
{
    win::HINSTANCE instance = settings().instance;
    m_instance = win::MakeProcInstance(reinterpret_cast<win::FARPROC>(page_hook), instance);
    g_check_boxes->page_hook =
        win::SetWindowsHookEx(win::WH_MSGFILTER, reinterpret_cast<win::HOOKPROC>(m_instance), instance, 0);
}

PageHook::~PageHook()
{
    if (g_check_boxes->page_hook)
        win::UnhookWindowsHookEx(g_check_boxes->page_hook);
    g_check_boxes->page_hook = 0;
    win::FreeProcInstance(m_instance);
}

} // namespace quillbox
