// The module-wide objects of the common dialog wrappers (COMMDLG_GETOPENFILENAME,
// COMMDLG_CHOOSECOLOR, COMMDLG_CHOOSEFONT): one result text each, valid
// until the next call of the same wrapper.
#pragma once

#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>

namespace quillbox {

struct CommonDialogResults {
    TextString open_file_name;
    TextString color;
    TextString font;
};

extern ModuleObject<CommonDialogResults> g_common_dialogs;

// The font record's height for a size in points: size x 1334 / 1000 in
// 32-bit arithmetic, truncated toward zero, given as the em height
// (negative), so that the dialog shows the size it was handed.
int16_t font_height_for_points(int16_t points);

// The LOGFONT the font wrapper hands the font dialog.
win::LOGFONT wrapper_logfont(const char* face, int16_t bold, int16_t italic, int16_t underline, int16_t strike_out,
                             int16_t points);

} // namespace quillbox
