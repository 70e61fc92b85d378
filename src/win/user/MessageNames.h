// Names for the trace: messages, notification codes, virtual keys and the
// other small codes that travel in message parameters.
//
// The control messages share numbers from WM_USER up (LB_ADDSTRING and
// EM_SETSEL are both WM_USER + 1), so a message's name depends on the
// family of the window that receives it.
#pragma once

#include "win/types.h"

#include <string>

namespace win::trace {

enum class MessageFamily { Window, Dialog, Button, Static, Edit, ListBox, ComboBox, ScrollBar };

// The family whose private messages a window of that class receives
// (class names ignore case; "ComboLBox", a combo box's list, is a list box).
MessageFamily family_of_class(const char* class_name);

// "WM_COMMAND", "LB_ADDSTRING"; "WM_USER+n" for an unknown number from
// WM_USER up, "0x00NN" for any other unknown number.
std::string message_name(UINT message, MessageFamily family);

// "BN_CLICKED", "EN_CHANGE", "LBN_SELCHANGE", "CBN_CLOSEUP"; null when the
// family sends no notification of that code.
const char* notification_name(WORD code, MessageFamily family);

// "VK_RETURN", "VK_F1"; "'A'" and "'7'" for letters and digits; "0xNN" otherwise.
std::string key_name(WORD vk);

// "SB_LINEDOWN" (vertical) or "SB_LINERIGHT" (horizontal); null when unknown.
const char* scroll_code_name(WPARAM code, bool vertical);

// "HTCLIENT", "HTCAPTION"; null when unknown.
const char* hit_test_name(LRESULT code);

// "IDOK" .. "IDNO"; null for any other id.
const char* command_id_name(int id);

} // namespace win::trace
