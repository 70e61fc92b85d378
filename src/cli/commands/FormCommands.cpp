// quillbox login|search|comm: the dialogs that fill in several fields.
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <strings.h>
#include <type_traits>

namespace cli {
namespace {

// What the communications dialog offers; any other value would be shown as
// its default without a word.
constexpr long kBaudRates[] = {110, 300, 600, 1200, 2400, 4800, 9600, 19200};
constexpr long kDataBits[] = {7, 8};
constexpr long kStopBits[] = {1, 2};
constexpr const char* kPorts[] = {"COM1", "COM2", "COM3", "COM4"};

template <typename Choice, size_t N>
bool offered(const char* option, const std::string& given, bool found, const Choice (&choices)[N], std::string& error)
{
    if (found)
        return true;
    std::string list;
    for (const Choice& choice : choices) {
        std::string text;
        if constexpr (std::is_same_v<Choice, long>)
            text = std::to_string(choice);
        else
            text = choice;
        list += (list.empty() ? "" : ", ") + text;
    }
    error = std::string(option) + " " + given + " is not offered by the dialog: give one of " + list;
    return false;
}

template <size_t N> bool number_offered(const char* option, const DialogRequest& request, long value,
                                        const long (&choices)[N], std::string& error)
{
    const bool found = !request.has(option) || std::find(std::begin(choices), std::end(choices), value) != std::end(choices);
    return offered(option, request.value(option), found, choices, error);
}

} // namespace

int run_login(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"login", {}, true,
        [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            for (const std::string& pair : request.items)
                if (pair.find('\t') == std::string::npos) {
                    error = "each accepted pair is a user name, a tab and the password (one pair a line)";
                    return false;
                }
            const char* user = library.function<exports::QBLOGIN>()(library.parent(), request.value("--title").c_str(),
                                                                  join_lines(request.items).c_str());
            // No match in three tries and Cancel both answer the empty name.
            answer.confirmed = user && *user;
            if (answer.confirmed)
                answer.lines.push_back(user);
            return true;
        }};
    return run_dialog_command(spec, options, arguments);
}

int run_search(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"search",
        {{"--value", true, OptionValue::Text, kMaxItem}, {"--field", true, OptionValue::Text, kMaxItem}, {"--case-sensitive", false}, {"--exact", false}, {"--pattern", false},
         {"--separator", true}},
        true, [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            if (request.has("--exact") && request.has("--pattern")) {
                error = "--exact and --pattern exclude each other";
                return false;
            }
            std::string flags;
            if (request.has("--case-sensitive") || request.has("--exact") || request.has("--pattern"))
                flags = std::string(request.has("--case-sensitive") ? "Y" : "N") + (request.has("--exact") ? "Y" : "N");
            const char* result = library.function<exports::QBSEARCHFOR>()(
                library.parent(), join_lines(request.items).c_str(), flags.c_str(), request.value("--value").c_str(),
                request.value("--field").c_str());
            answer.confirmed = result && *result;
            if (!answer.confirmed)
                return true;
            // The flags (case-sensitive, exact, pattern: Y or N each), the field, the value.
            const std::string text = result;
            size_t first = text.find('\n');
            size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
            answer.lines.push_back(text.substr(0, first));
            answer.lines.push_back(first == std::string::npos ? "" : text.substr(first + 1, second - first - 1));
            answer.lines.push_back(second == std::string::npos ? "" : text.substr(second + 1));
            return true;
        }};
    return run_dialog_command(spec, options, arguments);
}

int run_comm(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"comm",
        {{"--baud", true}, {"--data-bits", true}, {"--stop-bits", true}, {"--parity", true}, {"--port", true},
         {"--separator", true}},
        false, [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            long baud = 0, data = 0, stop = 0;
            if (!integer_option(request, "--baud", 2400, 0, 65535, baud, error)
                || !integer_option(request, "--data-bits", 8, 0, 32767, data, error)
                || !integer_option(request, "--stop-bits", 1, 0, 32767, stop, error))
                return false;
            if (!number_offered("--baud", request, baud, kBaudRates, error)
                || !number_offered("--data-bits", request, data, kDataBits, error)
                || !number_offered("--stop-bits", request, stop, kStopBits, error))
                return false;
            const std::string port_name = request.value("--port", "COM1");
            const bool port_found = std::find_if(std::begin(kPorts), std::end(kPorts), [&](const char* port) {
                                        return strcasecmp(port_name.c_str(), port) == 0;
                                    }) != std::end(kPorts);
            if (!offered("--port", port_name, port_found, kPorts, error))
                return false;
            const std::string parity_name = request.value("--parity", "none");
            int16_t parity = parity_name == "none" ? 0 : parity_name == "odd" ? 1 : parity_name == "even" ? 2 : -1;
            if (parity < 0) {
                error = "--parity takes none, odd or even, not \"" + parity_name + "\"";
                return false;
            }
            // Baud rates travel as 16-bit values (38400 among them).
            int16_t baud_cell = static_cast<int16_t>(static_cast<uint16_t>(baud));
            int16_t data_cell = static_cast<int16_t>(data), stop_cell = static_cast<int16_t>(stop);
            const char* port = library.function<exports::GETCOMMUNICATIONINFO>()(
                library.parent(), request.value("--title").c_str(), &baud_cell, &data_cell, &stop_cell, &parity,
                request.value("--port", "COM1").c_str());
            answer.confirmed = port && *port;
            if (!answer.confirmed)
                return true;
            static const char* const kParities[] = {"none", "odd", "even"};
            answer.lines = {port, std::to_string(static_cast<uint16_t>(baud_cell)), std::to_string(data_cell),
                            std::to_string(stop_cell), kParities[parity == 0 ? 0 : parity == 1 ? 1 : 2]};
            return true;
        }};
    return run_dialog_command(spec, options, arguments);
}

} // namespace cli
