#include "quillbox/browser/AliasTable.h"

#include "quillbox/browser/BrowserState.h"
#include "quillbox/browser/EngineConfigReader.h"
#include "quillbox/frame/HostDirectories.h"

#include <string>
#include <vector>

namespace quillbox {
namespace {

constexpr int16_t kMaxRestLength = 1000;

// The caller makes the key case-insensitive: a returned string is a new one.
TextString sort_key(const TextString& name)
{
    TextString key;
    key.assign(name.c_str(), static_cast<int16_t>(name.length() > 0 ? name.length() - 1 : 0));
    for (int16_t i = 0; i < key.length(); ++i)
        if (key[i] == '_')
            *key.writable_character(i) = ' ';
    return key;
}

} // namespace

void sort_alias_table(PairTable& table)
{
    // A flag belongs to the object, not the value: the keys are flagged where
    // they stay, once the vector holds them all (growing it moves them into
    // new, case-sensitive objects).
    std::vector<TextString> keys;
    for (int16_t i = 0; i < table.count(); ++i)
        keys.push_back(sort_key(table.at(i).name));
    for (TextString& key : keys)
        key.set_case_sensitive(false);
    for (int16_t i = 0; i + 1 < table.count(); ++i) {
        for (int16_t j = static_cast<int16_t>(i + 1); j < table.count(); ++j) {
            if (keys[j].compare(keys[i]) < 0) {
                table.swap(i, j);
                std::swap(keys[i], keys[j]);
            }
        }
    }
}

void build_alias_table(PairTable& table, const TextString& private_directory, const TextString& working_directory,
                       const char* config_path)
{
    table.clear();
    table.add(TextString("PRIV:"), private_directory);
    table.add(TextString("WORK:"), working_directory);
    read_engine_config_file(config_path, [&](std::string_view name, std::string_view path) {
        TextString alias_name(std::string(name).c_str());
        alias_name.append(':');
        table.add(alias_name, TextString(std::string(path).c_str()));
    });
    sort_alias_table(table);
}

void LoadAliasTable()
{
    const HostDirectories& directories = *g_host_directories;
    build_alias_table(g_browser->alias_table, directories.private_directory, directories.working_directory,
                      directories.configuration_file.c_str());
}

TextString resolve_alias(const PairTable& table, const TextString& input, int16_t& resolved_index)
{
    resolved_index = -1;
    TextString text = input;
    if (text[0] == ':') {
        text.remove(0, 1);
        if (text.find(":") < 0)
            text.append(':');
    }
    // A colon at index 1 is a drive's: such a path is not an alias path.
    int16_t colon = text.find(":", 2);
    if (colon < 0)
        return text;
    for (int16_t i = 0; i < table.count(); ++i) {
        const TextString& name = table.at(i).name;
        if (name.length() == colon + 1 && name.compare_first(text.c_str(), static_cast<int16_t>(colon + 1)) == 0) {
            resolved_index = i;
            TextString result = table.at(i).value;
            result.append('\\');
            result.append(text.characters(static_cast<int16_t>(colon + 1)), kMaxRestLength);
            return result;
        }
    }
    return TextString();
}

TextString ResolveAlias(const TextString& text)
{
    BrowserState& browser = *g_browser;
    return resolve_alias(browser.alias_table, text, browser.resolved_alias_index);
}

} // namespace quillbox
