// The gallery's pictures of colours: the colour dialog with its cells, and a
// dialog whose procedure gives its controls their colours (WM_CTLCOLOR).
#pragma once

#include "win/windows.h"

#include <string>

namespace gallery {

// The colours the sample dialog's procedure answers WM_CTLCOLOR with.
struct SampleColors {
    win::COLORREF face;       // the dialog, its statics and buttons
    win::COLORREF face_text;
    win::COLORREF field;      // edits and list boxes
    win::COLORREF field_text;
};
const SampleColors& sample_colors();

// A shown modeless dialog with a static text, an edit, a list box, a group
// box with check boxes and radio buttons and a push button, all of them
// coloured by its procedure; destroyed by the caller.
win::HWND open_colored_dialog();

// Runs the colour dialog (ChooseColor with flags, the initial colour and the
// 16 custom colours), writes its picture once it is idle and cancels it.
bool snapshot_color_dialog(const std::string& path, win::DWORD flags, win::COLORREF initial,
                           const win::COLORREF (&custom)[16], std::string& error);

} // namespace gallery
