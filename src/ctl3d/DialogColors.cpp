// The grey faces of the 3-D look: the module subclasses each dialog it marks
// and answers WM_CTLCOLOR for the dialog, its buttons and its static texts
// with the button face's grey (edits, list boxes and scroll bars keep the
// window's colours). The dialog's own answer wins: when its procedure gives a
// brush other than the system default for the type, that brush is returned
// with the colours it set.
#include "ctl3d/Ctl3d.h"

#include "win/windows.h"

#include <unordered_map>

namespace ctl3d {
namespace {

// The window procedure each subclassed dialog had before. Made on first use
// and deleted by restore_all_colors, which the module's unload entry calls:
// a static object would be destroyed before that entry runs at process exit.
std::unordered_map<win::HWND, win::WNDPROC>* g_originals = nullptr;

std::unordered_map<win::HWND, win::WNDPROC>& originals()
{
    if (!g_originals)
        g_originals = new std::unordered_map<win::HWND, win::WNDPROC>;
    return *g_originals;
}

bool is_marked(win::HWND hwnd) { return win::GetProp(hwnd, kLookProperty) != 0; }

// The brush DefWindowProc answers for the type, which a dialog that
// chose no colours of its own passes on.
win::HBRUSH default_brush(win::WORD type)
{
    return win::GetSysColorBrush(type == win::CTLCOLOR_SCROLLBAR ? win::COLOR_SCROLLBAR : win::COLOR_WINDOW);
}

bool has_grey_face(win::WORD type)
{
    return type == win::CTLCOLOR_DLG || type == win::CTLCOLOR_MSGBOX || type == win::CTLCOLOR_BTN
        || type == win::CTLCOLOR_STATIC;
}

win::LRESULT on_control_color(win::HWND dialog, win::WNDPROC original, win::WPARAM wParam, win::LPARAM lParam)
{
    const win::LRESULT answered = win::CallWindowProc(original, dialog, win::WM_CTLCOLOR, wParam, lParam);
    const auto control = static_cast<win::HWND>(win::LOWORD(static_cast<win::DWORD>(lParam)));
    const win::WORD type = win::HIWORD(static_cast<win::DWORD>(lParam));
    if (static_cast<win::HBRUSH>(answered) != default_brush(type) || !has_grey_face(type) || !is_marked(control))
        return answered;
    const auto dc = static_cast<win::HDC>(wParam);
    win::SetTextColor(dc, win::GetSysColor(win::COLOR_WINDOWTEXT));
    win::SetBkColor(dc, win::GetSysColor(win::COLOR_BTNFACE));
    return win::GetSysColorBrush(win::COLOR_BTNFACE);
}

win::LRESULT dialog_procedure(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    const auto found = originals().find(dialog);
    if (found == originals().end())
        return win::DefDlgProc(dialog, message, wParam, lParam);
    const win::WNDPROC original = found->second;
    if (message == win::WM_CTLCOLOR)
        return on_control_color(dialog, original, wParam, lParam);
    if (message == win::WM_NCDESTROY) {
        originals().erase(found);
        win::SetWindowLong(dialog, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(original));
    }
    return win::CallWindowProc(original, dialog, message, wParam, lParam);
}

} // namespace

void subclass_colors(win::HWND dialog)
{
    if (!win::IsWindow(dialog) || originals().count(dialog))
        return;
    const auto previous = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLong(dialog, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&dialog_procedure)));
    originals()[dialog] = previous;
}

void restore_all_colors()
{
    if (!g_originals)
        return;
    for (const auto& [dialog, original] : *g_originals)
        if (win::GetWindowLong(dialog, win::GWL_WNDPROC) == reinterpret_cast<win::LONG_PTR>(&dialog_procedure))
            win::SetWindowLong(dialog, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(original));
    delete g_originals;
    g_originals = nullptr;
}

} // namespace ctl3d
