// Ends every dialog that opens while it is installed: on each idle it posts
// IDCANCEL to the active window, then (if the window stays) IDOK and the
// close command, so that a call which opens a dialog always returns. Timers
// that are due are run by advancing the virtual clock. A call that keeps a
// modal loop running past the idle limit counts as hung; the handler then
// gives up and the loop fails.
#pragma once

#include "win/windows.h"
#include "win/user/LayerControl.h"

#include <functional>

namespace reliability {

// Ask the active dialog to end, escalating with the number of times the
// same window was asked already.
void ask_to_end(win::HWND active, int attempts);

class DialogEnder {
public:
    explicit DialogEnder(int idle_limit = 20000);
    ~DialogEnder();
    DialogEnder(const DialogEnder&) = delete;
    DialogEnder& operator=(const DialogEnder&) = delete;

    // Start counting afresh for the next call.
    void reset();
    bool hung() const { return m_hung; }
    int dialogs_seen() const { return m_dialogs; }

private:
    bool on_idle();

    int m_limit;
    int m_idle = 0;
    int m_attempts = 0;
    int m_dialogs = 0;
    bool m_hung = false;
    win::HWND m_last = 0;
    win::IdleHandler m_previous;
};

} // namespace reliability
