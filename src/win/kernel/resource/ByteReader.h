// A bounded little-endian reader over a span of bytes. Every read checks the
// remaining length first; after a failed read the reader stays failed and
// returns zeros, so a parser can read a whole record and test once.
#pragma once

#include "win/types.h"

#include <span>
#include <string>

namespace win {

class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> bytes) : m_bytes(bytes) {}

    bool failed() const { return m_failed; }
    size_t offset() const { return m_offset; }
    size_t remaining() const { return m_bytes.size() - m_offset; }

    BYTE byte();
    WORD word();
    DWORD dword();
    short signed_word() { return static_cast<short>(word()); }
    // A NUL-terminated string; fails when no NUL comes before the end.
    std::string string();
    // The next byte without consuming it (0 and failed at the end).
    BYTE peek();
    void skip(size_t count);

private:
    bool take(size_t count);

    std::span<const BYTE> m_bytes;
    size_t m_offset = 0;
    bool m_failed = false;
};

} // namespace win
