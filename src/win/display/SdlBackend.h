// The SDL2 backend: each visible top-level window of the layer is an SDL
// window at the layer window's screen position and size, titled with its
// caption. By default the SDL windows are borderless and show the layer's
// own caption and frame (dragging the caption moves the window); with
// [Display] Frames = system the desktop's window manager frames the windows
// that have a caption and the SDL window shows the client area.
//
// Presenting copies only the part of each window's picture that the renderer
// repainted. Input: keys become the layer's key events (a key that types a
// character waits for its text, so the character the desktop's keyboard
// layout gives is the one the layer gets), the mouse the layer's mouse
// events at screen positions, and the virtual clock follows real time so
// that double clicks and timers behave as a person expects.
//
// On a high-resolution screen ([Display] Scale, DisplayScale.h) the SDL
// windows are the layer's windows multiplied by the scale, their pictures
// replicated pixel for pixel, and desktop coordinates coming in are divided
// back; the layer itself, and every picture it writes, stays at scale 1.
#pragma once

#include "win/display/Backend.h"
#include "win/render/render.h"
#include "win/user/user.h"

#include <SDL.h>

#include <chrono>
#include <map>

namespace win::display {

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    std::string name() const override { return "sdl"; }
    Status open() override;
    void close() override;
    bool takes_input() const override { return true; }
    Status pump() override;
    Status wait(int milliseconds) override;
    Status present() override;

private:
    struct Shown {
        SDL_Window* window = nullptr;
        RECT rect{};            // the layer window's rectangle last shown, in layer pixels
        std::string title;
        bool framed = false;    // the desktop draws its frame: the SDL window is the client area
        bool full_upload = true;
        bool lost = false;      // destroyed from outside: its close was sent
    };
    struct Drag {
        HWND hwnd = 0;
        int dx = 0, dy = 0;     // pointer minus window origin when the drag began
    };

    // ---- Windows (SdlBackend.cpp) ----
    Status show(HWND hwnd, Shown& shown);
    Status upload(HWND hwnd, Shown& shown);
    // Copies the box of picture (the SDL window's pixels starting at origin) to surface, scaled.
    bool copy_scaled(const Bitmap& picture, const render::Box& box, POINT origin, SDL_Surface* surface) const;
    bool wants_frame(HWND hwnd) const;
    // The rectangle the SDL window covers for a layer window (its client area when framed).
    RECT sdl_rect(HWND hwnd, bool framed) const;
    HWND layer_window_of(Uint32 window_id) const;
    // The SDL window that shows the top-level window hwnd, nullptr when none does.
    SDL_Window* sdl_window_of(HWND hwnd) const;
    void close_if_lost(HWND hwnd, Shown& shown);
    void sync_cursor();

    // ---- Input (SdlInput.cpp) ----
    void handle(const SDL_Event& event);
    void key(const SDL_KeyboardEvent& event);
    void text(const SDL_TextInputEvent& event);
    void mouse_button(const SDL_MouseButtonEvent& event);
    void mouse_motion(const SDL_MouseMotionEvent& event);
    void mouse_wheel(const SDL_MouseWheelEvent& event);
    void follow_drag();
    void end_drag();
    void window_event(const SDL_WindowEvent& event);
    void desktop_focus(HWND hwnd);
    POINT screen_point(Uint32 window_id, int x, int y) const;
    void follow_clock();

    std::map<HWND, Shown> m_shown;
    int m_scale = 1;            // desktop pixels per layer pixel
    bool m_system_frames = false;
    HWND m_active = 0;
    Drag m_drag;
    bool m_capturing = false;
    // Character keys held down whose text came: released with their key.
    std::map<SDL_Keycode, WORD> m_typed_keys;
    SDL_Keycode m_pending_key = SDLK_UNKNOWN; // a character key waiting for its text
    std::map<WORD, SDL_Cursor*> m_cursors;
    WORD m_cursor_shape = 0;
    std::chrono::steady_clock::time_point m_clock;
};

} // namespace win::display
