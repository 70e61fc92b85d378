// Input: keys, characters and mouse events from the display backend and the
// robot, queued and addressed as they are taken from the queue.
//
//   event            taken as                         goes to
//   key down/up      WM_KEYDOWN / WM_KEYUP            the focus
//                    WM_SYSKEYDOWN / WM_SYSKEYUP      the focus while Alt is down (and for
//                                                     Alt and F10 themselves); the active
//                                                     window when there is no focus
//   character        WM_CHAR                          the focus
//   mouse            WM_MOUSEMOVE, WM_xBUTTONDOWN/UP  the capture, else the window under
//                    (or WM_NC... outside the client)  the pointer; dropped when that window
//                                                     or its top-level window is disabled
//   second press     WM_xBUTTONDBLCLK                 within the double-click time and
//                                                     distance, on a CS_DBLCLKS class
//
// Key state (GetKeyState) follows the events as they are taken; the
// asynchronous state (GetAsyncKeyState) as they are injected.
#include "win/user/Trace.h"
#include "win/user/UserInternal.h"

#include <array>
#include <cstdlib>
#include <deque>

namespace win::user {
namespace {

constexpr UINT kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 2;
constexpr int kWheelLines = 3; // lines a wheel notch scrolls

struct InputEvent {
    enum class Kind { Key, Char, Mouse, Wheel } kind = Kind::Key;
    WORD vk = 0;
    bool down = false;      // a key pressed; for the wheel, the first line of a notch
    char ch = 0;
    MouseButton button = MouseButton::None;
    MouseAction action = MouseAction::Move;
    POINT pt{0, 0};
    DWORD time = 0;
};

struct LastPress {
    HWND hwnd = 0;
    MouseButton button = MouseButton::None;
    POINT pt{0, 0};
    DWORD time = 0;
    bool valid = false;
};

struct InputState {
    std::deque<InputEvent> events;
    std::array<BYTE, 256> sync{};
    std::array<BYTE, 256> async{};
    POINT cursor{0, 0};
    LastPress last_press;
};

InputState& state()
{
    static InputState& instance = *new InputState; // never destroyed: unload entries may still use it
    return instance;
}

void apply_key(std::array<BYTE, 256>& keys, WORD vk, bool down)
{
    BYTE& key = keys[vk & 0xFF];
    if (down) {
        if (!(key & 0x80))
            key ^= 0x01;
        key |= 0x80;
    } else {
        key &= static_cast<BYTE>(~0x80);
    }
    // The left/right-neutral keys are all the layer knows.
}

WORD button_vk(MouseButton button)
{
    switch (button) {
    case MouseButton::Left: return VK_LBUTTON;
    case MouseButton::Right: return VK_RBUTTON;
    case MouseButton::Middle: return VK_MBUTTON;
    default: return 0;
    }
}

bool key_down(WORD vk)
{
    return (state().sync[vk] & 0x80) != 0;
}

WPARAM mouse_flags()
{
    WPARAM flags = 0;
    if (key_down(VK_LBUTTON)) flags |= MK_LBUTTON;
    if (key_down(VK_RBUTTON)) flags |= MK_RBUTTON;
    if (key_down(VK_MBUTTON)) flags |= MK_MBUTTON;
    if (key_down(VK_SHIFT)) flags |= MK_SHIFT;
    if (key_down(VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}

UINT button_message(MouseButton button, MouseAction action, bool double_click)
{
    int base = button == MouseButton::Left ? 0 : button == MouseButton::Right ? 3 : 6;
    int offset = action == MouseAction::Up ? 1 : double_click ? 2 : 0;
    return static_cast<UINT>(WM_LBUTTONDOWN + base + offset);
}

bool address_key(const InputEvent& e, MSG* msg)
{
    HWND focus = GetFocus();
    HWND target = focus ? focus : GetActiveWindow();
    if (!target)
        return false;
    bool alt = key_down(VK_MENU) || (e.vk == VK_MENU && e.down);
    bool system = alt || e.vk == VK_F10 || e.vk == VK_MENU || !focus;
    bool was_down = key_down(e.vk);
    WORD flags = static_cast<WORD>(e.vk & 0xFF);
    if (alt) flags |= 0x2000;
    if (was_down) flags |= 0x4000;
    if (!e.down) flags |= 0x8000;
    msg->hwnd = target;
    msg->message = e.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    msg->wParam = e.vk;
    msg->lParam = MAKELONG(1, flags);
    return true;
}

bool address_char(const InputEvent& e, MSG* msg)
{
    HWND focus = GetFocus();
    if (!focus)
        return false;
    msg->hwnd = focus;
    msg->message = WM_CHAR;
    msg->wParam = static_cast<BYTE>(e.ch);
    msg->lParam = MAKELONG(1, 0);
    return true;
}

bool is_double_click(const InputEvent& e, HWND target, bool client)
{
    const LastPress& last = state().last_press;
    if (e.action != MouseAction::Down || !last.valid || last.hwnd != target || last.button != e.button)
        return false;
    if (e.time - last.time > kDoubleClickTime)
        return false;
    if (std::abs(e.pt.x - last.pt.x) > kDoubleClickDistance || std::abs(e.pt.y - last.pt.y) > kDoubleClickDistance)
        return false;
    if (!client)
        return true;
    Window* window = find_window(target);
    return window && window->window_class && (window->window_class->style & CS_DBLCLKS);
}

bool address_mouse(const InputEvent& e, MSG* msg, LRESULT* hit)
{
    HWND capture = GetCapture();
    HWND target = capture;
    *hit = HTCLIENT;
    if (!target)
        target = mouse_target(e.pt.x, e.pt.y, hit);
    if (!target)
        return false;
    if (!capture && (!IsWindowEnabled(target) || !IsWindowEnabled(top_level_of(target))))
        return false;
    bool client = *hit == HTCLIENT;
    msg->hwnd = target;
    if (e.action == MouseAction::Move || e.button == MouseButton::None) {
        msg->message = client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    } else {
        UINT message = button_message(e.button, e.action, is_double_click(e, target, client));
        msg->message = client ? message : static_cast<UINT>(message - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN);
    }
    if (client) {
        POINT local = e.pt;
        ScreenToClient(target, &local);
        WPARAM flags = mouse_flags();
        WORD vk = button_vk(e.button);
        if (e.action == MouseAction::Down && vk) flags |= (vk == VK_LBUTTON ? MK_LBUTTON : vk == VK_RBUTTON ? MK_RBUTTON : MK_MBUTTON);
        if (e.action == MouseAction::Up && vk) flags &= ~(vk == VK_LBUTTON ? MK_LBUTTON : vk == VK_RBUTTON ? MK_RBUTTON : MK_MBUTTON);
        msg->wParam = flags;
        msg->lParam = MAKELONG(static_cast<WORD>(local.x), static_cast<WORD>(local.y));
    } else {
        msg->wParam = static_cast<WPARAM>(*hit);
        msg->lParam = MAKELONG(static_cast<WORD>(e.pt.x), static_cast<WORD>(e.pt.y));
    }
    return true;
}

bool address_wheel(const InputEvent& e, MSG* msg)
{
    const WheelTarget target = wheel_target(e.pt);
    // A window that moves by items takes one line of each notch.
    if (!target.hwnd || (target.per_notch && !e.down))
        return false;
    msg->hwnd = target.hwnd;
    msg->message = WM_VSCROLL;
    msg->wParam = e.vk; // the scroll code
    msg->lParam = MAKELONG(static_cast<WORD>(target.position), target.bar);
    return true;
}

bool address(const InputEvent& e, MSG* msg, LRESULT* hit)
{
    msg->time = e.time;
    msg->pt = e.pt;
    switch (e.kind) {
    case InputEvent::Kind::Key: return address_key(e, msg);
    case InputEvent::Kind::Char: return address_char(e, msg);
    case InputEvent::Kind::Mouse: return address_mouse(e, msg, hit);
    case InputEvent::Kind::Wheel: return address_wheel(e, msg);
    }
    return false;
}

// A press on an inactive top-level window activates it first; false when
// the press is to be eaten (MA_ACTIVATEANDEAT) or its window went away.
bool activate_on_press(const MSG& msg, LRESULT hit)
{
    HWND top = top_level_of(msg.hwnd);
    if (!top || top == GetActiveWindow())
        return true;
    LRESULT answer = SendMessage(msg.hwnd, WM_MOUSEACTIVATE, top, MAKELONG(static_cast<WORD>(hit), msg.message));
    if (answer != MA_NOACTIVATE && IsWindow(top))
        SetActiveWindow(top);
    return answer != MA_ACTIVATEANDEAT && IsWindow(msg.hwnd);
}

// State changes once an event is taken; false when it is to be discarded.
bool commit(const InputEvent& e, const MSG& msg, LRESULT hit)
{
    InputState& s = state();
    if (e.kind == InputEvent::Kind::Key) {
        apply_key(s.sync, e.vk, e.down);
        return call_hook(WH_KEYBOARD, HC_ACTION, e.vk, msg.lParam) == 0;
    }
    if (e.kind != InputEvent::Kind::Mouse || e.action == MouseAction::Move)
        return true;
    if (WORD vk = button_vk(e.button))
        apply_key(s.sync, vk, e.action == MouseAction::Down);
    if (e.action != MouseAction::Down)
        return true;
    bool double_click = msg.message == WM_LBUTTONDBLCLK || msg.message == WM_RBUTTONDBLCLK ||
                        msg.message == WM_MBUTTONDBLCLK || msg.message == WM_NCLBUTTONDBLCLK ||
                        msg.message == WM_NCRBUTTONDBLCLK || msg.message == WM_NCMBUTTONDBLCLK;
    s.last_press = LastPress{msg.hwnd, e.button, e.pt, e.time, !double_click};
    if (GetCapture())
        return true;
    return activate_on_press(msg, hit);
}

void push(InputEvent e)
{
    e.time = virtual_time();
    state().events.push_back(e);
}

} // namespace

bool take_input(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    auto& events = state().events;
    while (!events.empty()) {
        InputEvent e = events.front();
        MSG candidate;
        LRESULT hit = HTCLIENT;
        if (!address(e, &candidate, &hit)) {
            // Input for no window is lost, as when nobody has the focus.
            events.pop_front();
            if (e.kind == InputEvent::Kind::Key)
                apply_key(state().sync, e.vk, e.down);
            else if (WORD vk = button_vk(e.button); vk && e.action != MouseAction::Move)
                apply_key(state().sync, vk, e.action == MouseAction::Down);
            continue;
        }
        if (!message_matches(candidate, filter, first, last))
            return false;
        if (!remove) {
            *msg = candidate;
            return true;
        }
        events.pop_front();
        if (!commit(e, candidate, hit))
            continue;
        if (!IsWindow(candidate.hwnd))
            continue;
        *msg = candidate;
        return true;
    }
    return false;
}

void reset_input()
{
    state() = InputState{};
}

} // namespace win::user

namespace win {

using namespace user;

void inject_key(WORD vk, bool down)
{
    if (trace::on(trace::kInput))
        trace::input_key(static_cast<WORD>(vk & 0xFF), down);
    apply_key(state().async, vk, down);
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.vk = static_cast<WORD>(vk & 0xFF);
    e.down = down;
    e.pt = state().cursor;
    push(e);
}

void inject_char(char ch)
{
    if (trace::on(trace::kInput))
        trace::input_char(ch);
    InputEvent e;
    e.kind = InputEvent::Kind::Char;
    e.ch = ch;
    e.pt = state().cursor;
    push(e);
}

void inject_mouse(POINT screen_point, MouseButton button, MouseAction action)
{
    if (trace::on(trace::kInput))
        trace::input_mouse(screen_point, button, action);
    state().cursor = screen_point;
    if (WORD vk = button_vk(button); vk && action != MouseAction::Move)
        apply_key(state().async, vk, action == MouseAction::Down);
    InputEvent e;
    e.kind = InputEvent::Kind::Mouse;
    e.button = button;
    e.action = action;
    e.pt = screen_point;
    push(e);
}

void inject_wheel(POINT screen_point, int notches)
{
    state().cursor = screen_point;
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.pt = screen_point;
    e.vk = static_cast<WORD>(notches > 0 ? SB_LINEUP : SB_LINEDOWN);
    for (int i = 0; i < kWheelLines * std::abs(notches); ++i) {
        e.down = i % kWheelLines == 0; // the first line of a notch
        push(e);
    }
}

size_t pending_input_count()
{
    return state().events.size();
}

int16_t GetKeyState(int vk)
{
    BYTE key = state().sync[static_cast<BYTE>(vk)];
    return static_cast<int16_t>(((key & 0x80) ? 0x8000 : 0) | (key & 0x01));
}

int16_t GetAsyncKeyState(int vk)
{
    BYTE key = state().async[static_cast<BYTE>(vk)];
    return static_cast<int16_t>((key & 0x80) ? 0x8000 : 0);
}

BOOL GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    *point = state().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    state().cursor = make_point(x, y);
    return TRUE;
}

UINT GetDoubleClickTime()
{
    return kDoubleClickTime;
}

} // namespace win
