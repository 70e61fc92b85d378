#include "script/QuotedText.h"

#include <cstdio>

namespace script {
namespace {

bool shows_as_itself(unsigned char c)
{
    if (c < 0x80)
        return c >= 0x20 && c < 0x7F;
    return c != 0xA0 && c != 0xAD && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string quote_text(std::string_view text)
{
    std::string quoted = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '\n': quoted += "\\n"; break;
        case '\t': quoted += "\\t"; break;
        case '\r': quoted += "\\r"; break;
        case '\\': quoted += "\\\\"; break;
        case '"': quoted += "\\\""; break;
        default:
            if (shows_as_itself(c)) {
                quoted += static_cast<char>(c);
            } else {
                char escape[5];
                std::snprintf(escape, sizeof escape, "\\x%02X", c);
                quoted += escape;
            }
        }
    }
    return quoted + "\"";
}

bool unquote_text(std::string_view text, size_t& position, std::string& value, std::string& error)
{
    value.clear();
    for (size_t i = position + 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            position = i + 1;
            return true;
        }
        if (c != '\\') {
            value += c;
            continue;
        }
        if (++i == text.size())
            break;
        switch (text[i]) {
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case '\\': value += '\\'; break;
        case '"': value += '"'; break;
        case 'x': {
            int high = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
            int low = i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                error = "\\x needs two hexadecimal digits";
                return false;
            }
            value += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            error = std::string("unknown escape \\") + text[i];
            return false;
        }
    }
    error = "unterminated string";
    return false;
}

} // namespace script
