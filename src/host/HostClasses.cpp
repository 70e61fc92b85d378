#include "host/HostClasses.h"

#include "host/HostViews.h"

#include <cstring>

namespace host {
namespace {

win::WNDPROC g_button_procedure = nullptr;

// A push button in every respect: the standard button does the work.
win::LRESULT run_button_procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    return win::CallWindowProc(g_button_procedure, hwnd, message, wParam, lParam);
}

// Icons and separator lines take no input and never take the focus.
win::LRESULT decoration_procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    switch (message) {
    case win::WM_GETDLGCODE:
        return win::DLGC_STATIC;
    case win::WM_NCHITTEST:
        return win::HTTRANSPARENT;
    default:
        return win::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

bool register_class(const char* name, win::WNDPROC procedure, int extra_bytes, win::UINT style)
{
    win::WNDCLASS existing {};
    if (win::GetClassInfo(0, name, &existing))
        return true;
    win::WNDCLASS wc {};
    wc.style = style | win::CS_GLOBALCLASS;
    wc.lpfnWndProc = procedure;
    wc.cbWndExtra = extra_bytes;
    wc.hCursor = win::LoadCursor(0, win::IDC_ARROW);
    wc.lpszClassName = name;
    return win::RegisterClass(&wc) != 0;
}

} // namespace

bool register_host_classes()
{
    win::WNDCLASS button {};
    if (!win::GetClassInfo(0, "Button", &button))
        return false;
    g_button_procedure = button.lpfnWndProc;
    register_host_views();
    return register_class("RunBtnII", run_button_procedure, button.cbWndExtra, button.style)
        && register_class("BorBtn", decoration_procedure, 0, 0)
        && register_class("BorShade", decoration_procedure, 0, 0);
}

void unregister_host_classes()
{
    // A class with windows left stays registered, and keeps its view.
    for (const char* name : {"RunBtnII", "BorBtn", "BorShade"})
        if (win::UnregisterClass(name, 0))
            unregister_host_view(name);
}

HostIcon host_icon_of(win::HWND control)
{
    char text[8] = {};
    win::GetWindowText(control, text, sizeof text);
    if (std::strcmp(text, "4") == 0)
        return HostIcon::Question;
    switch (win::GetDlgCtrlID(control)) {
    case 901: return HostIcon::Stop;
    case 903: return HostIcon::Exclamation;
    case 904: return HostIcon::Information;
    default: return HostIcon::None;
    }
}

} // namespace host
