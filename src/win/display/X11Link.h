// The X connection beneath the SDL2 backend, where SDL leaves a desktop
// program's duties undone:
//   - a lost connection (the server went away, the client was killed) ends
//     the process at once with exit 255 and one line on stderr: Xlib would
//     call exit() and SDL's exit handlers would then spin on the dead socket;
//   - protocol errors about windows closed from outside are absorbed, the
//     closed window noted so that its dialog can be closed as the close box would;
//   - each window is described to the window manager as a dialog of
//     "quillbox", transient for its owner.
// Under another video driver (Wayland) every call does nothing.
#pragma once

#include <SDL.h>

#include <string>

namespace win::display {

// The display SDL will be asked for, as DISPLAY names it ("" when unset).
std::string x11_display_name();
// Sets the handlers for a lost connection and for protocol errors. Call
// before SDL's video starts: SDL chains to the handlers it finds and puts
// them back when it ends.
void watch_x11_connection();
// Marks window as a fixed-size dialog of class "quillbox", transient for owner when given.
// Call before the window is shown.
void describe_x11_window(SDL_Window* window, SDL_Window* owner);
// Raises window and gives it the keyboard: through the window manager
// (_NET_ACTIVE_WINDOW) when one runs, else by setting the X input focus.
void activate_x11_window(SDL_Window* window);
// Takes the replies to every request sent so far, so that their errors reach
// this layer's handler; call before SDL's video ends, because SDL puts
// Xlib's default handler (which ends the process) back before it disconnects.
void settle_x11_connection();
// Whether window's X window was destroyed from outside since it was made.
bool x11_window_lost(SDL_Window* window);

} // namespace win::display
