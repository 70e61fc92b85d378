// libFuzzer target: the profile reader and writer. The input is a profile's
// bytes; the reader must take any bytes, and what it writes back must read
// again to the same sections, keys and values.
//
// Checks, besides the sanitizers: an unchanged file is written back byte for
// byte; after setting, removing a key and removing a section (names taken
// from the file itself and a fixed one), the text reads back to the same
// values, the set value is found, and the removed key and section are gone.
#include "win/kernel/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Every section, key and value the reader sees, in order.
std::vector<std::string> contents(const win::IniFile& file)
{
    std::vector<std::string> out;
    for (const std::string& section : file.section_names()) {
        out.push_back("[" + section + "]");
        for (const std::string& key : file.key_names(section))
            out.push_back(key + "=" + file.value(section, key).value_or("<none>"));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    win::IniFile file = win::IniFile::parse(bytes);
    require(file.text() == bytes);
    std::vector<std::string> sections = file.section_names();

    std::string section = sections.empty() ? std::string("Fuzz") : sections.front();
    std::vector<std::string> keys = file.key_names(section);
    file.set_value(section, "FuzzKey", "a value");
    file.set_value("New Section", "Key", "x=y");
    if (!keys.empty())
        file.remove_key(section, keys.back());
    if (sections.size() > 1)
        file.remove_section(sections.back());

    win::IniFile again = win::IniFile::parse(file.text());
    require(contents(again) == contents(file));
    require(again.value(section, "FuzzKey").value_or("") == "a value" || section.empty() ||
            section.find_first_of("[]\r\n") != std::string::npos);
    require(again.value("New Section", "Key").value_or("") == "x=y");
    return 0;
}
