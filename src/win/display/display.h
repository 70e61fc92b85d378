// The display: where the layer's windows are shown and where real input
// comes from. Started by the host program; the library never sees it.
//
//   headless  nothing is shown and no input comes; windows are rendered on
//             demand (snapshots). A modal loop with nothing to wait for (no
//             robot steps) fails at once instead of waiting forever.
//   sdl       every top-level window of the layer is a window of its own on
//             the user's desktop, at its screen position and size, with the
//             layer's own caption and frame (or the desktop's, with
//             [Display] Frames = system); keyboard and mouse come in as the
//             layer's input events; the clipboard follows the desktop's.
//
// A running display watches every idle moment of the layer's queue (it
// takes the input that arrived and presents what changed, whoever handles
// the idle time) and is the idle handler of last resort: with nothing else
// to do, the layer waits there for the user.
#pragma once

#include <string>

namespace win::display {

enum class DisplayChoice { Auto, Headless, Sdl };

// [Display] Backend of system.ini: auto, headless or sdl (Auto when missing or unknown).
DisplayChoice configured_display();

// Starts the display: Auto takes SDL2 when a desktop display is there and
// headless otherwise. False with a message when the chosen one cannot start
// (Sdl without a display, or an X display that DISPLAY names and that
// cannot be opened: "cannot open display :99"); nothing is running then. Starting while a display
// runs stops that one first.
bool start_display(DisplayChoice choice, std::string& error);
// Stops the display: its windows close and the idle hooks it set are put back.
void stop_display();
// "sdl", "headless", or "" when none runs.
std::string running_display();

} // namespace win::display
