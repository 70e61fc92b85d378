#include "quillbox/browser/PairTable.h"

#include <cassert>
#include <utility>

namespace quillbox {

PairTable::PairTable(int16_t capacity, Case mode)
    : m_capacity(capacity > 0 ? capacity : 0)
    , m_slots(std::make_unique<TextPair[]>(static_cast<size_t>(m_capacity)))
{
    bool sensitive = mode == Case::Sensitive;
    for (int16_t i = 0; i < m_capacity; ++i) {
        m_slots[i].name.set_case_sensitive(sensitive);
        m_slots[i].value.set_case_sensitive(sensitive);
    }
}

bool PairTable::add(const TextString& name, const TextString& value)
{
    if (m_count >= m_capacity)
        return false;
    m_slots[m_count].name = name;
    m_slots[m_count].value = value;
    ++m_count;
    return true;
}

TextPair& PairTable::at(int16_t index)
{
    assert(index >= 0 && index < m_capacity);
    return m_slots[index];
}

const TextPair& PairTable::at(int16_t index) const
{
    assert(index >= 0 && index < m_capacity);
    return m_slots[index];
}

const TextPair* PairTable::find_slot(int16_t index) const
{
    return index >= 0 && index < m_count ? &m_slots[index] : nullptr;
}

// Swapping the texts' contents, not the objects, keeps each slot's case flag.
void PairTable::swap(int16_t first, int16_t second)
{
    TextPair& a = at(first);
    TextPair& b = at(second);
    TextString name = a.name, value = a.value;
    a.name = b.name;
    a.value = b.value;
    b.name = name;
    b.value = value;
}

} // namespace quillbox
