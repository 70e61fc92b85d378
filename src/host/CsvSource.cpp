// CSV files: the first line names the fields; fields are separated by
// commas and may be quoted ("a, b", "say ""hi"""), quoted fields may hold
// line breaks. A field whose every value is a number sorts as a number.
//
// The file is mapped and each record read where it lies: the byte offset
// of every record (and which fields are numbers) comes from one pass over
// the file on the first open and is kept in the cache beside the sorted
// indexes, so a second open reads no more than the pages a lookup shows
// and its memory does not grow with the table.
#include "host/CacheFile.h"
#include "host/MemoryTable.h"
#include "host/TableText.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace host {
namespace {

// The fields of the record starting at position, which ends past its line
// break; false at the end of the text.
bool next_record(std::string_view text, size_t& position, std::vector<std::string>& fields)
{
    fields.clear();
    if (position >= text.size())
        return false;
    std::string field;
    bool quoted = false;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (quoted) {
            if (c == '"' && position + 1 < text.size() && text[position + 1] == '"') {
                field += '"';
                ++position;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && position + 1 < text.size() && text[position + 1] == '\n')
                ++position;
            ++position;
            break;
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return true;
}

bool is_blank_line(const std::vector<std::string>& fields)
{
    return fields.size() == 1 && fields[0].empty();
}

// The file is UTF-8 (or code page 1252, as a Windows program wrote it);
// the host works in code page 1252.
void to_ansi(std::vector<std::string>& texts)
{
    for (std::string& each : texts)
        each = ansi_from_table_text(each);
}

// A file mapped read-only for as long as the table is open.
class FileMapping {
public:
    FileMapping() = default;
    ~FileMapping()
    {
        if (m_address)
            munmap(m_address, m_text.size());
    }
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    bool open(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat status {};
        bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
        if (ok && status.st_size > 0) {
            void* address = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            ok = address != MAP_FAILED;
            if (ok) {
                m_address = address;
                m_text = std::string_view(static_cast<const char*>(address), static_cast<size_t>(status.st_size));
            }
        }
        ::close(fd);
        return ok;
    }
    std::string_view text() const { return m_text; }

private:
    void* m_address = nullptr;
    std::string_view m_text;
};

// The cache's "records" part: the record count and field count (uint64
// each), one kind byte per field, zeros to a multiple of 8, then the byte
// offset of every record (uint64).
class CsvTable : public TableSource {
public:
    bool open(const std::string& path, std::string& error);

    const std::vector<TableField>& fields() const override { return m_fields; }
    uint32_t record_count() const override { return m_records; }
    bool read_record(uint32_t record, std::vector<std::string>& values) override;
    // One parse of the record for all the fields.
    bool read_fields(uint32_t record, std::span<const size_t> fields, std::vector<std::string>& values) override;
    std::string identity() const override { return m_identity; }

private:
    bool parse_record(uint32_t record, std::vector<std::string>& values) const;

    bool load_offsets(const std::string& cache);
    void scan_records();
    void save_offsets(const std::string& cache);

    FileMapping m_file;
    std::vector<TableField> m_fields;
    size_t m_first_record = 0; // where the line after the field names starts
    uint32_t m_records = 0;
    const uint64_t* m_offsets = nullptr; // into m_cache, or m_scanned when not cached
    CacheMapping m_cache;
    std::vector<uint64_t> m_scanned;
    std::string m_identity;
    std::vector<std::string> m_parsed; // the fields of the record read_fields parsed last
};

bool CsvTable::open(const std::string& path, std::string& error)
{
    if (!m_file.open(path)) {
        error = path + ": cannot open the file";
        return false;
    }
    std::vector<std::string> names;
    if (!next_record(m_file.text(), m_first_record, names)) {
        error = path + ": no field names on the first line";
        return false;
    }
    to_ansi(names);
    for (std::string& name : names)
        m_fields.push_back({std::move(name), FieldKind::Text});
    m_identity = file_identity(path);
    const std::string cache = m_identity.empty() ? std::string() : cache_file_path(m_identity, "records");
    if (!cache.empty() && load_offsets(cache))
        return true;
    scan_records();
    if (!cache.empty()) {
        save_offsets(cache);
        if (load_offsets(cache)) // read from the mapping from now on
            std::vector<uint64_t>().swap(m_scanned);
    }
    return true;
}

bool CsvTable::load_offsets(const std::string& cache)
{
    if (!m_cache.open(cache, m_identity))
        return false;
    const std::string_view payload = m_cache.payload();
    uint64_t counts[2];
    if (payload.size() < sizeof counts)
        return false;
    std::memcpy(counts, payload.data(), sizeof counts);
    const uint64_t kinds_end = (sizeof counts + counts[1] + 7) / 8 * 8;
    if (counts[1] != m_fields.size() || counts[0] > UINT32_MAX || payload.size() != kinds_end + counts[0] * 8)
        return false;
    for (size_t k = 0; k < m_fields.size(); ++k)
        if (payload[sizeof counts + k] == 1)
            m_fields[k].kind = FieldKind::Number;
    m_records = static_cast<uint32_t>(counts[0]);
    m_offsets = reinterpret_cast<const uint64_t*>(payload.data() + kinds_end);
    return true;
}

// One pass over the file: where each record starts, and which fields hold
// only numbers.
void CsvTable::scan_records()
{
    std::vector<bool> numeric(m_fields.size(), true);
    std::vector<std::string> values;
    size_t position = m_first_record;
    for (size_t start = position; next_record(m_file.text(), position, values); start = position) {
        if (is_blank_line(values))
            continue;
        m_scanned.push_back(start); // a number is ASCII: no need to convert the texts here
        for (size_t k = 0; k < numeric.size(); ++k)
            numeric[k] = numeric[k] && k < values.size() && is_number_text(values[k]);
    }
    m_records = static_cast<uint32_t>(m_scanned.size());
    m_offsets = m_scanned.data();
    for (size_t k = 0; k < m_fields.size(); ++k)
        if (m_records > 0 && numeric[k])
            m_fields[k].kind = FieldKind::Number;
}

void CsvTable::save_offsets(const std::string& cache)
{
    const uint64_t counts[2] = {m_records, m_fields.size()};
    std::string kinds;
    for (const TableField& field : m_fields)
        kinds += field.kind == FieldKind::Number ? '\1' : '\0';
    CacheWriter writer(cache, m_identity);
    if (writer.append(counts, sizeof counts) && writer.append(kinds.data(), kinds.size()) && writer.align()
        && writer.append(m_scanned.data(), m_scanned.size() * sizeof m_scanned[0]))
        writer.commit();
}

bool CsvTable::parse_record(uint32_t record, std::vector<std::string>& values) const
{
    if (record >= m_records || m_offsets[record] >= m_file.text().size())
        return false;
    size_t position = m_offsets[record];
    next_record(m_file.text(), position, values);
    values.resize(m_fields.size()); // missing values are empty, extra ones dropped
    return true;
}

bool CsvTable::read_record(uint32_t record, std::vector<std::string>& values)
{
    if (!parse_record(record, values))
        return false;
    to_ansi(values);
    return true;
}

bool CsvTable::read_fields(uint32_t record, std::span<const size_t> fields, std::vector<std::string>& values)
{
    if (!parse_record(record, m_parsed))
        return false;
    values.resize(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        values[i] = fields[i] < m_parsed.size() ? ansi_from_table_text(m_parsed[fields[i]]) : std::string();
    return true;
}

} // namespace

std::unique_ptr<TableSource> open_csv_table(const std::string& path, std::string& error)
{
    auto table = std::make_unique<CsvTable>();
    if (!table->open(path, error))
        return nullptr;
    return table;
}

} // namespace host
