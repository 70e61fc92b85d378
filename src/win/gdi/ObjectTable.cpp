#include "win/gdi/ObjectTable.h"

#include "win/gdi/FontRealizer.h"

#include <utility>

namespace win::gdi {

HGDIOBJ ObjectTable::insert(std::shared_ptr<GdiObject> object)
{
    if (m_objects.size() >= 0x10000 - kFirstHandle)
        return 0;
    while (m_next < kFirstHandle || m_objects.count(m_next))
        m_next = m_next < kFirstHandle ? kFirstHandle : static_cast<HGDIOBJ>(m_next + 1);
    HGDIOBJ handle = m_next++;
    m_objects.emplace(handle, std::move(object));
    return handle;
}

std::shared_ptr<GdiObject> ObjectTable::find(HGDIOBJ handle) const
{
    auto found = m_objects.find(handle);
    return found == m_objects.end() ? nullptr : found->second;
}

bool ObjectTable::erase(HGDIOBJ handle)
{
    return m_objects.erase(handle) > 0;
}

ObjectTable& object_table()
{
    static ObjectTable& table = *new ObjectTable; // never destroyed: unload entries may still use it
    return table;
}

RealizedFont* realized_font(FontObject& font)
{
    if (!font.realize_tried) {
        font.realized = realize_font(font.logfont);
        font.realize_tried = true;
    }
    return font.realized.get();
}

RealizedFont* realized_font(HFONT font)
{
    FontObject* object = object_table().find_as<FontObject>(font);
    if (!object)
        object = object_table().find_as<FontObject>(GetStockObject(SYSTEM_FONT));
    return object ? realized_font(*object) : nullptr;
}

DeviceContextObject* find_dc(HDC dc)
{
    return object_table().find_as<DeviceContextObject>(dc);
}

} // namespace win::gdi
