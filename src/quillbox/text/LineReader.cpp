#include "quillbox/text/LineReader.h"

#include "win/windows.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillbox {
namespace {

// The pending text starts at this size and grows only for longer lines.
constexpr int32_t kInitialCapacity = 8 * 1024;
// _lread's answer for a failed read.
constexpr win::UINT kReadError = 0xFFFF;
// A pending text this long without a line feed holds more than one line's
// worth: kMaxLength characters, a carriage return and the line feed that
// may still follow it.
constexpr int32_t kLongestLineEnd = TextString::kMaxLength + 2;
// The buffer has this many bytes of slack behind its capacity, so the line
// feed search may read whole 16-byte groups past the pending text.
constexpr int32_t kSearchSlack = 16;

// The first line feed in [from, end), or nullptr. Lines are short, so an
// inline search beats a library call; it may read up to 15 bytes past end
// (the slack), which it never reports.
const char* find_line_feed(const char* from, const char* end)
{
#if defined(__SSE2__)
    const __m128i feed = _mm_set1_epi8('\n');
    for (const char* p = from; p < end; p += 16) {
        const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(group, feed))) {
            const char* found = p + __builtin_ctz(static_cast<unsigned>(hits));
            return found < end ? found : nullptr;
        }
    }
    return nullptr;
#else
    return static_cast<const char*>(std::memchr(from, '\n', static_cast<size_t>(end - from)));
#endif
}

} // namespace

LineReader::LineReader(const char* path)
{
    open(path);
}

LineReader::~LineReader()
{
    close();
}

bool LineReader::open(const char* path)
{
    close();
    m_path = path ? path : "";
    m_begin = m_end = m_searched = 0;
    m_nul = -1;
    m_at_end = false;
    // The caller's path as given: the stored copy may have been cut at the
    // text limit, and a cut path could name another file.
    m_file = win::_lopen(path ? path : "", win::OF_READ);
    if (m_file == win::HFILE_ERROR) {
        m_file = -1;
        m_at_end = true;
        return false;
    }
    return true;
}

void LineReader::close()
{
    if (m_file >= 0)
        win::_lclose(m_file);
    m_file = -1;
    m_at_end = true;
    m_begin = m_end = m_searched = 0;
    m_nul = -1;
    // A buffer that grew for a long line is not kept for the next file.
    if (m_capacity > kInitialCapacity) {
        m_buffer.reset();
        m_capacity = 0;
    }
}

void LineReader::make_room()
{
    if (m_capacity - m_end >= kBlockSize)
        return;
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, static_cast<size_t>(unread()));
        m_end -= m_begin;
        m_searched -= m_begin;
        if (m_nul >= 0)
            m_nul -= m_begin;
        m_begin = 0;
    }
    if (m_capacity - m_end >= kBlockSize)
        return;
    const int32_t capacity = std::max(std::max(kInitialCapacity, 2 * m_capacity), m_end + kBlockSize);
    auto grown = std::make_unique<char[]>(static_cast<size_t>(capacity + kSearchSlack));
    if (m_end > 0)
        std::memcpy(grown.get(), m_buffer.get(), static_cast<size_t>(m_end));
    m_buffer = std::move(grown);
    m_capacity = capacity;
}

bool LineReader::refill()
{
    if (!is_open())
        return false;
    make_room();
    const win::UINT got = win::_lread(m_file, m_buffer.get() + m_end, kBlockSize);
    if (got == 0 || got == kReadError || got > kBlockSize) {
        if (unread() == 0)
            m_at_end = true;
        return false;
    }
    // One look for NULs per block keeps the common case (none) off the
    // per-line path.
    const int32_t block = m_end;
    m_end += got;
    if (m_nul < 0)
        m_nul = find_nul(block);
    return true;
}

// The slow half of at_end(): nothing is pending.
bool LineReader::at_end_after_refill()
{
    if (refill())
        return false;
    m_at_end = true;
    return true;
}

int32_t LineReader::find_nul(int32_t from) const noexcept
{
    const void* nul = std::memchr(m_buffer.get() + from, '\0', static_cast<size_t>(m_end - from));
    return nul ? static_cast<int32_t>(static_cast<const char*>(nul) - m_buffer.get()) : -1;
}

std::string_view LineReader::take(int32_t count, int32_t next)
{
    char* start = m_buffer.get() + m_begin;
    size_t length = static_cast<size_t>(count);
    if (m_nul >= 0 && m_nul < m_begin + count)
        length = static_cast<size_t>(std::remove(start, start + count, '\0') - start);
    m_begin = next;
    if (m_nul >= 0 && m_nul < m_begin)
        m_nul = find_nul(m_begin);
    return {start, length};
}

void LineReader::read_line(TextString& line)
{
    const std::string_view text = next_line();
    line.assign(text.data(), static_cast<int16_t>(text.size()));
}

std::string_view LineReader::next_line()
{
    if (!is_open() || (unread() == 0 && !refill()))
        return {};
    // Look for the line feed only in what has not been searched yet, so a
    // line spread over many blocks is scanned once.
    const char* feed = nullptr;
    for (;;) {
        feed = find_line_feed(m_buffer.get() + m_searched, m_buffer.get() + m_end);
        if (feed)
            break;
        m_searched = m_end;
        if (unread() >= kLongestLineEnd || !refill())
            break;
    }
    if (!feed) {
        if (unread() == 0) {
            m_at_end = true;
            return {};
        }
        // The last line of the file (a final carriage return stays in it),
        // or the next piece of an over-long line.
        const int32_t count = std::min<int32_t>(unread(), TextString::kMaxLength);
        return take(count, m_begin + count);
    }
    const int32_t feed_at = static_cast<int32_t>(feed - m_buffer.get());
    m_searched = feed_at;
    int32_t line_end = feed_at;
    if (line_end > m_begin && m_buffer[line_end - 1] == '\r')
        --line_end;
    if (line_end - m_begin > TextString::kMaxLength)
        return take(TextString::kMaxLength, m_begin + TextString::kMaxLength);
    m_searched = feed_at + 1;
    return take(line_end - m_begin, feed_at + 1);
}

TextString LineReader::read_line()
{
    TextString line;
    read_line(line);
    return line;
}

} // namespace quillbox
