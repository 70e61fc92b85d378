// The robot: synthetic input that enters the layer where a real keyboard and
// mouse do (inject_key / inject_mouse), so that what it types and clicks
// takes the path a person's input takes.
#pragma once

#include "win/robot/SendKeys.h"
#include "win/windows.h"

namespace win::robot {

// Types the strokes: modifiers down, the key down and up, modifiers up.
// Characters that no key makes are queued as WM_CHAR.
void type_keys(const std::vector<Keystroke>& strokes);
// Presses and releases one key with modifiers.
void press_key(WORD vk, uint8_t modifiers = 0);

// A click (or double click) of the left button at a point of a window's
// client area, with modifiers held (kControl for Ctrl+click).
void click_at(HWND window, POINT client_point, uint8_t modifiers = 0);
void double_click_at(HWND window, POINT client_point);
// The centre of a window's client area.
POINT client_centre(HWND window);

} // namespace win::robot
