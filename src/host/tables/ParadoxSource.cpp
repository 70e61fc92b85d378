// Paradox tables, read record by record where they lie in the file.
//
// The data blocks of a table form a chain; record numbers count through it.
// The first time a table is opened, pxlib reads its header (the fields) and
// the chain is walked once; both are kept in the cache (CacheFile.h) as the
// table's map: the fields, then per block its file offset, its first record
// number and its number of records. Later opens read only the map, so a
// table of any size opens at once; a record costs one read of its bytes,
// decoded by pxlib's field functions.
#include "host/CacheFile.h"
#include "host/TableSource.h"

// pxlib's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

constexpr int kBlockHeaderBytes = 6;

struct Block {
    uint64_t offset;      // of the block in the file
    uint32_t first;       // record number of its first record
    uint32_t count;
};

struct FieldLayout {
    int type;
    int length;
    int offset;            // in the record
};

void quiet_errors(pxdoc_t*, int, const char*, void*)
{
}

struct PxDocument {
    pxdoc_t* doc = PX_new3(quiet_errors, nullptr, nullptr, nullptr, nullptr);
    bool open = false;
    ~PxDocument()
    {
        if (doc && open)
            PX_close(doc);
        if (doc)
            PX_delete(doc);
    }
};

bool is_number_type(int type)
{
    switch (type) {
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
    case pxfNumber:
    case pxfCurrency: return true;
    default: return false;
    }
}

std::string format_double(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// What pxlib allocated, as a string, then freed.
std::string taken(pxdoc_t* doc, char* text)
{
    std::string result = text ? text : "";
    if (text)
        doc->free(doc, text);
    return result;
}

// A field's text; "" for an empty (null) field and for the kinds a lookup
// cannot show (memos, graphics and other blobs).
std::string field_text(pxdoc_t* doc, const FieldLayout& field, char* data)
{
    long number = 0;
    short small = 0;
    double real = 0;
    char byte = 0;
    char* text = nullptr;
    switch (field.type) {
    case pxfAlpha: return PX_get_data_alpha(doc, data, field.length, &text) > 0 ? taken(doc, text) : "";
    case pxfShort: return PX_get_data_short(doc, data, field.length, &small) > 0 ? std::to_string(small) : "";
    case pxfLong:
    case pxfAutoInc:
    case pxfTime: return PX_get_data_long(doc, data, field.length, &number) > 0 ? std::to_string(number) : "";
    case pxfDate:
        if (PX_get_data_long(doc, data, field.length, &number) <= 0)
            return "";
        return taken(doc, PX_date2string(doc, number, "Y-m-d"));
    case pxfLogical:
        if (PX_get_data_byte(doc, data, field.length, &byte) <= 0)
            return "";
        return byte ? "True" : "False";
    case pxfNumber:
    case pxfCurrency:
    case pxfTimestamp: return PX_get_data_double(doc, data, field.length, &real) > 0 ? format_double(real) : "";
    case pxfBCD:
        return PX_get_data_bcd(doc, reinterpret_cast<unsigned char*>(data), field.length, &text) > 0 ? taken(doc, text) : "";
    case pxfBytes: return PX_get_data_bytes(doc, data, field.length, &text) > 0 ? taken(doc, text) : "";
    default: return "";
    }
}

bool read_at(int fd, uint64_t offset, void* buffer, size_t bytes)
{
    return ::pread(fd, buffer, bytes, static_cast<off_t>(offset)) == static_cast<ssize_t>(bytes);
}

class ParadoxSource : public TableSource {
public:
    ParadoxSource(int fd, std::string identity)
        : m_fd(fd)
        , m_identity(std::move(identity))
    {
        map_file();
    }
    ~ParadoxSource() override
    {
        if (m_mapped)
            ::munmap(const_cast<char*>(m_mapped), m_mapped_length);
        ::close(m_fd);
    }

    // From the cache when it holds the table's map, else from the file.
    bool load(const std::string& path, std::string& error);

    const std::vector<TableField>& fields() const override { return m_fields; }
    uint32_t record_count() const override { return m_records; }
    bool read_record(uint32_t record, std::vector<std::string>& values) override;
    bool read_field(uint32_t record, size_t field, std::string& value) override;
    std::string identity() const override { return m_identity; }

private:
    bool load_map(const std::string& map);
    bool read_header(const std::string& path, std::string& error);
    bool walk_blocks(uint32_t first_block, uint32_t block_bytes, uint64_t header_bytes, std::string& error);
    std::string map_text() const;
    void lay_out_fields();
    // The bytes of the record; null when it cannot be read. Records read
    // in stored order come from their block, read whole once (a read per
    // block); a record read on its own (a page in a field's order has each
    // in another block) reads its bytes alone.
    const char* record_bytes(uint32_t record);
    std::string field_value(const char* bytes, size_t field);
    size_t block_of(uint32_t record) const; // record < m_records
    void map_file();

    int m_fd;
    std::string m_identity;
    std::vector<TableField> m_fields;
    std::vector<FieldLayout> m_layout;
    std::vector<Block> m_blocks;
    uint32_t m_records = 0;
    int m_record_size = 0;
    PxDocument m_decoder;
    std::vector<char> m_record;
    std::vector<char> m_block;   // the records of the block read last
    size_t m_block_number = SIZE_MAX;
    const char* m_mapped = nullptr; // the file, for records read on their own
    size_t m_mapped_length = 0;
    std::vector<char> m_single;  // the record read on its own last (when the file is not mapped)
    uint32_t m_last_record = UINT32_MAX;
};

bool ParadoxSource::load(const std::string& path, std::string& error)
{
    const std::string cache = cache_file_path(m_identity, "blocks");
    CacheMapping mapping;
    if (!m_identity.empty() && mapping.open(cache, m_identity) && load_map(std::string(mapping.payload())))
        return true;
    if (!read_header(path, error))
        return false;
    if (!m_identity.empty()) {
        const std::string map = map_text();
        CacheWriter writer(cache, m_identity);
        if (writer.append(map.data(), map.size()))
            writer.commit();
    }
    return true;
}

bool ParadoxSource::read_header(const std::string& path, std::string& error)
{
    PxDocument paradox;
    paradox.open = paradox.doc && PX_open_file(paradox.doc, path.c_str()) >= 0;
    if (!paradox.open) {
        error = path + ": not a Paradox table that can be read";
        return false;
    }
    const pxhead_t* head = paradox.doc->px_head;
    for (int i = 0; i < head->px_numfields; ++i) {
        const pxfield_t* field = PX_get_field(paradox.doc, i);
        m_fields.push_back({field && field->px_fname ? field->px_fname : "",
                            field && is_number_type(field->px_ftype) ? FieldKind::Number : FieldKind::Text});
        m_layout.push_back({field ? field->px_ftype : 0, field ? field->px_flen : 0, 0});
    }
    m_record_size = head->px_recordsize;
    lay_out_fields();
    if (!walk_blocks(head->px_firstblock, static_cast<uint32_t>(head->px_maxtablesize) * 1024,
                     static_cast<uint64_t>(head->px_headersize), error)) {
        error = path + ": " + error;
        return false;
    }
    if (m_records != static_cast<uint32_t>(std::max(head->px_numrecords, 0))) {
        error = path + ": the header counts " + std::to_string(head->px_numrecords) + " records, the blocks "
            + std::to_string(m_records);
        return false;
    }
    return true;
}

// Blocks are numbered from 1; each names the next, 0 ending the chain.
bool ParadoxSource::walk_blocks(uint32_t first_block, uint32_t block_bytes, uint64_t header_bytes, std::string& error)
{
    std::vector<bool> seen;
    for (uint32_t number = first_block; number != 0;) {
        if (number >= seen.size())
            seen.resize(number + 1);
        if (seen[number]) {
            error = "the chain of data blocks loops";
            return false;
        }
        seen[number] = true;
        const uint64_t offset = header_bytes + static_cast<uint64_t>(number - 1) * block_bytes;
        unsigned char header[kBlockHeaderBytes];
        if (!read_at(m_fd, offset, header, sizeof header)) {
            error = "data block " + std::to_string(number) + " cannot be read";
            return false;
        }
        const auto last_record_at = static_cast<int16_t>(header[4] | header[5] << 8);
        const uint32_t count = last_record_at < 0 || m_record_size <= 0
            ? 0
            : static_cast<uint32_t>(last_record_at / m_record_size + 1);
        if (count > 0)
            m_blocks.push_back({offset, m_records, count});
        m_records += count;
        number = static_cast<uint32_t>(header[0] | header[1] << 8);
    }
    return true;
}

void ParadoxSource::lay_out_fields()
{
    int offset = 0;
    for (FieldLayout& field : m_layout) {
        field.offset = offset;
        offset += field.length;
    }
    m_record.resize(static_cast<size_t>(std::max(m_record_size, offset)));
}

// The map as text: "record size, fields" then per field "type length
// name", then per block "offset first count", one to a line.
std::string ParadoxSource::map_text() const
{
    std::string text = std::to_string(m_record_size) + ' ' + std::to_string(m_fields.size()) + '\n';
    for (size_t i = 0; i < m_fields.size(); ++i)
        text += std::to_string(m_layout[i].type) + ' ' + std::to_string(m_layout[i].length) + ' ' + m_fields[i].name + '\n';
    for (const Block& block : m_blocks)
        text += std::to_string(block.offset) + ' ' + std::to_string(block.first) + ' ' + std::to_string(block.count) + '\n';
    return text;
}

bool ParadoxSource::load_map(const std::string& map)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = map.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(map.substr(start, end - start));
    unsigned long field_count = 0;
    if (lines.empty() || std::sscanf(lines[0].c_str(), "%d %lu", &m_record_size, &field_count) != 2
        || field_count >= lines.size())
        return false;
    for (size_t i = 1; i <= field_count; ++i) {
        int type = 0, length = 0, name_at = 0;
        if (std::sscanf(lines[i].c_str(), "%d %d %n", &type, &length, &name_at) != 2)
            return false;
        m_fields.push_back({lines[i].substr(static_cast<size_t>(name_at)), is_number_type(type) ? FieldKind::Number : FieldKind::Text});
        m_layout.push_back({type, length, 0});
    }
    for (size_t i = field_count + 1; i < lines.size(); ++i) {
        unsigned long long offset = 0;
        unsigned first = 0, count = 0;
        if (std::sscanf(lines[i].c_str(), "%llu %u %u", &offset, &first, &count) != 3 || first != m_records)
            return false;
        m_blocks.push_back({offset, first, count});
        m_records += count;
    }
    lay_out_fields();
    return m_decoder.doc != nullptr;
}

const char* ParadoxSource::record_bytes(uint32_t record)
{
    if (record >= m_records || !m_decoder.doc)
        return nullptr;
    const auto number = block_of(record);
    const Block* block = &m_blocks[number];
    const auto record_size = static_cast<size_t>(m_record_size);
    const uint64_t at = static_cast<uint64_t>(record - block->first) * record_size;
    const bool scanning = record == m_last_record + 1;
    m_last_record = record;
    if (number == m_block_number)
        return m_block.data() + at;
    const uint64_t record_at = block->offset + kBlockHeaderBytes + at;
    if (!scanning && m_mapped)
        return record_at + record_size <= m_mapped_length ? m_mapped + record_at : nullptr;
    if (!scanning) {
        m_single.resize(record_size);
        return read_at(m_fd, record_at, m_single.data(), record_size) ? m_single.data() : nullptr;
    }
    m_block.resize(static_cast<size_t>(block->count) * record_size);
    m_block_number = SIZE_MAX;
    if (!read_at(m_fd, block->offset + kBlockHeaderBytes, m_block.data(), m_block.size()))
        return nullptr;
    m_block_number = number;
    return m_block.data() + at;
}

bool ParadoxSource::read_record(uint32_t record, std::vector<std::string>& values)
{
    const char* bytes = record_bytes(record);
    if (!bytes)
        return false;
    values.resize(m_layout.size());
    for (size_t i = 0; i < m_layout.size(); ++i)
        values[i] = field_value(bytes, i);
    return true;
}

bool ParadoxSource::read_field(uint32_t record, size_t field, std::string& value)
{
    const char* bytes = field < m_layout.size() ? record_bytes(record) : nullptr;
    if (!bytes)
        return false;
    value = field_value(bytes, field);
    return true;
}

// Records read on their own come from the mapped file: no call and no
// copy but the record's, the file's pages touched at random (each page of
// a field's order has its records in as many pages) read one by one.
void ParadoxSource::map_file()
{
    struct stat status {};
    if (::fstat(m_fd, &status) != 0 || status.st_size <= 0)
        return;
    void* address = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_SHARED, m_fd, 0);
    if (address == MAP_FAILED)
        return;
    ::madvise(address, static_cast<size_t>(status.st_size), MADV_RANDOM);
    m_mapped = static_cast<const char*>(address);
    m_mapped_length = static_cast<size_t>(status.st_size);
}

// A table written in one go has every block full but the last: the block
// is then the record number over the records a block holds, found without
// a search through the block list (of 10,000,000 records: 3.6 MB, a cache
// miss a step).
size_t ParadoxSource::block_of(uint32_t record) const
{
    const uint32_t full = m_blocks.front().count;
    const size_t guess = std::min<size_t>(record / full, m_blocks.size() - 1);
    const Block& candidate = m_blocks[guess];
    if (candidate.first <= record && record - candidate.first < candidate.count)
        return guess;
    auto block = std::upper_bound(m_blocks.begin(), m_blocks.end(), record,
                                  [](uint32_t r, const Block& b) { return r < b.first; });
    return static_cast<size_t>(block - m_blocks.begin()) - 1; // the last block that starts at or before the record
}

std::string ParadoxSource::field_value(const char* bytes, size_t field)
{
    const FieldLayout& layout = m_layout[field];
    if (layout.offset + layout.length > m_record_size)
        return {};
    // pxlib's decoders take the bytes as writable; they only read them.
    std::copy(bytes + layout.offset, bytes + layout.offset + layout.length, m_record.begin());
    return field_text(m_decoder.doc, layout, m_record.data());
}

} // namespace

std::unique_ptr<TableSource> open_paradox_table(const std::string& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": not a Paradox table that can be read";
        return nullptr;
    }
    auto source = std::make_unique<ParadoxSource>(fd, file_identity(path));
    if (!source->load(path, error))
        return nullptr;
    return source;
}

} // namespace host
