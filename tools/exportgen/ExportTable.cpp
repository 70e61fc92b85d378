#include "ExportTable.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

const std::set<std::string> kResultKinds = {"void", "i16", "u16", "i32", "f64", "str", "hwnd"};
const std::set<std::string> kParameterKinds = {"i16", "u16", "i32", "f64", "hwnd", "str", "pi16", "pi32", "lparam"};

bool parse_parameters(const std::string& field, std::vector<ExportParameter>& parameters)
{
    if (field == "-")
        return true;
    std::stringstream list(field);
    std::string item;
    while (std::getline(list, item, ',')) {
        auto colon = item.find(':');
        if (colon == std::string::npos)
            return false;
        ExportParameter parameter {item.substr(0, colon), item.substr(colon + 1)};
        if (!kParameterKinds.count(parameter.kind) || parameter.name.empty())
            return false;
        parameters.push_back(parameter);
    }
    return true;
}

// The optional field after the status: "secret" for a result that
// transcripts mask; nothing may follow it.
bool read_marker(std::stringstream& fields, ExportRow& row)
{
    std::string marker, extra;
    if (!(fields >> marker))
        return true;
    row.secret = marker == "secret";
    return row.secret && !(fields >> extra);
}

} // namespace

bool read_export_table(const std::string& path, std::vector<ExportRow>& rows, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::string line;
    int number = 0;
    std::set<int> ordinals;
    std::set<std::string> names;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::stringstream fields(line);
        ExportRow row;
        std::string parameters, status;
        if (!(fields >> row.ordinal >> row.name >> row.result >> parameters >> status)
            || !kResultKinds.count(row.result) || !parse_parameters(parameters, row.parameters)
            || (status != "yes" && status != "no") || !read_marker(fields, row)) {
            error = path + ":" + std::to_string(number) + ": malformed export row";
            return false;
        }
        if (!ordinals.insert(row.ordinal).second || !names.insert(row.name).second) {
            error = path + ":" + std::to_string(number) + ": duplicate ordinal or name";
            return false;
        }
        row.built = status == "yes";
        rows.push_back(row);
    }
    return true;
}

const char* c_type_of_kind(const std::string& kind)
{
    if (kind == "void") return "void";
    if (kind == "i16") return "int16_t";
    if (kind == "u16" || kind == "hwnd") return "uint16_t";
    if (kind == "i32") return "int32_t";
    if (kind == "f64") return "double";
    if (kind == "str") return "const char*";
    if (kind == "pi16") return "int16_t*";
    if (kind == "pi32") return "int32_t*";
    if (kind == "lparam") return "intptr_t";
    return "?";
}
