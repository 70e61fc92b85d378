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
int run_open(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_color(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_font(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_progress(const GlobalOptions& options, const std::vector<std::string>& arguments);

// The dialog and text subcommands.
int run_entry(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_password(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_int(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_number(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_lines(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_list(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_columns(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_multi(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_checks(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_message(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_login(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_search(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_comm(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_text(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_question(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_info(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_warning(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_error(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_text_info(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_scan_methods(const GlobalOptions& options, const std::vector<std::string>& arguments);

} // namespace cli
