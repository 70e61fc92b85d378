// The fonts of dialogs: a DS_SETFONT template's face and size through GDI,
// and the base units that turn dialog units into pixels.
#include "win/user/DialogManager.h"

#include "win/gdi/gdi.h"

namespace win::user {
namespace {

// 8-point MS Sans Serif has base units of 6 x 13; other sizes in proportion.
// Used only when GDI cannot measure the font.
void fallback_units(int point_size, int* cx, int* cy)
{
    int points = point_size > 0 ? point_size : 8;
    *cx = (6 * points + 4) / 8;
    *cy = (13 * points + 4) / 8;
}

} // namespace

DialogFont create_dialog_font(const std::string& face, int point_size)
{
    DialogFont result;
    result.font = CreateFont(font_height_from_points(point_size), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0,
                             0, DEFAULT_PITCH | FF_SWISS, face.c_str());
    if (result.font) {
        SIZE units = dialog_base_units(result.font);
        result.cx = units.cx;
        result.cy = units.cy;
    }
    if (result.cx <= 0 || result.cy <= 0)
        fallback_units(point_size, &result.cx, &result.cy);
    return result;
}

void system_base_units(int* cx, int* cy)
{
    DWORD units = GetDialogBaseUnits();
    *cx = LOWORD(units);
    *cy = HIWORD(units);
    if (*cx <= 0 || *cy <= 0) {
        *cx = 8;
        *cy = 16;
    }
}

void destroy_dialog_font(HFONT font)
{
    if (font)
        DeleteObject(font);
}

} // namespace win::user
