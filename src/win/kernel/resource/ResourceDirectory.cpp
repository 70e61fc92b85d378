#include "win/kernel/resource/ResourceDirectory.h"

#include "win/kernel/resource/ByteReader.h"
#include "win/kernel/resource/ResourceFormat.h"

#include <cctype>
#include <cstring>

namespace win {
namespace {

namespace format = resource_format;

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Searches one name table. Entries whose length would leave the table, or
// whose strings do not end inside their own length, end the search there.
std::optional<WORD> search_name_table(std::span<const BYTE> table, std::string_view name, WORD type)
{
    size_t offset = 0;
    while (offset + 2 <= table.size()) {
        ByteReader length_reader(table.subspan(offset));
        const WORD length = length_reader.word();
        if (length == 0 || length < 8 || length > table.size() - offset)
            return std::nullopt;
        ByteReader reader(table.subspan(offset + 2, length - 2));
        const WORD entry_type = reader.word();
        const WORD number = reader.word();
        const std::string entry_type_name = reader.string();
        const std::string entry_name = reader.string();
        if (reader.failed())
            return std::nullopt;
        // Entries for types known by name cannot name a numbered resource.
        if (entry_type_name.empty() && entry_type == type && equal_ignoring_case(entry_name, name))
            return static_cast<WORD>(number & ~format::kNumberedFlag);
        offset += length;
    }
    return std::nullopt;
}

} // namespace

ResourceDirectory::ResourceDirectory(std::span<const BYTE> bytes)
{
    ByteReader reader(bytes);
    BYTE magic[4];
    for (BYTE& b : magic)
        b = reader.byte();
    const WORD version = reader.word();
    const WORD count = reader.word();
    if (reader.failed() || std::memcmp(magic, format::kMagic, 4) != 0 || version != format::kVersion)
        return;
    if (count > (bytes.size() - format::kHeaderSize) / format::kEntrySize)
        return;
    m_bytes = bytes;
    m_count = count;
    for (size_t i = 0; i < m_count; ++i) {
        const ResourceEntry e = entry(i);
        if (e.offset > bytes.size() || e.size > bytes.size() - e.offset) {
            m_bytes = {};
            m_count = 0;
            return;
        }
    }
    m_valid = true;
}

ResourceEntry ResourceDirectory::entry(size_t index) const
{
    ByteReader reader(m_bytes.subspan(format::kHeaderSize + index * format::kEntrySize, format::kEntrySize));
    ResourceEntry e {};
    e.type = reader.word();
    e.id = reader.word();
    e.offset = reader.dword();
    e.size = reader.dword();
    return e;
}

std::optional<size_t> ResourceDirectory::find(WORD type, WORD id) const
{
    for (size_t i = 0; i < m_count; ++i) {
        const ResourceEntry e = entry(i);
        if (e.type == type && e.id == id)
            return i;
    }
    return std::nullopt;
}

std::span<const BYTE> ResourceDirectory::bytes_of(const ResourceEntry& entry) const
{
    return m_bytes.subspan(entry.offset, entry.size);
}

std::optional<WORD> ResourceDirectory::number_of(std::string_view name, WORD type) const
{
    for (size_t i = 0; i < m_count; ++i) {
        const ResourceEntry e = entry(i);
        if (e.type != format::kTypeNameTable)
            continue;
        if (auto number = search_name_table(bytes_of(e), name, type))
            return number;
    }
    return std::nullopt;
}

} // namespace win
