// CSV files: the first line names the fields; fields are separated by
// commas and may be quoted ("a, b", "say ""hi"""), quoted fields may hold
// line breaks. Read whole into a MemoryTable; a field whose every value
// is a number sorts as a number. The sorted indexes are kept in the cache.
#include "host/CacheFile.h"
#include "host/MemoryTable.h"
#include "host/TableText.h"

#include <fstream>
#include <sstream>

namespace host {
namespace {

// The fields of the next record starting at position; false at the end.
bool next_record(const std::string& text, size_t& position, std::vector<std::string>& fields)
{
    fields.clear();
    if (position >= text.size())
        return false;
    std::string field;
    bool quoted = false;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (quoted) {
            if (c == '"' && position + 1 < text.size() && text[position + 1] == '"') {
                field += '"';
                ++position;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && position + 1 < text.size() && text[position + 1] == '\n')
                ++position;
            ++position;
            break;
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return true;
}

} // namespace

std::unique_ptr<TableSource> open_csv_table(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    size_t position = 0;
    std::vector<std::string> values;
    if (!next_record(text, position, values)) {
        error = path + ": no field names on the first line";
        return nullptr;
    }
    // The file is UTF-8 (or code page 1252, as a Windows program wrote it);
    // the host works in code page 1252.
    auto to_ansi = [](std::vector<std::string>& texts) {
        for (std::string& each : texts)
            each = ansi_from_table_text(each);
    };
    to_ansi(values);
    std::vector<TableField> fields;
    for (std::string& name : values)
        fields.push_back({std::move(name), FieldKind::Text});
    auto table = std::make_unique<MemoryTable>(std::move(fields));
    while (next_record(text, position, values))
        if (!(values.size() == 1 && values[0].empty())) { // a blank line holds no record
            to_ansi(values);
            table->add_record(values);
        }
    table->type_numeric_fields();
    table->set_identity(file_identity(path));
    return table;
}

} // namespace host
