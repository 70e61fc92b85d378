// An open file of the file functions: a host descriptor with the DOS file
// position and a read buffer.
//
// Representation: for a regular file, the buffer holds the bytes of the file
// from m_buffer_start on (m_buffer_length of them, at most kReadBufferSize).
// Reads are served from it and refill it with one pread of kReadBufferSize, so
// a program reading 512 bytes at a time makes one system call per 128 reads;
// reads of at least the buffer size go straight to the caller's memory.
// Writes go through to the file at once (pwrite) and patch the bytes of the
// buffer they overlap, so the buffer never disagrees with what this handle
// wrote; seeks only move the position. Other handles of this process on the
// same file drop their buffers when this one changes it (the file functions
// see to that), so two handles never disagree either. Devices, pipes and other files that
// cannot be read at an offset are read and written directly, unbuffered.
//
// The position is 64-bit; the file functions report it as a LONG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace win {

constexpr size_t kReadBufferSize = 64 * 1024;

class BufferedFile {
public:
    // Takes ownership of fd.
    BufferedFile(int fd, bool readable, bool writable);
    ~BufferedFile();
    BufferedFile(const BufferedFile&) = delete;
    BufferedFile& operator=(const BufferedFile&) = delete;

    // Bytes read (0 at the end of the file), or nothing on an error.
    std::optional<size_t> read(void* buffer, size_t count);
    // Bytes written (fewer than count when the disk is full), or nothing on an error.
    std::optional<size_t> write(const void* buffer, size_t count);
    // Cuts (or extends) the file at the current position.
    bool truncate_here();
    // The new position, or nothing (position unchanged) when it would be negative.
    std::optional<int64_t> seek(int64_t offset, int origin);

    // Whether both handles are open on the same host file.
    bool same_file(const BufferedFile& other) const;
    // Forgets the buffered bytes (another handle changed the file).
    void drop_buffer() { m_buffer_length = 0; }

private:
    std::optional<size_t> read_direct(void* buffer, size_t count);
    bool refill();

    int m_fd;
    bool m_readable;
    bool m_writable;
    bool m_positional; // a regular file: pread/pwrite at m_position
    uint64_t m_device = 0;
    uint64_t m_inode = 0;
    int64_t m_position = 0;
    std::unique_ptr<unsigned char[]> m_buffer; // allocated at the first buffered read
    int64_t m_buffer_start = 0;
    size_t m_buffer_length = 0;
};

} // namespace win
