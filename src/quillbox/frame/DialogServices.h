// The services every dialog of the library uses: running a template, the 3-D
// look, placing a dialog, filling lists from one text with a line per item,
// and small readers of item texts and check states.
//
// Window handles and control ids are 16-bit. None of the services reports an
// error: a missing control reads as an empty text or 0.
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>

namespace quillbox {

// The dialog-running sequence's middle: a procedure instance, DialogBoxParam
// with the library's instance, the named template, the owner and long
// parameter 0, and the instance freed again. The result is DialogBoxParam's
// (-1 when the template does not exist or the dialog could not be created).
int RunDialog(const char* template_name, win::HWND owner, win::DLGPROC procedure);

// First step of every WM_INITDIALOG: with the 3-D look on, the 3-D module
// subclasses the dialog's controls (its ordinal 21, all kinds 0x0000FFFF).
void Subclass3D(win::HWND dialog);
// Around each common dialog: automatic subclassing while it runs.
void Begin3DCommonDialog();
void End3DCommonDialog();

// Moves the dialog to its owner's top-left plus the one-shot dialog position
// when both coordinates are 0 or more, else centres it on the screen; the
// position is used up either way. Without an owner the screen's top-left
// stands in for the owner's.
void PlaceDialog(win::HWND dialog);
void CentreDialogOnScreen(win::HWND window);

// The control's text, at most 1023 characters.
TextString GetItemText(win::HWND dialog, int16_t id);
// The selected list box item's text (at most 1023 characters); index is set
// to the selection, -1 (and an empty text) when there is none.
TextString GetListSelection(win::HWND dialog, int16_t id, int16_t& index);

void SetCheckState(win::HWND dialog, int16_t id, int16_t state);
int16_t GetCheckState(win::HWND dialog, int16_t id);

void BeginWaitCursor();
void EndWaitCursor();

// Fills a list box or combo box from lines separated by line feeds, in the
// given order (sort type other than 2; a sorted control orders them itself)
// or in numeric order of their first field (sort type 2), then selects with
// select_message (0: none) the item that begins with selection.
void FillList(win::HWND dialog, int16_t sort_type, const TextString& lines, int16_t id, win::UINT add_message,
              win::UINT select_message, TextString selection);
// A number's text in the form numeric lists compare: separators of the
// profile taken out, trailing zeros after the point dropped, and the second
// tab-separated field kept.
TextString NormaliseNumberText(const TextString& text);

} // namespace quillbox
