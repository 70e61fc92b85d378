// Writes database engine configuration files for tests and the tour: the
// alias list in the byte layout the browser's reader looks for, wrapped in
// the kind of binary noise a real file has around it.
//
// Layout: a header (binary bytes), the marker NUL "DATABASES" NUL, then per
// alias: its name between NULs, a binary field length, NUL "TYPE" NUL and
// the type; for STANDARD aliases (any case) NUL "PATH" NUL and the path as
// the entry's last token; for other types a server field and "SQLQRYMODE"
// with an empty value, which ends the entry. Bytes 0x80 and above and the
// control bytes stand between fields, as lengths and flags would.
#pragma once

#include <string>
#include <vector>

namespace browser_tests {

struct EngineAlias {
    std::string name;
    std::string type; // "STANDARD", "standard", "ORACLE" ...
    std::string path; // only written for STANDARD aliases
};

struct EngineConfigOptions {
    size_t padding = 0;               // filler bytes between the header and the marker
    std::string trailer = "\0\x01\x02SYSTEM\0INIT\0"; // what follows the alias list
};

inline bool is_standard(const std::string& type)
{
    std::string upper = type;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper == "STANDARD";
}

inline std::string engine_alias_entry(const EngineAlias& alias)
{
    using namespace std::string_literals;
    std::string entry = "\x01"s + alias.name + "\0\x83\x02"s;
    entry += "\0TYPE\0"s + alias.type + "\0\x01"s;
    if (is_standard(alias.type)) {
        entry += "\0DEFAULT DRIVER\0\x01PARADOX\0"s; // a field the reader passes over
        entry += "\0PATH\0"s + alias.path + "\0\xff\0"s;
    } else {
        entry += "\0SERVER NAME\0\x02remote.host\0"s;
        entry += "\0SQLQRYMODE\0\0\x90"s;
    }
    return entry;
}

inline std::string engine_config_bytes(const std::vector<EngineAlias>& aliases, const EngineConfigOptions& options = {})
{
    using namespace std::string_literals;
    std::string bytes = "\xc3\x01\x00\x07IDAPI\0\x02\x10"s;
    bytes += std::string(options.padding, '\x01');
    bytes += "\0DATABASES\0"s;
    for (const EngineAlias& alias : aliases)
        bytes += engine_alias_entry(alias);
    bytes += options.trailer;
    return bytes;
}

} // namespace browser_tests
