// First-match file search (_dos_findfirst / _dos_findnext / _dos_findclose).
//
// A search reads the whole directory at _dos_findfirst, keeps the matches in
// name order ("." and ".." first) and hands them out one by one. Attributes as
// DOS gives them: ordinary files always match; directories only with _A_SUBDIR,
// hidden entries (host names starting with ".") only with _A_HIDDEN. A file
// without any write permission bit is _A_RDONLY, every file carries _A_ARCH.
// Every file and directory is found under its DOS name: its own when it is a
// valid 8.3 name, else its alias (ShortName.h). A pattern matches an entry when
// it matches the DOS name or the long name, so "with space.txt" finds the
// file it names; anything that is neither a file nor a directory is left out.
//
// The remaining matches live in a table owned by the layer; find_t only holds
// a number that names it. A search ends by itself when its last match has been handed
// out, _dos_findclose ends it early, and the table keeps at most
// kMaxOpenSearches (dropping the oldest), so abandoned searches cost nothing
// lasting and a stale or uninitialised find_t is recognised, never followed.
#include "win/kernel/DirectoryNames.h"
#include "win/kernel/DosPath.h"
#include "win/kernel/DosWildcard.h"
#include "win/kernel/NameCase.h"
#include "win/kernel/kernel.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>

namespace win {
namespace {

constexpr unsigned kPathNotFound = 3;
constexpr unsigned kNoMoreFiles = 18;
constexpr size_t kMaxOpenSearches = 64;
constexpr size_t kMaxDosName = sizeof(find_t::name) - 1;

struct FoundEntry {
    std::string name;
    BYTE attrib = 0;
    WORD time = 0;
    WORD date = 0;
    DWORD size = 0;
};

struct Search {
    uintptr_t key = 0; // what find_t::search_state holds: a number, never an address
    std::vector<FoundEntry> entries;
    size_t next = 0;
};

std::deque<std::unique_ptr<Search>>& open_searches()
{
    static auto* searches = new std::deque<std::unique_ptr<Search>>;
    return *searches;
}

uintptr_t key_of(const find_t* found) { return reinterpret_cast<uintptr_t>(found->search_state); }

Search* find_search(const find_t* found)
{
    for (const auto& search : open_searches())
        if (search->key == key_of(found))
            return search.get();
    return nullptr;
}

void end_search(find_t* found)
{
    auto& searches = open_searches();
    auto it = std::find_if(searches.begin(), searches.end(), [&](const auto& s) { return s->key == key_of(found); });
    if (it != searches.end())
        searches.erase(it);
    found->search_state = nullptr;
}

// DOS packs times in two words; it knows no year before 1980 or after 2107.
void set_dos_time(FoundEntry& entry, time_t modified)
{
    std::tm local {};
    if (!::localtime_r(&modified, &local))
        return;
    int year = local.tm_year + 1900;
    if (year < 1980)
        local = std::tm {0, 0, 0, 1, 0, (year = 1980) - 1900};
    else if (year > 2107)
        local = std::tm {58, 59, 23, 31, 11, (year = 2107) - 1900};
    entry.date = static_cast<WORD>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    entry.time = static_cast<WORD>((local.tm_hour << 11) | (local.tm_min << 5) | (std::min(local.tm_sec, 59) / 2));
}

// The entry for a host path, or nothing when DOS has no such kind of entry.
std::optional<FoundEntry> describe(const std::string& host_path, std::string name, bool hidden)
{
    struct stat info {};
    if (::stat(host_path.c_str(), &info) != 0)
        return std::nullopt;
    FoundEntry entry {std::move(name)};
    if (S_ISDIR(info.st_mode)) {
        entry.attrib = _A_SUBDIR;
    } else if (S_ISREG(info.st_mode)) {
        entry.attrib = _A_ARCH;
        entry.size = static_cast<DWORD>(std::min<off_t>(info.st_size, 0xFFFFFFFF));
    } else {
        return std::nullopt;
    }
    if ((info.st_mode & 0222) == 0)
        entry.attrib |= _A_RDONLY;
    if (hidden)
        entry.attrib |= _A_HIDDEN;
    set_dos_time(entry, info.st_mtim.tv_sec);
    return entry;
}

bool wanted(const FoundEntry& entry, unsigned attributes)
{
    for (BYTE special : {_A_SUBDIR, _A_HIDDEN, _A_SYSTEM})
        if ((entry.attrib & special) && !(attributes & special))
            return false;
    return true;
}

bool name_order(const FoundEntry& a, const FoundEntry& b)
{
    std::string upper_a = ansi_upper(a.name), upper_b = ansi_upper(b.name);
    return upper_a != upper_b ? upper_a < upper_b : a.name < b.name;
}

std::vector<FoundEntry> matches_in(const std::string& folder, bool is_root, std::string_view pattern, unsigned attributes)
{
    std::vector<FoundEntry> dots, entries;
    if (!is_root)
        for (const char* dot : {".", ".."})
            if (match_dos_wildcard(pattern, dot))
                if (auto entry = describe(join_host(folder, dot), dot, false); entry && wanted(*entry, attributes))
                    dots.push_back(*entry);
    for (DirectoryName& name : read_directory_names(folder)) {
        if (!match_dos_wildcard(pattern, name.dos_name) && !(name.long_name && match_dos_wildcard(pattern, *name.long_name)))
            continue;
        const bool hidden = name.host_name.front() == '.';
        if (auto entry = describe(join_host(folder, name.host_name), std::move(name.dos_name), hidden);
            entry && wanted(*entry, attributes))
            entries.push_back(std::move(*entry));
    }
    std::sort(entries.begin(), entries.end(), name_order);
    dots.insert(dots.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    return dots;
}

void fill(find_t* found, const FoundEntry& entry)
{
    found->attrib = entry.attrib;
    found->wr_time = entry.time;
    found->wr_date = entry.date;
    found->size = entry.size;
    std::memset(found->name, 0, sizeof found->name);
    std::memcpy(found->name, entry.name.data(), std::min(entry.name.size(), kMaxDosName));
}

} // namespace

unsigned _dos_findfirst(const char* dos_pattern, unsigned attributes, find_t* found)
{
    if (!found)
        return kPathNotFound;
    found->search_state = nullptr;
    if (!dos_pattern)
        return kPathNotFound;
    std::string_view text = dos_pattern;
    size_t split = text.find_last_of("\\/");
    if (split == std::string_view::npos)
        split = text.size() >= 2 && text[1] == ':' ? 1 : std::string_view::npos;
    std::string folder_text = split == std::string_view::npos ? "." : std::string(text.substr(0, split + 1));
    std::string_view pattern = split == std::string_view::npos ? text : text.substr(split + 1);
    if (pattern.empty())
        return kNoMoreFiles;
    if (folder_text.size() == 2 && folder_text[1] == ':')
        folder_text += '.';
    std::optional<DosPath> folder = parse_dos_path(folder_text);
    if (!folder)
        return kPathNotFound;
    HostLocation location = locate(*folder);
    struct stat info {};
    if (!location.exists || ::stat(location.host_path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return kPathNotFound;

    auto search = std::make_unique<Search>();
    search->entries = matches_in(location.host_path, folder->components.empty(), pattern, attributes);
    if (search->entries.empty())
        return kNoMoreFiles;
    fill(found, search->entries[0]);
    search->next = 1;
    if (search->next < search->entries.size()) {
        auto& searches = open_searches();
        if (searches.size() >= kMaxOpenSearches)
            searches.pop_front();
        static uintptr_t last_key = 0;
        search->key = ++last_key;
        found->search_state = reinterpret_cast<void*>(search->key);
        searches.push_back(std::move(search));
    }
    return 0;
}

unsigned _dos_findnext(find_t* found)
{
    if (!found)
        return kNoMoreFiles;
    Search* search = find_search(found);
    if (!search || search->next >= search->entries.size()) {
        end_search(found);
        return kNoMoreFiles;
    }
    fill(found, search->entries[search->next++]);
    if (search->next >= search->entries.size())
        end_search(found);
    return 0;
}

void _dos_findclose(find_t* found)
{
    if (found)
        end_search(found);
}

} // namespace win
