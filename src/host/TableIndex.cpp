// Cache payload: kind (4 bytes), count (4), the record of each position
// (4 bytes each, padded to 8), the key offsets (8 bytes, count + 1), the
// keys.
#include "host/TableIndex.h"

#include "host/Progress.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

std::string folded(const std::string& text)
{
    std::string key(text);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// 8 bytes, most significant first, that compare as bytes in the order of
// the numbers; a text that is no number counts as 0.
std::string number_key(const std::string& text)
{
    double value = std::strtod(text.c_str(), nullptr);
    if (value == 0)
        value = 0; // -0 sorts with 0
    uint64_t bits = std::bit_cast<uint64_t>(value);
    bits = (bits & (1ull << 63)) ? ~bits : bits | (1ull << 63);
    std::string key(8, '\0');
    for (int i = 7; i >= 0; --i, bits >>= 8)
        key[static_cast<size_t>(i)] = static_cast<char>(bits & 0xFF);
    return key;
}

// 8 bytes of a key from offset as a number that orders as they do
// (shorter keys padded with zero bytes).
uint64_t key_word(std::string_view key, size_t offset)
{
    uint64_t word = 0;
    for (size_t i = offset; i < offset + 8; ++i)
        word = word << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return word;
}

// The first 16 bytes of the key beside the record: most comparisons of
// the sort never look at the keys themselves (names share their first 8
// bytes often, "PARKER, " for one in forty of the sample table).
struct SortEntry {
    uint64_t first;
    uint64_t second;
    uint32_t length; // of the whole key
    uint32_t record;
};

constexpr uint32_t kWordsLength = 16;

std::string field_label(TableSource& source, size_t field)
{
    return field < source.fields().size() ? source.fields()[field].name : std::to_string(field);
}

} // namespace

TableIndex::TableIndex(TableSource& source, size_t field)
{
    const size_t fields[] = {field};
    *this = std::move(*build(source, fields).front());
    // A short text's characters move with the object: view them here.
    m_keys = m_own_keys;
    m_offsets = m_own_offsets;
    m_order = m_own_order;
}

// The pass reads every record once for all the fields (half of the
// progress), then each field's keys are sorted in turn and freed.
std::vector<std::unique_ptr<TableIndex>> TableIndex::build(TableSource& source, std::span<const size_t> fields)
{
    const uint32_t count = source.record_count();
    std::string labels;
    for (size_t field : fields)
        labels += (labels.empty() ? "" : ", ") + field_label(source, field);
    const uint64_t steps = static_cast<uint64_t>(count) * 2;
    Progress progress("indexing " + labels, steps);
    std::vector<std::unique_ptr<TableIndex>> indexes;
    std::vector<RecordKeys> keys(fields.size());
    for (size_t field : fields) {
        indexes.push_back(std::unique_ptr<TableIndex>(
            new TableIndex(field < source.fields().size() ? source.fields()[field].kind : FieldKind::Text)));
        keys[indexes.size() - 1].offsets.reserve(static_cast<size_t>(count) + 1);
    }
    std::vector<std::string> values;
    for (uint32_t r = 0; r < count; ++r) {
        const bool read = source.read_fields(r, fields, values);
        for (size_t i = 0; i < fields.size(); ++i) {
            keys[i].keys += indexes[i]->key_of(read ? values[i] : std::string());
            keys[i].offsets.push_back(keys[i].keys.size());
        }
        progress.advance(r);
    }
    for (size_t i = 0; i < fields.size(); ++i)
        indexes[i]->sort(keys[i], progress, count + count * i / fields.size(), count / fields.size());
    return indexes;
}

void TableIndex::sort(RecordKeys& gathered, Progress& progress, uint64_t done, uint64_t share)
{
    const std::string& keys = gathered.keys;
    const std::vector<uint64_t>& offsets = gathered.offsets;
    const auto count = static_cast<uint32_t>(offsets.size() - 1);
    auto key_of_record = [&](uint32_t r) { return std::string_view(keys.data() + offsets[r], offsets[r + 1] - offsets[r]); };
    std::vector<SortEntry> entries(count);
    for (uint32_t r = 0; r < count; ++r) {
        const std::string_view key = key_of_record(r);
        entries[r] = {key_word(key, 0), key_word(key, 8), static_cast<uint32_t>(key.size()), r};
    }
    progress.report(done);
    std::sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second != b.second)
            return a.second < b.second;
        // Keys that the two words hold whole differ only in length (a key
        // holds no NUL byte but a number's, whose length is always 8).
        if (a.length <= kWordsLength && b.length <= kWordsLength)
            return a.length != b.length ? a.length < b.length : a.record < b.record;
        const int order = key_of_record(a.record).compare(key_of_record(b.record));
        return order != 0 ? order < 0 : a.record < b.record;
    });
    progress.report(done + share / 2);
    m_own_order.resize(count);
    m_own_offsets.reserve(static_cast<size_t>(count) + 1);
    m_own_offsets.push_back(0);
    m_own_keys.reserve(keys.size());
    for (uint32_t i = 0; i < count; ++i) {
        m_own_order[i] = entries[i].record;
        m_own_keys += key_of_record(entries[i].record);
        m_own_offsets.push_back(m_own_keys.size());
    }
    m_keys = m_own_keys;
    m_offsets = m_own_offsets;
    m_order = m_own_order;
    gathered = RecordKeys();
}

std::string TableIndex::cache_path(TableSource& source, size_t field, const std::string& identity)
{
    return identity.empty() ? "" : cache_file_path(identity, field_label(source, field) + ".index");
}

std::unique_ptr<TableIndex> TableIndex::mapped(TableSource& source, size_t field, const std::string& identity)
{
    const FieldKind kind = field < source.fields().size() ? source.fields()[field].kind : FieldKind::Text;
    const std::string path = cache_path(source, field, identity);
    if (path.empty())
        return nullptr;
    auto mapping = std::make_unique<CacheMapping>();
    std::unique_ptr<TableIndex> index(new TableIndex());
    if (mapping->open(path, identity) && index->map(std::move(mapping), kind) && index->size() == source.record_count())
        return index;
    return nullptr;
}

std::unique_ptr<TableIndex> TableIndex::cached(TableSource& source, size_t field, const std::string& identity)
{
    if (auto index = mapped(source, field, identity))
        return index;
    auto built = std::make_unique<TableIndex>(source, field);
    if (!identity.empty())
        built->save(cache_path(source, field, identity), identity); // a cache that cannot be written only costs the next start
    return built;
}

bool TableIndex::map(std::unique_ptr<CacheMapping> mapping, FieldKind kind)
{
    const std::string_view payload = mapping->payload();
    uint32_t stored_kind = 0, count = 0;
    if (payload.size() < 8)
        return false;
    std::memcpy(&stored_kind, payload.data(), 4);
    std::memcpy(&count, payload.data() + 4, 4);
    const size_t order_bytes = (static_cast<size_t>(count) * 4 + 7) / 8 * 8;
    const size_t offsets_at = 8 + order_bytes;
    const size_t keys_at = offsets_at + (static_cast<size_t>(count) + 1) * 8;
    if (stored_kind != static_cast<uint32_t>(kind) || payload.size() < keys_at)
        return false;
    m_kind = kind;
    m_order = {reinterpret_cast<const uint32_t*>(payload.data() + 8), count};
    m_offsets = {reinterpret_cast<const uint64_t*>(payload.data() + offsets_at), static_cast<size_t>(count) + 1};
    m_keys = payload.substr(keys_at);
    // Damage inside would send a search outside the keys: check the ends.
    if (m_offsets.front() != 0 || m_offsets.back() != m_keys.size())
        return false;
    m_mapping = std::move(mapping);
    return true;
}

bool TableIndex::save(const std::string& path, const std::string& identity) const
{
    CacheWriter writer(path, identity);
    const uint32_t header[2] = {static_cast<uint32_t>(m_kind), size()};
    return writer.append(header, sizeof header) && writer.append(m_order.data(), m_order.size_bytes())
        && writer.align() && writer.append(m_offsets.data(), m_offsets.size_bytes())
        && writer.append(m_keys.data(), m_keys.size()) && writer.commit();
}

std::string TableIndex::key_of(const std::string& value) const
{
    return m_kind == FieldKind::Number ? number_key(value) : folded(value);
}

std::string_view TableIndex::key_at(uint32_t position) const
{
    const uint64_t begin = std::min<uint64_t>(m_offsets[position], m_keys.size());
    const uint64_t end = std::clamp<uint64_t>(m_offsets[position + 1], begin, m_keys.size());
    return m_keys.substr(begin, end - begin);
}

uint32_t TableIndex::lower_bound(const std::string& value) const
{
    const std::string key = key_of(value);
    uint32_t low = 0, high = size();
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (key_at(middle) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool TableIndex::matches(uint32_t position, const std::string& value) const
{
    if (position >= size())
        return false;
    const std::string key = key_of(value);
    const std::string_view found = key_at(position);
    return m_kind == FieldKind::Number ? found == key : found.starts_with(key);
}

uint32_t TableIndex::match_end(const std::string& value) const
{
    // Matching keys follow each other from lower_bound on: search for the
    // first one after it that does not match.
    uint32_t low = lower_bound(value), high = size();
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (matches(middle, value))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

size_t TableIndex::memory_bytes() const
{
    return m_own_keys.capacity() + m_own_offsets.capacity() * sizeof(uint64_t)
        + m_own_order.capacity() * sizeof(uint32_t);
}

} // namespace host
