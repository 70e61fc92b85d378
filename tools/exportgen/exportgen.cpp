// exportgen: writes what the export table implies.
//
//   exportgen header TABLE OUT          the C header of all exports (for hosts)
//   exportgen version-script TABLE OUT  exports the built names and nothing else
//   exportgen ordinals TABLE OUT        the table GetProcAddress reads (built only)
//   exportgen types TABLE OUT           one C++ type per export: name, ordinal, function type
//   exportgen caller TABLE OUT          the signatures of the generic caller
//   exportgen python TABLE OUT          the Python module (ctypes) of all exports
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

// The C++ function pointer type of an export, as the C header declares it.
std::string function_type(const ExportRow& row)
{
    std::string type = std::string(c_type_of_kind(row.result)) + " (*)(";
    for (size_t i = 0; i < row.parameters.size(); ++i)
        type += std::string(i ? ", " : "") + c_type_of_kind(row.parameters[i].kind);
    return type + ")";
}

void write_types(const std::vector<ExportRow>& rows, std::ostream& out)
{
    out << "// Generated from exports.tab by tools/exportgen; do not edit.\n"
           "// One type per export of QUILLBOX.DLL, named as the export: what a caller\n"
           "// needs to look it up and call it typed (host::LibraryLoader::function).\n"
           "#pragma once\n\n#include <cstdint>\n\nnamespace exports {\n\n";
    for (const auto& row : rows)
        out << "struct " << row.name << " {\n"
            << "    static constexpr const char* kName = \"" << row.name << "\";\n"
            << "    static constexpr uint16_t kOrdinal = " << row.ordinal << ";\n"
            << "    static constexpr bool kBuilt = " << (row.built ? "true" : "false") << ";\n"
            << "    static constexpr bool kSecret = " << (row.secret ? "true" : "false") << ";\n"
            << "    using Function = " << function_type(row) << ";\n};\n\n";
    out << "} // namespace exports\n";
}

void write_caller(const std::vector<ExportRow>& rows, std::ostream& out)
{
    out << "// Generated from exports.tab by tools/exportgen; do not edit.\n"
           "#include \"script/caller/ExportSignature.h\"\n\n#include \"host/ExportTypes.h\"\n\n"
           "#include <cstdint>\n\nnamespace script {\nnamespace {\n\n";
    for (const auto& row : rows) {
        out << "constexpr Kind k" << row.name << "Parameters[] = {";
        for (const auto& parameter : row.parameters)
            out << "Kind::" << kind_enum(parameter.kind) << ", ";
        out << "Kind::Void};\nconst char* const k" << row.name << "Names[] = {";
        for (const auto& parameter : row.parameters)
            out << "\"" << parameter.name << "\", ";
        out << "nullptr};\n";
        out << "Result invoke_" << row.name << "(win::FARPROC address, [[maybe_unused]] const Argument* arguments)\n{\n";
        std::string call = "reinterpret_cast<exports::" + row.name + "::Function>(address)(";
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
            << "exports::" << row.name << "::kBuilt, exports::" << row.name << "::kSecret, invoke_" << row.name
            << "},\n";
    out << "};\nconst size_t kExportSignatureCount = " << rows.size() << ";\n\n} // namespace script\n";
}

// What the Python module does besides declaring the exports: finding and
// loading the library, converting text, and the friendly error for an export
// the loaded library does not have.
const char* const kPythonRuntime = R"PY(
import codecs
import ctypes
import os
import subprocess

ENCODING = "cp1252"  # the library's text is 8-bit Windows ANSI

# The five bytes the code page leaves undefined travel as the C1 controls of
# the same value, both ways, as everywhere else the layer meets UTF-8.
_UNDEFINED = "\x81\x8d\x8f\x90\x9d"


class QuillboxError(Exception):
    """The library cannot be loaded, or lacks the export that was called."""


class QuillboxTextError(QuillboxError, UnicodeEncodeError):
    """A text holds a character code page 1252 cannot hold; never replaced."""

    def __str__(self):
        character = self.object[self.start]
        return "the character U+%04X '%s' (position %d) has no Windows-1252 form" % (
            ord(character), character, self.start)


def _code_page_rule(error):
    if isinstance(error, UnicodeDecodeError):
        return "".join(chr(byte) for byte in error.object[error.start:error.end]), error.end
    character = error.object[error.start]
    if character in _UNDEFINED:
        return bytes([ord(character)]), error.start + 1
    raise QuillboxTextError(ENCODING, error.object, error.start, error.start + 1, "no Windows-1252 form")


codecs.register_error("quillbox-code-page", _code_page_rule)


_CTYPES = {
    "void": None, "i16": ctypes.c_int16, "u16": ctypes.c_uint16, "hwnd": ctypes.c_uint16,
    "i32": ctypes.c_int32, "f64": ctypes.c_double, "str": ctypes.c_char_p,
    "pi16": ctypes.POINTER(ctypes.c_int16), "pi32": ctypes.POINTER(ctypes.c_int32),
    "lparam": ctypes.c_ssize_t,
}

_library = None
_library_path = None
_library_prefix = None  # QUILLBOX_PREFIX as the library saw it when it loaded
_bound = {}


def default_library_path():
    """QUILLBOX_LIBRARY, else libquillbox.so in the folder above this package's
    python3/dist-packages, which is the library folder of the install prefix
    (and of the build tree)."""
    path = os.environ.get("QUILLBOX_LIBRARY")
    if path:
        return path
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "..", "libquillbox.so"))


def load(path=None, prefix=None):
    """Loads libquillbox.so once per process; later calls return the same library.

    prefix sets QUILLBOX_PREFIX first: the library reads it while it loads."""
    global _library, _library_path, _library_prefix
    path = os.path.abspath(path or default_library_path())
    if _library is not None:
        if path != _library_path:
            raise QuillboxError("libquillbox.so is already loaded from " + _library_path)
        if prefix is not None and os.fspath(prefix) != _library_prefix:
            raise QuillboxError("libquillbox.so is already loaded with the prefix %s" % _library_prefix)
        return _library
    if prefix is not None:
        os.environ["QUILLBOX_PREFIX"] = os.fspath(prefix)
    _library_prefix = os.environ.get("QUILLBOX_PREFIX")
    try:
        library = ctypes.CDLL(path)
    except OSError as error:
        raise QuillboxError("cannot load %s: %s (set QUILLBOX_LIBRARY)" % (path, error)) from None
    for name, (result, kinds) in _EXPORTS.items():
        try:
            function = getattr(library, name)
        except AttributeError:
            continue  # not built in this library; calling it raises QuillboxError
        function.restype = _CTYPES[result]
        function.argtypes = [_CTYPES[kind] for kind in kinds]
        _bound[name] = function
    _library, _library_path = library, path
    return library


def available():
    """The names of the exports the loaded library has, in ordinal order."""
    load()
    return [name for name in _EXPORTS if name in _bound]


def _argument(kind, value):
    if kind == "str" and isinstance(value, str):
        return value.encode(ENCODING, "quillbox-code-page")
    return value


def _call(name, *arguments):
    load()
    function = _bound.get(name)
    if function is None:
        raise QuillboxError("%s is not built in %s" % (name, _library_path))
    result, kinds = _EXPORTS[name]
    value = function(*(_argument(kind, a) for kind, a in zip(kinds, arguments)))
    if result == "str":
        return (value or b"").decode(ENCODING, "quillbox-code-page")
    return value


def command_path():
    """QUILLBOX_COMMAND, else the quillbox command in the bin folder beside the
    library folder."""
    path = os.environ.get("QUILLBOX_COMMAND")
    if path:
        return path
    library_folder = os.path.dirname(_library_path or default_library_path())
    return os.path.join(library_folder, "..", "bin", "quillbox")


def run_script(script, prefix, headless=True):
    """Runs a script with the quillbox command in its own process (dialogs need
    the host's classes, a message loop and the robot, which the command has)."""
    arguments = [command_path(), "--prefix", os.fspath(prefix)]
    if headless:
        arguments.append("--headless")
    arguments += ["run", os.fspath(script)]
    return subprocess.run(arguments, capture_output=True, text=True, encoding=ENCODING, errors="replace")
)PY";

// A parameter name as Python accepts it.
std::string python_name(const std::string& name)
{
    static const char* const keywords[] = {"and", "as", "assert", "async", "await", "break", "class", "continue",
        "def", "del", "elif", "else", "except", "finally", "for", "from", "global", "if", "import", "in", "is",
        "lambda", "nonlocal", "not", "or", "pass", "raise", "return", "try", "while", "with", "yield", "None",
        "True", "False"};
    for (const char* keyword : keywords)
        if (name == keyword)
            return name + "_";
    return name;
}

void write_python(const std::vector<ExportRow>& rows, std::ostream& out)
{
    out << "\"\"\"quillbox: the exports of libquillbox.so, called through ctypes.\n\n"
           "Generated from src/quillbox/frame/exports.tab by tools/exportgen; do not edit.\n"
           "Text arguments are str (encoded as ENCODING; a character it cannot hold raises\n"
           "QuillboxTextError, naming it) or bytes; None passes a null pointer,\n"
           "which reads as empty. Text results are str. Pointer parameters take a\n"
           "ctypes.c_int16 or ctypes.c_int32, which holds what the export wrote.\n"
           "The library is loaded on the first call, or by load(path=None, prefix=None).\n\"\"\"\n";
    out << "\n# name: (result kind, parameter kinds), in ordinal order.\n_EXPORTS = {\n";
    for (const auto& row : rows) {
        out << "    \"" << row.name << "\": (\"" << row.result << "\", (";
        for (const auto& parameter : row.parameters)
            out << "\"" << parameter.kind << "\", ";
        out << ")),\n";
    }
    out << "}\n" << kPythonRuntime;
    for (const auto& row : rows) {
        std::string names;
        std::string signature;
        for (size_t i = 0; i < row.parameters.size(); ++i) {
            names += ", " + python_name(row.parameters[i].name);
            signature += std::string(i ? ", " : "") + row.parameters[i].kind + " " + row.parameters[i].name;
        }
        out << "\n\ndef " << row.name << "(" << (names.empty() ? "" : names.substr(2)) << "):\n"
            << "    \"\"\"" << row.result << " " << row.name << "(" << signature << "), ordinal " << row.ordinal
            << (row.built ? "" : " (not built yet)") << ".\"\"\"\n"
            << "    return _call(\"" << row.name << "\"" << names << ")\n";
    }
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
        std::fprintf(stderr, "usage: exportgen header|version-script|ordinals|types|caller|python TABLE OUT\n");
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
        {"ordinals", write_ordinals}, {"types", write_types}, {"caller", write_caller}, {"python", write_python}};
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
