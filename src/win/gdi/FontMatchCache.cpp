#include "win/gdi/FontMatchCache.h"

#include "win/kernel/AtomicFile.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace win::gdi {
namespace {

constexpr std::string_view kHeader = "quillbox font matches 1";

// What fontconfig reads from the environment besides its files: where its
// configuration and the user's folders are, and the languages it prefers.
constexpr const char* kEnvironment[] = {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME",
                                        "XDG_CONFIG_HOME", "XDG_DATA_HOME", "FC_LANG", "LC_ALL", "LC_CTYPE",
                                        "LANG"};

// What is at path now, in a form that changes whenever what is there does.
std::string path_state(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return "missing";
    const char kind = S_ISDIR(info.st_mode) ? 'd' : S_ISREG(info.st_mode) ? 'f' : 'o';
    std::ostringstream state;
    state << kind << ' ' << info.st_mtim.tv_sec << '.' << info.st_mtim.tv_nsec << ' ' << info.st_size << ' '
          << info.st_ino;
    return state.str();
}

// Environment entries are keyed "$NAME", paths by themselves.
std::string current_state(const std::string& key)
{
    if (key.starts_with('$')) {
        const char* value = std::getenv(key.c_str() + 1);
        return value ? std::string("=") + value : "unset";
    }
    return path_state(key);
}

bool sayable(std::string_view text)
{
    return text.find_first_of("\t\n") == std::string_view::npos;
}

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

bool read_flag(const std::string& text, bool& flag)
{
    if (text != "0" && text != "1")
        return false;
    flag = text == "1";
    return true;
}

bool read_number(const std::string& text, int& number)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    number = std::stoi(text);
    return true;
}

// "match" or "none", then the request, then for a match the font.
bool read_match(const std::vector<std::string>& fields, FontRequestKey& key, std::optional<FontFileMatch>& match)
{
    const bool found = fields[0] == "match";
    if (fields.size() != (found ? 11u : 5u))
        return false;
    int pitch = 0;
    key.face = fields[1];
    if (!read_flag(fields[2], key.bold) || !read_flag(fields[3], key.italic) || !read_number(fields[4], pitch)
        || pitch > 255)
        return false;
    key.pitch_and_family = static_cast<BYTE>(pitch);
    if (!found) {
        match.reset();
        return true;
    }
    FontFileMatch font;
    font.file = fields[5];
    font.family = fields[7];
    font.style = fields[8];
    if (font.file.empty() || !read_number(fields[6], font.index) || !read_flag(fields[9], font.is_bold)
        || !read_flag(fields[10], font.is_italic))
        return false;
    match = font;
    return true;
}

void write_match(std::ostream& out, const FontRequestKey& key, const std::optional<FontFileMatch>& match)
{
    out << (match ? "match" : "none") << '\t' << key.face << '\t' << key.bold << '\t' << key.italic << '\t'
        << int(key.pitch_and_family);
    if (match)
        out << '\t' << match->file << '\t' << match->index << '\t' << match->family << '\t' << match->style << '\t'
            << match->is_bold << '\t' << match->is_italic;
    out << '\n';
}

} // namespace

FontMatchCache FontMatchCache::load(const std::string& path)
{
    FontMatchCache record;
    std::optional<std::string> bytes = read_config_file(path);
    if (!bytes)
        return {};
    std::istringstream in(*bytes);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return {};
    while (std::getline(in, line)) {
        std::vector<std::string> fields = split(line);
        if (fields[0] == "state" && fields.size() == 3) {
            if (current_state(fields[1]) != fields[2])
                return {};
            record.m_states[fields[1]] = fields[2];
            continue;
        }
        FontRequestKey key;
        std::optional<FontFileMatch> match;
        if ((fields[0] != "match" && fields[0] != "none") || !read_match(fields, key, match))
            return {};
        record.m_matches[key] = match;
    }
    return record;
}

const std::optional<FontFileMatch>* FontMatchCache::find(const FontRequestKey& key) const
{
    auto found = m_matches.find(key);
    return found == m_matches.end() ? nullptr : &found->second;
}

void FontMatchCache::remember(const FontRequestKey& key, const std::optional<FontFileMatch>& match,
                              const std::vector<std::string>& dependencies, const std::string& path)
{
    m_matches[key] = match;
    for (const char* name : kEnvironment)
        m_states[std::string("$") + name] = current_state(std::string("$") + name);
    for (const std::string& dependency : dependencies)
        m_states[dependency] = path_state(dependency);
    if (match)
        m_states[match->file] = path_state(match->file);

    std::ostringstream out;
    out << kHeader << '\n';
    for (const auto& [name, state] : m_states) {
        if (!sayable(name) || !sayable(state) || name.empty())
            return;
        out << "state\t" << name << '\t' << state << '\n';
    }
    for (const auto& [request, answer] : m_matches) {
        if (!sayable(request.face)
            || (answer && (!sayable(answer->file) || !sayable(answer->family) || !sayable(answer->style))))
            return;
        write_match(out, request, answer);
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    replace_file_atomically(path, out.str());
}

std::vector<std::string> user_font_locations()
{
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string home_folder = home ? home : "";
    const std::string config_folder = config && *config ? config : home_folder + "/.config";
    const std::string data_folder = data && *data ? data : home_folder + "/.local/share";
    std::vector<std::string> locations = {config_folder + "/fontconfig", config_folder + "/fontconfig/fonts.conf",
                                          config_folder + "/fontconfig/conf.d", data_folder + "/fonts"};
    if (!home_folder.empty()) {
        for (const char* name : {"/.fonts", "/.fonts.conf", "/.fonts.conf.d"})
            locations.push_back(home_folder + name);
    }
    return locations;
}

} // namespace win::gdi
