// The table host's cache files in the prefix (<prefix>/cache/tables): what
// it derives from a table once (a field's sorted index, where a Paradox
// table's records lie) kept for the next time the table is opened.
//
// A cache file starts with a header naming what it was derived from, its
// identity (for a file: the path, size and modification time); a file of
// another identity, or a damaged one, reads as missing. Files are written
// to a temporary file beside the target, flushed to disk and renamed over
// it, so readers see the old file or the new one; a target that exists and
// is not a regular file is never replaced. Readers map the file read-only:
// only the pages a lookup touches are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The identity of a table file: its real path, size and modification time;
// "" when the file cannot be examined.
std::string file_identity(const std::string& path);

// The cache file for part ("Name.index", "blocks") of the table of that
// identity; the name is a hash of both, so a changed table reuses the name.
std::string cache_file_path(const std::string& identity, const std::string& part);

class CacheWriter {
public:
    CacheWriter(std::string path, const std::string& identity);
    ~CacheWriter();
    CacheWriter(const CacheWriter&) = delete;
    CacheWriter& operator=(const CacheWriter&) = delete;

    bool append(const void* data, size_t bytes);
    // Zero bytes up to the next multiple of 8 of the payload's length.
    bool align();
    // Flushes, syncs and renames over the target; false (and nothing
    // replaced) after any failure.
    bool commit();

private:
    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
    uint64_t m_payload = 0;
    bool m_failed = false;
};

// A cache file mapped read-only. The payload starts 8-byte aligned.
class CacheMapping {
public:
    CacheMapping() = default;
    ~CacheMapping();
    CacheMapping(const CacheMapping&) = delete;
    CacheMapping& operator=(const CacheMapping&) = delete;

    // False when the file is missing, not a regular file, damaged or of
    // another identity.
    bool open(const std::string& path, const std::string& identity);
    std::string_view payload() const { return m_payload; }

private:
    void* m_address = nullptr;
    size_t m_length = 0;
    std::string_view m_payload;
};

} // namespace host
