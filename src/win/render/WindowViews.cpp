// Dialogs and windows of other classes, and what every view reads of a window.
#include "win/render/ControlColors.h"
#include "win/render/SystemColors.h"
#include "win/render/Views.h"
#include "win/user/ControlPaint.h"

#include "win/user/controls/controls.h"

namespace win::render {
namespace {

FieldKind field_kind(HWND hwnd, DWORD style)
{
    switch (controls::control_kind(hwnd)) {
    case controls::ControlKind::Edit: return (style & WS_BORDER) ? FieldKind::Edit : FieldKind::Other;
    case controls::ControlKind::ListBox: return (style & WS_BORDER) ? FieldKind::List : FieldKind::Other;
    case controls::ControlKind::ComboBox: return FieldKind::Combo;
    default: return FieldKind::Other;
    }
}

} // namespace

// The combo box whose dropped list popup is: a control of the popup's owner.
HWND combo_of_list(HWND popup)
{
    const HWND owner = GetWindow(popup, GW_OWNER);
    for (HWND child = GetWindow(owner, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        controls::ComboBoxView view;
        if (controls::combo_box_view(child, &view) && view.list_window == popup)
            return child;
    }
    return 0;
}

HFONT font_of(HWND hwnd)
{
    // A dropped list shows its items in its combo box's font.
    if (controls::control_kind(hwnd) == controls::ControlKind::ComboList)
        if (const HWND combo = combo_of_list(hwnd))
            hwnd = combo;
    const auto font = static_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

std::string text_of(HWND hwnd)
{
    std::string text(static_cast<size_t>(std::max(0, GetWindowTextLength(hwnd))) + 1, '\0');
    text.resize(static_cast<size_t>(std::max(0, GetWindowText(hwnd, text.data(), static_cast<int>(text.size())))));
    return text;
}

// The dialog's background, the brush the dialog answers itself for
// CTLCOLOR_DLG (CTLCOLOR_MSGBOX for a message box), and what the 3-D look
// draws around each marked field (the outer edge of a sunken field lies on
// the dialog).
void paint_dialog(const PaintTarget& t)
{
    const Canvas c = t.client_canvas();
    ask_colors(t, dialog_color_type(t.hwnd)).fill(c, t.client_box());
    RECT client_on_screen{};
    POINT origin{0, 0};
    ClientToScreen(t.hwnd, &origin);
    for (HWND child = GetWindow(t.hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const DWORD style = static_cast<DWORD>(GetWindowLong(child, GWL_STYLE));
        if (!(style & WS_VISIBLE) || look_of(child) != Look::ThreeD)
            continue;
        GetWindowRect(child, &client_on_screen);
        const Box box = Box::of(client_on_screen).moved(-origin.x, -origin.y);
        painter_for(Look::ThreeD).around_control(c, box, field_kind(child, style));
    }
}

// A window of a class the renderer does not know: its class background.
void paint_plain_window(const PaintTarget& t)
{
    COLORREF color = 0;
    if (brush_color(static_cast<HBRUSH>(GetClassWord(t.hwnd, GCW_HBRBACKGROUND)), &color))
        t.client_canvas().fill(t.client_box(), color);
    else if (!(t.style & WS_CHILD))
        t.client_canvas().fill(t.client_box(), sys_color(COLOR_WINDOW));
}

} // namespace win::render
