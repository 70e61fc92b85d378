// TextOut: text drawn through a device context's target with its colours.
#include "win/gdi/ObjectTable.h"

#include <cstring>

namespace win {

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    if (!context)
        return FALSE;
    if (!text || count <= 0 || !context->target)
        return TRUE;
    const std::string_view shown(text, strnlen(text, static_cast<size_t>(count)));
    const HFONT font = context->font_handle;
    if (context->bk_mode == OPAQUE) {
        const SIZE extent = text_extent(font, shown);
        const RECT cell{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + extent.cx),
                        static_cast<int16_t>(y + extent.cy)};
        context->target->fill(cell, context->bk_color);
    }
    context->target->text(x, y, font, shown, context->text_color);
    return TRUE;
}

} // namespace win
