// The requests of the table lookup to its host: "Operation" is set in the
// variable store, then WM_COMMAND 8888 goes to the host window with the
// lookup dialog's handle in the low word of the long parameter (high word
// 0). Posted requests are handled by the host once the dialog's current
// message is done; sent ones ("ViewCurrent", the user buttons) return when
// the host has handled them.
#pragma once

#include "win/windows.h"

namespace quillbox {

constexpr win::WPARAM kLookupRequest = 8888;

void post_request(const char* operation);
void send_request(const char* operation);

} // namespace quillbox
