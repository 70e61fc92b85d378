// The table of GDI objects: fonts, brushes, pens and device contexts under
// 16-bit handles.
//
// Handles are handed out in rising order from kFirstHandle and wrap around
// after 0xFFFF, so a deleted handle stays stale for as long as possible
// before it can name another object. The values below kFirstHandle are never
// handles: where a brush is taken, they stand for a COLOR_ index + 1 (a class
// background, FillRect), and must not be mistaken for an object. Objects are shared: a device context holds the font it
// has selected, so deleting that font's handle never leaves the device
// context pointing at freed memory.
#pragma once

#include "win/gdi/DrawTarget.h"
#include "win/gdi/RealizedFont.h"
#include "win/gdi/gdi.h"

#include <memory>
#include <unordered_map>
#include <variant>

namespace win::gdi {

struct FontObject {
    LOGFONT logfont{};
    std::shared_ptr<RealizedFont> realized; // filled on first use
    bool realize_tried = false;
};

struct BrushObject {
    LOGBRUSH logbrush{};
};

struct PenObject {
    LOGPEN logpen{};
};

enum class DcKind : uint8_t { Window, Memory };

struct GdiObject;

struct DeviceContextObject {
    DcKind kind = DcKind::Window;
    HWND window = 0;
    // What is selected, by handle (as SelectObject returns it) and by object.
    HGDIOBJ font_handle = 0, brush_handle = 0, pen_handle = 0;
    std::shared_ptr<GdiObject> font, brush, pen;
    COLORREF text_color = RGB(0, 0, 0);
    COLORREF bk_color = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    std::shared_ptr<DrawTarget> target; // where drawing goes; null: nowhere
};

struct GdiObject {
    bool stock = false;
    std::variant<FontObject, BrushObject, PenObject, DeviceContextObject> data;
};

constexpr HGDIOBJ kFirstHandle = 32;

class ObjectTable {
public:
    // A new handle for object; 0 when all 65535 handles are in use.
    HGDIOBJ insert(std::shared_ptr<GdiObject> object);
    // The object, or null for 0 and stale handles.
    std::shared_ptr<GdiObject> find(HGDIOBJ handle) const;
    // The object's data of type T, or null when the handle is stale or names
    // another kind of object.
    template <typename T>
    T* find_as(HGDIOBJ handle) const
    {
        auto found = m_objects.find(handle);
        return found == m_objects.end() ? nullptr : std::get_if<T>(&found->second->data);
    }
    // Drops the handle; false when it was stale.
    bool erase(HGDIOBJ handle);

private:
    std::unordered_map<HGDIOBJ, std::shared_ptr<GdiObject>> m_objects;
    HGDIOBJ m_next = kFirstHandle;
};

ObjectTable& object_table();

// The font of a handle (stock SYSTEM_FONT for 0 and stale handles), realized;
// null only when no font at all can be loaded.
RealizedFont* realized_font(HFONT font);
// The same for a font object.
RealizedFont* realized_font(FontObject& font);

// A solid brush that DeleteObject leaves alive, as a stock object is (the
// system colour brushes); 0 when the handle table is full.
HBRUSH create_permanent_brush(COLORREF color);

// The device context of a handle; null for a stale one.
DeviceContextObject* find_dc(HDC dc);

} // namespace win::gdi
