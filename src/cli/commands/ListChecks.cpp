#include "cli/commands/ListChecks.h"

#include "cli/commands/DialogCommand.h"

#include <cctype>

namespace cli {
namespace {

constexpr size_t kChoicesShown = 10;

bool starts_ignoring_case(const std::string& text, const std::string& start)
{
    if (start.size() > text.size())
        return false;
    for (size_t i = 0; i < start.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
            return false;
    return true;
}

std::string shown_item(const std::string& item)
{
    std::string text;
    for (char c : item)
        text += c == '\t' ? std::string("\\t") : std::string(1, c);
    return "\"" + text + "\"";
}

std::string refusal(const std::string& value, const std::vector<std::string>& items)
{
    return "--selected " + shown_item(value) + " is none of the items: give one of " + choices_of(items);
}

} // namespace

std::string choices_of(const std::vector<std::string>& choices)
{
    if (choices.empty())
        return "(there are none)";
    std::string text;
    for (size_t i = 0; i < choices.size() && i < kChoicesShown; ++i)
        text += (i ? ", " : "") + shown_item(choices[i]);
    if (choices.size() > kChoicesShown)
        text += " and " + std::to_string(choices.size() - kChoicesShown) + " more";
    return text;
}

bool selected_is_listed(const std::string& selected, const std::vector<std::string>& items, std::string& error)
{
    if (selected.empty())
        return true;
    for (const std::string& item : items)
        if (starts_ignoring_case(item, selected))
            return true;
    error = refusal(selected, items);
    return false;
}

bool all_listed(const std::vector<std::string>& selected, const std::vector<std::string>& items, std::string& error)
{
    for (const std::string& value : selected)
        if (!item_index(items, value, true)) {
            error = refusal(value, items);
            return false;
        }
    return true;
}

} // namespace cli
