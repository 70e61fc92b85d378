#include "win/kernel/IniFile.h"

#include "win/kernel/CaseFold.h"

namespace win {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

bool contains_name(const std::vector<std::string>& names, std::string_view name)
{
    for (const std::string& existing : names)
        if (equal_ignoring_case(existing, name))
            return true;
    return false;
}

} // namespace

IniFile::Line IniFile::make_line(std::string text, std::string ending, bool first)
{
    Line line {std::move(text), std::move(ending)};
    std::string_view view = line.text;
    if (first && view.starts_with(kByteOrderMark))
        view.remove_prefix(kByteOrderMark.size());
    if (view.find('\0') != std::string_view::npos)
        return line;
    std::string_view trimmed = trim_blanks(view);
    if (trimmed.empty() || trimmed.front() == ';')
        return line;
    if (trimmed.front() == '[') {
        size_t close = trimmed.find(']');
        if (close == std::string_view::npos) {
            line.kind = Kind::BrokenSection;
        } else {
            line.kind = Kind::Section;
            line.name = trim_blanks(trimmed.substr(1, close - 1));
        }
        return line;
    }
    size_t equals = view.find('=');
    if (equals == std::string_view::npos)
        return line;
    std::string_view key = trim_blanks(view.substr(0, equals));
    if (key.empty())
        return line;
    line.kind = Kind::Key;
    line.name = key;
    size_t start = equals + 1 + (line.text.size() - view.size());
    while (start < line.text.size() && is_blank(line.text[start]))
        ++start;
    line.value_start = start;
    return line;
}

IniFile IniFile::parse(std::string_view bytes)
{
    IniFile file;
    while (!bytes.empty()) {
        size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        std::string ending;
        if (end != std::string_view::npos) {
            ending = "\n";
            if (text.ends_with('\r')) {
                text.remove_suffix(1);
                ending = "\r\n";
            }
            bytes.remove_prefix(end + 1);
        } else {
            bytes = {};
        }
        if (file.m_lines.empty() && !ending.empty())
            file.m_newline = ending;
        file.m_lines.push_back(make_line(std::string(text), std::move(ending), file.m_lines.empty()));
    }
    return file;
}

template<typename Visit> void IniFile::for_each_line(Visit visit) const
{
    const std::string* section = nullptr;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Section)
            section = &line.name;
        else if (line.kind == Kind::BrokenSection)
            section = nullptr;
        if (visit(i, section))
            return;
    }
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    std::optional<std::string> result;
    for_each_line([&](size_t i, const std::string* in) {
        const Line& line = m_lines[i];
        if (line.kind != Kind::Key || !in || !equal_ignoring_case(*in, section) || !equal_ignoring_case(line.name, key))
            return false;
        result = unquote(trim_blanks(std::string_view(line.text).substr(line.value_start)));
        return true;
    });
    return result;
}

std::vector<std::string> IniFile::section_names() const
{
    std::vector<std::string> names;
    for (const Line& line : m_lines)
        if (line.kind == Kind::Section && !contains_name(names, line.name))
            names.push_back(line.name);
    return names;
}

std::vector<std::string> IniFile::key_names(std::string_view section) const
{
    std::vector<std::string> names;
    for_each_line([&](size_t i, const std::string* in) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Key && in && equal_ignoring_case(*in, section) && !contains_name(names, line.name))
            names.push_back(line.name);
        return false;
    });
    return names;
}

void IniFile::insert_line(size_t index, std::string text)
{
    // The line before the new one may be the file's last, without an ending.
    if (index > 0 && m_lines[index - 1].ending.empty())
        m_lines[index - 1].ending = m_newline;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), make_line(std::move(text), m_newline, false));
}

void IniFile::set_value(std::string_view section, std::string_view key, std::string_view value)
{
    std::optional<size_t> existing;
    std::optional<size_t> insert_at; // after the last key (or the header) of the section's first occurrence
    bool in_first = false;
    bool seen = false;
    for_each_line([&](size_t i, const std::string* in) {
        const Line& line = m_lines[i];
        const bool inside = in && equal_ignoring_case(*in, section);
        if (line.kind == Kind::Section) {
            in_first = inside && !seen;
            seen = seen || inside;
        } else if (line.kind == Kind::BrokenSection) {
            in_first = false;
        }
        if (!inside)
            return false;
        if (line.kind == Kind::Key && equal_ignoring_case(line.name, key)) {
            existing = i;
            return true;
        }
        if (in_first && (line.kind == Kind::Section || line.kind == Kind::Key))
            insert_at = i + 1;
        return false;
    });
    if (existing) {
        Line& line = m_lines[*existing];
        std::string text = line.text.substr(0, line.value_start) + std::string(value);
        line = make_line(std::move(text), line.ending, *existing == 0);
        return;
    }
    std::string entry = std::string(key) + "=" + std::string(value);
    if (insert_at) {
        insert_line(*insert_at, std::move(entry));
        return;
    }
    if (!m_lines.empty() && !trim_blanks(m_lines.back().text).empty())
        insert_line(m_lines.size(), "");
    insert_line(m_lines.size(), "[" + std::string(section) + "]");
    insert_line(m_lines.size(), std::move(entry));
}

bool IniFile::remove_key(std::string_view section, std::string_view key)
{
    std::vector<size_t> doomed;
    for_each_line([&](size_t i, const std::string* in) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Key && in && equal_ignoring_case(*in, section) && equal_ignoring_case(line.name, key))
            doomed.push_back(i);
        return false;
    });
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*it));
    return !doomed.empty();
}

bool IniFile::remove_section(std::string_view section)
{
    // A section runs from its header to the next header, good or broken.
    std::vector<Line> kept;
    bool removing = false;
    bool removed = false;
    for (Line& line : m_lines) {
        if (line.kind == Kind::Section || line.kind == Kind::BrokenSection)
            removing = line.kind == Kind::Section && equal_ignoring_case(line.name, section);
        if (removing)
            removed = true;
        else
            kept.push_back(std::move(line));
    }
    m_lines = std::move(kept);
    return removed;
}

std::string IniFile::text() const
{
    std::string bytes;
    for (const Line& line : m_lines) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

} // namespace win
