// The message queue: sent and posted messages, WM_QUIT, and GetMessage /
// PeekMessage over the posted messages, the input and the timers.
//
// Retrieval order: posted messages (first in, first out, except that
// TranslateMessage puts its characters in front), then input events, then
// WM_QUIT, then due timers. A posted message whose window has been destroyed
// is dropped, never delivered to a handle that may have been reused.
#include "win/user/Trace.h"
#include "win/user/UserInternal.h"
#include "win/user/WindowTable.h"

#include <deque>

namespace win::user {
namespace {

struct Queue {
    std::deque<MSG> posted;
    bool quit = false;
    int quit_code = 0;
    DWORD last_time = 0;
    DWORD last_pos = 0;
};

Queue& queue()
{
    static Queue& instance = *new Queue; // never destroyed: unload entries may still use it
    return instance;
}

MSG make_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = virtual_time();
    GetCursorPos(&msg.pt);
    return msg;
}

bool take_posted(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    auto& posted = queue().posted;
    for (auto it = posted.begin(); it != posted.end();) {
        if (it->hwnd && !IsWindow(it->hwnd)) {
            it = posted.erase(it);
            continue;
        }
        if (!message_matches(*it, filter, first, last)) {
            ++it;
            continue;
        }
        *msg = *it;
        if (remove)
            posted.erase(it);
        return true;
    }
    return false;
}

bool take_quit(MSG* msg, bool remove)
{
    if (!queue().quit)
        return false;
    *msg = make_message(0, WM_QUIT, static_cast<WPARAM>(queue().quit_code), 0);
    if (remove)
        queue().quit = false;
    return true;
}

// Calls the window's procedure: the one path of SendMessage and DispatchMessage.
LRESULT call_procedure(trace::Delivery delivery, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = find_window(hwnd);
    if (!window || !window->proc)
        return 0;
    WNDPROC proc = window->proc;
    MessageNesting nesting;
    if (trace::on(trace::kMessages))
        return trace::traced_call(proc, delivery, hwnd, message, wParam, lParam);
    return proc(hwnd, message, wParam, lParam);
}

} // namespace

bool message_matches(const MSG& msg, HWND filter, UINT first, UINT last)
{
    if (filter && msg.hwnd != filter)
        return false;
    if (first == 0 && last == 0)
        return true;
    return msg.message >= first && msg.message <= last;
}

bool take_message(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    bool found = take_posted(msg, filter, first, last, remove) || take_input(msg, filter, first, last, remove) ||
                 take_quit(msg, remove) || take_timer(msg, filter, first, last, remove);
    if (!found)
        return false;
    if (remove) {
        call_hook(WH_GETMESSAGE, HC_ACTION, 0, reinterpret_cast<LPARAM>(msg));
        queue().last_time = msg->time;
        queue().last_pos = static_cast<DWORD>(MAKELONG(static_cast<WORD>(msg->pt.x), static_cast<WORD>(msg->pt.y)));
    }
    return true;
}

void post_in_front(const MSG& msg)
{
    queue().posted.push_front(msg);
}

void purge_window_messages(HWND hwnd)
{
    auto& posted = queue().posted;
    std::erase_if(posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

void reset_queue()
{
    queue() = Queue{};
}

} // namespace win::user

namespace win {

using namespace user;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return call_procedure(trace::Delivery::Sent, hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hwnd && !IsWindow(hwnd))
        return FALSE;
    queue().posted.push_back(make_message(hwnd, message, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int exit_code)
{
    queue().quit = true;
    queue().quit_code = exit_code;
}

BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last)
{
    if (!msg)
        return FALSE;
    while (!take_message(msg, filter, first, last, true)) {
        if (!run_idle()) {
            set_user_error("GetMessage: the queue is empty and nothing can fill it (no display and no idle "
                           "handler); returning as for WM_QUIT",
                           true);
            *msg = make_message(0, WM_QUIT, static_cast<WPARAM>(-1), 0);
            return FALSE;
        }
    }
    return msg->message != WM_QUIT;
}

BOOL PeekMessage(MSG* msg, HWND filter, UINT first, UINT last, UINT remove)
{
    if (!msg)
        return FALSE;
    return take_message(msg, filter, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        MessageNesting nesting;
        proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    return call_procedure(trace::Delivery::Dispatched, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessageTime()
{
    return queue().last_time;
}

DWORD GetMessagePos()
{
    return queue().last_pos;
}

BOOL InSendMessage()
{
    // One thread: no message is ever sent from another task.
    return FALSE;
}

} // namespace win
