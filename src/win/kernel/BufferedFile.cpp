#include "win/kernel/BufferedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace win {
namespace {

// pread / read until count bytes, the end of the file or an error.
std::optional<size_t> read_fully(int fd, unsigned char* data, size_t count, int64_t offset, bool positional)
{
    size_t done = 0;
    while (done < count) {
        ssize_t got = positional ? ::pread(fd, data + done, count - done, offset + static_cast<int64_t>(done))
                                 : ::read(fd, data + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return done > 0 ? std::optional<size_t>(done) : std::nullopt;
        if (got == 0 || !positional)
            return done + static_cast<size_t>(got); // a device returns what it has
        done += static_cast<size_t>(got);
    }
    return done;
}

} // namespace

BufferedFile::BufferedFile(int fd, bool readable, bool writable)
    : m_fd(fd)
    , m_readable(readable)
    , m_writable(writable)
{
    struct stat info {};
    m_positional = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    m_device = info.st_dev;
    m_inode = info.st_ino;
}

bool BufferedFile::same_file(const BufferedFile& other) const
{
    return m_positional && other.m_positional && m_device == other.m_device && m_inode == other.m_inode;
}

BufferedFile::~BufferedFile() { ::close(m_fd); }

bool BufferedFile::refill()
{
    if (!m_buffer)
        m_buffer = std::make_unique<unsigned char[]>(kReadBufferSize);
    m_buffer_start = m_position;
    m_buffer_length = 0;
    std::optional<size_t> got = read_fully(m_fd, m_buffer.get(), kReadBufferSize, m_position, true);
    if (!got)
        return false;
    m_buffer_length = *got;
    return true;
}

std::optional<size_t> BufferedFile::read_direct(void* buffer, size_t count)
{
    std::optional<size_t> got = read_fully(m_fd, static_cast<unsigned char*>(buffer), count, m_position, m_positional);
    if (got)
        m_position += static_cast<int64_t>(*got);
    return got;
}

std::optional<size_t> BufferedFile::read(void* buffer, size_t count)
{
    if (!m_readable)
        return std::nullopt;
    if (!m_positional)
        return read_direct(buffer, count);
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < count) {
        const int64_t end = m_buffer_start + static_cast<int64_t>(m_buffer_length);
        if (m_position >= m_buffer_start && m_position < end) {
            size_t take = std::min(count - done, static_cast<size_t>(end - m_position));
            std::memcpy(out + done, m_buffer.get() + (m_position - m_buffer_start), take);
            done += take;
            m_position += static_cast<int64_t>(take);
            continue;
        }
        if (count - done >= kReadBufferSize) {
            std::optional<size_t> got = read_direct(out + done, count - done);
            if (!got)
                return done > 0 ? std::optional<size_t>(done) : std::nullopt;
            return done + *got;
        }
        if (!refill())
            return done > 0 ? std::optional<size_t>(done) : std::nullopt;
        if (m_buffer_length == 0)
            break; // the end of the file
    }
    return done;
}

std::optional<size_t> BufferedFile::write(const void* buffer, size_t count)
{
    if (!m_writable)
        return std::nullopt;
    const auto* data = static_cast<const unsigned char*>(buffer);
    size_t done = 0;
    while (done < count) {
        ssize_t put = m_positional ? ::pwrite(m_fd, data + done, count - done, m_position + static_cast<int64_t>(done))
                                   : ::write(m_fd, data + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += static_cast<size_t>(put);
    }
    if (done == 0 && count > 0)
        return errno == ENOSPC ? std::optional<size_t>(0) : std::nullopt;
    // Keep the buffered bytes that this write overlapped equal to the file.
    const int64_t write_start = m_position;
    const int64_t write_end = m_position + static_cast<int64_t>(done);
    const int64_t buffer_end = m_buffer_start + static_cast<int64_t>(m_buffer_length);
    const int64_t from = std::max(write_start, m_buffer_start);
    const int64_t to = std::min(write_end, buffer_end);
    if (m_buffer && from < to)
        std::memcpy(m_buffer.get() + (from - m_buffer_start), data + (from - write_start), static_cast<size_t>(to - from));
    m_position = write_end;
    return done;
}

bool BufferedFile::truncate_here()
{
    if (!m_writable || !m_positional || ::ftruncate(m_fd, m_position) != 0)
        return false;
    const int64_t buffer_end = m_buffer_start + static_cast<int64_t>(m_buffer_length);
    if (buffer_end > m_position)
        m_buffer_length = m_position > m_buffer_start ? static_cast<size_t>(m_position - m_buffer_start) : 0;
    return true;
}

std::optional<int64_t> BufferedFile::seek(int64_t offset, int origin)
{
    int64_t base = 0;
    if (!m_positional) {
        static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
        if (origin < 0 || origin > 2)
            return std::nullopt;
        off_t moved = ::lseek(m_fd, offset, kWhence[origin]);
        if (moved < 0)
            return std::nullopt;
        return m_position = moved;
    }
    if (origin == 1) {
        base = m_position;
    } else if (origin == 2) {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0)
            return std::nullopt;
        base = info.st_size;
    } else if (origin != 0) {
        return std::nullopt;
    }
    if (offset < 0 && base + offset < 0)
        return std::nullopt;
    return m_position = base + offset;
}

} // namespace win
