// Push buttons, check boxes, radio buttons and group boxes: the standard
// BUTTON class, and classes registered with this view that are buttons in
// all but their class name (a host's push button), whose state is read
// through the button messages.
//
// Every kind but the owner-drawn one asks its parent for CTLCOLOR_BTN. A push
// button keeps the system's button colours whatever comes back, as Windows
// 3.1's push buttons do (their faces are COLOR_BTNFACE, their text
// COLOR_BTNTEXT), and leaves the corners its frame cuts to what is beneath,
// so that a button overlapping its neighbour's frame does not cut it. Check
// boxes, radio buttons and group boxes draw their text in the colours set on
// the device context, on the brush (on the background colour when opaque);
// they paint nothing else of their rectangle, so that a frame beside them
// which the rectangle overlaps stays whole. A BS_OWNERDRAW button is drawn by its owner (OwnerDrawView.cpp).
#include "win/render/ControlColors.h"
#include "win/render/ControlText.h"
#include "win/render/OwnerDrawView.h"
#include "win/render/Views.h"

#include "win/user/controls/controls.h"

namespace win::render {
namespace {

using controls::ButtonKind;

struct ButtonInfo {
    ButtonKind kind = ButtonKind::PushButton;
    int check = 0;
    bool pushed = false;
    bool is_default = false;
};

ButtonInfo read_button(HWND hwnd, DWORD style)
{
    ButtonInfo info;
    if (const controls::ButtonModel* model = controls::button_model(hwnd)) {
        info.kind = model->kind();
        info.check = model->check();
        info.pushed = model->pushed();
        info.is_default = model->is_default();
        return info;
    }
    info.kind = static_cast<ButtonKind>(style & BS_TYPEMASK);
    const LRESULT state = SendMessage(hwnd, BM_GETSTATE, 0, 0);
    info.check = static_cast<int>(state & 3);
    info.pushed = (state & BST_PUSHED) != 0;
    info.is_default = (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
    return info;
}

void paint_push(const PaintTarget& t, const ButtonInfo& info)
{
    const Canvas c = t.client_canvas();
    ask_colors(t, CTLCOLOR_BTN);
    const Box face = t.look->push_button(c, t.client_box(), {info.pushed, info.is_default, t.enabled});
    LabelStyle style;
    style.align = Align::Centre;
    style.centre_vertically = true;
    const Box ink = draw_label(c, face, t.font, text_of(t.hwnd), t.text_color(), style);
    if (t.focused && !ink.empty())
        c.clipped(face).focus_rect(Box{ink.left - 2, ink.top, ink.right + 2, ink.bottom}.intersect(face));
}

// The box beside its text (on the right with BS_LEFTTEXT).
void paint_marked(const PaintTarget& t, const ButtonInfo& info)
{
    const Canvas c = t.client_canvas();
    const Box area = t.client_box();
    const ControlColors colors = ask_colors(t, CTLCOLOR_BTN);
    const int size = t.look->mark_size();
    const bool text_first = (t.style & BS_LEFTTEXT) != 0;
    const int box_left = text_first ? area.right - size : 0;
    const Box box = Box::sized(box_left, (area.height() - size) / 2, size, size);
    const MarkState state{info.check, info.pushed, t.enabled};
    const bool radio = info.kind == ButtonKind::RadioButton || info.kind == ButtonKind::AutoRadioButton;
    if (radio)
        t.look->radio_button(c, box, state);
    else
        t.look->check_box(c, box, state);
    const Box text_box = text_first ? Box{0, 0, box_left - 4, area.bottom} : Box{size + 4, 0, area.right, area.bottom};
    LabelStyle style;
    style.centre_vertically = true;
    style.background = colors.behind_text();
    const Box ink = draw_label(c, text_box, t.font, text_of(t.hwnd), colors.ink(t), style);
    if (t.focused && !ink.empty())
        c.focus_rect(Box{ink.left - 1, ink.top, ink.right + 1, ink.bottom}.intersect(area));
}

// The frame's top line runs through the middle of the text, which stands
// on the dialog's background a little in from the left.
void paint_group(const PaintTarget& t)
{
    const Canvas c = t.client_canvas();
    const Box area = t.client_box();
    const int line_height = text_metrics(t.font).tmHeight;
    t.look->group_frame(c, Box{area.left, area.top + line_height / 2, area.right, area.bottom});
    const std::string text = text_of(t.hwnd);
    if (text.empty())
        return;
    const ControlColors colors = ask_colors(t, CTLCOLOR_BTN);
    const int x = 8;
    const int width = text_extent(t.font, text).cx;
    const Box behind{x - 2, 0, std::min(area.right - 2, x + width + 2), line_height};
    colors.fill(c, behind);
    draw_label(c, Box{x, 0, area.right - 2, line_height}, t.font, text, colors.ink(t), {});
}

} // namespace

void paint_button(const PaintTarget& t)
{
    const ButtonInfo info = read_button(t.hwnd, t.style);
    switch (info.kind) {
    case ButtonKind::CheckBox:
    case ButtonKind::AutoCheckBox:
    case ButtonKind::ThreeState:
    case ButtonKind::AutoThreeState:
    case ButtonKind::RadioButton:
    case ButtonKind::AutoRadioButton: paint_marked(t, info); break;
    case ButtonKind::GroupBox: paint_group(t); break;
    case ButtonKind::OwnerDraw: paint_owner_drawn_button(t, info.pushed); break;
    case ButtonKind::UserButton: break;
    default: paint_push(t, info); break;
    }
}

} // namespace win::render
