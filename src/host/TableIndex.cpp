#include "host/TableIndex.h"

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

} // namespace

TableIndex::TableIndex(TableSource& source, size_t field)
    : m_kind(field < source.fields().size() ? source.fields()[field].kind : FieldKind::Text)
{
    const uint32_t count = source.record_count();
    m_offsets.reserve(static_cast<size_t>(count) + 1);
    m_offsets.push_back(0);
    std::string value;
    for (uint32_t r = 0; r < count; ++r) {
        if (!source.read_field(r, field, value))
            value.clear();
        m_keys += key_of(value);
        m_offsets.push_back(m_keys.size());
    }
    m_keys.shrink_to_fit();
    std::vector<SortEntry> entries(count);
    for (uint32_t r = 0; r < count; ++r) {
        const std::string_view key(m_keys.data() + m_offsets[r], m_offsets[r + 1] - m_offsets[r]);
        entries[r] = {key_word(key, 0), key_word(key, 8), static_cast<uint32_t>(key.size()), r};
    }
    auto key_of_record = [this](uint32_t r) {
        return std::string_view(m_keys.data() + m_offsets[r], m_offsets[r + 1] - m_offsets[r]);
    };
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
    m_order.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        m_order[i] = entries[i].record;
}

std::string TableIndex::key_of(const std::string& value) const
{
    return m_kind == FieldKind::Number ? number_key(value) : folded(value);
}

std::string_view TableIndex::key_at(uint32_t position) const
{
    const uint32_t r = m_order[position];
    return std::string_view(m_keys.data() + m_offsets[r], m_offsets[r + 1] - m_offsets[r]);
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
    return m_keys.capacity() + m_offsets.capacity() * sizeof(uint64_t) + m_order.capacity() * sizeof(uint32_t);
}

} // namespace host
