#include "reliability/DialogEnder.h"

namespace reliability {

void ask_to_end(win::HWND active, int attempts)
{
    switch (attempts % 3) {
    case 0: win::PostMessage(active, win::WM_COMMAND, win::IDCANCEL, 0); break;
    case 1: win::PostMessage(active, win::WM_SYSCOMMAND, win::SC_CLOSE, 0); break;
    default: win::PostMessage(active, win::WM_COMMAND, win::IDOK, 0); break;
    }
}

DialogEnder::DialogEnder(int idle_limit) : m_limit(idle_limit)
{
    m_previous = win::set_idle_handler([this] { return on_idle(); });
}

DialogEnder::~DialogEnder() { win::set_idle_handler(m_previous); }

void DialogEnder::reset()
{
    m_idle = 0;
    m_attempts = 0;
    m_hung = false;
    m_last = 0;
}

bool DialogEnder::on_idle()
{
    if (++m_idle > m_limit) {
        m_hung = true;
        return false;
    }
    win::DWORD due = 0;
    if (win::next_timer_due(&due) && due > win::virtual_time()) {
        win::advance_virtual_time(due - win::virtual_time());
        return true;
    }
    win::HWND active = win::GetActiveWindow();
    if (!active)
        return win::modal_depth() > 0 && m_idle < 100; // a loop with nothing to end: let it fail soon
    if (active != m_last) {
        m_last = active;
        m_attempts = 0;
        ++m_dialogs;
    }
    ask_to_end(active, m_attempts++);
    return true;
}

} // namespace reliability
