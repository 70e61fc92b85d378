// The expectations of scripts: each reads the windows' real state (or the
// last call) and says what it found when it does not hold.
#include "script/ScriptContext.h"

#include "script/QuotedText.h"
#include "script/ScriptHost.h"
#include "win/robot/Inspect.h"
#include "win/user/LayerControl.h"

#include <cstdlib>

namespace script {
namespace {

using namespace win::robot;

// A text as a failure message may show it: never a password's characters.
std::string shown(win::HWND control, const std::string& text)
{
    return quote_text(is_password_edit(control) ? std::string(text.size(), '*') : text);
}

struct Expectation {
    ScriptContext& context;
    const std::vector<std::string>& words; // after "expect"
    bool top_level;
    std::string& error;

    bool usage(const char* form)
    {
        error = std::string("usage: expect ") + form;
        return false;
    }

    bool text_at(size_t index, std::string& text)
    {
        if (index >= words.size()) {
            error = "expect " + words[0] + " needs more values";
            return false;
        }
        return word_text(words[index], text, error);
    }

    bool dialog(win::HWND& window)
    {
        window = active_dialog();
        if (!window)
            error = "no dialog is open";
        return window != 0;
    }

    bool control(size_t index, win::HWND& window)
    {
        win::HWND open = 0;
        std::string name;
        if (!dialog(open) || !text_at(index, name))
            return false;
        return find_script_control(words[index], open, window, error);
    }

    bool flag(size_t index, bool& value)
    {
        if (index >= words.size() || (words[index] != "0" && words[index] != "1"))
            return usage((words[0] + " CTL 0|1").c_str());
        value = words[index] == "1";
        return true;
    }

    bool compare(bool holds, const std::string& found)
    {
        if (!holds)
            error = "expected " + words[0] + " " + join(1) + ", found " + found;
        return holds;
    }

    std::string join(size_t from) const
    {
        std::string text;
        for (size_t i = from; i < words.size(); ++i)
            text += (i > from ? " " : "") + words[i];
        return text;
    }

    bool check();
    bool check_window_place(const std::string& kind);
    bool check_list(const std::string& kind);
};

bool Expectation::check_window_place(const std::string& kind)
{
    win::HWND window = 0;
    if (!dialog(window))
        return false;
    win::RECT rect {};
    win::GetWindowRect(window, &rect);
    if (kind == "centred") {
        win::RECT desktop {};
        win::GetWindowRect(win::GetDesktopWindow(), &desktop);
        int x = (desktop.right - (rect.right - rect.left)) / 2;
        int y = (desktop.bottom - (rect.bottom - rect.top)) / 2;
        return compare(rect.left == x && rect.top == y,
                       "the dialog at " + std::to_string(rect.left) + " " + std::to_string(rect.top)
                           + " instead of " + std::to_string(x) + " " + std::to_string(y));
    }
    if (words.size() != 3)
        return usage((kind + " X Y").c_str());
    int x = rect.left, y = rect.top;
    if (kind == "offset") {
        win::RECT owner {};
        win::GetWindowRect(win::GetWindow(window, win::GW_OWNER), &owner);
        x -= owner.left;
        y -= owner.top;
    }
    return compare(std::to_string(x) == words[1] && std::to_string(y) == words[2],
                   std::to_string(x) + " " + std::to_string(y));
}

bool Expectation::check_list(const std::string& kind)
{
    win::HWND list = 0;
    if (!control(1, list))
        return false;
    std::vector<std::string> items = list_items(list);
    auto quoted_items = [&](const std::vector<int>& indexes) {
        std::string text;
        for (int index : indexes)
            text += (text.empty() ? "" : " ") + quote_text(items[static_cast<size_t>(index)]);
        return text.empty() ? std::string("none") : text;
    };
    if (kind == "items") {
        std::vector<std::string> wanted;
        for (size_t i = 2; i < words.size(); ++i) {
            std::string item;
            if (!word_text(words[i], item, error))
                return false;
            wanted.push_back(item);
        }
        std::vector<int> all;
        for (size_t i = 0; i < items.size(); ++i)
            all.push_back(static_cast<int>(i));
        return compare(items == wanted, quoted_items(all));
    }
    std::vector<int> wanted;
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "none")
            continue;
        std::string item;
        if (!word_text(words[i], item, error))
            return false;
        int index = find_item(list, item);
        if (index < 0) {
            error = "the list has no item " + words[i];
            return false;
        }
        wanted.push_back(index);
    }
    std::vector<int> found = kind == "marked" ? marked_indexes(list) : std::vector<int>();
    if (kind == "selected" && selected_index(list) >= 0)
        found.push_back(selected_index(list));
    return compare(found == wanted, quoted_items(found));
}

bool Expectation::check()
{
    const std::string& kind = words[0];
    win::HWND window = 0;
    std::string text;
    if (kind == "result" || (kind.size() > 1 && kind[0] == '&')) {
        if (!top_level || !context.have_call) {
            error = "expect " + kind + " looks at the last call: use it at the top level, after a call";
            return false;
        }
        if (words.size() != 2)
            return usage((kind + " VALUE").c_str());
        std::string wanted = words[1];
        if (!wanted.empty() && wanted[0] == '"') {
            if (!word_text(wanted, text, error))
                return false;
            wanted = quote_text(text);
        }
        if (kind == "result")
            return compare(context.last.real_result == wanted, context.last.result);
        auto found = context.caller.variables().find(kind.substr(1));
        if (found == context.caller.variables().end()) {
            error = "no variable " + kind;
            return false;
        }
        return compare(std::to_string(found->second) == wanted, std::to_string(found->second));
    }
    if (kind == "template") {
        if (!dialog(window) || !text_at(1, text))
            return false;
        std::string name = win::dialog_template_name(window);
        return compare(name == text, quote_text(name));
    }
    if (kind == "caption") {
        if (!dialog(window) || !text_at(1, text))
            return false;
        return compare(text_of(window) == text, quote_text(text_of(window)));
    }
    if (kind == "text") {
        if (!control(1, window) || !text_at(2, text))
            return false;
        return compare(text_of(window) == text, shown(window, text_of(window)));
    }
    if (kind == "items" || kind == "selected" || kind == "marked")
        return check_list(kind);
    if (kind == "checked" || kind == "visible" || kind == "enabled") {
        bool wanted = false;
        if (!control(1, window) || !flag(2, wanted))
            return false;
        bool found = kind == "checked" ? win::SendMessage(window, win::BM_GETCHECK, 0, 0) != 0
            : kind == "visible"        ? win::IsWindowVisible(window) != 0
                                       : win::IsWindowEnabled(window) != 0;
        return compare(found == wanted, found ? "1" : "0");
    }
    if (kind == "focus") {
        if (!control(1, window))
            return false;
        win::HWND focus = win::GetFocus();
        return compare(focus == window, focus ? "control " + std::to_string(win::GetDlgCtrlID(focus)) : "no focus");
    }
    if (kind == "position" || kind == "offset" || kind == "centred")
        return check_window_place(kind);
    if (kind == "var") {
        std::string name, value;
        if (!text_at(1, name) || !text_at(2, value))
            return false;
        std::string found = context.caller.string_variable(name);
        return compare(found == value, quote_text(found));
    }
    if (kind == "message") {
        std::string caption, message;
        if (!dialog(window) || !text_at(1, caption) || !text_at(2, message))
            return false;
        bool has_text = false;
        for (win::HWND child = win::GetWindow(window, win::GW_CHILD); child; child = win::GetWindow(child, win::GW_HWNDNEXT))
            has_text = has_text || text_of(child) == message;
        return compare(text_of(window) == caption && has_text, "the window " + quote_text(text_of(window)));
    }
    if (kind == "beep") {
        bool beeped = !win::beep_record().empty();
        win::clear_beep_record();
        return compare(beeped, "no beep");
    }
    if (kind == "help") {
        std::string file, key;
        if (!text_at(1, file) || !text_at(2, key))
            return false;
        const auto& record = win::help_record();
        std::string found = record.empty() ? "no help" : quote_text(record.back().file) + " " + quote_text(record.back().keyword);
        bool holds = !record.empty() && record.back().file == file && record.back().keyword == key;
        win::clear_help_record();
        return compare(holds, found);
    }
    if (kind == "requests")
        return check_requests(context, words, error);
    if (kind == "nodialog") {
        win::HWND open = active_dialog();
        return compare(open == 0 || !win::is_dialog(open), "the dialog " + quote_text(text_of(open)));
    }
    error = "unknown expectation: expect " + kind;
    return false;
}

} // namespace

bool check_expectation(ScriptContext& context, const std::vector<std::string>& words, bool top_level,
                       std::string& error)
{
    if (words.empty()) {
        error = "expect what?";
        return false;
    }
    Expectation expectation {context, words, top_level, error};
    return expectation.check();
}

} // namespace script
