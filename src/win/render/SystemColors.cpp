#include "win/render/SystemColors.h"

namespace win::render {

COLORREF sys_color(int index) { return GetSysColor(index); }

bool brush_color(HBRUSH brush, COLORREF* color)
{
    if (brush == 0)
        return false;
    // Small values are COLOR_ indexes plus one, as a class background takes them.
    if (brush <= COLOR_BTNHIGHLIGHT + 1) {
        *color = sys_color(brush - 1);
        return true;
    }
    LOGBRUSH record{};
    if (GetObject(brush, sizeof record, &record) != sizeof record || record.lbStyle == BS_NULL)
        return false;
    *color = record.lbColor;
    return true;
}

} // namespace win::render
