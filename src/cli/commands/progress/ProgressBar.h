// The command's progress bar: a window class of its own ("QbProgressBar")
// whose view the renderer paints in the Windows 3.1 look, a sunken field
// filled from the left in the highlight colour with the percentage centred
// on it. In marquee mode a block moves to and fro instead.
//
// Its state lives in its window words; its window text is the percentage
// ("42%", empty in marquee mode), so that scripts can read it. It repaints
// only when what it shows changes.
#pragma once

#include "win/windows.h"

namespace cli {

constexpr const char* kProgressBarClass = "QbProgressBar";

// The messages of a progress bar, with the values Windows gives them.
constexpr win::UINT PBM_SETPOS = win::WM_USER + 2;     // wParam 0..100 (clamped); the previous position
constexpr win::UINT PBM_STEPIT = win::WM_USER + 5;     // marquee mode: the block moves one step
constexpr win::UINT PBM_GETPOS = win::WM_USER + 8;     // the position
constexpr win::UINT PBM_SETMARQUEE = win::WM_USER + 10; // wParam TRUE: marquee mode on

// Registers the class and its view once per process; false when it cannot.
bool register_progress_bar();

} // namespace cli
