// The host window: the top-level window of the host program that owns the
// library's dialogs and, for the table lookup, receives its requests.
#pragma once

#include "win/windows.h"

#include <functional>

namespace host {

// What the host program does with the messages its window receives; return
// false to leave a message to the default handling.
using HostHandler = std::function<bool(win::HWND, win::UINT, win::WPARAM, win::LPARAM, win::LRESULT&)>;

class HostWindow {
public:
    // Creates the window (hidden unless shown) with a handler, which may be empty.
    explicit HostWindow(const char* title, HostHandler handler = {});
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    win::HWND handle() const { return m_window; }
    void set_handler(HostHandler handler) { m_handler = std::move(handler); }

private:
    static win::LRESULT procedure(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

    win::HWND m_window = 0;
    HostHandler m_handler;
};

// Runs the message loop until WM_QUIT; returns its exit code.
int run_message_loop();

} // namespace host
