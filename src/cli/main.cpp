// quillbox: the command that shows the library's dialogs from the shell,
// calls any export and runs scripted sessions.
#include "cli/commands/Commands.h"

#include "win/windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kPathRules =
    "paths:\n"
    "  Options that take files take Linux paths; a missing file is an error\n"
    "  (\"no such file: PATH\", exit 255). Inside, the library sees DOS paths: the\n"
    "  drives of the prefix's system.ini (C: = PREFIX/drive_c, Z: = /, so any Linux\n"
    "  path is reachable through Z:). A name that is no valid 8.3 name (too long,\n"
    "  spaces, several dots, letters outside Windows-1252, a twin in other case) is\n"
    "  listed under a short alias such as LONGNA~1.TXT; typing the alias or the long\n"
    "  name opens the file. quillbox open prints the chosen files as Linux paths.\n";

void print_usage(FILE* out)
{
    std::fprintf(out,
        "usage: quillbox [--prefix DIR] [--headless] COMMAND [ARGS...]\n\n"
        "commands:\n");
    for (const cli::Command& command : cli::commands())
        std::fprintf(out, "  %-14s %s\n", command.name, command.summary);
    std::fprintf(out,
        "\ntext:\n"
        "  Arguments, standard input, scripts and answers are UTF-8; the library's\n"
        "  text is Windows-1252. A character it cannot hold (\"日本\"), or input that\n"
        "  is not UTF-8, stops the command with exit 255, naming it and where it was.\n"
        "limits:\n"
        "  Input a dialog would cut is refused with exit 255: a list over 32,767\n"
        "  characters (its items one a line), an item or --text over 1,023, more check\n"
        "  boxes than the dialog holds; quillbox text refuses texts over 32,767.\n"
        "files:\n"
        "  A prefix that cannot be created or written is an error (exit 255). Files are\n"
        "  written whole: a link is followed, a device or FIFO (/dev/stdout) written in\n"
        "  place, a folder or socket refused.\n");
    std::fprintf(out, "%s", kPathRules);
    std::fprintf(out, "\nquillbox COMMAND --help describes each.\n");
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    cli::GlobalOptions options;
    size_t next = 0;
    for (; next < arguments.size(); ++next) {
        const std::string& word = arguments[next];
        if (word == "--prefix" && next + 1 < arguments.size()) {
            options.prefix = arguments[++next];
        } else if (word == "--headless") {
            options.headless = true;
        } else if (word == "--help" || word == "-h") {
            print_usage(stdout);
            return 0;
        } else {
            break;
        }
    }
    if (next == arguments.size()) {
        print_usage(stderr);
        return cli::kExitError;
    }
    // The prefix is chosen before anything reads a setting or loads the library.
    if (!options.prefix.empty()) {
        setenv("QUILLBOX_PREFIX", options.prefix.c_str(), 1);
        win::set_prefix_directory(options.prefix);
    }
    const std::string name = arguments[next];
    std::vector<std::string> rest(arguments.begin() + static_cast<long>(next) + 1, arguments.end());
    for (const cli::Command& command : cli::commands())
        if (name == command.name) {
            if (!rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
                std::printf("%s\n", command.help);
                return 0;
            }
            // A prefix that cannot hold the settings stops the command before
            // any dialog; the library alone would carry on without them.
            if (const std::string problem = win::prefix_problem(); !problem.empty()) {
                std::fprintf(stderr, "quillbox: %s: give --prefix a folder that can be created and written\n",
                             problem.c_str());
                return cli::kExitError;
            }
            return command.run(options, rest);
        }
    std::fprintf(stderr, "quillbox: unknown command %s\n", name.c_str());
    print_usage(stderr);
    return cli::kExitError;
}
