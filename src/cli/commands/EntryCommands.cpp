// quillbox entry|password|int|number|lines: the entry dialogs from the shell.
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace cli {
namespace {

// GETSTRING and GETPASSWORD: the same call, a plain or a password edit
// (--hide-text makes an entry a password's).
DialogCommandSpec text_entry(const char* name, bool hidden)
{
    DialogCommandSpec spec {name, {{"--entry-text", true, OptionValue::Text, kMaxItem}, {"--hide-text", false}}, false,
        [hidden](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string&) {
            const auto ask = hidden || request.has("--hide-text") ? library.function<exports::GETPASSWORD>()
                                                                  : library.function<exports::GETSTRING>();
            int16_t cancelled = 0;
            const char* text = ask(library.parent(), request.value("--title").c_str(),
                                   request.value("--entry-text").c_str(), &cancelled);
            answer.confirmed = cancelled == 0;
            if (answer.confirmed)
                answer.lines.push_back(text ? text : "");
            return true;
        }};
    spec.prompt = true;
    return spec;
}

} // namespace

int run_entry(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    return run_dialog_command(text_entry("entry", false), options, arguments);
}

int run_password(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    return run_dialog_command(text_entry("password", true), options, arguments);
}

int run_int(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"int", {{"--value", true}, {"--min", true}, {"--max", true}}, false,
        [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            constexpr long kLow = std::numeric_limits<int32_t>::min();
            constexpr long kHigh = std::numeric_limits<int32_t>::max();
            long value = 0, lowest = 0, highest = 0;
            if (!integer_option(request, "--value", 0, kLow, kHigh, value, error)
                || !integer_option(request, "--min", kLow, kLow, kHigh, lowest, error)
                || !integer_option(request, "--max", kHigh, kLow, kHigh, highest, error))
                return false;
            if (lowest > highest) {
                error = "--min is above --max";
                return false;
            }
            if (request.has("--value") && (value < lowest || value > highest)) {
                error = "--value " + std::to_string(value) + " is outside --min " + std::to_string(lowest)
                    + " and --max " + std::to_string(highest) + ": give a value from " + std::to_string(lowest)
                    + " to " + std::to_string(highest);
                return false;
            }
            int32_t cell = static_cast<int32_t>(value);
            int16_t ok = library.function<exports::GETINT>()(library.parent(), request.value("--title").c_str(), &cell,
                                                            static_cast<int32_t>(lowest), static_cast<int32_t>(highest),
                                                            request.has("--value") ? 1 : 0);
            answer.confirmed = ok == 1;
            if (answer.confirmed)
                answer.lines.push_back(std::to_string(cell));
            return true;
        }};
    spec.prompt = true;
    return run_dialog_command(spec, options, arguments);
}

int run_number(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"number", {{"--value", true}, {"--min", true}, {"--max", true}}, false,
        [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            double value = 0, lowest = 0, highest = 0;
            if (!number_option(request, "--value", 0, value, error)
                || !number_option(request, "--min", -1e300, lowest, error)
                || !number_option(request, "--max", 1e300, highest, error))
                return false;
            if (lowest > highest) {
                error = "--min is above --max";
                return false;
            }
            if (request.has("--value") && (value < lowest || value > highest)) {
                error = "--value " + request.value("--value") + " is outside --min " + request.value("--min", "(none)")
                    + " and --max " + request.value("--max", "(none)") + ": give a value between them";
                return false;
            }
            const char* text = library.function<exports::GETNUMBER>()(
                library.parent(), request.value("--title").c_str(), value, lowest, highest, request.has("--value") ? 1 : 0);
            // A confirmed number is never empty: the dialog keeps an empty entry open.
            answer.confirmed = text && *text;
            if (answer.confirmed)
                answer.lines.push_back(text);
            return true;
        }};
    spec.prompt = true;
    return run_dialog_command(spec, options, arguments);
}

int run_lines(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"lines", {{"--entry-text", true}, {"--wrap", false}}, false,
        [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            // The edit keeps CR LF line ends; the shell's are LF.
            std::string initial;
            for (char c : request.value("--entry-text"))
                initial += c == '\n' ? std::string("\r\n") : std::string(1, c);
            // The edit holds 32,766 bytes with its terminating NUL (line ends count two).
            if (initial.size() > kMaxText - 1) {
                error = "--entry-text holds at most 32,766 characters (a line end counts two), and this one has "
                    + std::to_string(initial.size()) + ": give a shorter text";
                return false;
            }
            int16_t cancelled = 0;
            const char* text = library.function<exports::GETLINES>()(
                library.parent(), request.value("--title").c_str(), initial.c_str(), request.has("--wrap") ? 1 : 0,
                &cancelled);
            answer.confirmed = cancelled == 0;
            if (answer.confirmed) {
                std::string lines;
                for (const char* p = text ? text : ""; *p; ++p)
                    if (*p != '\r')
                        lines += *p;
                answer.lines.push_back(lines);
            }
            return true;
        }};
    spec.prompt = true;
    return run_dialog_command(spec, options, arguments);
}

} // namespace cli
