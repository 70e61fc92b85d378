// The EDIT window procedure: maps messages onto an EditModel, moves the
// caret, works the clipboard and tells the parent about changes (EN_UPDATE
// and EN_CHANGE after every change of the text, by the user, by EM_REPLACESEL
// or, in a single-line edit, by WM_SETTEXT; EN_MAXTEXT when the limit cut or
// refused text; EN_SETFOCUS and EN_KILLFOCUS).
//
//   input                          | effect
//   -------------------------------+-----------------------------------------------
//   button down                    | focus, caret to the point (Shift: selection to it), capture
//   pointer moves while captured   | the selection follows the pointer
//   double click                   | selects the word
//   character                      | typed over the selection (refused past the limit)
//   Backspace, Delete              | delete the selection, else a character
//   arrows, Home, End, PgUp/PgDn   | caret (Shift: selection; Ctrl: words / text ends)
//   Ctrl+C, Ctrl+Ins               | copy (never from a password edit)
//   Ctrl+X, Shift+Del              | cut
//   Ctrl+V, Shift+Ins              | paste
//   Ctrl+Z, Alt+Backspace          | undo
#include "win/user/controls/EditWindow.h"

#include "win/kernel/kernel.h"

#include <algorithm>
#include <cstring>

namespace win::controls {
namespace {

EditState* edit_of(HWND hwnd) { return state_of<EditState>(hwnd); }

EditOptions options_of(DWORD style)
{
    EditOptions options;
    options.lines = (style & ES_MULTILINE) ? EditLines::Multi : EditLines::Single;
    options.scroll = (style & ES_AUTOHSCROLL) || (style & WS_HSCROLL) ? HorizontalScroll::Auto : HorizontalScroll::Fixed;
    options.password = (style & ES_PASSWORD) != 0;
    options.read_only = (style & ES_READONLY) != 0;
    if (style & ES_UPPERCASE)
        options.letter_case = LetterCase::Upper;
    else if (style & ES_LOWERCASE)
        options.letter_case = LetterCase::Lower;
    return options;
}

void sync_view(HWND hwnd, EditState& s)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    const int line = font_line_height(s.font);
    s.model.set_view(std::max(0, client.right - 2 * kEditMargin), line, std::max(1, client.bottom / line));
}

void place_caret(const EditState& s)
{
    if (!s.focused)
        return;
    const EditModel& m = s.model;
    const int x = kEditMargin + m.x_of(m.caret()) - m.horizontal_offset();
    const int y = (m.line_of(m.caret()) - m.first_visible_line()) * m.line_height();
    SetCaretPos(x, y);
}

void sync_scroll_bars(HWND hwnd, const EditState& s)
{
    if (s.style & WS_VSCROLL) {
        SetScrollRange(hwnd, SB_VERT, 0, std::max(0, s.model.line_count() - 1), FALSE);
        SetScrollPos(hwnd, SB_VERT, s.model.first_visible_line(), TRUE);
    }
}

// After anything that may have moved the caret or changed the text.
void after(HWND hwnd, EditState& s, unsigned version_before)
{
    place_caret(s);
    sync_scroll_bars(hwnd, s);
    repaint(hwnd);
    if (s.model.version() != version_before) {
        notify_parent(hwnd, s.notifier, EN_UPDATE);
        notify_parent(hwnd, s.notifier, EN_CHANGE);
    }
}

void note_result(HWND hwnd, const EditState& s, EditResult result)
{
    if (result == EditResult::Truncated)
        notify_parent(hwnd, s.notifier, EN_MAXTEXT);
}

// ---- Clipboard ----

void copy(HWND hwnd, const EditState& s)
{
    if (!s.model.can_copy() || !OpenClipboard(hwnd))
        return;
    const std::string text = s.model.selected_text();
    EmptyClipboard();
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1))) {
        if (void* bytes = GlobalLock(block)) {
            std::memcpy(bytes, text.c_str(), text.size() + 1);
            GlobalUnlock(block);
            SetClipboardData(CF_TEXT, block);
        } else {
            GlobalFree(block);
        }
    }
    CloseClipboard();
}

void paste(HWND hwnd, EditState& s)
{
    if (s.model.options().read_only || !OpenClipboard(hwnd))
        return;
    std::string text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(block))) {
            text = bytes;
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    if (!text.empty())
        note_result(hwnd, s, s.model.replace_selection(text));
}

void cut(HWND hwnd, EditState& s)
{
    if (!s.model.can_copy() || s.model.options().read_only)
        return;
    copy(hwnd, s);
    s.model.cut();
}

void clear(EditState& s)
{
    if (!s.model.options().read_only && s.model.has_selection())
        s.model.replace_selection("");
}

// ---- Keys and characters ----

void on_char(HWND hwnd, EditState& s, char c)
{
    switch (c) {
    case 0x03: copy(hwnd, s); return;
    case 0x16: paste(hwnd, s); return;
    case 0x18: cut(hwnd, s); return;
    case 0x1A: s.model.undo(); return;
    case 0x1B: return;
    default: break;
    }
    if (c == '\n' && !s.model.multi_line())
        return;
    const EditResult result = s.model.type_char(c == '\n' ? '\r' : c);
    if (result == EditResult::Refused && s.model.length() >= s.model.limit() && static_cast<unsigned char>(c) >= ' ')
        notify_parent(hwnd, s.notifier, EN_MAXTEXT);
}

void on_key_down(HWND hwnd, EditState& s, WPARAM vk)
{
    const Modifiers mods = key_modifiers();
    const Extend extend = has(mods, Modifiers::Shift) ? Extend::Yes : Extend::No;
    const ByWord by_word = has(mods, Modifiers::Control) ? ByWord::Yes : ByWord::No;
    switch (vk) {
    case VK_LEFT: s.model.press_key(EditKey::Left, extend, by_word); return;
    case VK_RIGHT: s.model.press_key(EditKey::Right, extend, by_word); return;
    case VK_UP: s.model.press_key(EditKey::Up, extend, by_word); return;
    case VK_DOWN: s.model.press_key(EditKey::Down, extend, by_word); return;
    case VK_HOME: s.model.press_key(EditKey::Home, extend, by_word); return;
    case VK_END: s.model.press_key(EditKey::End, extend, by_word); return;
    case VK_PRIOR: s.model.press_key(EditKey::PageUp, extend, by_word); return;
    case VK_NEXT: s.model.press_key(EditKey::PageDown, extend, by_word); return;
    case VK_DELETE:
        if (extend == Extend::Yes)
            cut(hwnd, s);
        else
            s.model.press_key(EditKey::Delete, Extend::No, ByWord::No);
        return;
    case VK_INSERT:
        if (extend == Extend::Yes)
            paste(hwnd, s);
        else if (by_word == ByWord::Yes)
            copy(hwnd, s);
        return;
    default: return;
    }
}

LRESULT dialog_code(const EditState& s, LPARAM lParam)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (s.model.multi_line() && (s.style & ES_WANTRETURN) && msg && msg->message == WM_KEYDOWN &&
        msg->wParam == VK_RETURN)
        code |= DLGC_WANTMESSAGE;
    return code;
}

// ---- Mouse ----

void on_button_down(HWND hwnd, EditState& s, WPARAM wParam, LPARAM lParam)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    if (!IsWindow(hwnd) || edit_of(hwnd) != &s)
        return;
    s.model.click(mouse_x(lParam) - kEditMargin, mouse_y(lParam), (wParam & MK_SHIFT) ? Extend::Yes : Extend::No);
    s.selecting = true;
    SetCapture(hwnd);
}

void end_selecting(HWND hwnd, EditState& s)
{
    if (!s.selecting)
        return;
    s.selecting = false;
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

void on_double_click(EditState& s, LPARAM lParam)
{
    s.model.click(mouse_x(lParam) - kEditMargin, mouse_y(lParam), Extend::No);
    s.model.select_word_at(s.model.caret());
}

// ---- Messages ----

// EM_GETLINE: the buffer's first word holds its size; no NUL is added.
LRESULT get_line(const EditModel& m, int line, LPARAM lParam)
{
    auto* out = reinterpret_cast<char*>(lParam);
    const int start = m.line_index(line);
    if (!out || start < 0)
        return 0;
    WORD capacity = 0;
    std::memcpy(&capacity, out, sizeof capacity);
    const int length = m.line_length_at(start);
    const size_t count = std::min<size_t>(static_cast<size_t>(length), capacity);
    if (count > 0)
        std::memcpy(out, m.text().data() + start, count);
    return static_cast<LRESULT>(count);
}

int line_param(const EditModel& m, WPARAM wParam)
{
    const int line = signed_word(wParam);
    return line == -1 ? m.line_of(m.caret()) : line;
}

LRESULT set_tab_stops(EditState& s, int count, const int16_t* stops)
{
    if (!s.model.multi_line())
        return FALSE;
    const int units = count > 0 && stops && stops[0] > 0 ? stops[0] : 32;
    s.model.set_tab_width(font_dialog_units_x(s.font, units));
    return TRUE;
}

// Whether a message was an edit message, and whether it may have changed
// the text or the caret (then the caret, scroll bars and EN_CHANGE follow;
// after a silent change, no EN_UPDATE or EN_CHANGE).
enum class Handled { No, Query, Change, SilentChange };

Handled edit_message(HWND hwnd, EditState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    EditModel& m = s.model;
    *result = 0;
    switch (message) {
    case WM_SETTEXT:
        m.set_text(lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
        *result = TRUE;
        // Windows notifies WM_SETTEXT in a single-line edit only: a dialog
        // filling its multi-line edits in WM_INITDIALOG sees no change.
        return m.multi_line() ? Handled::SilentChange : Handled::Change;
    case WM_GETTEXT: *result = copy_to_buffer(m.text(), reinterpret_cast<char*>(lParam), wParam); return Handled::Query;
    case WM_GETTEXTLENGTH: *result = m.length(); return Handled::Query;
    case EM_GETSEL: *result = MAKELONG(static_cast<WORD>(m.sel_start()), static_cast<WORD>(m.sel_end())); return Handled::Query;
    case EM_SETSEL:
        m.set_sel(signed_word(LOWORD(static_cast<DWORD>(lParam))), signed_word(HIWORD(static_cast<DWORD>(lParam))));
        *result = TRUE;
        break;
    case EM_REPLACESEL: note_result(hwnd, s, m.replace_selection(lParam ? reinterpret_cast<LPCSTR>(lParam) : "")); break;
    case EM_LIMITTEXT: m.set_limit(wParam); return Handled::Query;
    case EM_GETLINECOUNT: *result = m.line_count(); return Handled::Query;
    case EM_LINEINDEX: *result = m.line_index(line_param(m, wParam)); return Handled::Query;
    case EM_LINELENGTH:
        *result = m.line_length_at(signed_word(wParam) == -1 ? m.caret() : signed_word(wParam));
        return Handled::Query;
    case EM_LINEFROMCHAR:
        *result = m.line_of(signed_word(wParam) == -1 ? m.caret() : signed_word(wParam));
        return Handled::Query;
    case EM_GETLINE: *result = get_line(m, signed_word(wParam), lParam); return Handled::Query;
    case EM_GETFIRSTVISIBLELINE: *result = m.first_visible_line(); return Handled::Query;
    case EM_LINESCROLL:
        m.set_first_visible_line(m.first_visible_line() + signed_word(LOWORD(static_cast<DWORD>(lParam))));
        *result = TRUE;
        break;
    case EM_GETMODIFY: *result = m.modified() == Modified::Yes; return Handled::Query;
    case EM_SETMODIFY: m.set_modified(wParam ? Modified::Yes : Modified::No); return Handled::Query;
    case EM_CANUNDO: *result = m.can_undo(); return Handled::Query;
    case EM_UNDO:
    case WM_UNDO: *result = m.undo() == EditResult::Done; break;
    case EM_EMPTYUNDOBUFFER: m.empty_undo(); return Handled::Query;
    case EM_FMTLINES: *result = wParam; return Handled::Query;
    case EM_SETPASSWORDCHAR: m.set_password_char(static_cast<char>(wParam)); break;
    case EM_GETPASSWORDCHAR: *result = static_cast<unsigned char>(m.password_char()); return Handled::Query;
    case EM_SETTABSTOPS: *result = set_tab_stops(s, wParam, reinterpret_cast<const int16_t*>(lParam)); break;
    case EM_GETRECT:
        if (auto* rect = reinterpret_cast<RECT*>(lParam))
            GetClientRect(hwnd, rect);
        return Handled::Query;
    case WM_CUT: cut(hwnd, s); break;
    case WM_COPY: copy(hwnd, s); return Handled::Query;
    case WM_PASTE: paste(hwnd, s); break;
    case WM_CLEAR: clear(s); break;
    default: return Handled::No;
    }
    return Handled::Change;
}

LRESULT on_create(HWND hwnd, EditState& s, const CREATESTRUCT* cs)
{
    s.style = cs ? static_cast<DWORD>(cs->style) : 0;
    s.model = EditModel(options_of(s.style), font_measure(0));
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
        s.model.set_text(cs->lpszName);
    sync_view(hwnd, s);
    return 0;
}

void set_font(HWND hwnd, EditState& s, HFONT font)
{
    s.font = font;
    s.model.set_measure(font_measure(font));
    s.model.set_tab_width(font_dialog_units_x(font, 32));
    sync_view(hwnd, s);
    if (s.focused) {
        DestroyCaret();
        CreateCaret(hwnd, 0, 1, s.model.line_height());
        ShowCaret(hwnd);
    }
}

bool input_message(HWND hwnd, EditState& s, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN: on_button_down(hwnd, s, wParam, lParam); return true;
    case WM_LBUTTONDBLCLK: on_double_click(s, lParam); return true;
    case WM_MOUSEMOVE:
        if (s.selecting)
            s.model.click(mouse_x(lParam) - kEditMargin, mouse_y(lParam), Extend::Yes);
        return true;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: end_selecting(hwnd, s); return true;
    case WM_CHAR: on_char(hwnd, s, static_cast<char>(wParam)); return true;
    case WM_KEYDOWN: on_key_down(hwnd, s, wParam); return true;
    case WM_SYSCHAR:
        if (wParam == VK_BACK) {
            s.model.undo();
            return true;
        }
        return false;
    case WM_VSCROLL:
        switch (wParam) {
        case SB_LINEUP: s.model.set_first_visible_line(s.model.first_visible_line() - 1); break;
        case SB_LINEDOWN: s.model.set_first_visible_line(s.model.first_visible_line() + 1); break;
        case SB_PAGEUP: s.model.set_first_visible_line(s.model.first_visible_line() - s.model.rows()); break;
        case SB_PAGEDOWN: s.model.set_first_visible_line(s.model.first_visible_line() + s.model.rows()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: s.model.set_first_visible_line(static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)))); break;
        default: break;
        }
        return true;
    default: return false;
    }
}

void on_focus(HWND hwnd, EditState& s, bool focused)
{
    s.focused = focused;
    if (focused) {
        CreateCaret(hwnd, 0, 1, s.model.line_height());
        place_caret(s);
        ShowCaret(hwnd);
    } else {
        end_selecting(hwnd, s);
        DestroyCaret();
    }
    repaint(hwnd);
    notify_parent(hwnd, s.notifier, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

LRESULT dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        attach_state<EditState>(hwnd);
    EditState* s = edit_of(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    const unsigned version = s->model.version();
    LRESULT result = 0;
    const Handled handled = edit_message(hwnd, *s, message, wParam, lParam, &result);
    if (handled == Handled::Query)
        return result;
    if (handled == Handled::SilentChange) {
        after(hwnd, *s, s->model.version());
        return result;
    }
    if (handled == Handled::Change || input_message(hwnd, *s, message, wParam, lParam)) {
        if (edit_of(hwnd) == s)
            after(hwnd, *s, version);
        return result;
    }
    switch (message) {
    case WM_NCCREATE: {
        // The model holds the text; the window's own copy stays empty, so a
        // password is kept in one place only.
        const LRESULT created = DefWindowProc(hwnd, message, wParam, lParam);
        DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        return created;
    }
    case WM_CREATE: return on_create(hwnd, *s, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_NCDESTROY:
        destroy_state<EditState>(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SIZE: sync_view(hwnd, *s); place_caret(*s); repaint(hwnd); return 0;
    case WM_SETFONT: set_font(hwnd, *s, static_cast<HFONT>(wParam)); place_caret(*s); repaint(hwnd); return 0;
    case WM_GETFONT: return s->font;
    case WM_GETDLGCODE: return dialog_code(*s, lParam);
    case WM_SETFOCUS: on_focus(hwnd, *s, true); return 0;
    case WM_KILLFOCUS: on_focus(hwnd, *s, false); return 0;
    case WM_ENABLE: repaint(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

LRESULT edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return dispatch(hwnd, message, wParam, lParam); }

const EditState* edit_state(HWND hwnd) { return edit_of(hwnd); }

} // namespace win::controls
