// Window longs and words, extra bytes, properties and text.
#include "win/user/DialogData.h"
#include "win/user/UserInternal.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace win::user {
namespace {

bool in_extra(const Window& window, int16_t offset, size_t width)
{
    return offset >= 0 && static_cast<size_t>(offset) + width <= window.extra.size();
}

LONG_PTR read_extra(const Window& window, int16_t offset, size_t width)
{
    if (!in_extra(window, offset, width))
        return 0;
    if (width == sizeof(int32_t)) {
        int32_t value = 0;
        std::memcpy(&value, window.extra.data() + offset, width);
        return value;
    }
    LONG_PTR value = 0;
    std::memcpy(&value, window.extra.data() + offset, width);
    return value;
}

LONG_PTR write_extra(Window& window, int16_t offset, size_t width, LONG_PTR value)
{
    if (!in_extra(window, offset, width))
        return 0;
    LONG_PTR previous = read_extra(window, offset, width);
    if (width == sizeof(int32_t)) {
        int32_t stored = static_cast<int32_t>(value);
        std::memcpy(window.extra.data() + offset, &stored, width);
    } else {
        std::memcpy(window.extra.data() + offset, &value, width);
    }
    return previous;
}

// Dialogs keep DWL_MSGRESULT, DWL_DLGPROC and DWL_USER whole, whatever the width asked for.
LONG_PTR* dialog_slot(Window& window, int16_t index, bool* is_proc)
{
    *is_proc = false;
    if (!window.dialog)
        return nullptr;
    if (index == DWL_MSGRESULT)
        return &window.dialog->msg_result;
    if (index == DWL_USER)
        return &window.dialog->user;
    if (index == DWL_DLGPROC)
        *is_proc = true;
    return nullptr;
}

LONG_PTR get_long(HWND hwnd, int16_t index, size_t width)
{
    Window* window = find_window(hwnd);
    if (!window)
        return 0;
    bool is_proc = false;
    if (LONG_PTR* slot = dialog_slot(*window, index, &is_proc))
        return *slot;
    if (is_proc)
        return reinterpret_cast<LONG_PTR>(window->dialog->proc);
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(window->proc);
    case GWL_STYLE: return static_cast<LONG>(window->style);
    case GWL_EXSTYLE: return static_cast<LONG>(window->ex_style);
    case GWL_ID: return window->id;
    case GWL_HINSTANCE: return window->instance;
    case GWL_HWNDPARENT: return GetParent(hwnd);
    default: return read_extra(*window, index, width);
    }
}

LONG_PTR set_long(HWND hwnd, int16_t index, LONG_PTR value, size_t width)
{
    Window* window = find_window(hwnd);
    if (!window)
        return 0;
    LONG_PTR previous = get_long(hwnd, index, width);
    bool is_proc = false;
    if (LONG_PTR* slot = dialog_slot(*window, index, &is_proc)) {
        *slot = value;
        return previous;
    }
    if (is_proc) {
        window->dialog->proc = reinterpret_cast<DLGPROC>(value);
        return previous;
    }
    switch (index) {
    case GWL_WNDPROC:
        if (!value)
            return 0;
        window->proc = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GWL_STYLE: window->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: window->ex_style = static_cast<DWORD>(value); break;
    case GWL_ID: window->id = static_cast<WORD>(value); break;
    case GWL_HINSTANCE: window->instance = static_cast<HINSTANCE>(value); break;
    case GWL_HWNDPARENT:
        if (is_top_level(*window))
            window->owner = top_level_of(static_cast<HWND>(value));
        break;
    default: return write_extra(*window, index, width, value);
    }
    note_change(window);
    return previous;
}

} // namespace
} // namespace win::user

namespace win {

using namespace user;

LONG_PTR GetWindowLong(HWND hwnd, int16_t index)
{
    return get_long(hwnd, index, sizeof(int32_t));
}

LONG_PTR SetWindowLong(HWND hwnd, int16_t index, LONG_PTR value)
{
    return set_long(hwnd, index, value, sizeof(int32_t));
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int16_t index)
{
    return get_long(hwnd, index, sizeof(LONG_PTR));
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int16_t index, LONG_PTR value)
{
    return set_long(hwnd, index, value, sizeof(LONG_PTR));
}

WORD GetWindowWord(HWND hwnd, int16_t index)
{
    Window* window = find_window(hwnd);
    if (!window)
        return 0;
    if (index < 0)
        return static_cast<WORD>(get_long(hwnd, index, sizeof(int32_t)));
    if (!in_extra(*window, index, 2))
        return 0;
    WORD value = 0;
    std::memcpy(&value, window->extra.data() + index, 2);
    return value;
}

WORD SetWindowWord(HWND hwnd, int16_t index, WORD value)
{
    Window* window = find_window(hwnd);
    if (!window)
        return 0;
    if (index < 0)
        return static_cast<WORD>(set_long(hwnd, index, value, sizeof(int32_t)));
    if (!in_extra(*window, index, 2))
        return 0;
    WORD previous = GetWindowWord(hwnd, index);
    std::memcpy(window->extra.data() + index, &value, 2);
    return previous;
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE value)
{
    Window* window = find_window(hwnd);
    if (!window || !name || IS_INTRESOURCE(name))
        return FALSE;
    for (auto& [key, stored] : window->props) {
        if (strcasecmp(key.c_str(), name) == 0) {
            stored = value;
            return TRUE;
        }
    }
    window->props.emplace_back(name, value);
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name)
{
    Window* window = find_window(hwnd);
    if (!window || !name || IS_INTRESOURCE(name))
        return 0;
    for (const auto& [key, stored] : window->props)
        if (strcasecmp(key.c_str(), name) == 0)
            return stored;
    return 0;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name)
{
    Window* window = find_window(hwnd);
    if (!window || !name || IS_INTRESOURCE(name))
        return 0;
    auto& props = window->props;
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (strcasecmp(it->first.c_str(), name) == 0) {
            HANDLE value = it->second;
            props.erase(it);
            return value;
        }
    }
    return 0;
}

BOOL SetWindowText(HWND hwnd, LPCSTR text)
{
    if (!IsWindow(hwnd))
        return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    if (!IsWindow(hwnd))
        return 0;
    WPARAM capacity = static_cast<WPARAM>(std::min(size, 0xFFFF));
    buffer[capacity - 1] = '\0';
    int copied = static_cast<int>(SendMessage(hwnd, WM_GETTEXT, capacity, reinterpret_cast<LPARAM>(buffer)));
    return std::clamp(copied, 0, capacity - 1);
}

int GetWindowTextLength(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

} // namespace win
