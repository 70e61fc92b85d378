// Invalidation and WM_PAINT: what the renderer must repaint of each window
// (all of it, or only the part of the client area that InvalidateRect
// named), and the update region that a window's own WM_PAINT sees.
//
// The two are kept apart on purpose: a window that validates itself (the
// default WM_PAINT does) must never keep the renderer from showing a change.
// Any change the window manager notes on a window other than an
// InvalidateRect with a rectangle makes the whole window the renderer's to
// repaint (Window.cpp calls forget_partial_damage).
#include "win/user/UserInternal.h"

#include <algorithm>
#include <unordered_map>

namespace win::user {
namespace {

struct PaintState {
    bool partial = false; // only `part` changed since the renderer painted
    RECT part{};
    bool has_update = false;
    RECT update{};
    bool erase = false;
};

std::unordered_map<HWND, PaintState>& states()
{
    static std::unordered_map<HWND, PaintState>& instance = *new std::unordered_map<HWND, PaintState>;
    return instance;
}

RECT united(const RECT& a, const RECT& b)
{
    return make_rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom));
}

bool covers(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right
        && outer.bottom >= inner.bottom;
}

// The state of a live window; windows gone since are dropped on the way.
PaintState* state_of(HWND hwnd)
{
    auto& all = states();
    static size_t sweep_at = 256;
    if (all.size() > sweep_at) {
        for (auto it = all.begin(); it != all.end();)
            it = find_window(it->first) ? std::next(it) : all.erase(it);
        sweep_at = std::max<size_t>(256, all.size() * 2);
    }
    return find_window(hwnd) ? &all[hwnd] : nullptr;
}

} // namespace

void forget_partial_damage(HWND hwnd)
{
    auto found = states().find(hwnd);
    if (found != states().end())
        found->second.partial = false;
}

} // namespace win::user

namespace win {

using namespace user;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    Window* window = find_window(hwnd);
    PaintState* state = state_of(hwnd);
    if (!window || !state)
        return FALSE;
    RECT client{};
    GetClientRect(hwnd, &client);
    const RECT part = rect ? *rect : client;
    // Only a rectangle of a window that had nothing else to repaint stays partial.
    const bool stays_partial = rect && (!window->dirty || state->partial);
    const RECT before = state->part;
    const bool was_partial = state->partial;
    note_change(window);
    if (stays_partial) {
        state->part = was_partial ? united(before, part) : part;
        state->partial = true;
    }
    state->update = state->has_update ? united(state->update, part) : part;
    state->has_update = true;
    state->erase = state->erase || erase;
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    PaintState* state = state_of(hwnd);
    if (!state)
        return FALSE;
    if (!rect || covers(*rect, state->update)) {
        state->has_update = false;
        state->erase = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL)
{
    PaintState* state = state_of(hwnd);
    if (!state)
        return FALSE;
    if (rect)
        *rect = state->has_update ? state->update : RECT{};
    return state->has_update ? TRUE : FALSE;
}

void UpdateWindow(HWND hwnd)
{
    PaintState* state = state_of(hwnd);
    if (!state || !IsWindowVisible(hwnd))
        return;
    if (state->has_update)
        SendMessage(hwnd, WM_PAINT, 0, 0);
    for (HWND child : children_of(hwnd))
        UpdateWindow(child);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    PaintState* state = state_of(hwnd);
    if (!state || !paint)
        return 0;
    *paint = PAINTSTRUCT{};
    paint->hdc = GetDC(hwnd);
    paint->rcPaint = state->has_update ? state->update : RECT{};
    const bool erase = state->erase;
    state->has_update = false;
    state->erase = false;
    if (erase)
        paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, paint->hdc, 0) ? FALSE : TRUE;
    HideCaret(hwnd);
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    if (!paint || !find_window(hwnd))
        return FALSE;
    ReleaseDC(hwnd, paint->hdc);
    ShowCaret(hwnd);
    return TRUE;
}

WindowDamage window_damage(HWND hwnd)
{
    Window* window = find_window(hwnd);
    if (!window || !window->dirty)
        return {};
    auto found = states().find(hwnd);
    if (found != states().end() && found->second.partial)
        return {true, true, found->second.part};
    return {true, false, {}};
}

void window_painted(HWND hwnd)
{
    if (Window* window = find_window(hwnd))
        window->dirty = false;
    forget_partial_damage(hwnd);
}

} // namespace win
