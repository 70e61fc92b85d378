#include "quillbox/browser/FolderEntries.h"

#include "quillbox/text/LineReader.h"
#include "quillbox/text/TextTokenizer.h"

namespace quillbox {
namespace {

// What the pattern "\.@.*@" tags: the text after the first ".", empty without one.
TextString extension_of(const TextString& name)
{
    int16_t dot = name.find(".");
    TextString extension;
    if (dot >= 0)
        extension = name.characters(static_cast<int16_t>(dot + 1));
    return extension;
}

bool is_section_start(const TextString& line)
{
    return line.compare_first("[Folder]", 8) == 0 && line.length() >= 8;
}

} // namespace

bool folder_entry_matches(const TextString& entry, const char* patterns)
{
    TextString entry_extension = extension_of(entry);
    TextTokenizer tokens(patterns, ",");
    TextString pattern;
    TextString extension;
    extension.set_case_sensitive(false); // kept through the assignments below
    while (tokens.next(pattern)) {
        extension = extension_of(pattern);
        if (extension == "*" || extension.compare(entry_extension) == 0)
            return true;
    }
    return false;
}

TextString folder_file_path(const TextString& directory)
{
    TextString path = directory;
    if (path.empty() || path[static_cast<int16_t>(path.length() - 1)] != '\\')
        path.append('\\');
    path.append("pdoxwork.ini");
    return path;
}

std::vector<TextString> ReadFolderEntries(const TextString& directory, const char* patterns)
{
    std::vector<TextString> entries;
    LineReader reader;
    if (!reader.open(folder_file_path(directory).c_str()))
        return entries;
    TextString line;
    while (!reader.at_end()) {
        reader.read_line(line);
        if (is_section_start(line))
            break;
    }
    while (!reader.at_end()) {
        reader.read_line(line);
        if (line[0] == '[')
            break;
        if (line.empty())
            continue;
        line.to_lower();
        TextString entry;
        TextTokenizer words(line.c_str(), " ");
        words.next(entry);
        if (folder_entry_matches(entry, patterns))
            entries.push_back(entry);
    }
    return entries;
}

} // namespace quillbox
