// quillbox call NAME ARG...
#include "cli/commands/Commands.h"
#include "script/OutsideText.h"
#include "script/caller/ExportCaller.h"
#include "win/kernel/CodePage1252.h"

#include <cstdio>

namespace cli {

int run_call(const GlobalOptions&, const std::vector<std::string>& words)
{
    if (words.empty()) {
        std::fprintf(stderr, "quillbox call: which export? (quillbox list-exports shows them)\n");
        return kExitError;
    }
    std::vector<script::CallArgument> arguments;
    std::string error;
    for (size_t i = 1; i < words.size(); ++i) {
        script::CallArgument argument;
        std::string word;
        if (!script::ansi_from_outside(words[i], "argument " + std::to_string(i + 1), word, error)) {
            std::fprintf(stderr, "quillbox call: %s\n", error.c_str());
            return kExitError;
        }
        if (!script::parse_call_argument(word, true, argument, error)) {
            std::fprintf(stderr, "quillbox call: %s\n", error.c_str());
            return kExitError;
        }
        arguments.push_back(argument);
    }
    script::ExportCaller caller;
    script::CallOutcome outcome;
    if (!caller.call(words[0], arguments, outcome, error)) {
        std::fprintf(stderr, "quillbox call: %s\n", script::utf8_message(error).c_str());
        return kExitError;
    }
    std::printf("%s\n", win::utf8_from_ansi(outcome.transcript).c_str());
    return kExitOk;
}

int run_list_exports(const GlobalOptions&, const std::vector<std::string>&)
{
    for (size_t i = 0; i < script::kExportSignatureCount; ++i) {
        const script::ExportSignature& row = script::kExportSignatures[i];
        std::string parameters;
        for (size_t p = 0; p < row.parameter_count; ++p)
            parameters += std::string(p ? ", " : "") + script::kind_name(row.parameters[p]) + " " + row.parameter_names[p];
        std::printf("%3u  %-32s %s(%s)%s\n", row.ordinal, row.name, script::kind_name(row.result), parameters.c_str(),
                    row.built ? "" : "  [not built yet]");
    }
    return kExitOk;
}

} // namespace cli
