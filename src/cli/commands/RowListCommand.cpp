// quillbox columns: rows of any number of columns under --column headings,
// one picked (the column list), several (--multiple), checked (--checklist)
// or one of a radio list (--radiolist), as a shell script's lists of rows are.
//
// With --column headings the values fill the cells row by row; without,
// each value is a row whose columns a tab separates. In a check or radio
// list the first column holds each row's state, TRUE or FALSE.
//
//   request                     dialog                   answer (per chosen row)
//   (plain)                     GETTWOCOLUMNLIST          --print-column of the row
//   --multiple                  GETMULTSELECTIONLIST      the same, one row a line
//   --checklist                 QBGETCHECKBOXES           the checked rows
//   --radiolist                 GETTWOCOLUMNLIST, the TRUE row selected
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"
#include "cli/commands/ListChecks.h"

#include <cstdint>

namespace cli {
namespace {

using Row = std::vector<std::string>;

struct RowList {
    std::vector<std::string> headings;
    std::vector<Row> rows;
    bool with_state = false; // the first column is TRUE or FALSE
    size_t columns() const;
};

size_t RowList::columns() const
{
    if (!headings.empty())
        return headings.size();
    size_t widest = 0;
    for (const Row& row : rows)
        widest = std::max(widest, row.size());
    return widest;
}

bool is_state(const std::string& cell, bool& on)
{
    const std::string upper = [&] {
        std::string text;
        for (char c : cell)
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }();
    on = upper == "TRUE";
    return on || upper == "FALSE";
}

bool rows_of(const DialogRequest& request, RowList& list, std::string& error)
{
    list.headings = request.all("--column");
    list.with_state = request.has("--checklist") || request.has("--radiolist");
    const size_t width = list.headings.size();
    if (width > 0) {
        for (size_t i = 0; i < request.items.size(); i += width)
            list.rows.emplace_back(request.items.begin() + static_cast<long>(i),
                                   request.items.begin() + static_cast<long>(std::min(i + width, request.items.size())));
        for (Row& row : list.rows)
            row.resize(width);
    } else {
        for (const std::string& item : request.items)
            list.rows.push_back(split_lines(item, '\t'));
    }
    if (list.with_state && list.columns() < 2) {
        error = "a check or radio list has a state column and at least one more: give two --column headings or more";
        return false;
    }
    bool on = false;
    for (const Row& row : list.rows)
        if (list.with_state && (row.empty() || !is_state(row[0], on))) {
            error = "the first column of a check or radio list is TRUE or FALSE, not \"" + (row.empty() ? "" : row[0])
                + "\"";
            return false;
        }
    return true;
}

// The columns that show in the dialog: all but the state.
std::string shown(const RowList& list, const Row& row, const char* between = "\t")
{
    std::vector<std::string> cells(row.begin() + (list.with_state ? 1 : 0), row.end());
    return join_lines(cells, between);
}

// Which column --print-column names, 1-based; 0 for ALL.
bool printed_column(const DialogRequest& request, const RowList& list, size_t& column, std::string& error)
{
    const std::string which = request.value("--print-column", list.with_state ? "2" : "1");
    if (which == "all" || which == "ALL") {
        column = 0;
        return true;
    }
    const size_t columns = std::max<size_t>(list.columns(), 1);
    long number = 0;
    DialogRequest probe;
    probe.values["--print-column"] = {which};
    if (!integer_option(probe, "--print-column", 1, 1, static_cast<long>(columns), number, error)) {
        error = "--print-column " + which + " is no column of these rows: give 1 to " + std::to_string(columns)
            + " or ALL";
        return false;
    }
    column = static_cast<size_t>(number);
    return true;
}

void add_row(const DialogRequest& request, const RowList& list, size_t index, size_t column, DialogAnswer& answer)
{
    if (request.has("--index")) {
        answer.lines.push_back(std::to_string(index + 1));
        return;
    }
    const Row& row = list.rows[index];
    if (column == 0) {
        // All columns, as one line: joined by --separator when there is one.
        const std::string between = request.value("--separator", "\t");
        answer.lines.push_back(shown(list, row, between.c_str()));
        return;
    }
    answer.lines.push_back(column <= row.size() ? row[column - 1] : std::string());
}

// The row whose shown text is line, from first on; rows.size() when none.
size_t row_named(const RowList& list, const std::string& line, size_t first = 0)
{
    for (size_t i = first; i < list.rows.size(); ++i)
        if (shown(list, list.rows[i]) == line)
            return i;
    return list.rows.size();
}

std::vector<std::string> shown_rows(const RowList& list)
{
    std::vector<std::string> lines;
    for (const Row& row : list.rows)
        lines.push_back(shown(list, row));
    return lines;
}

bool pick_one(const DialogLibrary& library, const DialogRequest& request, const RowList& list, size_t column,
              DialogAnswer& answer, std::string& error)
{
    std::vector<std::string> headings(list.headings.begin() + (list.with_state ? 1 : 0), list.headings.end());
    headings.resize(std::min<size_t>(headings.size(), 2));
    std::string heading_text = join_lines(headings, "\t");
    if (headings.size() == 1)
        heading_text += "\t"; // the two-column form, to show the one heading
    const std::vector<std::string> lines = shown_rows(list);
    std::string selected = request.value("--selected");
    bool on = false;
    for (size_t i = 0; i < list.rows.size() && list.with_state; ++i)
        if (is_state(list.rows[i][0], on) && on)
            selected = lines[i];
    if (!selected_is_listed(selected, lines, error))
        return false;
    const char* chosen = library.function<exports::GETTWOCOLUMNLIST>()(
        library.parent(), request.value("--title").c_str(), join_lines(lines).c_str(), selected.c_str(),
        heading_text.c_str());
    answer.confirmed = chosen && *chosen;
    if (answer.confirmed)
        if (size_t index = row_named(list, chosen); index < list.rows.size())
            add_row(request, list, index, column, answer);
    return true;
}

bool pick_several(const DialogLibrary& library, const DialogRequest& request, const RowList& list, size_t column,
                  DialogAnswer& answer, std::string& error)
{
    const std::vector<std::string> lines = shown_rows(list);
    if (!all_listed(request.all("--selected"), lines, error))
        return false;
    int16_t cancelled = 0;
    const char* chosen = library.function<exports::GETMULTSELECTIONLIST>()(
        library.parent(), request.value("--title").c_str(), join_lines(lines).c_str(),
        join_lines(request.all("--selected")).c_str(), &cancelled);
    answer.confirmed = cancelled == 0;
    if (answer.confirmed)
        for (const std::string& line : split_lines(chosen ? chosen : ""))
            if (size_t index = row_named(list, line); index < list.rows.size())
                add_row(request, list, index, column, answer);
    return true;
}

bool check_rows(const DialogLibrary& library, const DialogRequest& request, const RowList& list, size_t column,
                DialogAnswer& answer, std::string& error)
{
    // One box a row, named by the row's shown columns.
    std::vector<std::string> properties;
    bool on = false;
    for (const Row& row : list.rows) {
        const std::string name = shown(list, row, " ");
        if (name.find(',') != std::string::npos) {
            error = "a check box name cannot hold a comma: \"" + name + "\"";
            return false;
        }
        is_state(row[0], on);
        properties.push_back(name + (on ? ",1" : ",0"));
    }
    const char* result = library.function<exports::QBGETCHECKBOXES>()(
        library.parent(), request.value("--title").c_str(), join_lines(properties).c_str());
    answer.confirmed = result && std::string(result) != "*";
    if (!answer.confirmed)
        return true;
    // The answer holds the boxes in the rows' order.
    const std::vector<std::string> states = split_lines(result);
    for (size_t i = 0; i < states.size() && i < list.rows.size(); ++i)
        if (states[i].size() >= 2 && states[i].compare(states[i].size() - 2, 2, ",1") == 0)
            add_row(request, list, i, column, answer);
    return true;
}

} // namespace

int run_columns(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"columns",
        {{"--selected", true, OptionValue::Text, kMaxItem}, {"--sort", true}, {"--wide", false}, {"--separator", true},
         {"--index", false}, {"--column", true, OptionValue::Text, kMaxItem}, {"--print-column", true},
         {"--checklist", false}, {"--radiolist", false}, {"--multiple", false}},
        true, [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            RowList list;
            size_t column = 0;
            if (!rows_of(request, list, error) || !printed_column(request, list, column, error))
                return false;
            if (request.has("--checklist") + request.has("--radiolist") + request.has("--multiple") > 1) {
                error = "--checklist, --radiolist and --multiple exclude each other";
                return false;
            }
            if (request.has("--checklist"))
                return check_rows(library, request, list, column, answer, error);
            if (request.has("--multiple"))
                return pick_several(library, request, list, column, answer, error);
            return pick_one(library, request, list, column, answer, error);
        }};
    spec.prompt = true;
    spec.adjust = [](const DialogRequest& request, DialogAdjustments& adjustments) {
        if (request.has("--checklist") || request.has("--multiple"))
            return;
        const std::vector<std::string>& headings = request.all("--column");
        const size_t first = request.has("--radiolist") ? 1 : 0;
        for (size_t i = first + 2; i < headings.size(); ++i)
            adjustments.more_headings.push_back(headings[i]);
    };
    return run_dialog_command(spec, options, arguments);
}

} // namespace cli
