#include "win/kernel/ShortName.h"

#include "win/kernel/NameCase.h"
#include "win/kernel/NameEncoding.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_set>

namespace win {
namespace {

constexpr size_t kBaseLength = 8;
constexpr size_t kExtensionLength = 3;
constexpr size_t kAliasStem = 6;
constexpr size_t kHashedStem = 2;
constexpr size_t kNumberedAliases = 4; // per basis, before hashed ones
constexpr uint32_t kHashValues = 0x10000;

bool allowed_in_short_name(unsigned char c)
{
    if (c < 0x20 || c == 0x7F || c == ' ')
        return false;
    static constexpr std::string_view kForbidden = "\"*+,./:;<=>?[\\]|";
    return kForbidden.find(static_cast<char>(c)) == std::string_view::npos;
}

// The plain capital of an accented 1252 letter, or 0.
char plain_letter(unsigned char c)
{
    // 0xC0..0xFF, capitals and small letters folded alike; "_" for the signs.
    static constexpr std::string_view kLetters = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTS"
                                                 "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTY";
    if (c >= 0xC0)
        return kLetters[c - 0xC0] == '_' ? 0 : kLetters[c - 0xC0];
    switch (c) {
    case 0x83: return 'F';
    case 0x8A: case 0x9A: return 'S';
    case 0x8C: case 0x9C: return 'O';
    case 0x8E: case 0x9E: return 'Z';
    case 0x9F: return 'Y';
    default: return 0;
    }
}

// One character of an alias basis; nothing for characters that are dropped.
std::optional<char> basis_character(int character)
{
    if (character == ' ' || character == '.')
        return std::nullopt;
    if (character == kNotAnsi)
        return '_';
    const auto c = static_cast<unsigned char>(character);
    if (c >= 0x80)
        return plain_letter(c) ? plain_letter(c) : '_';
    return allowed_in_short_name(c) ? ansi_fold_upper(static_cast<char>(c)) : '_';
}

struct Basis {
    std::string stem;      // at most six characters
    std::string extension; // at most three, no dot
    bool operator<(const Basis& other) const
    {
        return stem != other.stem ? stem < other.stem : extension < other.extension;
    }
};

Basis basis_of(std::string_view host_name)
{
    const std::vector<int> characters = ansi_characters(host_name);
    size_t first = 0;
    while (first < characters.size() && characters[first] == '.')
        ++first;
    size_t dot = characters.size(); // the last dot after the leading ones, or the end
    for (size_t i = characters.size(); i-- > first;)
        if (characters[i] == '.') {
            dot = i;
            break;
        }
    Basis basis;
    for (size_t i = first; i < dot && basis.stem.size() < kAliasStem; ++i)
        if (std::optional<char> c = basis_character(characters[i]))
            basis.stem += *c;
    for (size_t i = dot + 1; i < characters.size() && basis.extension.size() < kExtensionLength; ++i)
        if (std::optional<char> c = basis_character(characters[i]))
            basis.extension += *c;
    if (basis.stem.empty())
        basis.stem = "_";
    return basis;
}

std::string alias(std::string_view stem, std::string_view extension, int digit)
{
    std::string name(stem);
    name += '~';
    name += static_cast<char>('0' + digit);
    if (!extension.empty())
        name.append(".").append(extension);
    return name;
}

uint32_t name_hash(std::string_view host_name)
{
    uint32_t hash = 2166136261u; // FNV-1a
    for (char c : host_name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return (hash ^ (hash >> 16)) % kHashValues;
}

std::string hex4(uint32_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(4, '0');
    for (int i = 3; i >= 0; --i, value >>= 4)
        text[static_cast<size_t>(i)] = kDigits[value & 0xF];
    return text;
}

class AliasAssigner {
public:
    bool claim(const std::string& name) { return m_taken.insert(ansi_upper(name)).second; }

    // stem~1 .. stem~9, the lowest free; nothing when all are taken.
    std::optional<std::string> numbered(const Basis& basis)
    {
        for (int digit = 1; digit <= 9; ++digit)
            if (std::string name = alias(basis.stem, basis.extension, digit); claim(name))
                return name;
        return std::nullopt;
    }

    // Two characters of the stem, the hash and the lowest free digit; the next
    // hash value when all nine are taken.
    std::optional<std::string> hashed(const Basis& basis, std::string_view host_name)
    {
        const std::string stem = basis.stem.substr(0, kHashedStem);
        const uint32_t start = name_hash(host_name);
        for (uint32_t step = 0; step < kHashValues; ++step) {
            const std::string hashed_stem = stem + hex4((start + step) % kHashValues);
            for (int digit = 1; digit <= 9; ++digit)
                if (std::string name = alias(hashed_stem, basis.extension, digit); claim(name))
                    return name;
        }
        return std::nullopt;
    }

private:
    std::unordered_set<std::string> m_taken; // in capitals
};

// Which entry of a group equal but for case keeps the name: the one in capitals, else the first in byte order.
bool keeps_before(const DirectoryName& a, const DirectoryName& b)
{
    const bool a_upper = *a.long_name == ansi_upper(*a.long_name);
    const bool b_upper = *b.long_name == ansi_upper(*b.long_name);
    return a_upper != b_upper ? a_upper : a.host_name < b.host_name;
}

} // namespace

bool is_short_name(std::string_view ansi_name)
{
    const size_t dot = ansi_name.find('.');
    const std::string_view base = ansi_name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : ansi_name.substr(dot + 1);
    if (base.empty() || base.size() > kBaseLength || extension.size() > kExtensionLength)
        return false;
    if (dot != std::string_view::npos && extension.empty())
        return false;
    for (std::string_view part : {base, extension})
        for (char c : part)
            if (!allowed_in_short_name(static_cast<unsigned char>(c)))
                return false;
    return true;
}

std::vector<DirectoryName> short_names_of(const std::vector<std::string>& host_names)
{
    std::vector<DirectoryName> names;
    names.reserve(host_names.size());
    std::map<std::string, std::vector<size_t>> short_groups; // capitals -> entries
    for (const std::string& host_name : host_names) {
        names.push_back({host_name, {}, host_name_to_ansi(host_name)});
        if (names.back().long_name && is_short_name(*names.back().long_name))
            short_groups[ansi_upper(*names.back().long_name)].push_back(names.size() - 1);
    }
    AliasAssigner assigner;
    for (auto& [upper, group] : short_groups) {
        size_t keeper = *std::min_element(group.begin(), group.end(),
                                          [&](size_t a, size_t b) { return keeps_before(names[a], names[b]); });
        names[keeper].dos_name = *names[keeper].long_name;
        assigner.claim(upper);
    }
    std::map<Basis, std::vector<size_t>> bases;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].dos_name.empty())
            bases[basis_of(names[i].host_name)].push_back(i);
    std::vector<std::pair<size_t, const Basis*>> later; // hashed, after every numbered alias
    for (auto& [basis, group] : bases) {
        std::sort(group.begin(), group.end(), [&](size_t a, size_t b) { return names[a].host_name < names[b].host_name; });
        for (size_t rank = 0; rank < group.size(); ++rank) {
            std::optional<std::string> name = rank < kNumberedAliases ? assigner.numbered(basis) : std::nullopt;
            if (name)
                names[group[rank]].dos_name = std::move(*name);
            else
                later.emplace_back(group[rank], &basis);
        }
    }
    std::sort(later.begin(), later.end(),
              [&](const auto& a, const auto& b) { return names[a.first].host_name < names[b.first].host_name; });
    for (const auto& [index, basis] : later)
        if (std::optional<std::string> name = assigner.hashed(*basis, names[index].host_name))
            names[index].dos_name = std::move(*name);
    std::erase_if(names, [](const DirectoryName& name) { return name.dos_name.empty(); });
    return names;
}

} // namespace win
