// Windows hooks: chains of hook procedures per type, newest first.
//
// A hook handle carries its type (high byte) and its installation number
// (low 24 bits), so CallNextHookEx finds the next hook even when the caller
// has just unhooked itself: it is the newest hook of the type installed
// before it.
#include "win/user/UserInternal.h"

#include <algorithm>
#include <vector>

namespace win::user {
namespace {

struct Hook {
    HHOOK handle;
    int type;
    HOOKPROC proc;
};

struct Hooks {
    std::vector<Hook> hooks; // in installation order
    uint32_t next_sequence = 1;
};

Hooks& hooks()
{
    static Hooks& instance = *new Hooks; // never destroyed: unload entries may still use it
    return instance;
}

bool supported(int type)
{
    return type == WH_MSGFILTER || type == WH_SYSMSGFILTER || type == WH_GETMESSAGE || type == WH_KEYBOARD;
}

int type_of(HHOOK hook)
{
    return static_cast<int>(hook >> 24) - 2;
}

uint32_t sequence_of(HHOOK hook)
{
    return hook & 0xFFFFFF;
}

// The newest hook of type installed before sequence; null when none.
const Hook* newest_before(int type, uint32_t sequence)
{
    const auto& list = hooks().hooks;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->type == type && sequence_of(it->handle) < sequence)
            return &*it;
    return nullptr;
}

LRESULT call(const Hook* hook, int code, WPARAM wParam, LPARAM lParam)
{
    if (!hook)
        return 0;
    HOOKPROC proc = hook->proc;
    return proc(code, wParam, lParam);
}

} // namespace

LRESULT call_hook(int type, int code, WPARAM wParam, LPARAM lParam)
{
    return call(newest_before(type, 0xFFFFFFu), code, wParam, lParam);
}

void reset_hooks()
{
    hooks().hooks.clear();
}

} // namespace win::user

namespace win {

using namespace user;

HHOOK SetWindowsHookEx(int type, HOOKPROC proc, HINSTANCE, HTASK)
{
    if (!proc || !supported(type))
        return 0;
    Hooks& h = hooks();
    if (h.next_sequence > 0xFFFFFE)
        return 0;
    HHOOK handle = (static_cast<HHOOK>(type + 2) << 24) | h.next_sequence++;
    h.hooks.push_back(Hook{handle, type, proc});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    auto& list = hooks().hooks;
    auto it = std::find_if(list.begin(), list.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (it == list.end())
        return FALSE;
    list.erase(it);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    if (!hook)
        return 0;
    return call(newest_before(type_of(hook), sequence_of(hook)), code, wParam, lParam);
}

BOOL CallMsgFilter(MSG* msg, int code)
{
    if (!msg)
        return FALSE;
    LPARAM pointer = reinterpret_cast<LPARAM>(msg);
    if (call_hook(WH_SYSMSGFILTER, code, 0, pointer))
        return TRUE;
    return call_hook(WH_MSGFILTER, code, 0, pointer) ? TRUE : FALSE;
}

} // namespace win
