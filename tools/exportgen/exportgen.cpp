// exportgen: writes what the export table implies.
//
//   exportgen header TABLE OUT          the C header of all exports (for hosts)
//   exportgen version-script TABLE OUT  exports the built names and nothing else
//   exportgen ordinals TABLE OUT        the table GetProcAddress reads (built only)
//   exportgen caller TABLE OUT          the signatures of the command's generic caller
#include "ExportTable.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

std::string declaration(const ExportRow& row)
{
    std::string text = std::string(c_type_of_kind(row.result)) + " " + row.name + "(";
    if (row.parameters.empty())
        text += "void";
    for (size_t i = 0; i < row.parameters.size(); ++i) {
        if (i)
            text += ", ";
        text += std::string(c_type_of_kind(row.parameters[i].kind)) + " " + row.parameters[i].name;
    }
    return text + ")";
}

void write_header(const std::vector<ExportRow>& rows, std::ostream& out)
{
    out << "/* quillbox.h: the exports of libquillbox.so, with their ordinals.\n"
           " * Generated from src/quillbox/frame/exports.tab by tools/exportgen; do not edit.\n"
           " * Strings are NUL-terminated and read only; a null pointer reads as empty.\n"
           " * String results point into the library's storage and stay valid until the\n"
           " * next call that changes the same text or variable. */\n"
           "#ifndef QUILLBOX_H\n#define QUILLBOX_H\n\n#include <stdint.h>\n\n"
           "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    for (const auto& row : rows)
        out << declaration(row) << "; /* @" << row.ordinal << " */\n";
    out << "\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n";
}

void write_version_script(const std::vector<ExportRow>& rows, std::ostream& out)
{
    out << "/* Generated from exports.tab: the built exports and nothing else. */\n{\n  global:\n";
    for (const auto& row : rows)
        if (row.built)
            out << "    " << row.name << ";\n";
    out << "  local:\n    *;\n};\n";
}

void write_ordinals(const std::vector<ExportRow>& rows, std::ostream& out)
{
    out << "// Generated from exports.tab by tools/exportgen; do not edit.\n"
           "#include \"quillbox.h\"\n#include \"quillbox/frame/ExportIndex.h\"\n\n"
           "namespace quillbox {\n\nconst win::ExportEntry kExportIndex[] = {\n";
    size_t count = 0;
    for (const auto& row : rows)
        if (row.built) {
            out << "    {\"" << row.name << "\", " << row.ordinal << ", reinterpret_cast<win::FARPROC>(&::"
                << row.name << ")},\n";
            ++count;
        }
    if (!count)
        out << "    {nullptr, 0, nullptr},\n";
    out << "};\nconst size_t kExportIndexSize = " << count << ";\n\n} // namespace quillbox\n";
}

const char* kind_enum(const std::string& kind)
{
    static const std::pair<const char*, const char*> names[] = {
        {"void", "Void"}, {"i16", "I16"}, {"u16", "U16"}, {"i32", "I32"}, {"f64", "F64"}, {"hwnd", "Hwnd"},
        {"str", "Str"}, {"pi16", "PI16"}, {"pi32", "PI32"}, {"lparam", "LParam"}};
    for (auto& [from, to] : names)
        if (kind == from)
            return to;
    return "Void";
}

// The argument expression that the invoker passes for parameter i.
std::string argument_expression(const ExportParameter& parameter, size_t i)
{
    const std::string a = "arguments[" + std::to_string(i) + "]";
    const std::string& k = parameter.kind;
    if (k == "f64") return a + ".number";
    if (k == "str") return a + ".text";
    if (k == "pi16") return a + ".short_pointer";
    if (k == "pi32") return a + ".long_pointer";
    return "static_cast<" + std::string(c_type_of_kind(k)) + ">(" + a + ".integer)";
}

void write_caller(const std::vector<ExportRow>& rows, std::ostream& out)
{
    out << "// Generated from exports.tab by tools/exportgen; do not edit.\n"
           "#include \"cli/ExportSignature.h\"\n\n#include <cstdint>\n\nnamespace cli {\nnamespace {\n\n";
    for (const auto& row : rows) {
        out << "constexpr Kind k" << row.name << "Parameters[] = {";
        for (const auto& parameter : row.parameters)
            out << "Kind::" << kind_enum(parameter.kind) << ", ";
        out << "Kind::Void};\nconst char* const k" << row.name << "Names[] = {";
        for (const auto& parameter : row.parameters)
            out << "\"" << parameter.name << "\", ";
        out << "nullptr};\n";
        out << "Result invoke_" << row.name << "(win::FARPROC address, [[maybe_unused]] const Argument* arguments)\n{\n";
        std::string type = std::string(c_type_of_kind(row.result)) + " (*)(";
        for (size_t i = 0; i < row.parameters.size(); ++i)
            type += std::string(i ? ", " : "") + c_type_of_kind(row.parameters[i].kind);
        type += ")";
        std::string call = "reinterpret_cast<" + type + ">(address)(";
        for (size_t i = 0; i < row.parameters.size(); ++i)
            call += (i ? ", " : "") + argument_expression(row.parameters[i], i);
        call += ")";
        if (row.result == "void")
            out << "    " << call << ";\n    return Result {Kind::Void};\n}\n\n";
        else if (row.result == "str")
            out << "    Result result {Kind::Str};\n    result.text = " << call << ";\n    return result;\n}\n\n";
        else if (row.result == "f64")
            out << "    Result result {Kind::F64};\n    result.number = " << call << ";\n    return result;\n}\n\n";
        else
            out << "    Result result {Kind::" << kind_enum(row.result) << "};\n    result.integer = " << call
                << ";\n    return result;\n}\n\n";
    }
    out << "} // namespace\n\nconst ExportSignature kExportSignatures[] = {\n";
    for (const auto& row : rows)
        out << "    {\"" << row.name << "\", " << row.ordinal << ", Kind::" << kind_enum(row.result) << ", k"
            << row.name << "Parameters, k" << row.name << "Names, " << row.parameters.size() << ", "
            << (row.built ? "true" : "false") << ", invoke_" << row.name << "},\n";
    out << "};\nconst size_t kExportSignatureCount = " << rows.size() << ";\n\n} // namespace cli\n";
}

// Writes only when the text changed, so that the build does not redo work.
bool write_if_changed(const std::string& path, const std::string& text)
{
    std::ifstream old(path);
    std::stringstream current;
    current << old.rdbuf();
    if (old && current.str() == text)
        return true;
    std::ofstream out(path, std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: exportgen header|version-script|ordinals|caller TABLE OUT\n");
        return 2;
    }
    const std::string mode = argv[1];
    std::vector<ExportRow> rows;
    std::string error;
    if (!read_export_table(argv[2], rows, error)) {
        std::fprintf(stderr, "exportgen: %s\n", error.c_str());
        return 1;
    }
    const std::pair<const char*, std::function<void(const std::vector<ExportRow>&, std::ostream&)>> writers[] = {
        {"header", write_header}, {"version-script", write_version_script},
        {"ordinals", write_ordinals}, {"caller", write_caller}};
    for (auto& [name, writer] : writers)
        if (mode == name) {
            std::stringstream text;
            writer(rows, text);
            if (!write_if_changed(argv[3], text.str())) {
                std::fprintf(stderr, "exportgen: cannot write %s\n", argv[3]);
                return 1;
            }
            return 0;
        }
    std::fprintf(stderr, "exportgen: unknown mode %s\n", mode.c_str());
    return 2;
}
