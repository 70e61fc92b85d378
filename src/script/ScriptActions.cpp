// The robot's actions in scripts. Each acts on the active dialog the way a
// person would: clicks and keys go through the input queue.
#include "script/ScriptContext.h"

#include "script/QuotedText.h"
#include "win/robot/Inspect.h"
#include "win/kernel/CodePage1252.h"
#include "win/render/render.h"
#include "win/robot/Robot.h"

#include <cstdlib>

namespace script {
namespace {

using namespace win::robot;

struct ActionTarget {
    win::HWND dialog = 0;
    win::HWND control = 0;
};

bool find_target(const std::string& word, ActionTarget& target, std::string& error)
{
    return find_script_control(word, target.dialog, target.control, error);
}

bool item_index(win::HWND control, const std::string& word, int& index, std::string& error)
{
    std::string item;
    if (!word_text(word, item, error))
        return false;
    index = find_item(control, item);
    if (index < 0) {
        error = "no item " + word;
        return false;
    }
    return true;
}

// The centre of a list box item, scrolled into view first.
bool list_item_point(win::HWND list, int index, win::POINT& point, std::string& error)
{
    win::RECT client {};
    win::GetClientRect(list, &client);
    win::RECT item {};
    if (win::SendMessage(list, win::LB_GETITEMRECT, static_cast<win::WPARAM>(index), reinterpret_cast<win::LPARAM>(&item)) == win::LB_ERR) {
        error = "the list has no item " + std::to_string(index + 1);
        return false;
    }
    if (item.top < client.top || item.bottom > client.bottom) {
        win::SendMessage(list, win::LB_SETTOPINDEX, static_cast<win::WPARAM>(index), 0);
        win::SendMessage(list, win::LB_GETITEMRECT, static_cast<win::WPARAM>(index), reinterpret_cast<win::LPARAM>(&item));
    }
    point = {static_cast<int16_t>((item.left + item.right) / 2), static_cast<int16_t>((item.top + item.bottom) / 2)};
    return true;
}

bool choose_in_list(win::HWND list, int index, uint8_t modifiers, std::string& error)
{
    win::POINT point {};
    if (!list_item_point(list, index, point, error))
        return false;
    click_at(list, point, modifiers);
    return true;
}

// Clicks the item in a dropped list; an item scrolled out of view is
// reached with the arrows and Enter instead, as a person would.
bool choose_in_dropped_list(win::HWND combo, int index, std::string& error)
{
    win::robot::DroppedList list;
    if (!win::robot::dropped_list(combo, &list)) {
        error = "the drop-down list did not open";
        return false;
    }
    win::RECT client {};
    win::GetClientRect(list.window, &client);
    const int height = list.item_height;
    const int row = index - list.top_index;
    if (row >= 0 && (row + 1) * height <= client.bottom) {
        click_at(list.window, {static_cast<int16_t>(client.right / 2), static_cast<int16_t>(row * height + height / 2)});
        return true;
    }
    for (int current = list.selected; current != index; current += current < index ? 1 : -1)
        press_key(current < index ? win::VK_DOWN : win::VK_UP);
    press_key(win::VK_RETURN);
    return true;
}

// A drop-down list: a click drops it; once the queue has shown the dropped
// list, the item is clicked there.
bool choose_in_combo(ScriptContext& context, win::HWND combo, int index)
{
    click_at(combo, client_centre(combo));
    context.follow_up = [combo, index](std::string& error) { return choose_in_dropped_list(combo, index, error); };
    return true;
}

bool set_check(const std::vector<std::string>& words, bool checked, std::string& error)
{
    ActionTarget target;
    if (!find_target(words[1], target, error))
        return false;
    bool is_checked = win::SendMessage(target.control, win::BM_GETCHECK, 0, 0) != 0;
    if (is_checked != checked)
        click_at(target.control, client_centre(target.control));
    return true;
}

} // namespace

bool find_script_control(const std::string& word, win::HWND& dialog, win::HWND& control, std::string& error)
{
    dialog = active_dialog();
    if (!dialog) {
        error = "no dialog is open";
        return false;
    }
    std::string name;
    if (!word_text(word, name, error))
        return false;
    // A quoted word names a control by its text, even "19200"; a bare number is an id.
    control = word[0] == '"' ? find_control_by_text(dialog, name) : find_control(dialog, name);
    if (!control)
        error = "the dialog has no control " + word;
    return control != 0;
}

bool word_text(const std::string& word, std::string& text, std::string& error)
{
    if (word.empty() || word[0] != '"') {
        text = word;
        return true;
    }
    size_t position = 0;
    return unquote_text(word, position, text, error);
}

bool is_action(const std::string& word)
{
    static const char* const kActions[] = {"click", "dblclick", "choose", "mark", "check", "uncheck", "focus",
                                           "close", "keys", "set", "command", "post", "snapshot"};
    for (const char* action : kActions)
        if (word == action)
            return true;
    return false;
}

bool run_action(ScriptContext& context, const std::vector<std::string>& words, std::string& error)
{
    const std::string& action = words[0];
    auto needs = [&](size_t least, const char* usage) {
        if (words.size() >= least)
            return true;
        error = std::string("usage: ") + usage;
        return false;
    };
    ActionTarget target;
    if (action == "click") {
        if (!needs(2, "click CTL") || !find_target(words[1], target, error))
            return false;
        click_at(target.control, client_centre(target.control));
        return true;
    }
    if (action == "dblclick") {
        if (!needs(2, "dblclick CTL [ITEM]") || !find_target(words[1], target, error))
            return false;
        win::POINT point = client_centre(target.control);
        int index = 0;
        if (words.size() > 2
            && (!item_index(target.control, words[2], index, error) || !list_item_point(target.control, index, point, error)))
            return false;
        double_click_at(target.control, point);
        return true;
    }
    if (action == "choose" || action == "mark") {
        if (!needs(3, "choose CTL ITEM / mark CTL ITEM...") || !find_target(words[1], target, error))
            return false;
        for (size_t i = 2; i < words.size(); ++i) {
            int index = 0;
            if (!item_index(target.control, words[i], index, error))
                return false;
            bool done = list_kind(target.control) == ListKind::ComboBox
                ? choose_in_combo(context, target.control, index)
                : choose_in_list(target.control, index, action == "mark" ? kControl : 0, error);
            if (!done)
                return false;
            if (action == "choose")
                break;
        }
        return true;
    }
    if (action == "check" || action == "uncheck")
        return needs(2, "check CTL") && set_check(words, action == "check", error);
    if (action == "focus") {
        if (!needs(2, "focus CTL") || !find_target(words[1], target, error))
            return false;
        win::SetFocus(target.control);
        return true;
    }
    if (action == "close") {
        win::HWND dialog = active_dialog();
        if (!dialog) {
            error = "no dialog is open";
            return false;
        }
        win::PostMessage(dialog, win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
        return true;
    }
    if (action == "keys") {
        std::string keys;
        std::vector<Keystroke> strokes;
        if (!needs(2, "keys \"...\"") || !word_text(words[1], keys, error) || !parse_send_keys(keys, strokes, error))
            return false;
        type_keys(strokes);
        return true;
    }
    if (action == "set") {
        std::string name, value;
        if (!needs(3, "set \"Name\" \"value\"") || !word_text(words[1], name, error) || !word_text(words[2], value, error))
            return false;
        return context.caller.set_string_variable(name, value, error);
    }
    if (action == "command" || action == "post") {
        win::HWND dialog = active_dialog();
        if (!needs(2, "command N") || !dialog) {
            error = error.empty() ? "no dialog is open" : error;
            return false;
        }
        auto id = static_cast<win::WPARAM>(std::atoi(words[1].c_str()));
        if (action == "command")
            win::SendMessage(dialog, win::WM_COMMAND, id, 0);
        else
            win::PostMessage(dialog, win::WM_COMMAND, id, 0);
        return true;
    }
    if (action == "snapshot") {
        std::string file;
        if (!needs(2, "snapshot \"file.png\"") || !word_text(words[1], file, error))
            return false;
        // The script's text is code page 1252; the file's Linux name is UTF-8.
        file = win::utf8_from_ansi(file);
        if (!context.snapshot_folder.empty() && !file.empty() && file[0] != '/')
            file = context.snapshot_folder + "/" + file;
        return win::render::write_snapshot(file, active_dialog(), error);
    }
    error = "unknown action " + action;
    return false;
}

} // namespace script
