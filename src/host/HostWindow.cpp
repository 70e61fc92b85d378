#include "host/HostWindow.h"

#include <map>

namespace host {
namespace {

constexpr const char* kHostClass = "QuillboxHost";

std::map<win::HWND, HostWindow*>& host_windows()
{
    static std::map<win::HWND, HostWindow*> windows;
    return windows;
}

void register_host_window_class(win::WNDPROC procedure)
{
    win::WNDCLASS existing {};
    if (win::GetClassInfo(0, kHostClass, &existing))
        return;
    win::WNDCLASS wc {};
    wc.lpfnWndProc = procedure;
    wc.hCursor = win::LoadCursor(0, win::IDC_ARROW);
    wc.lpszClassName = kHostClass;
    win::RegisterClass(&wc);
}

} // namespace

HostWindow::HostWindow(const char* title, HostHandler handler)
    : m_handler(std::move(handler))
{
    register_host_window_class(procedure);
    m_window = win::CreateWindow(kHostClass, title, win::WS_OVERLAPPEDWINDOW, 40, 40, 640, 480, 0, 0, 0, nullptr);
    if (m_window)
        host_windows()[m_window] = this;
}

HostWindow::~HostWindow()
{
    host_windows().erase(m_window);
    if (win::IsWindow(m_window))
        win::DestroyWindow(m_window);
}

win::LRESULT HostWindow::procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    auto found = host_windows().find(hwnd);
    if (found != host_windows().end() && found->second->m_handler) {
        win::LRESULT result = 0;
        if (found->second->m_handler(hwnd, message, wParam, lParam, result))
            return result;
    }
    return win::DefWindowProc(hwnd, message, wParam, lParam);
}

int run_message_loop()
{
    win::MSG message {};
    while (win::GetMessage(&message, 0, 0, 0)) {
        win::TranslateMessage(&message);
        win::DispatchMessage(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace host
