#include "win/kernel/resource/ByteReader.h"

#include <cstring>

namespace win {

bool ByteReader::take(size_t count)
{
    if (m_failed || count > remaining()) {
        m_failed = true;
        return false;
    }
    return true;
}

BYTE ByteReader::byte()
{
    if (!take(1))
        return 0;
    return m_bytes[m_offset++];
}

WORD ByteReader::word()
{
    if (!take(2))
        return 0;
    WORD value = static_cast<WORD>(m_bytes[m_offset] | (m_bytes[m_offset + 1] << 8));
    m_offset += 2;
    return value;
}

DWORD ByteReader::dword()
{
    DWORD low = word();
    DWORD high = word();
    return m_failed ? 0 : (low | (high << 16));
}

BYTE ByteReader::peek()
{
    if (!take(1))
        return 0;
    return m_bytes[m_offset];
}

std::string ByteReader::string()
{
    // memchr must not see a null pointer, even with a zero length.
    if (m_failed || remaining() == 0) {
        m_failed = true;
        return {};
    }
    const BYTE* start = m_bytes.data() + m_offset;
    const void* nul = std::memchr(start, 0, remaining());
    if (!nul) {
        m_failed = true;
        return {};
    }
    size_t length = static_cast<size_t>(static_cast<const BYTE*>(nul) - start);
    m_offset += length + 1;
    return std::string(reinterpret_cast<const char*>(start), length);
}

void ByteReader::skip(size_t count)
{
    if (take(count))
        m_offset += count;
}

} // namespace win
