#include "host/HostColumns.h"

#include <cctype>
#include <sstream>

namespace host {
namespace {

constexpr size_t kMaxColumns = 12;

std::vector<std::string> split(const std::string& text, char delimiter)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(delimiter, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

bool same_name(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::vector<HostColumn> parse_column_definitions(const std::string& definitions)
{
    std::vector<HostColumn> columns;
    for (const std::string& line : split(definitions, '\n')) {
        if (line.empty() || columns.size() == kMaxColumns)
            continue;
        std::vector<std::string> fields = split(line, '\t');
        fields.resize(4);
        columns.push_back({fields[0], fields[1], !fields[2].empty(), fields[3]});
    }
    return columns;
}

std::string column_definitions(const std::vector<HostColumn>& columns)
{
    std::string text;
    for (const HostColumn& column : columns) {
        if (!text.empty())
            text += '\n';
        text += column.field + '\t' + column.width + '\t' + (column.searchable ? "x" : "") + '\t' + column.label;
    }
    return text;
}

std::vector<HostColumn> all_field_columns(const TableSource& source)
{
    std::vector<HostColumn> columns;
    for (const TableField& field : source.fields())
        if (columns.size() < kMaxColumns)
            columns.push_back({field.name, "", true, field.name});
    return columns;
}

} // namespace host
