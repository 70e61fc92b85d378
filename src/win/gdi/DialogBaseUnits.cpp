// Dialog base units: the average character width and the height of a dialog
// font, from which the dialog manager turns dialog units into pixels.
#include "win/gdi/ObjectTable.h"
#include "win/gdi/TextLayout.h"

#include <string>

namespace win {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

} // namespace

// The average of the 52 letters, rounded the way Windows rounds it: half
// the width of 26 letters plus one, halved.
SIZE dialog_base_units(HFONT font)
{
    gdi::RealizedFont* realized = gdi::realized_font(font);
    if (!realized)
        return {0, 0};
    int width = gdi::text_width(*realized, kAlphabet, {});
    return {static_cast<int16_t>((width / 26 + 1) / 2), static_cast<int16_t>(realized->metrics().height)};
}

SIZE dialog_base_units(std::string_view face, int point_size, bool bold)
{
    std::string name(face.substr(0, LF_FACESIZE - 1));
    HFONT font = CreateFont(font_height_from_points(point_size), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                            ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, name.c_str());
    SIZE units = font ? dialog_base_units(font) : SIZE{0, 0};
    DeleteObject(font);
    return units;
}

DWORD GetDialogBaseUnits()
{
    SIZE units = dialog_base_units(GetStockObject(SYSTEM_FONT));
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(units.cx), static_cast<WORD>(units.cy)));
}

} // namespace win
