// The message dialogs: a caption and a short text in a small modal dialog run
// from one of seven templates (attention, information, stop, OK/Cancel
// question; left-aligned or centred text), all served by the exported dialog
// procedure SHOWABOUTDIALOG.
//
// The caption, the text and the cancelled flag are module-wide: one message
// dialog is open at a time (nested message dialogs inside other dialogs are
// fine, since the texts are read only at WM_INITDIALOG).
#pragma once

#include "win/windows.h"

#include <cstdint>

namespace quillbox {

// The template of every error the library reports to the user.
inline constexpr const char* kAttentionTemplate = "MSGATTENTION";

// Runs the named message template owned by owner with this caption and
// message (null reads as empty). Returns 1 when the dialog ended with OK, 0
// when it ended with Cancel, Escape or the close box. A template that does not
// exist shows nothing and repeats the previous outcome (1 before any).
int16_t ShowMessage(win::HWND owner, const char* caption, const char* message, const char* template_name);

// ShowMessage with "MSGATTENTION": how the library reports errors.
int16_t ShowAttention(win::HWND owner, const char* caption, const char* message);

} // namespace quillbox
