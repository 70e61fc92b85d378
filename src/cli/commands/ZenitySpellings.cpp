#include "cli/commands/ZenitySpellings.h"

namespace cli {
namespace {

// zenity's dialogs that have no counterpart here.
constexpr const char* kMissingDialogs[] = {"--calendar", "--forms", "--scale", "--notification"};

} // namespace

std::span<const ZenitySpelling> zenity_spellings()
{
    static const ZenitySpelling table[] = {
        {"--entry", "entry", {}},
        {"--password", "password", {}},
        {"--list", "columns", {"--sort", "none", "--separator", "|"}},
        {"--question", "question", {}},
        {"--info", "info", {}},
        {"--warning", "warning", {}},
        {"--error", "error", {}},
        {"--file-selection", "open", {"--separator", "|"}},
        {"--color-selection", "color", {"--format", "rgb"}},
        {"--font-selection", "font", {}},
        {"--progress", "progress", {}},
        {"--text-info", "text-info", {}},
    };
    return table;
}

bool translate_zenity(const std::string& name, const std::vector<std::string>& arguments, std::string& command,
                      std::vector<std::string>& translated, std::string& error)
{
    for (const char* missing : kMissingDialogs)
        if (name == missing) {
            command.clear();
            error = "quillbox has no " + name + " dialog (a zenity dialog it does not offer)";
            return true;
        }
    for (const ZenitySpelling& spelling : zenity_spellings())
        if (name == spelling.zenity) {
            command = spelling.command;
            // arguments and translated may be the same vector.
            std::vector<std::string> words(spelling.defaults.begin(), spelling.defaults.end());
            words.insert(words.end(), arguments.begin(), arguments.end());
            translated = std::move(words);
            return true;
        }
    return false;
}

} // namespace cli
