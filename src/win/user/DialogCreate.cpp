// Creating dialogs from templates: the dialog window, its font, its
// controls, and WM_INITDIALOG.
//
// The template's rectangle is the client area in dialog units, relative to
// the owner's client area (to the screen with DS_ABSALIGN or without owner);
// the window around it is as large as its style's frame and caption need.
// Controls are created in template order, so that their z-order is the tab
// order. A control whose class is not registered fails the whole dialog.
#include "win/user/DialogManager.h"
#include "win/user/UserInternal.h"

#include "win/kernel/resource/resource.h"

#include <cstdlib>

namespace win::user {
namespace {

struct Units {
    int cx, cy;
};

RECT to_pixels(int x, int y, int cx, int cy, Units u)
{
    int left = dialog_units_to_pixels(x, u.cx, 4);
    int top = dialog_units_to_pixels(y, u.cy, 8);
    return make_rect(left, top, left + dialog_units_to_pixels(cx, u.cx, 4),
                     top + dialog_units_to_pixels(cy, u.cy, 8));
}

HWND fail(HWND dialog, const std::string& reason)
{
    set_user_error(reason);
    if (dialog)
        DestroyWindow(dialog);
    return 0;
}

std::string describe(const std::string& name)
{
    return name.empty() ? std::string("dialog") : "dialog \"" + name + "\"";
}

bool create_controls(HWND dialog, HINSTANCE instance, const DialogTemplate& t, const std::string& name, Units u,
                     HFONT font)
{
    for (const DialogItemTemplate& item : t.items) {
        if (!find_class(item.class_name)) {
            fail(dialog, describe(name) + ": the control class \"" + item.class_name +
                             "\" is not registered (control " + std::to_string(item.id) + ")");
            return false;
        }
        RECT r = to_pixels(item.x, item.y, item.cx, item.cy, u);
        DWORD style = (item.style | WS_CHILD) & ~WS_POPUP;
        void* data = item.extra.empty() ? nullptr : const_cast<BYTE*>(item.extra.data());
        HWND control = CreateWindowEx(0, item.class_name.c_str(), item.text.c_str(), style, r.left, r.top,
                                      r.right - r.left, r.bottom - r.top, dialog, item.id, instance, data);
        if (!IsWindow(dialog))
            return false;
        if (!control) {
            fail(dialog, describe(name) + ": control " + std::to_string(item.id) + " of class \"" +
                             item.class_name + "\" could not be created");
            return false;
        }
        if (font)
            SendMessage(control, WM_SETFONT, font, FALSE);
    }
    return IsWindow(dialog);
}

WORD find_default_button(HWND dialog)
{
    for (HWND child : children_of(dialog))
        if (SendMessage(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            return static_cast<WORD>(GetDlgCtrlID(child));
    return 0;
}

} // namespace

int dialog_units_to_pixels(int units, int base, int divisor)
{
    long long product = static_cast<long long>(units) * base;
    long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

DialogData* dialog_data(HWND hwnd)
{
    Window* window = find_window(hwnd);
    return window ? window->dialog.get() : nullptr;
}

HWND create_dialog(HINSTANCE instance, const DialogTemplate& t, const std::string& name, HWND owner, DLGPROC proc,
                   LPARAM param, bool modal)
{
    DialogFont font;
    if (t.style & DS_SETFONT)
        font = create_dialog_font(t.face, t.point_size);
    else
        system_base_units(&font.cx, &font.cy);
    Units u{font.cx, font.cy};

    DWORD style = t.style & ~WS_VISIBLE;
    DWORD ex_style = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    RECT r = to_pixels(t.x, t.y, t.cx, t.cy, u);
    AdjustWindowRectEx(&r, style, !t.menu.empty(), ex_style);
    HWND owner_top = top_level_of(owner);
    if (owner_top && !(t.style & DS_ABSALIGN) && !is_child_style(style)) {
        POINT origin{0, 0};
        ClientToScreen(owner_top, &origin);
        OffsetRect(&r, origin.x, origin.y);
    }
    const char* class_name = t.class_name.empty() ? kDialogClassName : t.class_name.c_str();
    if (!find_class(class_name)) {
        destroy_dialog_font(font.font);
        return fail(0, describe(name) + ": the dialog class \"" + t.class_name + "\" is not registered");
    }
    HWND dialog = CreateWindowEx(ex_style, class_name, t.caption.c_str(), style, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, owner, 0, instance, nullptr);
    Window* window = find_window(dialog);
    if (!window) {
        destroy_dialog_font(font.font);
        return fail(0, describe(name) + ": the dialog window could not be created");
    }
    window->dialog = std::make_unique<DialogData>();
    DialogData& data = *window->dialog;
    data.proc = proc;
    data.template_name = name;
    data.font = font.font;
    data.owns_font = font.font != 0;
    data.base_cx = font.cx;
    data.base_cy = font.cy;
    data.modal = modal;
    if (font.font)
        SendMessage(dialog, WM_SETFONT, font.font, FALSE);
    if (!IsWindow(dialog) || !create_controls(dialog, instance, t, name, u, font.font))
        return 0;
    if (DialogData* d = dialog_data(dialog))
        d->default_id = find_default_button(dialog);
    notify_dialog_created(dialog);
    LRESULT set_focus = SendMessage(dialog, WM_INITDIALOG, dialog_initial_focus(dialog), param);
    if (!IsWindow(dialog))
        return fail(0, describe(name) + " was destroyed during WM_INITDIALOG");
    // Asked after WM_INITDIALOG, which may have checked a radio button: the
    // focus goes to the checked one of the first tab group, as in Windows.
    HWND first = dialog_first_focus(dialog);
    if (set_focus && first && !(dialog_data(dialog) && dialog_data(dialog)->ended))
        dialog_set_focus(dialog, first);
    return IsWindow(dialog) ? dialog : 0;
}

void reset_dialogs() {}

} // namespace win::user

namespace win {

using namespace user;

HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialog_template, size_t size, HWND owner,
                               DLGPROC proc, LPARAM param)
{
    if (!dialog_template)
        return 0;
    DialogTemplate t;
    TemplateError error = parse_dialog_template({static_cast<const BYTE*>(dialog_template), size}, t);
    if (error != TemplateError::None) {
        set_user_error(std::string("CreateDialogIndirectParam: ") + template_error_text(error));
        return 0;
    }
    HWND dialog = create_dialog(instance, t, "", owner, proc, param, false);
    if (dialog && (t.style & WS_VISIBLE))
        ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : 0;
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc, LPARAM param)
{
    DialogTemplate t;
    TemplateError error = load_dialog_template(instance, template_name, t);
    std::string name = IS_INTRESOURCE(template_name)
                           ? "#" + std::to_string(reinterpret_cast<uintptr_t>(template_name))
                           : std::string(template_name ? template_name : "");
    if (error != TemplateError::None) {
        set_user_error("CreateDialogParam: dialog template \"" + name + "\": " + template_error_text(error));
        return 0;
    }
    HWND dialog = create_dialog(instance, t, name, owner, proc, param, false);
    if (dialog && (t.style & WS_VISIBLE))
        ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : 0;
}

BOOL MapDialogRect(HWND dialog, RECT* rect)
{
    if (!rect)
        return FALSE;
    int cx = 0, cy = 0;
    if (DialogData* data = dialog_data(dialog)) {
        cx = data->base_cx;
        cy = data->base_cy;
    } else if (IsWindow(dialog)) {
        system_base_units(&cx, &cy);
    } else {
        return FALSE;
    }
    *rect = make_rect(dialog_units_to_pixels(rect->left, cx, 4), dialog_units_to_pixels(rect->top, cy, 8),
                      dialog_units_to_pixels(rect->right, cx, 4), dialog_units_to_pixels(rect->bottom, cy, 8));
    return TRUE;
}

bool is_dialog(HWND hwnd)
{
    return dialog_data(hwnd) != nullptr;
}

std::string dialog_template_name(HWND dialog)
{
    DialogData* data = dialog_data(dialog);
    return data ? data->template_name : std::string();
}

HFONT dialog_font(HWND dialog)
{
    DialogData* data = dialog_data(dialog);
    return data ? data->font : 0;
}

} // namespace win
