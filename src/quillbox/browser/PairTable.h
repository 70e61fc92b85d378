// PairTable: a fixed-capacity table of (name, value) text pairs.
//
// All slots are created up front. Clearing sets the count to 0 and leaves
// the slots' texts as they were; adding copies both texts into the slot at
// the count, and is refused (false) once the table is full. Slots are read
// by index. A table made case-insensitive keeps that flag on every slot's
// two texts, so every comparison made on them ignores case.
//
// Used by the file browser: the alias table (75 pairs) and the filter table
// (25 pairs).
#pragma once

#include "quillbox/text/TextString.h"

#include <cstdint>
#include <memory>

namespace quillbox {

struct TextPair {
    TextString name;
    TextString value;
};

class PairTable {
public:
    enum class Case { Sensitive, Insensitive };

    explicit PairTable(int16_t capacity, Case mode = Case::Sensitive);

    int16_t capacity() const noexcept { return m_capacity; }
    int16_t count() const noexcept { return m_count; }
    void clear() noexcept { m_count = 0; }
    // True when the pair was stored; false (nothing stored) when full.
    bool add(const TextString& name, const TextString& value);
    // Slots 0..capacity-1; index must lie in that range.
    TextPair& at(int16_t index);
    const TextPair& at(int16_t index) const;
    // The slot in use at index, or null outside 0..count-1.
    const TextPair* find_slot(int16_t index) const;
    // Exchanges the contents of two slots.
    void swap(int16_t first, int16_t second);

private:
    int16_t m_capacity;
    int16_t m_count = 0;
    std::unique_ptr<TextPair[]> m_slots;
};

} // namespace quillbox
