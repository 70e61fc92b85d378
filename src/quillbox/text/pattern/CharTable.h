// A set of characters as one byte per character: the matcher's inner loops
// test membership with a single load.
#pragma once

#include <cstdint>

namespace quillbox {

struct CharTable {
    uint8_t member[256] {};
    void add(uint8_t c) { member[c] = 1; }
    bool has(uint8_t c) const { return member[c] != 0; }
};

} // namespace quillbox
