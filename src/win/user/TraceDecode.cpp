// Decoding message parameters for the trace, by the packing user.h lists.
#include "win/user/TraceDecode.h"

#include "win/user/MessageNames.h"
#include "win/user/UserInternal.h"
#include "win/user/WindowTable.h"

#include <cstdio>
#include <strings.h>

namespace win::trace {
namespace {

using user::Window;

constexpr const char* kMasked = "***";

std::string hex(unsigned long value, int digits = 4)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*lX", digits, value);
    return text;
}

std::string handle(WORD hwnd)
{
    return hwnd ? hex(hwnd) : "0";
}

int signed_word(WORD value)
{
    return static_cast<int16_t>(value);
}

DWORD low32(LPARAM lParam)
{
    return static_cast<DWORD>(lParam);
}

std::string point(LPARAM lParam)
{
    return std::to_string(signed_word(LOWORD(low32(lParam)))) + "," +
           std::to_string(signed_word(HIWORD(low32(lParam))));
}

const char* class_name_of(const Window* window)
{
    return window && window->window_class ? window->window_class->name.c_str() : nullptr;
}

MessageFamily family_of(HWND hwnd)
{
    const Window* window = user::find_window(hwnd);
    if (window && window->dialog)
        return MessageFamily::Dialog;
    return family_of_class(class_name_of(window));
}

std::string text_parameter(LPARAM lParam)
{
    return quoted(reinterpret_cast<const char*>(lParam));
}

std::string index_parameter(WPARAM wParam)
{
    return "index " + std::to_string(signed_word(wParam));
}

std::string mouse_flags(WPARAM flags)
{
    static constexpr struct {
        WPARAM bit;
        const char* name;
    } kFlags[] = {{MK_LBUTTON, "MK_LBUTTON"}, {MK_RBUTTON, "MK_RBUTTON"}, {MK_MBUTTON, "MK_MBUTTON"},
                  {MK_SHIFT, "MK_SHIFT"},     {MK_CONTROL, "MK_CONTROL"}};
    std::string names;
    for (const auto& flag : kFlags)
        if (flags & flag.bit)
            names += (names.empty() ? "" : "|") + std::string(flag.name);
    return names;
}

std::string hit_test(LRESULT code)
{
    const char* name = hit_test_name(code);
    return name ? name : "hit " + std::to_string(code);
}

// WM_COMMAND: id, notification and control, or a menu id when no control sent it.
std::string command(WPARAM wParam, LPARAM lParam)
{
    const char* id_name = command_id_name(wParam);
    std::string text = id_name ? id_name : "id " + std::to_string(wParam);
    const HWND control = LOWORD(low32(lParam));
    const WORD code = HIWORD(low32(lParam));
    if (!control)
        return code == 1 ? text + " accelerator" : text;
    const MessageFamily family = family_of(control);
    const char* code_name = notification_name(code, family);
    // A class this layer does not know (the host's buttons) that sends code 0
    // sends BN_CLICKED: no other standard notification is numbered 0.
    if (!code_name && family == MessageFamily::Window && code == BN_CLICKED)
        code_name = "BN_CLICKED";
    return text + " " + (code_name ? code_name : "code " + hex(code)) + " from " + describe_window(control);
}

std::string scroll(UINT message, WPARAM wParam, LPARAM lParam)
{
    const char* code = scroll_code_name(wParam, message == WM_VSCROLL);
    std::string text = code ? code : "code " + std::to_string(wParam);
    text += " pos " + std::to_string(signed_word(LOWORD(low32(lParam))));
    if (const HWND bar = HIWORD(low32(lParam)))
        text += " bar " + handle(bar);
    return text;
}

std::string key(WORD vk, LPARAM lParam, bool password)
{
    if (password && !is_non_character_key(vk))
        return kMasked;
    std::string text = key_name(vk);
    if (low32(lParam) & 0x20000000)
        text += " Alt";
    return text;
}

bool is_key_message(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

bool is_char_message(UINT message)
{
    return message == WM_CHAR || message == WM_SYSCHAR || message == WM_DEADCHAR || message == WM_SYSDEADCHAR;
}

std::string window_pos(LPARAM lParam)
{
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    if (!pos)
        return "null";
    return "at " + std::to_string(pos->x) + "," + std::to_string(pos->y) + " " + std::to_string(pos->cx) + "x" +
           std::to_string(pos->cy) + " flags " + hex(pos->flags);
}

// Messages every window may receive; *known false when message is none of them.
std::string window_parameters(UINT message, WPARAM wParam, LPARAM lParam, bool* known)
{
    *known = true;
    switch (message) {
    case WM_COMMAND: return command(wParam, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL: return scroll(message, wParam, lParam);
    case WM_SETTEXT: return text_parameter(lParam);
    case WM_GETTEXT: return "max " + std::to_string(wParam);
    case WM_INITDIALOG: return "focus " + describe_window(wParam) + " param " + hex(low32(lParam), 1);
    case WM_SETFOCUS: return "from " + describe_window(wParam);
    case WM_KILLFOCUS: return "to " + describe_window(wParam);
    case WM_ACTIVATE:
        return std::string(wParam == WA_INACTIVE ? "WA_INACTIVE" : wParam == WA_CLICKACTIVE ? "WA_CLICKACTIVE" : "WA_ACTIVE") +
               " other " + handle(LOWORD(low32(lParam)));
    case WM_NCACTIVATE:
    case WM_SHOWWINDOW:
    case WM_ENABLE:
    case WM_SETREDRAW: return wParam ? "TRUE" : "FALSE";
    case WM_SIZE: return std::to_string(LOWORD(low32(lParam))) + "x" + std::to_string(HIWORD(low32(lParam)));
    case WM_MOVE: return "at " + point(lParam);
    case WM_SETFONT: return "font " + handle(wParam) + (lParam ? " redraw" : "");
    case WM_CTLCOLOR: return "control " + describe_window(LOWORD(low32(lParam))) + " type " + std::to_string(HIWORD(low32(lParam)));
    case WM_PARENTNOTIFY:
        if (wParam == WM_CREATE || wParam == WM_DESTROY)
            return message_name(wParam, MessageFamily::Window) + " " + describe_window(LOWORD(low32(lParam)));
        return message_name(wParam, MessageFamily::Window) + " at " + point(lParam);
    case WM_NCHITTEST: return "at " + point(lParam);
    case WM_MOUSEACTIVATE:
    case WM_SETCURSOR:
        return handle(wParam) + " " + hit_test(signed_word(LOWORD(low32(lParam)))) + " " +
               message_name(HIWORD(low32(lParam)), MessageFamily::Window);
    case WM_TIMER: return "id " + std::to_string(wParam);
    case WM_NCCREATE:
    case WM_CREATE: return {}; // a CREATESTRUCT: its window name may be a password
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: return window_pos(lParam);
    case WM_GETDLGCODE: return lParam ? "for " + message_name(reinterpret_cast<const MSG*>(lParam)->message, MessageFamily::Window) : "";
    case WM_ENTERIDLE: return "code " + std::to_string(wParam) + " " + describe_window(LOWORD(low32(lParam)));
    case WM_SYSCOMMAND: return hex(wParam);
    case SBM_SETPOS: return "pos " + std::to_string(signed_word(wParam)) + (lParam ? " redraw" : "");
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        return "range " + std::to_string(signed_word(LOWORD(low32(lParam)))) + ".." +
               std::to_string(signed_word(HIWORD(low32(lParam))));
    default: break;
    }
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        const std::string flags = mouse_flags(wParam);
        return point(lParam) + (flags.empty() ? "" : " " + flags);
    }
    if (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK)
        return hit_test(static_cast<int16_t>(wParam)) + " at " + point(lParam);
    *known = false;
    return {};
}

std::string edit_parameters(UINT message, WPARAM wParam, LPARAM lParam, bool* known)
{
    *known = true;
    switch (message) {
    case EM_SETSEL:
        return "start " + std::to_string(signed_word(LOWORD(low32(lParam)))) + " end " +
               std::to_string(signed_word(HIWORD(low32(lParam))));
    case EM_REPLACESEL: return text_parameter(lParam);
    case EM_LIMITTEXT: return "limit " + std::to_string(wParam);
    case EM_SETMODIFY:
    case EM_SETREADONLY: return wParam ? "TRUE" : "FALSE";
    default: *known = false; return {};
    }
}

// The list box and combo box messages, which share their packing.
std::string list_parameters(UINT message, WPARAM wParam, LPARAM lParam, bool* known, bool combo)
{
    *known = true;
    auto is = [combo, message](UINT list_message, UINT combo_message) {
        return message == (combo ? combo_message : list_message);
    };
    if (is(LB_ADDSTRING, CB_ADDSTRING))
        return text_parameter(lParam);
    if (is(LB_INSERTSTRING, CB_INSERTSTRING) || is(LB_FINDSTRING, CB_FINDSTRING) ||
        is(LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT) || is(LB_SELECTSTRING, CB_SELECTSTRING))
        return index_parameter(wParam) + " " + text_parameter(lParam);
    if (is(LB_DIR, CB_DIR))
        return "attributes " + hex(wParam) + " " + text_parameter(lParam);
    if (is(LB_SETCURSEL, CB_SETCURSEL) || is(LB_GETTEXT, CB_GETLBTEXT) || is(LB_GETTEXTLEN, CB_GETLBTEXTLEN) ||
        is(LB_DELETESTRING, CB_DELETESTRING) || is(LB_GETITEMDATA, CB_GETITEMDATA) || is(LB_SETTOPINDEX, 0) ||
        is(LB_GETSEL, 0) || is(LB_SETCARETINDEX, 0))
        return index_parameter(wParam);
    if (is(LB_SETITEMDATA, CB_SETITEMDATA))
        return index_parameter(wParam) + " data " + hex(low32(lParam), 1);
    if (is(LB_SETSEL, 0))
        return std::string(wParam ? "select " : "deselect ") + index_parameter(signed_word(LOWORD(low32(lParam))));
    if (is(LB_SELITEMRANGE, 0))
        return std::string(wParam ? "select " : "deselect ") + std::to_string(LOWORD(low32(lParam))) + ".." +
               std::to_string(HIWORD(low32(lParam)));
    if (is(0, CB_SHOWDROPDOWN))
        return wParam ? "TRUE" : "FALSE";
    *known = false;
    return {};
}

std::string button_parameters(UINT message, WPARAM wParam, LPARAM lParam, bool* known)
{
    *known = true;
    switch (message) {
    case BM_SETCHECK:
        return wParam == BST_CHECKED ? "BST_CHECKED" : wParam == BST_INDETERMINATE ? "BST_INDETERMINATE" : "BST_UNCHECKED";
    case BM_SETSTATE: return wParam ? "pressed" : "released";
    case BM_SETSTYLE: return "style " + hex(wParam) + (lParam ? " redraw" : "");
    default: *known = false; return {};
    }
}

std::string family_parameters(MessageFamily family, UINT message, WPARAM wParam, LPARAM lParam, bool* known)
{
    switch (family) {
    case MessageFamily::Edit: return edit_parameters(message, wParam, lParam, known);
    case MessageFamily::ListBox: return list_parameters(message, wParam, lParam, known, false);
    case MessageFamily::ComboBox: return list_parameters(message, wParam, lParam, known, true);
    case MessageFamily::Button: return button_parameters(message, wParam, lParam, known);
    case MessageFamily::Dialog:
        *known = message == DM_SETDEFID;
        return *known ? "id " + std::to_string(wParam) : std::string();
    default: *known = false; return {};
    }
}

} // namespace

std::string describe_window(HWND hwnd)
{
    if (!hwnd)
        return "0";
    const Window* window = user::find_window(hwnd);
    if (!window)
        return hex(hwnd) + " (gone)";
    const char* class_name = class_name_of(window);
    std::string text = hex(hwnd) + " " + (class_name ? class_name : "?");
    if (user::is_child_style(window->style))
        text += " #" + std::to_string(window->id);
    else if (!window->text.empty() && !is_password_edit(hwnd))
        text += " " + quoted(window->text.c_str());
    return text;
}

std::string describe_message(HWND hwnd, UINT message)
{
    return message_name(message, family_of(hwnd));
}

std::string describe_parameters(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool password = is_password_edit(hwnd);
    if (is_key_message(message))
        return key(wParam, lParam, password);
    if (is_char_message(message))
        return password ? kMasked : quoted_char(static_cast<char>(wParam));
    if (password && (message == WM_SETTEXT || message == EM_REPLACESEL))
        return kMasked;
    bool known = false;
    std::string text = message < WM_USER ? window_parameters(message, wParam, lParam, &known)
                                         : family_parameters(family_of(hwnd), message, wParam, lParam, &known);
    if (known || (wParam == 0 && lParam == 0))
        return text;
    return "w " + hex(wParam, 1) + " l " + hex(low32(lParam), 1);
}

std::string quoted(const char* text)
{
    if (!text)
        return "null";
    std::string out = "\"";
    size_t length = 0;
    for (; text[length] && length < kQuotedLength; ++length) {
        const std::string ch = quoted_char(text[length]);
        out.append(ch, 1, ch.size() - 2); // without the single quotes
    }
    out += '"';
    if (text[length])
        out += "...";
    return out;
}

std::string quoted_char(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
    case '\n': return "'\\n'";
    case '\r': return "'\\r'";
    case '\t': return "'\\t'";
    case '\b': return "'\\b'";
    case '\\': return "'\\\\'";
    case '"': return "'\\\"'";
    case '\'': return "'\\''";
    default: break;
    }
    if (byte < 0x20 || byte == 0x7F) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "'\\x%02X'", byte);
        return escaped;
    }
    return std::string{'\'', ch, '\''};
}

bool is_password_edit(HWND hwnd)
{
    const Window* window = user::find_window(hwnd);
    const char* class_name = class_name_of(window);
    return class_name && strcasecmp(class_name, "EDIT") == 0 && (window->style & ES_PASSWORD);
}

bool password_edit_exists()
{
    for (HWND hwnd : user::WindowTable::get().handles())
        if (is_password_edit(hwnd))
            return true;
    return false;
}

bool is_non_character_key(WORD vk)
{
    switch (vk) {
    case VK_LBUTTON: case VK_RBUTTON: case VK_MBUTTON: case VK_CANCEL: case VK_BACK: case VK_TAB:
    case VK_CLEAR: case VK_RETURN: case VK_SHIFT: case VK_CONTROL: case VK_MENU: case VK_PAUSE:
    case VK_CAPITAL: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT:
    case VK_UP: case VK_RIGHT: case VK_DOWN: case VK_INSERT: case VK_DELETE: case VK_HELP: case VK_NUMLOCK:
    case VK_SCROLL:
        return true;
    default:
        return vk >= VK_F1 && vk <= VK_F16;
    }
}

} // namespace win::trace
