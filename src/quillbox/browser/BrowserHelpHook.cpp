#include "quillbox/browser/BrowserHelpHook.h"

#include "quillbox/browser/BrowserControls.h"
#include "quillbox/browser/BrowserState.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

namespace quillbox {
namespace {

win::LRESULT browser_help_hook(int code, win::WPARAM wparam, win::LPARAM lparam)
{
    const BrowserState& browser = *g_browser;
    const auto* msg = reinterpret_cast<const win::MSG*>(lparam);
    if (code >= 0 && msg && msg->message == win::WM_KEYDOWN && msg->wParam == win::VK_F1
        && !browser.help_file_name.empty())
        win::PostMessage(browser.hook_target, win::WM_COMMAND, kHelpCommand, 0);
    return win::CallNextHookEx(browser.help_hook, code, wparam, lparam);
}

} // namespace

BrowserHelpHook::BrowserHelpHook()
{
    win::HINSTANCE instance = settings().instance;
    m_instance = win::MakeProcInstance(reinterpret_cast<win::FARPROC>(browser_help_hook), instance);
    g_browser->help_hook =
        win::SetWindowsHookEx(win::WH_MSGFILTER, reinterpret_cast<win::HOOKPROC>(m_instance), instance, 0);
}

BrowserHelpHook::~BrowserHelpHook()
{
    if (g_browser->help_hook)
        win::UnhookWindowsHookEx(g_browser->help_hook);
    g_browser->help_hook = 0;
    g_browser->hook_target = 0;
    win::FreeProcInstance(m_instance);
}

} // namespace quillbox
