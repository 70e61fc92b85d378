// quillbox lookup --table PATH|TARGET [--columns SPEC] [--key FIELD] [--create-index] [OPTIONS]
//
// Opens the table (Paradox, CSV, SQLite, or a PostgreSQL table named by a
// URI or connection string with "table="), starts the reference table host
// on a host window of its own and shows QBTABLELOOKUP owned by it. OK prints
// every field of the chosen record, tab-separated, found through "RecordNo"
// (the record's position in the order the user sorted by). A table lost on
// the way (a database connection) ends the lookup with its reason: exit 255.
//
// quillbox make-table PATH --records N [--format paradox|csv|sqlite] [--seed S]
// writes the sample table.
#include "cli/commands/LookupCommand.h"

#include "cli/commands/DialogCommand.h"
#include "cli/commands/LinuxPaths.h"
#include "host/HostColumns.h"
#include "host/HostWindow.h"
#include "host/SampleTable.h"
#include "host/TableCopy.h"
#include "host/TableHost.h"

#include <cstdio>
#include <cstdlib>

namespace cli {
namespace {

// "Name,City:30": the fields to show, each with an optional width in percent.
bool parse_columns(const std::string& spec, const host::TableSource& source, std::vector<host::HostColumn>& columns,
                   std::string& error)
{
    for (const std::string& item : split_lines(spec, ',')) {
        const size_t colon = item.find(':');
        const std::string name = item.substr(0, colon);
        const int field = source.find_field(name);
        if (field < 0) {
            error = "--columns: the table has no field \"" + name + "\"";
            return false;
        }
        const std::string width = colon == std::string::npos ? "" : item.substr(colon + 1);
        const std::string& real_name = source.fields()[static_cast<size_t>(field)].name;
        columns.push_back({real_name, width, true, real_name});
    }
    if (columns.empty() || columns.size() > 12) {
        error = "--columns names 1 to 12 fields";
        return false;
    }
    return true;
}

std::string join_fields(const std::vector<std::string>& values)
{
    std::string line;
    for (size_t i = 0; i < values.size(); ++i)
        line += (i ? "\t" : "") + values[i];
    return line;
}

bool show_lookup(const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error)
{
    if (!request.has("--table")) {
        error = "--table PATH is needed";
        return false;
    }
    // An SQLite table may be named as FILE#TABLE; a PostgreSQL table is no file.
    const std::string table_path = request.value("--table");
    const size_t hash = table_path.rfind('#');
    std::string ignored;
    if (!host::is_postgresql_target(table_path)
        && !(hash != std::string::npos && file_exists(table_path.substr(0, hash), ignored)) && !file_exists(table_path, error))
        return false;
    host::TableOptions table_options;
    table_options.create_index = request.has("--create-index");
    std::unique_ptr<host::TableSource> source = host::open_table(table_path, error, table_options);
    if (!source)
        return false;
    std::vector<host::HostColumn> columns;
    if (request.has("--columns") ? !parse_columns(request.value("--columns"), *source, columns, error)
                                 : (columns = host::all_field_columns(*source)).empty()) {
        if (error.empty())
            error = "the table has no fields";
        return false;
    }
    const std::string key = request.value("--key", columns.front().field);
    if (source->find_field(key) < 0) {
        error = "--key: the table has no field \"" + key + "\"";
        return false;
    }
    const std::string definitions = host::column_definitions(columns);
    host::TableHost table(std::move(source), columns, key);
    auto lookup = library.function<exports::QBTABLELOOKUP>();
    auto get_long = library.function<exports::QBGETLONGVAR>();
    if (!table.start(error) || !lookup || !get_long) {
        if (error.empty())
            error = "the library has no QBTABLELOOKUP";
        return false;
    }
    host::HostWindow window("QUILLBOX table host", [&table](win::HWND hwnd, win::UINT message, win::WPARAM wparam,
                                                            win::LPARAM lparam, win::LRESULT& result) {
        return table.handle(hwnd, message, wparam, lparam, result);
    });
    const int16_t line = lookup(window.handle(), request.value("--title", "Please Select").c_str(), "",
                                definitions.c_str(), key.c_str());
    const int32_t record_number = get_long("RecordNo");
    if (!table.failure().empty()) {
        error = table.failure();
        return false;
    }
    if (line < 0)
        return true;
    std::vector<std::string> values;
    if (record_number < 1 || !table.record_fields(static_cast<uint32_t>(record_number - 1), values)) {
        error = "the dialog chose record " + std::to_string(record_number) + ", which the table does not have";
        return false;
    }
    answer.confirmed = true;
    answer.lines.push_back(join_fields(values));
    return true;
}

} // namespace

int run_lookup(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"lookup", {{"--table", true, OptionValue::AsGiven}, {"--columns", true, OptionValue::AsGiven},
                                      {"--key", true, OptionValue::AsGiven}, {"--create-index", false}},
                            false, show_lookup};
    return run_dialog_command(spec, options, arguments);
}

int run_make_table(const GlobalOptions&, const std::vector<std::string>& arguments)
{
    std::string path;
    long records = -1, seed = 1;
    host::TableFormat format = host::TableFormat::Paradox;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        char* end = nullptr;
        if (word == "--format" && i + 1 < arguments.size()) {
            if (!host::table_format_named(arguments[++i], format)) {
                std::fprintf(stderr, "quillbox make-table: --format takes paradox, csv or sqlite, not \"%s\"\n",
                             arguments[i].c_str());
                return kExitError;
            }
        } else if ((word == "--records" || word == "--seed") && i + 1 < arguments.size()) {
            const long value = std::strtol(arguments[++i].c_str(), &end, 10);
            if (!*arguments[i].c_str() || *end || value < 0 || value > 0x7FFFFFFFl) {
                std::fprintf(stderr, "quillbox make-table: %s takes a whole number, not \"%s\"\n", word.c_str(),
                             arguments[i].c_str());
                return kExitError;
            }
            (word == "--records" ? records : seed) = value;
        } else if (path.empty() && word.compare(0, 2, "--") != 0) {
            path = word;
        } else {
            std::fprintf(stderr, "quillbox make-table: unexpected \"%s\"\n", word.c_str());
            return kExitError;
        }
    }
    if (path.empty() || records < 0) {
        std::fprintf(stderr, "usage: quillbox make-table PATH --records N [--format paradox|csv|sqlite] [--seed S]\n");
        return kExitError;
    }
    std::string error;
    if (!host::write_sample_table(path, format, static_cast<uint32_t>(records), static_cast<uint32_t>(seed), error)) {
        std::fprintf(stderr, "quillbox make-table: %s\n", error.c_str());
        return kExitError;
    }
    return kExitOk;
}

} // namespace cli
