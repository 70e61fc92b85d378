// The subcommands of the quillbox command.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace cli {

// Exit codes, as zenity's.
constexpr int kExitOk = 0;
constexpr int kExitCancel = 1;
constexpr int kExitTimeout = 5;
constexpr int kExitError = 255;

struct GlobalOptions {
    std::string prefix;
    bool headless = false;
};

struct Command {
    const char* name;
    const char* summary;
    const char* help;
    int (*run)(const GlobalOptions& options, const std::vector<std::string>& arguments);
};

std::span<const Command> commands();

int run_call(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_list_exports(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_script(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_tour(const GlobalOptions& options, const std::vector<std::string>& arguments);

} // namespace cli
