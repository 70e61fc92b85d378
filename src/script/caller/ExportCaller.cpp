#include "script/caller/ExportCaller.h"

#include "script/QuotedText.h"

#include <charconv>
#include <cstring>

namespace script {
namespace {

std::string format_number(double value)
{
    char buffer[64];
    auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, status == std::errc() ? end : buffer);
    if (text.find_first_of(".einf") == std::string::npos)
        text += ".0";
    return text;
}

bool is_integer_kind(Kind kind)
{
    return kind == Kind::I16 || kind == Kind::U16 || kind == Kind::I32 || kind == Kind::Hwnd || kind == Kind::LParam;
}

} // namespace

std::string format_result(const Result& result)
{
    switch (result.kind) {
    case Kind::Void: return "void";
    case Kind::Str: return result.text ? quote_text(result.text) : "null";
    case Kind::F64: return format_number(result.number);
    default: return std::to_string(result.integer);
    }
}

bool ExportCaller::load(std::string& error)
{
    return m_library.load(error);
}

bool ExportCaller::convert(const ExportSignature& signature, const std::vector<CallArgument>& arguments,
                           std::vector<Argument>& converted, std::vector<std::string>& pointer_names,
                           std::string& error)
{
    using Form = CallArgument::Form;
    if (arguments.size() != signature.parameter_count) {
        error = std::string(signature.name) + " takes " + std::to_string(signature.parameter_count)
            + " argument(s), not " + std::to_string(arguments.size());
        return false;
    }
    converted.assign(arguments.size(), Argument {});
    for (size_t i = 0; i < arguments.size(); ++i) {
        const CallArgument& given = arguments[i];
        const Kind kind = signature.parameters[i];
        const std::string where = std::string(signature.name) + " argument " + std::to_string(i + 1) + " ("
            + signature.parameter_names[i] + ")";
        Argument& out = converted[i];
        if (is_integer_kind(kind)) {
            if (given.form == Form::Integer) out.integer = given.integer;
            else if (given.form == Form::Host) out.integer = m_host;
            else if (given.form == Form::Null) out.integer = 0;
            else { error = where + " must be an integer"; return false; }
        } else if (kind == Kind::F64) {
            if (given.form == Form::Integer) out.number = static_cast<double>(given.integer);
            else if (given.form == Form::Number) out.number = given.number;
            else { error = where + " must be a number"; return false; }
        } else if (kind == Kind::Str) {
            if (given.form == Form::Null) out.text = nullptr;
            else if (given.form == Form::Text || given.form == Form::Integer || given.form == Form::Number)
                out.text = given.text.c_str();
            else { error = where + " must be a \"string\" or null"; return false; }
        } else if (kind == Kind::PI16 || kind == Kind::PI32) {
            if (given.form == Form::Null) {
                out.text = nullptr;
                continue;
            }
            std::string name = given.form == Form::Variable ? given.variable : signature.parameter_names[i];
            int64_t initial = given.form == Form::Integer ? given.integer : given.has_initial ? given.integer
                : m_variables.count(name) ? m_variables[name] : 0;
            if (given.form != Form::Variable && given.form != Form::Integer) {
                error = where + " must be &var, &var=VALUE, an integer or null";
                return false;
            }
            if (kind == Kind::PI16) {
                m_short_cells[name] = static_cast<int16_t>(initial);
                out.short_pointer = &m_short_cells[name];
            } else {
                m_long_cells[name] = static_cast<int32_t>(initial);
                out.long_pointer = &m_long_cells[name];
            }
            pointer_names.push_back(name);
        }
    }
    return true;
}

bool ExportCaller::call(const std::string& name, const std::vector<CallArgument>& arguments, CallOutcome& outcome,
                        std::string& error)
{
    const ExportSignature* signature = find_export_signature(name.c_str());
    if (!signature) {
        error = "there is no export " + name + " (quillbox list-exports shows them)";
        return false;
    }
    if (!load(error))
        return false;
    win::FARPROC address = m_library.address(name.c_str());
    if (!address) {
        error = name + " is not built into this library yet";
        return false;
    }
    std::vector<Argument> converted;
    std::vector<std::string> pointer_names;
    m_short_cells.clear();
    m_long_cells.clear();
    if (!convert(*signature, arguments, converted, pointer_names, error))
        return false;

    Result result = signature->invoke(address, converted.data());

    outcome.real_result = format_result(result);
    outcome.result = outcome.real_result;
    if (signature->secret && result.text)
        outcome.result = quote_text(std::string(std::strlen(result.text), '*'));
    outcome.transcript = name + " => " + outcome.result;
    for (const std::string& pointer : pointer_names) {
        int32_t value = m_short_cells.count(pointer) ? m_short_cells[pointer] : m_long_cells[pointer];
        m_variables[pointer] = value;
        outcome.transcript += "\n  &" + pointer + " = " + std::to_string(value);
    }
    return true;
}

bool ExportCaller::is_built(const std::string& name)
{
    std::string error;
    return load(error) && m_library.address(name.c_str()) != nullptr;
}

bool ExportCaller::set_string_variable(const std::string& name, const std::string& value, std::string& error)
{
    if (!load(error))
        return false;
    auto set = m_library.function<exports::QBSETSTRINGVAR>();
    if (!set) {
        error = "QBSETSTRINGVAR is not built into this library";
        return false;
    }
    set(name.c_str(), value.c_str());
    return true;
}

std::string ExportCaller::string_variable(const std::string& name)
{
    std::string error;
    if (!load(error))
        return {};
    auto get = m_library.function<exports::QBGETSTRINGVAR>();
    const char* value = get ? get(name.c_str()) : nullptr;
    return value ? value : "";
}

} // namespace script
