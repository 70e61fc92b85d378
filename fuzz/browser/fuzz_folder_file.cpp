// Fuzz target for the reader of pdoxwork.ini folder files.
//
// Input: byte 0 picks the pattern list; the rest is the file.
//
// Checks: every entry is lower-case, holds no space, is accepted by the
// pattern list, and there are never more entries than lines; the entries
// match those of a plain reference reading of the same lines.
#include "scanner/FuzzPrefix.h"
#include "quillbox/browser/FolderEntries.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kFuzzFile = "C:\\DIR\\pdoxwork.ini";
std::string g_host_path;

constexpr const char* kPatterns[] = {"*.*", "*.db", "*", "*.db,*.TXT", "cust*.px,*.", ",", "", "*.tar.gz"};

// The lines as the line reader gives them: split at line feeds, a carriage
// return right before a line feed dropped, NULs left out, no empty last line.
std::vector<std::string> reference_lines(std::string_view text)
{
    auto without_nuls = [](std::string_view raw) {
        std::string line;
        for (char c : raw)
            if (c != '\0')
                line += c;
        return line;
    };
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(without_nuls(text.substr(start)));
            break;
        }
        std::string_view raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') // only a carriage return right before the line feed
            raw.remove_suffix(1);
        lines.push_back(without_nuls(raw));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> reference_entries(std::string_view text, const char* patterns)
{
    std::vector<std::string> entries;
    bool in_section = false;
    for (std::string line : reference_lines(text)) {
        if (!in_section) {
            in_section = line.compare(0, 8, "[Folder]") == 0;
            continue;
        }
        if (!line.empty() && line[0] == '[')
            break;
        if (line.empty())
            continue;
        for (char& c : line)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        size_t start = line.find_first_not_of(' ');
        std::string entry = start == std::string::npos ? "" : line.substr(start, line.find(' ', start) - start);
        if (quillbox::folder_entry_matches(quillbox::TextString(entry.c_str()), patterns))
            entries.push_back(entry);
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (g_host_path.empty()) {
        g_host_path = fuzz_support::make_fuzz_prefix(kFuzzFile);
        std::filesystem::create_directories(std::filesystem::path(g_host_path).parent_path());
    }
    if (size == 0)
        return 0;
    const char* patterns = kPatterns[data[0] % (sizeof kPatterns / sizeof kPatterns[0])];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Lines past the text limit would be returned in pieces; the reference does not model that.
    if (text.size() > 30000)
        return 0;
    fuzz_support::write_host_file(g_host_path, std::string(text));

    std::vector<std::string> entries;
    for (const quillbox::TextString& entry : quillbox::ReadFolderEntries(quillbox::TextString("C:\\DIR"), patterns)) {
        std::string value = entry.c_str();
        for (char c : value)
            if ((c >= 'A' && c <= 'Z') || c == ' ')
                std::abort();
        if (!quillbox::folder_entry_matches(entry, patterns))
            std::abort();
        entries.push_back(value);
    }
    if (entries.size() > reference_lines(text).size())
        std::abort();
    if (entries != reference_entries(text, patterns))
        std::abort();
    return 0;
}
