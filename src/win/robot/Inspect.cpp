#include "win/robot/Inspect.h"

#include "win/user/controls/controls.h"

#include <cctype>
#include <cstdlib>
#include <strings.h>

namespace win::robot {
namespace {

std::string without_ampersands(const std::string& text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&')
            continue;
        if (text[i] == '&' && i + 1 < text.size())
            ++i; // "&&" shows one ampersand
        plain += text[i];
    }
    return plain;
}

bool is_number(const std::string& text)
{
    if (text.empty())
        return false;
    size_t start = text[0] == '-' ? 1 : 0;
    for (size_t i = start; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return start < text.size();
}

std::string class_of(HWND window)
{
    char name[64] = {};
    GetClassName(window, name, sizeof name);
    return name;
}

} // namespace

bool same_label(const std::string& a, const std::string& b)
{
    std::string left = without_ampersands(a), right = without_ampersands(b);
    return left.size() == right.size() && strncasecmp(left.c_str(), right.c_str(), left.size()) == 0;
}

std::string text_of(HWND window)
{
    int length = GetWindowTextLength(window);
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    int copied = GetWindowText(window, text.data(), static_cast<int>(text.size()));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

HWND find_control(HWND dialog, const std::string& name)
{
    if (is_number(name))
        return GetDlgItem(dialog, std::atoi(name.c_str()));
    return find_control_by_text(dialog, name);
}

HWND find_control_by_text(HWND dialog, const std::string& text)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (same_label(text_of(child), text))
            return child;
    return 0;
}

ListKind list_kind(HWND control)
{
    std::string name = class_of(control);
    if (strcasecmp(name.c_str(), "ListBox") == 0)
        return ListKind::ListBox;
    if (strcasecmp(name.c_str(), "ComboBox") == 0)
        return ListKind::ComboBox;
    return ListKind::None;
}

std::vector<std::string> list_items(HWND control)
{
    const ListKind kind = list_kind(control);
    if (kind == ListKind::None)
        return {};
    const bool list = kind == ListKind::ListBox;
    LRESULT count = SendMessage(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    std::vector<std::string> items;
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessage(control, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        SendMessage(control, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(i),
                    reinterpret_cast<LPARAM>(text.data()));
        text.resize(length > 0 ? static_cast<size_t>(length) : 0);
        items.push_back(text);
    }
    return items;
}

int selected_index(HWND control)
{
    const ListKind kind = list_kind(control);
    if (kind == ListKind::None)
        return -1;
    LRESULT index = SendMessage(control, kind == ListKind::ListBox ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
    return index < 0 ? -1 : static_cast<int>(index);
}

std::vector<int> marked_indexes(HWND control)
{
    if (list_kind(control) != ListKind::ListBox)
        return {};
    LRESULT count = SendMessage(control, LB_GETSELCOUNT, 0, 0);
    if (count <= 0)
        return {};
    std::vector<int16_t> selected(static_cast<size_t>(count));
    LRESULT got = SendMessage(control, LB_GETSELITEMS, static_cast<WPARAM>(count),
                              reinterpret_cast<LPARAM>(selected.data()));
    return std::vector<int>(selected.begin(), selected.begin() + (got > 0 ? got : 0));
}

int find_item(HWND control, const std::string& item)
{
    std::vector<std::string> items = list_items(control);
    if (item.size() > 1 && item[0] == '#' && is_number(item.substr(1))) {
        int index = std::atoi(item.c_str() + 1) - 1;
        return index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item)
            return static_cast<int>(i);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].size() == item.size() && strcasecmp(items[i].c_str(), item.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

bool is_password_edit(HWND window)
{
    return controls::control_kind(window) == controls::ControlKind::Edit
        && (GetWindowLong(window, GWL_STYLE) & ES_PASSWORD) != 0;
}

bool dropped_list(HWND combo, DroppedList* list)
{
    controls::ComboBoxView view;
    if (!controls::combo_box_view(combo, &view) || !view.dropped || !view.list || !view.list_window)
        return false;
    list->window = view.list_window;
    list->item_height = view.list->item_height();
    list->top_index = view.list->top_index();
    list->selected = view.list->cur_sel();
    return true;
}

HWND active_dialog()
{
    if (HWND active = GetActiveWindow())
        return active;
    for (HWND window : top_level_windows())
        if (IsWindowVisible(window))
            return window;
    return 0;
}

} // namespace win::robot
