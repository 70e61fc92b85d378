// Real input from the desktop, turned into the layer's input events.
//
//   event                          | what the layer gets
//   -------------------------------+-------------------------------------------------
//   key down, a non-character key  | inject_key(vk, down)
//   key down with Ctrl or Alt held | inject_key(vk, down) (TranslateMessage makes the control
//                                  | character or WM_SYSCHAR)
//   other character key down       | nothing yet: its text follows
//   text of that key               | inject_key(vk, down) when the key types that character on
//                                  | a US keyboard with the Shift state now, else inject_char
//   key up                         | inject_key(vk, up) for a key whose down was injected
//   button down on a caption       | the press (activation), then the window follows the pointer
//   button down / up, motion       | inject_mouse at the screen point
//   wheel                          | inject_wheel at the pointer, a notch a line of the event
//   close button of the desktop    | WM_SYSCOMMAND SC_CLOSE, as the close box gives
//   window moved by the desktop    | the layer window moves with it
//   window resized by the desktop  | its size is put back and it is drawn whole
//   focus given by the desktop     | that window is activated when it is enabled; else
//                                  | (an owner under a modal dialog) the active one takes it back
#include "win/display/SdlBackend.h"

#include "win/display/DisplayScale.h"
#include "win/display/SdlKeys.h"
#include "win/kernel/CodePage1252.h"

namespace win::display {
namespace {

MouseButton button_of(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

} // namespace

// The virtual clock runs with real time while a person is at the display.
void SdlBackend::follow_clock()
{
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_clock).count();
    if (elapsed <= 0)
        return;
    advance_virtual_time(static_cast<DWORD>(elapsed));
    m_clock += std::chrono::milliseconds(elapsed);
}

Status SdlBackend::pump()
{
    follow_clock();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    return Status::success();
}

Status SdlBackend::wait(int milliseconds)
{
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, std::max(1, milliseconds))) {
        follow_clock();
        handle(event);
    }
    return pump();
}

void SdlBackend::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(event.key); break;
    case SDL_TEXTINPUT: text(event.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouse_button(event.button); break;
    case SDL_MOUSEMOTION: mouse_motion(event.motion); break;
    case SDL_MOUSEWHEEL: mouse_wheel(event.wheel); break;
    case SDL_WINDOWEVENT: window_event(event.window); break;
    default: break;
    }
}

void SdlBackend::key(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode code = event.keysym.sym;
    const WORD vk = virtual_key_of(code);
    if (!vk)
        return;
    const bool down = event.type == SDL_KEYDOWN;
    const bool command = (event.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
    if (!types_character(code) || command) {
        inject_key(vk, down);
        return;
    }
    if (down) {
        m_pending_key = code;
        return;
    }
    if (auto typed = m_typed_keys.find(code); typed != m_typed_keys.end()) {
        inject_key(typed->second, false);
        m_typed_keys.erase(typed);
    }
}

void SdlBackend::text(const SDL_TextInputEvent& event)
{
    const SDL_Keymod mod = SDL_GetModState();
    // The left Alt with a letter is a mnemonic or a menu key, already sent
    // as a system key; the text the desktop makes of it as well ("e" of
    // Alt+E) is not typed. AltGr (the right Alt, or Ctrl+Alt) still types.
    if ((mod & KMOD_LALT) && !(mod & (KMOD_RALT | KMOD_MODE | KMOD_CTRL))) {
        m_pending_key = SDLK_UNKNOWN;
        return;
    }
    const bool shift = (mod & KMOD_SHIFT) != 0;
    // Text the code page cannot hold (an input method's 日本) types nothing:
    // an edit of the layer has no way to show it.
    for (char c : ansi_from_utf8(event.text).text) {
        WORD vk = 0;
        bool needs_shift = false;
        const bool keyed = m_pending_key != SDLK_UNKNOWN && char_to_vk(c, &vk, &needs_shift)
            && vk == virtual_key_of(m_pending_key) && needs_shift == shift;
        if (keyed) {
            inject_key(vk, true);
            m_typed_keys[m_pending_key] = vk;
        } else {
            inject_char(c);
        }
        m_pending_key = SDLK_UNKNOWN;
    }
}

POINT SdlBackend::screen_point(Uint32 window_id, int x, int y) const
{
    // SDL gives window coordinates in desktop pixels.
    x = to_layer(x, m_scale);
    y = to_layer(y, m_scale);
    const HWND hwnd = layer_window_of(window_id);
    auto found = m_shown.find(hwnd);
    if (found == m_shown.end())
        return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    return POINT{static_cast<int16_t>(found->second.rect.left + x), static_cast<int16_t>(found->second.rect.top + y)};
}

void SdlBackend::mouse_button(const SDL_MouseButtonEvent& event)
{
    const MouseButton button = button_of(event.button);
    if (button == MouseButton::None)
        return;
    const POINT at = screen_point(event.windowID, event.x, event.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (!down && m_drag.hwnd && button == MouseButton::Left) {
        // The release ends the drag where the pointer is: a motion event
        // that came late or merged with others must not leave the window
        // short of the pointer.
        follow_drag();
        end_drag();
    }
    inject_mouse(at, button, down ? MouseAction::Down : MouseAction::Up);
    if (!down || button != MouseButton::Left)
        return;
    // A press on a borderless window's caption starts a drag, as the desktop's window manager would.
    const HWND top = layer_window_of(event.windowID);
    auto found = m_shown.find(top);
    if (found == m_shown.end() || found->second.framed)
        return;
    const LRESULT hit = SendMessage(top, WM_NCHITTEST, 0, MAKELONG(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
    if (hit != HTCAPTION)
        return;
    RECT rect{};
    GetWindowRect(top, &rect);
    m_drag = {top, at.x - rect.left, at.y - rect.top};
    // Every motion until the release comes here, wherever the pointer goes.
    SDL_CaptureMouse(SDL_TRUE);
}

void SdlBackend::end_drag()
{
    m_drag = {};
    SDL_CaptureMouse(GetCapture() ? SDL_TRUE : SDL_FALSE);
}

// Moves the dragged window so that the pointer keeps its place on the caption.
void SdlBackend::follow_drag()
{
    if (!IsWindow(m_drag.hwnd))
        return;
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    x = to_layer(x, m_scale);
    y = to_layer(y, m_scale);
    SetWindowPos(m_drag.hwnd, 0, x - m_drag.dx, y - m_drag.dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SdlBackend::mouse_motion(const SDL_MouseMotionEvent& event)
{
    if (m_drag.hwnd) {
        // Only the release ends a drag: the button state a motion event
        // carries is lost when the window moves under the pointer, and the
        // pointer's state now may be later than the event.
        if (!IsWindow(m_drag.hwnd)) {
            end_drag();
            return;
        }
        follow_drag();
        return;
    }
    inject_mouse(screen_point(event.windowID, event.x, event.y), MouseButton::None, MouseAction::Move);
}

void SdlBackend::mouse_wheel(const SDL_MouseWheelEvent& event)
{
    const int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    if (notches == 0)
        return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    inject_wheel(screen_point(event.windowID, x, y), notches);
}

// The desktop gave the keyboard to one of the layer's windows (a click, the
// manager's switcher): the layer follows unless that window is disabled,
// in which case its active window (the modal dialog above) takes it back.
void SdlBackend::desktop_focus(HWND hwnd)
{
    // A popup (a dropped list, a menu) that the desktop focuses as it
    // appears changes nothing: raising its owner would hide it.
    if (hwnd == GetActiveWindow() || (GetWindowLong(hwnd, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
        return;
    if (IsWindowEnabled(hwnd))
        SetActiveWindow(hwnd);
    m_active = 0; // present() raises and focuses the active window again
}

void SdlBackend::window_event(const SDL_WindowEvent& event)
{
    const HWND hwnd = layer_window_of(event.windowID);
    auto found = m_shown.find(hwnd);
    if (found == m_shown.end())
        return;
    Shown& shown = found->second;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case SDL_WINDOWEVENT_EXPOSED: shown.full_upload = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: desktop_focus(hwnd); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // The windows are of fixed size; a desktop that resized one anyway
        // gets the size back and the whole picture again.
        const int width = (shown.rect.right - shown.rect.left) * m_scale;
        const int height = (shown.rect.bottom - shown.rect.top) * m_scale;
        if (event.data1 != width || event.data2 != height)
            SDL_SetWindowSize(shown.window, width, height);
        shown.full_upload = true;
        break;
    }
    case SDL_WINDOWEVENT_MOVED: {
        // Only a framed window is moved by the desktop; the others move when the layer says so.
        const int left = to_layer(event.data1, m_scale), top = to_layer(event.data2, m_scale);
        if (!shown.framed || (left == shown.rect.left && top == shown.rect.top))
            break;
        RECT window{};
        GetWindowRect(hwnd, &window);
        const int dx = left - shown.rect.left, dy = top - shown.rect.top;
        OffsetRect(&shown.rect, dx, dy);
        SetWindowPos(hwnd, 0, window.left + dx, window.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    default: break;
    }
}

} // namespace win::display
