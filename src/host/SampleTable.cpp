#include "host/SampleTable.h"

#include <cstdio>
#include <cstring>

namespace host {
namespace {

constexpr const char* kSurnames[] = {
    "Adams",   "Baker",    "Carter",  "Dalton",  "Ellis",   "Fisher",  "Garcia",  "Hughes",  "Ingram",  "Jensen",
    "Keller",  "Larsen",   "Morgan",  "Nolan",   "Olsen",   "Parker",  "Quinn",   "Reyes",   "Sutton",  "Turner",
    "Underwood", "Vance",  "Walker",  "Xavier",  "Young",   "Zimmer",  "Abbott",  "Brennan", "Collins", "Dunn",
    "Everett", "Foster",   "Griffin", "Harper",  "Irwin",   "Jordan",  "Knight",  "Lambert", "Mercer",  "Norris"};
constexpr const char* kGivenNames[] = {
    "Alice", "Brian", "Clara", "David", "Emma",  "Frank", "Grace", "Henry", "Irene", "James",
    "Karen", "Louis", "Maria", "Nigel", "Olive", "Peter", "Quinn", "Rosa",  "Simon", "Tara",
    "Ulric", "Vera",  "Walter", "Xenia", "Yusuf", "Zoe"};
constexpr const char* kCities[] = {
    "Amsterdam", "Berlin",  "Boston",   "Chicago",  "Dublin",  "Edinburgh", "Florence", "Geneva",
    "Hamburg",   "Houston", "Lisbon",   "London",   "Madrid",  "Montreal",  "Munich",   "Oslo",
    "Paris",     "Prague",  "Rome",     "Seattle",  "Sydney",  "Toronto",   "Vienna",   "Zurich"};

// splitmix64: a good spread from consecutive inputs.
uint64_t mix(uint64_t value)
{
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

template<size_t N>
const char* pick(const char* const (&names)[N], uint64_t& bits)
{
    const char* name = names[bits % N];
    bits /= N;
    return name;
}

} // namespace

const std::vector<TableField>& sample_fields()
{
    static const std::vector<TableField> fields = {{"CustNo", FieldKind::Number},
                                                   {"Name", FieldKind::Text},
                                                   {"City", FieldKind::Text},
                                                   {"Phone", FieldKind::Text},
                                                   {"Balance", FieldKind::Number}};
    return fields;
}

void sample_field(uint32_t index, uint32_t seed, size_t field, std::string& value)
{
    // The fields draw on one hash in turn; each is formatted only when asked for.
    uint64_t bits = mix((static_cast<uint64_t>(seed) << 32) ^ index);
    const char* surname = pick(kSurnames, bits);
    const char* given = pick(kGivenNames, bits);
    const char initial = static_cast<char>('A' + bits % 26);
    bits /= 26;
    const char* city = pick(kCities, bits);
    char text[48];
    switch (field) {
    case 0: value = std::to_string(static_cast<uint64_t>(index) + 1); return;
    case 1:
        value.assign(surname).append(", ").append(given).append(1, ' ').append(1, initial).append(1, '.');
        return;
    case 2: value = city; return;
    case 3:
        std::snprintf(text, sizeof text, "(%03u) 555-%04u", static_cast<unsigned>(200 + bits % 800),
                      static_cast<unsigned>(bits / 800 % 10000));
        value = text;
        return;
    case 4:
        bits = mix(bits);
        // As a number is read back from any format: no zeros after the point.
        std::snprintf(text, sizeof text, "%.15g",
                      static_cast<double>(bits % 10000) + static_cast<double>(bits / 10000 % 100) / 100.0);
        value = text;
        return;
    default: value.clear(); return;
    }
}

void sample_record(uint32_t index, uint32_t seed, std::vector<std::string>& values)
{
    values.resize(5);
    for (size_t field = 0; field < 5; ++field)
        sample_field(index, seed, field, values[field]);
}

std::vector<std::string> sample_record(uint32_t index, uint32_t seed)
{
    std::vector<std::string> values;
    sample_record(index, seed, values);
    return values;
}

} // namespace host
