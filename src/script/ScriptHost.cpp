#include "script/ScriptHost.h"

#include "script/QuotedText.h"
#include "host/HostWindow.h"
#include "host/SampleTable.h"
#include "host/TableCopy.h"
#include "host/TableHost.h"
#include "win/kernel/CodePage1252.h"
#include "win/windows.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace script {
namespace {

// The variables that go with the requests, recorded as they stood when the
// request reached the host window.
const char* const kExchangeVariables[] = {"LookupKey", "LookupVal", "SizeListBox", "RecordNo",
                                          "TopRecord", "NumRecords", "UserRedraw"};

struct RecordedRequest {
    std::string operation;
    std::map<std::string, std::string> variables;
};

struct HostState {
    std::vector<RecordedRequest> requests;
    std::unique_ptr<host::TableHost> table;
};

// The state of each script's host window. The window's handler owns it;
// the registry only finds it again.
std::map<win::HWND, std::weak_ptr<HostState>>& registry()
{
    static std::map<win::HWND, std::weak_ptr<HostState>> states;
    return states;
}

std::shared_ptr<HostState> state_of(win::HWND window)
{
    auto found = registry().find(window);
    return found == registry().end() ? nullptr : found->second.lock();
}

RecordedRequest record_request(ScriptContext& context)
{
    RecordedRequest request {context.caller.string_variable("Operation"), {}};
    for (const char* name : kExchangeVariables)
        request.variables[name] = context.caller.string_variable(name);
    return request;
}

void install(ScriptContext& context, host::HostWindow& window, std::shared_ptr<HostState> state)
{
    registry()[window.handle()] = state;
    window.set_handler([&context, state](win::HWND hwnd, win::UINT message, win::WPARAM wparam, win::LPARAM lparam,
                                         win::LRESULT& result) {
        if (message != win::WM_COMMAND || wparam != host::kLookupRequest)
            return false;
        state->requests.push_back(record_request(context));
        result = 0;
        return state->table ? state->table->handle(hwnd, message, wparam, lparam, result) : true;
    });
}

bool is_dos_path(const std::string& path)
{
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

bool unsigned_word(const std::vector<std::string>& words, size_t index, uint32_t& value, std::string& error)
{
    char* end = nullptr;
    const char* text = index < words.size() ? words[index].c_str() : "";
    const unsigned long number = std::strtoul(text, &end, 10);
    if (!*text || *end || number > 0xFFFFFFFFul) {
        error = "host table: " + words[index - 1] + " needs a whole number";
        return false;
    }
    value = static_cast<uint32_t>(number);
    return true;
}

struct TableOptions {
    std::string path;
    std::string key_field;
    std::string columns;
    bool generate = false;
    uint32_t records = 0;
    uint32_t seed = 1;
};

bool parse_table_options(const std::vector<std::string>& words, TableOptions& options, std::string& error)
{
    if (words.size() < 3) {
        error = "usage: host table \"PATH\" [KEYFIELD] [columns \"DEFINITIONS\"] [generate N [seed S]]";
        return false;
    }
    if (!word_text(words[2], options.path, error))
        return false;
    size_t i = 3;
    if (i < words.size() && words[i] != "columns" && words[i] != "generate" && !word_text(words[i++], options.key_field, error))
        return false;
    for (; i < words.size(); ++i) {
        if (words[i] == "columns" && i + 1 < words.size()) {
            if (!word_text(words[++i], options.columns, error))
                return false;
        } else if (words[i] == "generate") {
            options.generate = true;
            if (!unsigned_word(words, ++i, options.records, error))
                return false;
        } else if (words[i] == "seed") {
            if (!unsigned_word(words, ++i, options.seed, error))
                return false;
        } else {
            error = "host table: unexpected " + words[i];
            return false;
        }
    }
    // A Linux path in the script's code page 1252 text names a UTF-8 file name.
    options.path = is_dos_path(options.path) ? win::dos_to_host_path(options.path) : win::utf8_from_ansi(options.path);
    return true;
}

// The table's name in a database: its file's name without the extension.
std::string copy_name(const std::string& path)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.empty() ? "copy" : name;
}

// The table copied into the database QUILLBOX_TABLE_COPY names, opened there.
std::unique_ptr<host::TableSource> copied_table(host::TableSource& source, const std::string& path, std::string& error)
{
    const std::string engine = std::getenv("QUILLBOX_TABLE_COPY");
    if (engine == "sqlite") {
        const std::string copy = path + ".sqlite";
        std::remove(copy.c_str());
        if (!host::write_sqlite_table(source, copy, copy_name(path), error))
            return nullptr;
        return host::open_table(copy, error);
    }
    const std::string server = engine == "postgresql" ? "" : engine;
    if (!host::write_postgresql_table(source, server, copy_name(path), error))
        return nullptr;
    return host::open_table(host::postgresql_table_target(server, copy_name(path)), error);
}

bool start_table(const TableOptions& options, HostState& state, std::string& error)
{
    if (options.generate && !host::write_sample_paradox(options.path, options.records, options.seed, error))
        return false;
    std::unique_ptr<host::TableSource> source = host::open_table(options.path, error);
    if (source && std::getenv("QUILLBOX_TABLE_COPY"))
        source = copied_table(*source, options.path, error);
    if (!source)
        return false;
    state.table = std::make_unique<host::TableHost>(std::move(source), host::parse_column_definitions(options.columns),
                                                    options.key_field);
    return state.table->start(error);
}

std::string shown_requests(const std::vector<RecordedRequest>& requests)
{
    std::string text;
    for (const RecordedRequest& request : requests)
        text += (text.empty() ? "" : " ") + quote_text(request.operation);
    return text.empty() ? "none" : text;
}

} // namespace

bool run_host_statement(ScriptContext& context, host::HostWindow& window, const std::vector<std::string>& words,
                        std::string& error)
{
    const std::string kind = words.size() > 1 ? words[1] : "";
    auto state = std::make_shared<HostState>();
    if (kind == "requests" && words.size() == 2) {
        install(context, window, state);
        return true;
    }
    if (kind != "table") {
        error = "usage: host requests | host table \"PATH\" [KEYFIELD] [columns \"DEFINITIONS\"] [generate N [seed S]]";
        return false;
    }
    TableOptions options;
    if (!parse_table_options(words, options, error) || !start_table(options, *state, error))
        return false;
    install(context, window, state);
    return true;
}

bool check_requests(ScriptContext& context, const std::vector<std::string>& words, std::string& error)
{
    std::shared_ptr<HostState> state = state_of(context.host);
    if (!state) {
        error = "expect requests needs \"host requests\" or \"host table\" first";
        return false;
    }
    const std::vector<RecordedRequest> found = std::move(state->requests);
    state->requests.clear();
    size_t next = 0;
    std::string wanted;
    for (size_t i = 1; i < words.size(); ++i) {
        std::string text;
        if (!word_text(words[i], text, error))
            return false;
        wanted += (i > 1 ? " " : "") + words[i];
        const size_t equals = text.find('=');
        if (equals == std::string::npos) {
            if (next >= found.size() || found[next].operation != text) {
                error = "expected requests " + wanted + (next < found.size() ? " ..." : "") + ", found "
                    + shown_requests(found);
                return false;
            }
            ++next;
            continue;
        }
        if (next == 0) {
            error = "expect requests: " + words[i] + " needs a request before it";
            return false;
        }
        const std::string name = text.substr(0, equals);
        auto variable = found[next - 1].variables.find(name);
        const std::string value = variable == found[next - 1].variables.end() ? "" : variable->second;
        if (value != text.substr(equals + 1)) {
            error = "expected " + quote_text(name) + " = " + quote_text(text.substr(equals + 1)) + " with request "
                + std::to_string(next) + " (" + quote_text(found[next - 1].operation) + "), found " + quote_text(value);
            return false;
        }
    }
    if (next != found.size()) {
        error = "expected requests " + (wanted.empty() ? std::string("none") : wanted) + ", found " + shown_requests(found);
        return false;
    }
    return true;
}

} // namespace script
