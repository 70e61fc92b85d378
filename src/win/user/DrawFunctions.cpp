// FillRect, FrameRect, InvertRect and DrawFocusRect: rectangles drawn
// through a device context's target.
#include "win/gdi/ObjectTable.h"
#include "win/user/user.h"

namespace win {
namespace {

// The colour a brush paints; false for a hollow brush or one that is none.
// Small values are COLOR_ indexes plus one.
bool brush_paints(HBRUSH brush, COLORREF* color, bool* hollow)
{
    *hollow = false;
    if (brush > 0 && brush <= COLOR_BTNHIGHLIGHT + 1) {
        *color = GetSysColor(brush - 1);
        return true;
    }
    const gdi::BrushObject* object = gdi::object_table().find_as<gdi::BrushObject>(brush);
    if (!object)
        return false;
    *hollow = object->logbrush.lbStyle == BS_NULL;
    *color = object->logbrush.lbColor;
    return true;
}

// The target of dc, when dc, rect and brush are all usable.
struct Drawing {
    bool ok = false;
    gdi::DrawTarget* target = nullptr;
    COLORREF color = 0;
    bool hollow = false;
};

Drawing begin(HDC dc, const RECT* rect, HBRUSH brush)
{
    Drawing d;
    if (!gdi::find_dc(dc) || !rect || !brush_paints(brush, &d.color, &d.hollow))
        return d;
    d.ok = true;
    d.target = d.hollow ? nullptr : gdi::draw_target(dc);
    return d;
}

bool usable(HDC dc, const RECT* rect) { return gdi::find_dc(dc) && rect; }

} // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    const Drawing d = begin(dc, rect, brush);
    if (d.target)
        d.target->fill(*rect, d.color);
    return d.ok;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    const Drawing d = begin(dc, rect, brush);
    if (!d.target || rect->left >= rect->right || rect->top >= rect->bottom)
        return d.ok;
    const RECT& r = *rect;
    auto side = [&](int left, int top, int right, int bottom) {
        d.target->fill(RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                            static_cast<int16_t>(bottom)},
                       d.color);
    };
    side(r.left, r.top, r.right, r.top + 1);
    side(r.left, r.bottom - 1, r.right, r.bottom);
    side(r.left, r.top + 1, r.left + 1, r.bottom - 1);
    side(r.right - 1, r.top + 1, r.right, r.bottom - 1);
    return TRUE;
}

BOOL InvertRect(HDC dc, const RECT* rect)
{
    if (!usable(dc, rect))
        return FALSE;
    if (gdi::DrawTarget* target = gdi::draw_target(dc))
        target->invert(*rect);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    if (!usable(dc, rect))
        return FALSE;
    if (gdi::DrawTarget* target = gdi::draw_target(dc))
        target->focus_rect(*rect);
    return TRUE;
}

} // namespace win
