#include "host/TableText.h"

#include "win/kernel/CodePage1252.h"

#include <cstdio>

namespace host {
namespace {

void report_once(char32_t code)
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    std::fprintf(stderr, "quillbox: the table holds U+%04X '%s', which Windows-1252 cannot show; it shows as '?'\n",
                 static_cast<unsigned>(code), win::utf8_of(code).c_str());
}

} // namespace

std::string ansi_from_table_text(std::string_view stored)
{
    std::string ansi;
    ansi.reserve(stored.size());
    for (size_t at = 0; at < stored.size();) {
        const auto byte = static_cast<unsigned char>(stored[at]);
        if (byte < 0x80) {
            ansi.push_back(stored[at++]);
            continue;
        }
        char32_t code = 0;
        const size_t length = win::decode_utf8(stored, at, code);
        if (length == 0) {
            ansi.push_back(stored[at++]); // not UTF-8: a code page 1252 byte
            continue;
        }
        const std::optional<unsigned char> mapped = win::ansi_from_unicode(code);
        if (!mapped)
            report_once(code);
        ansi.push_back(mapped ? static_cast<char>(*mapped) : '?');
        at += length;
    }
    return ansi;
}

} // namespace host
