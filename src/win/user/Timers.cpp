// Timers on the virtual clock. The clock moves only when advance_virtual_time
// is called, so which WM_TIMER messages a test sees never depends on how fast
// the machine is.
#include "win/user/UserInternal.h"

#include <algorithm>
#include <vector>

namespace win::user {
namespace {

struct Timer {
    HWND hwnd;
    UINT id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
};

struct Timers {
    std::vector<Timer> timers;
    DWORD now = 0;
    UINT next_free_id = 1;
};

Timers& timers()
{
    static Timers& instance = *new Timers; // never destroyed: unload entries may still use it
    return instance;
}

bool due_before(DWORD a, DWORD b)
{
    return static_cast<int32_t>(a - b) < 0;
}

} // namespace

bool take_timer(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    Timers& t = timers();
    Timer* best = nullptr;
    for (Timer& timer : t.timers) {
        if (due_before(t.now, timer.due))
            continue;
        if (filter && timer.hwnd != filter)
            continue;
        if (!best || due_before(timer.due, best->due))
            best = &timer;
    }
    if (!best)
        return false;
    MSG candidate;
    candidate.hwnd = best->hwnd;
    candidate.message = WM_TIMER;
    candidate.wParam = best->id;
    candidate.lParam = reinterpret_cast<LPARAM>(best->proc);
    candidate.time = t.now;
    GetCursorPos(&candidate.pt);
    if (!message_matches(candidate, filter, first, last))
        return false;
    if (remove)
        best->due = t.now + std::max<UINT>(best->elapse, 1);
    *msg = candidate;
    return true;
}

void purge_window_timers(HWND hwnd)
{
    std::erase_if(timers().timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

void reset_timers()
{
    timers() = Timers{};
}

} // namespace win::user

namespace win {

using namespace user;

UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc)
{
    if (hwnd && !IsWindow(hwnd))
        return 0;
    Timers& t = timers();
    if (!hwnd) {
        // Timers without a window get an id of their own.
        auto used = [&t](UINT candidate) {
            return std::any_of(t.timers.begin(), t.timers.end(),
                               [candidate](const Timer& x) { return !x.hwnd && x.id == candidate; });
        };
        while (t.next_free_id == 0 || used(t.next_free_id))
            ++t.next_free_id;
        id = t.next_free_id++;
    }
    DWORD due = t.now + std::max<UINT>(elapse, 1);
    for (Timer& timer : t.timers) {
        if (timer.hwnd == hwnd && timer.id == id) {
            timer = Timer{hwnd, id, elapse, proc, due};
            return id ? id : 1;
        }
    }
    t.timers.push_back(Timer{hwnd, id, elapse, proc, due});
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT id)
{
    auto& list = timers().timers;
    auto it = std::find_if(list.begin(), list.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == list.end())
        return FALSE;
    list.erase(it);
    return TRUE;
}

DWORD GetTickCount()
{
    return timers().now;
}

DWORD GetCurrentTime()
{
    return timers().now;
}

DWORD virtual_time()
{
    return timers().now;
}

void advance_virtual_time(DWORD milliseconds)
{
    timers().now += milliseconds;
}

bool next_timer_due(DWORD* when)
{
    const auto& list = timers().timers;
    if (list.empty())
        return false;
    DWORD best = list.front().due;
    for (const auto& t : list)
        if (due_before(t.due, best))
            best = t.due;
    if (when)
        *when = best;
    return true;
}

} // namespace win
