// quillbox: the command that shows the library's dialogs from the shell,
// calls any export and runs scripted sessions.
#include "cli/commands/Commands.h"
#include "cli/commands/Usage.h"
#include "cli/commands/ZenitySpellings.h"

#include "win/windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void print_usage(FILE* out)
{
    std::fprintf(out,
        "usage: quillbox [--prefix DIR] [--headless] COMMAND [ARGS...]\n"
        "       quillbox --version\n\n"
        "commands:\n");
    for (const cli::Command& command : cli::commands())
        std::fprintf(out, "  %-14s %s\n", command.name, command.summary);
    std::fprintf(out, "\n");
    for (const cli::UsageNote& note : cli::usage_notes())
        std::fprintf(out, "%s:\n%s", note.heading, note.text);
    std::fprintf(out, "zenity's spellings:\n ");
    size_t column = 1;
    for (const cli::ZenitySpelling& spelling : cli::zenity_spellings()) {
        const std::string word = std::string(" ") + spelling.zenity + " (" + spelling.command + ")";
        if (column + word.size() > 78) {
            std::fprintf(out, "\n ");
            column = 1;
        }
        std::fprintf(out, "%s", word.c_str());
        column += word.size();
    }
    std::fprintf(out,
        "\n  are accepted as commands. --prefix and --headless may also follow the command.\n");
    std::fprintf(out, "\nquillbox COMMAND --help describes each.\n");
}

// --prefix DIR and --headless after the command name (up to "--") are the
// global options too; they are taken out of the command's arguments.
bool take_global_options(std::vector<std::string>& rest, cli::GlobalOptions& options)
{
    std::vector<std::string> kept;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--") {
            kept.insert(kept.end(), rest.begin() + static_cast<long>(i), rest.end());
            break;
        }
        if (rest[i] == "--prefix") {
            if (i + 1 == rest.size()) {
                std::fprintf(stderr, "quillbox: --prefix needs a folder\n");
                return false;
            }
            options.prefix = rest[++i];
        } else if (rest[i] == "--headless") {
            options.headless = true;
        } else {
            kept.push_back(rest[i]);
        }
    }
    rest = std::move(kept);
    return true;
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
        } else if (word == "--version") {
            std::printf("quillbox %s\n", QUILLBOX_VERSION);
            return 0;
        } else {
            break;
        }
    }
    if (next == arguments.size()) {
        print_usage(stderr);
        return cli::kExitError;
    }
    std::string name = arguments[next];
    std::vector<std::string> rest(arguments.begin() + static_cast<long>(next) + 1, arguments.end());
    if (std::string command, error; cli::translate_zenity(name, rest, command, rest, error)) {
        if (command.empty()) {
            std::fprintf(stderr, "quillbox: %s\n", error.c_str());
            return cli::kExitError;
        }
        name = command;
    }
    if (!take_global_options(rest, options))
        return cli::kExitError;
    // The prefix is chosen before anything reads a setting or loads the library.
    if (!options.prefix.empty()) {
        setenv("QUILLBOX_PREFIX", options.prefix.c_str(), 1);
        win::set_prefix_directory(options.prefix);
    }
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
