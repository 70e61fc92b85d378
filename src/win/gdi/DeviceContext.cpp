// Device contexts: window and memory contexts, what is selected into them
// and their text colours. Drawing itself is the renderer's; a device context
// here carries the state that measurement and the renderer read.
#include "win/gdi/ObjectTable.h"

#include <memory>

namespace win {

namespace {

// A device context with the defaults every fresh one has.
HDC create_dc(gdi::DcKind kind, HWND window, std::shared_ptr<gdi::DrawTarget> target = nullptr)
{
    gdi::ObjectTable& table = gdi::object_table();
    gdi::DeviceContextObject dc;
    dc.kind = kind;
    dc.window = window;
    dc.font_handle = GetStockObject(SYSTEM_FONT);
    dc.brush_handle = GetStockObject(WHITE_BRUSH);
    dc.pen_handle = GetStockObject(BLACK_PEN);
    dc.font = table.find(dc.font_handle);
    dc.brush = table.find(dc.brush_handle);
    dc.pen = table.find(dc.pen_handle);
    dc.target = std::move(target);
    return table.insert(std::make_shared<gdi::GdiObject>(gdi::GdiObject{false, std::move(dc)}));
}

// The slot of dc that an object of this kind is selected into.
struct Slot {
    HGDIOBJ* handle = nullptr;
    std::shared_ptr<gdi::GdiObject>* object = nullptr;
};

Slot slot_for(gdi::DeviceContextObject& dc, const gdi::GdiObject& object)
{
    if (std::holds_alternative<gdi::FontObject>(object.data))
        return {&dc.font_handle, &dc.font};
    if (std::holds_alternative<gdi::BrushObject>(object.data))
        return {&dc.brush_handle, &dc.brush};
    if (std::holds_alternative<gdi::PenObject>(object.data))
        return {&dc.pen_handle, &dc.pen};
    return {};
}

} // namespace

namespace gdi {

HDC create_target_dc(HWND window, std::shared_ptr<DrawTarget> target)
{
    return create_dc(DcKind::Window, window, std::move(target));
}

DrawTarget* draw_target(HDC dc)
{
    DeviceContextObject* object = find_dc(dc);
    return object ? object->target.get() : nullptr;
}

} // namespace gdi

HDC GetDC(HWND window)
{
    return create_dc(gdi::DcKind::Window, window);
}

int ReleaseDC(HWND window, HDC dc)
{
    gdi::DeviceContextObject* object = gdi::find_dc(dc);
    if (!object || object->kind != gdi::DcKind::Window || object->window != window)
        return 0;
    gdi::object_table().erase(dc);
    return 1;
}

HDC CreateCompatibleDC(HDC dc)
{
    if (dc != 0 && !gdi::find_dc(dc))
        return 0;
    return create_dc(gdi::DcKind::Memory, 0);
}

BOOL DeleteDC(HDC dc)
{
    gdi::DeviceContextObject* object = gdi::find_dc(dc);
    if (!object || object->kind != gdi::DcKind::Memory)
        return FALSE;
    gdi::object_table().erase(dc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    auto selected = gdi::object_table().find(object);
    if (!context || !selected)
        return 0;
    Slot slot = slot_for(*context, *selected);
    if (!slot.handle)
        return 0;
    HGDIOBJ previous = *slot.handle;
    *slot.handle = object;
    *slot.object = std::move(selected);
    return previous;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    if (!context)
        return 0;
    switch (kind) {
    case OBJ_FONT:
        return context->font_handle;
    case OBJ_BRUSH:
        return context->brush_handle;
    case OBJ_PEN:
        return context->pen_handle;
    default:
        return 0;
    }
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    if (!context)
        return CLR_INVALID;
    COLORREF previous = context->text_color;
    context->text_color = color & 0x00FFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC dc)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    return context ? context->text_color : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    if (!context)
        return CLR_INVALID;
    COLORREF previous = context->bk_color;
    context->bk_color = color & 0x00FFFFFF;
    return previous;
}

COLORREF GetBkColor(HDC dc)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    return context ? context->bk_color : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    if (!context || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    int previous = context->bk_mode;
    context->bk_mode = mode;
    return previous;
}

int GetBkMode(HDC dc)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    return context ? context->bk_mode : 0;
}

// A 1024 x 768 true-colour display at 96 dpi (small fonts), the screen
// the dialog templates were laid out for.
int GetDeviceCaps(HDC dc, int index)
{
    if (dc != 0 && !gdi::find_dc(dc))
        return 0;
    constexpr int kWidth = 1024, kHeight = 768, kDpi = 96;
    switch (index) {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        return kWidth * 254 / (kDpi * 10);
    case VERTSIZE:
        return kHeight * 254 / (kDpi * 10);
    case HORZRES:
        return kWidth;
    case VERTRES:
        return kHeight;
    case BITSPIXEL:
        return 24;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case ASPECTX:
    case ASPECTY:
        return 36;
    case ASPECTXY:
        return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kDpi;
    default:
        return 0;
    }
}

} // namespace win
