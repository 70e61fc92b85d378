// Brushes, pens, stock objects and the calls common to every object:
// GetStockObject, DeleteObject, GetObject.
#include "win/gdi/ObjectTable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace win {

namespace {

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

HGDIOBJ insert_stock(gdi::GdiObject object)
{
    object.stock = true;
    return gdi::object_table().insert(std::make_shared<gdi::GdiObject>(std::move(object)));
}

HGDIOBJ stock_brush(UINT style, COLORREF color)
{
    return insert_stock({true, gdi::BrushObject{{style, color, 0}}});
}

HGDIOBJ stock_pen(UINT style, COLORREF color)
{
    return insert_stock({true, gdi::PenObject{{style, {1, 0}, color}}});
}

HGDIOBJ stock_font(int height, int weight, BYTE pitch_and_family, BYTE charset, const char* face)
{
    gdi::FontObject font;
    font.logfont.lfHeight = static_cast<int16_t>(height);
    font.logfont.lfWeight = static_cast<int16_t>(weight);
    font.logfont.lfCharSet = charset;
    font.logfont.lfPitchAndFamily = pitch_and_family;
    std::strncpy(font.logfont.lfFaceName, face, LF_FACESIZE - 1);
    return insert_stock({true, std::move(font)});
}

// The stock objects, made together on first use. The system font is the
// 10-point bold face of Windows 3.x; the GUI font is 8-point MS Sans Serif.
std::array<HGDIOBJ, kStockCount> make_stock_objects()
{
    std::array<HGDIOBJ, kStockCount> stock{};
    stock[WHITE_BRUSH] = stock_brush(BS_SOLID, RGB(255, 255, 255));
    stock[LTGRAY_BRUSH] = stock_brush(BS_SOLID, RGB(192, 192, 192));
    stock[GRAY_BRUSH] = stock_brush(BS_SOLID, RGB(128, 128, 128));
    stock[DKGRAY_BRUSH] = stock_brush(BS_SOLID, RGB(64, 64, 64));
    stock[BLACK_BRUSH] = stock_brush(BS_SOLID, RGB(0, 0, 0));
    stock[NULL_BRUSH] = stock_brush(BS_NULL, RGB(0, 0, 0));
    stock[WHITE_PEN] = stock_pen(PS_SOLID, RGB(255, 255, 255));
    stock[BLACK_PEN] = stock_pen(PS_SOLID, RGB(0, 0, 0));
    stock[NULL_PEN] = stock_pen(PS_NULL, RGB(0, 0, 0));
    stock[OEM_FIXED_FONT] = stock_font(-12, FW_NORMAL, FIXED_PITCH | FF_MODERN, OEM_CHARSET, "Terminal");
    stock[ANSI_FIXED_FONT] = stock_font(-13, FW_NORMAL, FIXED_PITCH | FF_MODERN, ANSI_CHARSET, "Courier");
    stock[ANSI_VAR_FONT] = stock_font(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET, "MS Sans Serif");
    stock[SYSTEM_FONT] = stock_font(-13, FW_BOLD, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET, "System");
    stock[DEVICE_DEFAULT_FONT] = stock[SYSTEM_FONT];
    stock[SYSTEM_FIXED_FONT] = stock_font(-13, FW_NORMAL, FIXED_PITCH | FF_MODERN, ANSI_CHARSET, "Fixedsys");
    stock[DEFAULT_GUI_FONT] = stock_font(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET, "MS Sans Serif");
    return stock;
}

template <typename Record>
int copy_record(const Record& record, int size, void* buffer)
{
    if (!buffer)
        return static_cast<int>(sizeof(Record));
    if (size <= 0)
        return 0;
    int count = std::min(size, static_cast<int>(sizeof(Record)));
    std::memcpy(buffer, &record, static_cast<size_t>(count));
    return count;
}

} // namespace

HBRUSH gdi::create_permanent_brush(COLORREF color)
{
    return insert_stock({true, gdi::BrushObject{{BS_SOLID, color & 0x00FFFFFF, 0}}});
}

HGDIOBJ GetStockObject(int index)
{
    static const std::array<HGDIOBJ, kStockCount> stock = make_stock_objects();
    return index >= 0 && index < kStockCount ? stock[static_cast<size_t>(index)] : 0;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return gdi::object_table().insert(std::make_shared<gdi::GdiObject>(gdi::GdiObject{false, gdi::BrushObject{{BS_SOLID, color & 0x00FFFFFF, 0}}}));
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    LOGPEN pen{static_cast<UINT>(style), {static_cast<int16_t>(std::clamp(width, 0, 32767)), 0}, color & 0x00FFFFFF};
    return gdi::object_table().insert(std::make_shared<gdi::GdiObject>(gdi::GdiObject{false, gdi::PenObject{pen}}));
}

BOOL DeleteObject(HGDIOBJ object)
{
    auto found = gdi::object_table().find(object);
    if (!found || std::holds_alternative<gdi::DeviceContextObject>(found->data))
        return FALSE;
    if (!found->stock)
        gdi::object_table().erase(object);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer)
{
    auto found = gdi::object_table().find(object);
    if (!found)
        return 0;
    if (auto* font = std::get_if<gdi::FontObject>(&found->data))
        return copy_record(font->logfont, size, buffer);
    if (auto* brush = std::get_if<gdi::BrushObject>(&found->data))
        return copy_record(brush->logbrush, size, buffer);
    if (auto* pen = std::get_if<gdi::PenObject>(&found->data))
        return copy_record(pen->logpen, size, buffer);
    return 0;
}

} // namespace win
