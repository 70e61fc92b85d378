// quillbox run SCRIPT
#include "cli/commands/Commands.h"
#include "script/ScriptRunner.h"

#include <cstdio>
#include <iostream>

namespace cli {

int run_script(const GlobalOptions&, const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: quillbox run SCRIPT\n");
        return kExitError;
    }
    script::ScriptRunner runner(std::cout);
    if (runner.run_file(arguments[0]))
        return kExitOk;
    std::cout.flush();
    std::fprintf(stderr, "quillbox run: %s\n", runner.failure().c_str());
    return kExitCancel;
}

} // namespace cli
