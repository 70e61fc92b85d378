// The generic caller: calls any export of the library by name with arguments
// in the script notation, and formats the result and the out-parameters the
// way transcripts show them.
//
// The library is loaded through the host's loader when first needed, so it
// starts after the command has chosen its prefix, and the address comes from
// GetProcAddress as any host would get it.
#pragma once

#include "script/caller/CallArgument.h"
#include "script/caller/ExportSignature.h"
#include "host/LibraryLoader.h"
#include "win/windows.h"

#include <map>
#include <string>
#include <vector>

namespace script {

struct CallOutcome {
    std::string transcript;  // "NAME => RESULT" and a line "  &var = VALUE" per pointer
    std::string result;      // RESULT as the transcript shows it (secrets masked)
    std::string real_result; // RESULT unmasked, for expectations
};

class ExportCaller {
public:
    // Loads the library; false with a message when it cannot be found.
    bool load(std::string& error);
    void set_host_window(win::HWND host) { m_host = host; }

    // Whether the library has the export (loading it if need be).
    bool is_built(const std::string& name);

    bool call(const std::string& name, const std::vector<CallArgument>& arguments, CallOutcome& outcome,
              std::string& error);

    // The variable store of the library, as the host sees it.
    bool set_string_variable(const std::string& name, const std::string& value, std::string& error);
    std::string string_variable(const std::string& name);

    // The variables that &var arguments created, with what the exports wrote.
    const std::map<std::string, int32_t>& variables() const { return m_variables; }

private:
    bool convert(const ExportSignature& signature, const std::vector<CallArgument>& arguments,
                 std::vector<Argument>& converted, std::vector<std::string>& pointer_names, std::string& error);

    host::LibraryLoader m_library;
    win::HWND m_host = 0;
    std::map<std::string, int32_t> m_variables;
    // Storage that the pointer arguments of the current call point into.
    std::map<std::string, int16_t> m_short_cells;
    std::map<std::string, int32_t> m_long_cells;
};

// The result as a transcript shows it: strings quoted, numbers in decimal.
std::string format_result(const Result& result);

} // namespace script
