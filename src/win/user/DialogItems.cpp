// Dialog items: GetDlgItem and the helpers that read and write controls by id.
#include "win/user/UserInternal.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace win {

using namespace user;

HWND GetDlgItem(HWND dialog, int id)
{
    for (HWND child : children_of(dialog))
        if (Window* window = find_window(child); window && window->id == static_cast<WORD>(id))
            return child;
    return 0;
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* window = find_window(hwnd);
    return window && is_child_style(window->style) ? window->id : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowText(control, text) : FALSE;
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        if (buffer && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(control, buffer, size);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed)
{
    std::string text = is_signed ? std::to_string(static_cast<int16_t>(value)) : std::to_string(value);
    return SetDlgItemText(dialog, id, text.c_str());
}

// Windows 3.x reads optional spaces, an optional '-' (signed only) and
// digits, and nothing after them; the value must fit in 16 bits.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed)
{
    if (translated)
        *translated = FALSE;
    char text[64];
    if (!GetDlgItem(dialog, id))
        return 0;
    GetDlgItemText(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (is_signed && *p == '-') {
        negative = true;
        ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return 0;
    long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        value = value * 10 + (*p - '0');
        if (value > 65535)
            return 0;
    }
    while (*p == ' ')
        ++p;
    if (*p)
        return 0;
    if (negative)
        value = -value;
    if (is_signed ? (value < -32768 || value > 32767) : value > 65535)
        return 0;
    if (translated)
        *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return FALSE;
    SendMessage(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id)
{
    if (!IsWindow(dialog))
        return FALSE;
    for (HWND child : children_of(dialog)) {
        int id = GetDlgCtrlID(child);
        if (id >= first_id && id <= last_id)
            SendMessage(child, BM_SETCHECK, id == check_id ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

} // namespace win
