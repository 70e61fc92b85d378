#include "script/OutsideText.h"

#include "win/kernel/CodePage1252.h"

#include <algorithm>

namespace script {

bool ansi_from_outside(std::string_view utf8, std::string_view where, std::string& ansi, std::string& error)
{
    win::AnsiConversion converted = win::ansi_from_utf8(utf8);
    if (!converted) {
        error = std::string(where) + ": " + converted.error->describe();
        return false;
    }
    ansi = std::move(converted.text);
    return true;
}

bool ansi_lines_from_outside(std::string_view utf8, std::string_view source, std::string& ansi, std::string& error)
{
    win::AnsiConversion converted = win::ansi_from_utf8(utf8);
    if (!converted) {
        // One conversion for the whole text; the line is found afterwards.
        win::ConversionError where = *converted.error;
        const std::string_view before = utf8.substr(0, where.offset);
        const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
        const size_t line_start = before.rfind('\n');
        where.offset -= line_start == std::string_view::npos ? 0 : line_start + 1;
        error = "line " + std::to_string(line) + " of " + std::string(source) + ": " + where.describe();
        return false;
    }
    ansi = std::move(converted.text);
    return true;
}

std::string utf8_message(std::string_view text)
{
    return win::is_valid_utf8(text) ? std::string(text) : win::utf8_from_ansi(text);
}

int Utf8Output::overflow(int c)
{
    if (c == traits_type::eof())
        return traits_type::not_eof(c);
    const std::string utf8 = win::utf8_from_ansi(std::string(1, static_cast<char>(c)));
    const auto size = static_cast<std::streamsize>(utf8.size());
    return m_target->sputn(utf8.data(), size) == size ? c : traits_type::eof();
}

} // namespace script
