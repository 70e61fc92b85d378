#include "host/TableCopy.h"

#include "host/SampleTable.h"
#include "win/kernel/CodePage1252.h"

#include <cstdio>
#include <memory>

namespace host {
namespace {

// A CSV field in UTF-8 (the host's values are code page 1252), quoted when
// it holds a comma, a quote or a line break.
std::string csv_field(const std::string& ansi)
{
    const std::string value = win::utf8_from_ansi(ansi);
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csv_line(const std::vector<std::string>& values)
{
    std::string line;
    for (size_t i = 0; i < values.size(); ++i)
        line += (i ? "," : "") + csv_field(values[i]);
    return line + "\n";
}

} // namespace

bool table_format_named(const std::string& name, TableFormat& format)
{
    if (name == "paradox")
        format = TableFormat::Paradox;
    else if (name == "csv")
        format = TableFormat::Csv;
    else if (name == "sqlite")
        format = TableFormat::Sqlite;
    else
        return false;
    return true;
}

bool write_sample_table(const std::string& path, TableFormat format, uint32_t records, uint32_t seed, std::string& error)
{
    if (format == TableFormat::Paradox)
        return write_sample_paradox(path, records, seed, error);
    std::unique_ptr<TableSource> sample = generated_table(records, seed);
    if (format == TableFormat::Csv)
        return write_csv_table(*sample, path, error);
    std::remove(path.c_str());
    return write_sqlite_table(*sample, path, "customer", error);
}

bool write_csv_table(TableSource& source, const std::string& path, std::string& error)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = path + ": cannot write the file";
        return false;
    }
    std::vector<std::string> values;
    for (const TableField& field : source.fields())
        values.push_back(field.name);
    std::string text = csv_line(values);
    for (uint32_t r = 0; r < source.record_count(); ++r) {
        if (!source.read_record(r, values)) {
            error = path + ": record " + std::to_string(r + 1) + " cannot be read";
            return false;
        }
        text += csv_line(values);
        if (text.size() > (1u << 20)) {
            if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size())
                break;
            text.clear();
        }
    }
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0) {
        error = path + ": cannot write the file";
        return false;
    }
    return true;
}

} // namespace host
