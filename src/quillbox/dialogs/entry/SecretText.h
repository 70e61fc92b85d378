// Handling of texts that may be secrets (typed passwords, the accepted
// user/password pairs of a login): reading them from a control without
// leaving a copy behind, wiping them before their storage is released, and
// comparing them in time that does not depend on where they differ.
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>

namespace quillbox {

// Overwrites the characters with NULs (a store the compiler may not drop),
// then empties the string. The string must not share its characters with
// another one: a shared representation would be copied first and only the
// copy wiped.
void wipe_text(TextString& text);

// The control's text read through a buffer of buffer_size bytes (so at most
// buffer_size - 1 characters), which is wiped before it is released.
TextString read_secret_item(win::HWND dialog, int16_t id, int buffer_size);

// True when the two texts are equal, byte for byte. The time taken depends
// on the lengths only, never on the position of the first difference.
bool equal_in_constant_time(const char* left, int left_length, const char* right, int right_length);

} // namespace quillbox
