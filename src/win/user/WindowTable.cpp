// The handle table: slots with generation counts (see WindowTable.h).
#include "win/user/WindowTable.h"

#include "win/user/Window.h"

namespace win::user {

WindowTable& WindowTable::get()
{
    static WindowTable& table = *new WindowTable; // never destroyed: unload entries may still use it
    return table;
}

HWND WindowTable::insert(std::unique_ptr<Window> window)
{
    uint16_t slot = 0;
    if (m_slots.size() <= kMaxSlot) {
        slot = static_cast<uint16_t>(m_slots.size());
        m_slots.emplace_back();
    } else if (!m_free.empty()) {
        slot = m_free.front();
        m_free.pop_front();
    } else {
        return 0;
    }
    Slot& entry = m_slots[slot];
    HWND handle = make_handle(slot, entry.generation);
    window->handle = handle;
    entry.window = std::move(window);
    ++m_live;
    return handle;
}

Window* WindowTable::find(HWND hwnd) const
{
    uint16_t slot = hwnd & ((1u << kSlotBits) - 1);
    uint8_t generation = static_cast<uint8_t>(hwnd >> kSlotBits);
    if (slot == 0 || slot >= m_slots.size())
        return nullptr;
    const Slot& entry = m_slots[slot];
    if (entry.generation != generation || !entry.window)
        return nullptr;
    return entry.window.get();
}

void WindowTable::remove(HWND hwnd)
{
    if (!find(hwnd))
        return;
    uint16_t slot = hwnd & ((1u << kSlotBits) - 1);
    Slot& entry = m_slots[slot];
    m_removed.push_back(std::move(entry.window));
    entry.generation = static_cast<uint8_t>(entry.generation % kGenerations + 1);
    m_free.push_back(slot);
    --m_live;
    if (m_depth == 0)
        collect();
}

std::vector<HWND> WindowTable::handles() const
{
    std::vector<HWND> result;
    for (size_t slot = 1; slot < m_slots.size(); ++slot)
        if (m_slots[slot].window)
            result.push_back(make_handle(static_cast<uint16_t>(slot), m_slots[slot].generation));
    return result;
}

void WindowTable::leave()
{
    if (--m_depth == 0)
        collect();
}

void WindowTable::collect()
{
    // Destroying a window object runs no window code, but move the list out
    // first so that the loop never sees it change.
    std::vector<std::unique_ptr<Window>> removed;
    removed.swap(m_removed);
}

} // namespace win::user
