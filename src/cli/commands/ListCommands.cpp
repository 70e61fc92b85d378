// quillbox list|multi|checks: the selection dialogs from the shell.
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"
#include "cli/commands/ListChecks.h"

#include <cstdint>

namespace cli {
namespace {

const std::vector<DialogOption> kListOptions = {
    {"--selected", true, OptionValue::Text, kMaxItem}, {"--sort", true}, {"--wide", false}, {"--separator", true},
    {"--index", false},
};

std::vector<DialogOption> list_options(std::vector<DialogOption> more = {})
{
    more.insert(more.begin(), kListOptions.begin(), kListOptions.end());
    return more;
}

void add_answer(const DialogRequest& request, const std::vector<std::string>& items, const std::string& line,
                DialogAnswer& answer, bool ignore_case = false)
{
    if (!request.has("--index")) {
        answer.lines.push_back(line);
        return;
    }
    if (size_t index = item_index(items, line, ignore_case))
        answer.lines.push_back(std::to_string(index));
}

} // namespace

int run_list(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"list", list_options(), true,
        [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            if (!selected_is_listed(request.value("--selected"), request.items, error))
                return false;
            const char* chosen = library.function<exports::GETSTRINGFROMLIST>()(
                library.parent(), request.value("--title").c_str(), join_lines(request.items).c_str(),
                request.value("--selected").c_str());
            // Cancel (and the close box) answer the empty text.
            answer.confirmed = chosen && *chosen;
            if (answer.confirmed)
                add_answer(request, request.items, chosen, answer);
            return true;
        }};
    spec.prompt = true;
    return run_dialog_command(spec, options, arguments);
}

int run_multi(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"multi", list_options(), true,
        [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string&) {
            // --selected items need not be among the available ones: they
            // start on the chosen side.
            int16_t cancelled = 0;
            const char* chosen = library.function<exports::GETMULTSELECTIONLIST>()(
                library.parent(), request.value("--title").c_str(), join_lines(request.items).c_str(),
                join_lines(request.all("--selected")).c_str(), &cancelled);
            answer.confirmed = cancelled == 0;
            if (answer.confirmed)
                for (const std::string& line : split_lines(chosen ? chosen : ""))
                    add_answer(request, request.items, line, answer, true);
            return true;
        }};
    spec.prompt = true;
    return run_dialog_command(spec, options, arguments);
}

int run_checks(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"checks",
        {{"--selected", true, OptionValue::Text, kMaxItem}, {"--wide", false}, {"--separator", true}, {"--index", false}},
        true, [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            for (const std::string& name : request.all("--selected"))
                if (!item_index(request.items, name)) {
                    error = "--selected \"" + name + "\" is none of the names: give one of " + choices_of(request.items);
                    return false;
                }
            // One "name,state" line a property, with no line end after the
            // last: a trailing one would be read as one more, empty, box.
            std::vector<std::string> lines;
            for (const std::string& item : request.items) {
                if (item.find_first_of(",\n") != std::string::npos) {
                    error = "a check box name cannot hold a comma: \"" + item + "\"";
                    return false;
                }
                bool on = item_index(request.all("--selected"), item) != 0;
                lines.push_back(item + (on ? ",1" : ",0"));
            }
            const std::string properties = join_lines(lines);
            if (properties.size() > kMaxText) {
                error = "the check boxes' names and states take " + std::to_string(properties.size())
                    + " characters (\"name,0\" one a line), and the dialog holds at most 32,767: give fewer names, "
                      "or split them over several dialogs";
                return false;
            }
            const char* result = library.function<exports::QBGETCHECKBOXES>()(
                library.parent(), request.value("--title").c_str(), properties.c_str());
            // Cancel answers "*"; OK the list of name,state lines.
            answer.confirmed = result && std::string(result) != "*";
            if (!answer.confirmed)
                return true;
            for (const std::string& line : split_lines(result)) {
                size_t comma = line.rfind(',');
                if (comma != std::string::npos && line.substr(comma + 1) == "1")
                    add_answer(request, request.items, line.substr(0, comma), answer);
            }
            return true;
        }};
    spec.prompt = true;
    return run_dialog_command(spec, options, arguments);
}

} // namespace cli
