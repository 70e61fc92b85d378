// Fuzz target for the reader of the database engine configuration file and
// the alias table built from it.
//
// Input: the file's bytes. They are read straight from memory and through
// the file (one read of at most 20000 bytes), into a table of 75 pairs that
// is then sorted; the last bytes also serve as a path to resolve.
//
// Checks: both ways find the same aliases; every name and path is a
// token (bytes 0x20..0x7F, not empty, up to a separator) inside the first
// 20000 bytes;
// the table holds the two pseudo-aliases and at most 75 pairs in sort order;
// a resolved path names a slot in use.
#include "scanner/FuzzPrefix.h"
#include "quillbox/browser/AliasTable.h"
#include "quillbox/browser/EngineConfigReader.h"
#include "quillbox/browser/PairTable.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kFuzzFile = "C:\\IDAPI.CFG";
std::string g_host_path;

using Aliases = std::vector<std::pair<std::string, std::string>>;

bool is_token(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7F)
            return false;
    return true;
}

void check_inside(std::string_view data, std::string_view part)
{
    const char* limit = data.data() + std::min(data.size(), quillbox::kEngineConfigReadLimit);
    if (part.data() < data.data() || part.data() + part.size() > limit || !is_token(part))
        std::abort();
    // A token runs to the next separator (it may begin right after a
    // marker such as "PATH", inside a run of token bytes).
    if (part.data() + part.size() < limit && is_token(std::string_view(part.data() + part.size(), 1)))
        std::abort();
}

quillbox::TextString key_of(const quillbox::TextString& name)
{
    std::string key(name.c_str(), static_cast<size_t>(name.length() > 0 ? name.length() - 1 : 0));
    for (char& c : key)
        c = c == '_' ? ' ' : c;
    quillbox::TextString text(key.c_str());
    text.set_case_sensitive(false);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (g_host_path.empty())
        g_host_path = fuzz_support::make_fuzz_prefix(kFuzzFile);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    Aliases direct;
    quillbox::read_engine_aliases(bytes, [&](std::string_view name, std::string_view path) {
        check_inside(bytes, name);
        check_inside(bytes, path);
        direct.emplace_back(std::string(name), std::string(path));
    });

    fuzz_support::write_host_file(g_host_path, std::string(bytes));
    Aliases from_file;
    quillbox::read_engine_config_file(kFuzzFile, [&](std::string_view name, std::string_view path) {
        from_file.emplace_back(std::string(name), std::string(path));
    });
    if (from_file != direct)
        std::abort();

    quillbox::PairTable table(75, quillbox::PairTable::Case::Insensitive);
    quillbox::build_alias_table(table, quillbox::TextString("C:\\PRIV"), quillbox::TextString("C:\\WORK"), kFuzzFile);
    if (table.count() != static_cast<int16_t>(std::min<size_t>(75, direct.size() + 2)))
        std::abort();
    for (int16_t i = 0; i + 1 < table.count(); ++i)
        if (key_of(table.at(i).name).compare(key_of(table.at(static_cast<int16_t>(i + 1)).name)) > 0)
            std::abort();

    std::string tail(bytes.substr(bytes.size() > 40 ? bytes.size() - 40 : 0));
    for (char& c : tail)
        c = c == '\0' ? ':' : c;
    int16_t index = 0;
    quillbox::TextString resolved = quillbox::resolve_alias(table, quillbox::TextString(tail.c_str()), index);
    if (index >= table.count() || (index >= 0 && resolved.find("\\") < 0))
        std::abort();
    return 0;
}
