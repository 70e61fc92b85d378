// The byte codes of a compiled pattern's node string, and the class set.
//
// A node string holds one byte per node, except a class node, which is its
// code followed by a 16-byte set (17 bytes). A closure code stands in front of
// the node it governs. The string ends with a NUL node. Class sets may hold
// zero bytes, so a node string is walked node by node, never as a C string.
#pragma once

#include <array>
#include <cstdint>

namespace quillbox {

namespace node_code {
constexpr uint8_t kEnd = 0x00;         // end of pattern
constexpr uint8_t kAny = 0xAE;         // any character but a line feed
constexpr uint8_t kClass = 0xDB;       // followed by a 16-byte set
constexpr uint8_t kBeginAnchor = 0xDE; // only at the search's start position
constexpr uint8_t kEndAnchor = 0xA4;   // before a line feed or at the end
constexpr uint8_t kTag = 0xC0;         // boundary of the reported part
constexpr uint8_t kStar = 0xAA;        // zero or more of the next node
constexpr uint8_t kPlus = 0xAB;        // one or more of the next node
constexpr uint8_t kOptional = 0xBF;    // zero or one of the next node
} // namespace node_code

constexpr int kClassSetBytes = 16;
constexpr int kClassNodeBytes = 1 + kClassSetBytes;

inline bool is_closure_code(uint8_t code)
{
    return code == node_code::kStar || code == node_code::kPlus || code == node_code::kOptional;
}

// True for every code the matcher reads as something other than a literal.
inline bool is_node_code(uint8_t code)
{
    switch (code) {
    case node_code::kAny:
    case node_code::kClass:
    case node_code::kBeginAnchor:
    case node_code::kEndAnchor:
    case node_code::kTag:
    case node_code::kStar:
    case node_code::kPlus:
    case node_code::kOptional:
        return true;
    default:
        return false;
    }
}

// 128 bits; a character above 127 is looked up under its low seven bits.
struct ClassSet {
    std::array<uint8_t, kClassSetBytes> bytes {};

    void add(uint8_t c) { c &= 0x7f; bytes[c >> 3] |= uint8_t(1u << (c & 7)); }
    bool has(uint8_t c) const { c &= 0x7f; return (bytes[c >> 3] >> (c & 7)) & 1u; }
    void invert() { for (uint8_t& b : bytes) b = uint8_t(~b); }
    // Every character from one end to the other, in either order.
    void add_range(uint8_t from, uint8_t to)
    {
        if (from > to) { uint8_t t = from; from = to; to = t; }
        for (unsigned c = from; c <= to; ++c) add(uint8_t(c));
    }
};

// The case fold of literal nodes: a-z to A-Z, nothing else.
inline uint8_t fold_upper(uint8_t c) { return (c >= 'a' && c <= 'z') ? uint8_t(c - 32) : c; }

} // namespace quillbox
