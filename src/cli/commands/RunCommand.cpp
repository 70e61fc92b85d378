// quillbox run SCRIPT
#include "cli/commands/Commands.h"
#include "cli/commands/StandardStreams.h"
#include "script/ScriptRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace cli {

int run_script(const GlobalOptions&, const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: quillbox run SCRIPT\n");
        return kExitError;
    }
    // A script that cannot be read is the caller's error, not a failed expectation.
    std::error_code ignored;
    if (std::filesystem::is_directory(arguments[0], ignored) || !std::ifstream(arguments[0], std::ios::binary)) {
        std::fprintf(stderr, "quillbox run: cannot read the script %s\n", arguments[0].c_str());
        return kExitError;
    }
    script::ScriptRunner runner(standard_output());
    if (runner.run_file(arguments[0]))
        return kExitOk;
    standard_output().flush();
    std::fprintf(stderr, "quillbox run: %s\n", runner.failure().c_str());
    return kExitCancel;
}

} // namespace cli
