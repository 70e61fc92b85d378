// Keys of the desktop (SDL key codes) as the layer's virtual keys.
#pragma once

#include "win/types.h"

#include <SDL.h>

namespace win::display {

// The virtual key of a key code; 0 for a key the layer has no name for.
WORD virtual_key_of(SDL_Keycode key);
// Whether the key types a character (letters, digits, punctuation, space,
// the keypad's digits and operators): its character comes as text input.
bool types_character(SDL_Keycode key);

} // namespace win::display
