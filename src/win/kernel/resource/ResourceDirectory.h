// A read-only view of a module's compiled resources (layout in
// ResourceFormat.h): find a resource by type and number, or a number by name
// through the name tables. Every offset is checked against the bytes given, so
// a damaged directory finds nothing instead of reading outside it.
#pragma once

#include "win/types.h"

#include <optional>
#include <span>
#include <string_view>

namespace win {

struct ResourceEntry {
    WORD type;
    WORD id;
    DWORD offset; // from the start of the directory
    DWORD size;
};

class ResourceDirectory {
public:
    // An empty directory when bytes is not a valid one (wrong magic or
    // version, a table or an entry reaching past the end).
    explicit ResourceDirectory(std::span<const BYTE> bytes);

    bool valid() const { return m_valid; }
    size_t size() const { return m_count; }
    ResourceEntry entry(size_t index) const;  // index < size()
    std::optional<size_t> find(WORD type, WORD id) const;
    std::span<const BYTE> bytes_of(const ResourceEntry& entry) const;

    // The number that the name tables give to a resource of this numbered
    // type and name, names compared ignoring case.
    std::optional<WORD> number_of(std::string_view name, WORD type) const;

private:
    std::span<const BYTE> m_bytes;
    size_t m_count = 0;
    bool m_valid = false;
};

} // namespace win
