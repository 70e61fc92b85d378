// The non-client parts of a window, laid out as the window manager's
// geometry says (see win/user/Geometry.cpp):
//   frame    dialog frame (4 pixels: black, two of the caption colour, black),
//            thick frame (black, two of the border colour, black) or a
//            one-pixel border (the look's control border for controls)
//   caption  the caption colour with the text centred in the system font,
//            the system-menu box at the left, a black line below
//   bars     the window's own scroll bars, sharing their outer line with the
//            frame, and the square where two bars meet
#include "win/render/BarView.h"
#include "win/render/SystemColors.h"
#include "win/render/Views.h"

#include "win/user/controls/controls.h"

namespace win::render {
namespace {

enum class FrameKind { None, Border, Dialog, Thick };

FrameKind frame_kind(DWORD style, DWORD ex_style)
{
    if (style & WS_THICKFRAME)
        return FrameKind::Thick;
    if ((ex_style & WS_EX_DLGMODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME)
        return FrameKind::Dialog;
    if (style & WS_BORDER)
        return FrameKind::Border;
    return FrameKind::None;
}

int frame_width(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Thick: return GetSystemMetrics(SM_CXFRAME);
    case FrameKind::Dialog: return GetSystemMetrics(SM_CXDLGFRAME);
    case FrameKind::Border: return GetSystemMetrics(SM_CXBORDER);
    default: return 0;
    }
}

bool is_active(HWND hwnd)
{
    const HWND active = GetActiveWindow();
    return active && active == hwnd;
}

FieldKind field_kind(HWND hwnd)
{
    switch (controls::control_kind(hwnd)) {
    case controls::ControlKind::Edit: return FieldKind::Edit;
    case controls::ControlKind::ListBox: return FieldKind::List;
    case controls::ControlKind::ComboBox: return FieldKind::Combo;
    default: return FieldKind::Other;
    }
}

void paint_frame(const PaintTarget& t, FrameKind kind, int width)
{
    const Canvas& c = t.canvas;
    const COLORREF black = sys_color(COLOR_WINDOWFRAME);
    if (kind == FrameKind::Border) {
        if (t.style & WS_CHILD)
            t.look->control_border(c, t.window, field_kind(t.hwnd));
        else
            c.frame(t.window, black);
        return;
    }
    const bool active = is_active(t.hwnd);
    const COLORREF band = kind == FrameKind::Dialog
        ? sys_color(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION)
        : sys_color(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
    c.frame(t.window, black);
    for (int i = 1; i < width - 1; ++i)
        c.frame(t.window.inset(i), band);
    c.frame(t.window.inset(width - 1), black);
}

// The dialog's system-menu box: a grey square holding a short white bar.
void paint_system_box(const Canvas& c, const Box& box)
{
    c.fill(box, sys_color(COLOR_BTNFACE));
    const int bar_width = std::max(3, box.width() - 6);
    const Box bar = Box::sized(box.left + (box.width() - bar_width) / 2, box.top + box.height() / 2 - 2, bar_width, 4);
    c.fill(bar.moved(1, 1), sys_color(COLOR_BTNSHADOW));
    c.fill(bar, sys_color(COLOR_BTNHIGHLIGHT));
    c.frame(bar, sys_color(COLOR_WINDOWFRAME));
}

void paint_caption(const PaintTarget& t, int frame)
{
    const Canvas& c = t.canvas;
    const bool active = is_active(t.hwnd);
    const Box band{frame, frame, t.window.right - frame, t.client.top - 1};
    c.fill(band, sys_color(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    c.hline(frame, t.window.right - frame, t.client.top - 1, sys_color(COLOR_WINDOWFRAME));
    Box text_area = band;
    if (t.style & WS_SYSMENU) {
        const int box = std::min(GetSystemMetrics(SM_CXSIZE), band.width());
        paint_system_box(c, Box{band.left, band.top, band.left + box - 1, band.bottom});
        c.vline(band.left + box - 1, band.top, band.bottom, sys_color(COLOR_WINDOWFRAME));
        text_area.left += box;
    }
    const HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const std::string caption = text_of(t.hwnd);
    const int width = text_extent(font, caption).cx;
    const int x = text_area.left + std::max(2, (text_area.width() - width) / 2);
    const int y = band.top + (band.height() - text_metrics(font).tmHeight + 1) / 2;
    c.clipped(text_area).text(x, y, font, caption, sys_color(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
}

void paint_window_bars(const PaintTarget& t)
{
    const bool vertical = (t.style & WS_VSCROLL) != 0, horizontal = (t.style & WS_HSCROLL) != 0;
    const int shared = t.window.right > t.client.right && (t.style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) ? 1 : 0;
    const int thick = GetSystemMetrics(SM_CXVSCROLL);
    if (vertical) {
        const Box box{t.client.right, t.client.top - shared, t.client.right + thick, t.client.bottom + shared};
        const ScrollBarState s = scroll_bar_state(t.hwnd, SB_VERT);
        BarGeometry bar = window_bar_geometry(Box{box.left, t.client.top, box.right, t.client.bottom}, true, s.min, s.max, s.pos);
        bar.box = box;
        if (bar.thumb_start >= 0)
            bar.thumb_start += shared;
        bar.arrow += shared;
        bar.enabled = t.enabled;
        paint_bar(t.canvas, *t.look, bar);
    }
    if (horizontal) {
        const Box box{t.client.left - shared, t.client.bottom, t.client.right + shared, t.client.bottom + thick};
        const ScrollBarState s = scroll_bar_state(t.hwnd, SB_HORZ);
        BarGeometry bar = window_bar_geometry(Box{t.client.left, box.top, t.client.right, box.bottom}, false, s.min, s.max, s.pos);
        bar.box = box;
        if (bar.thumb_start >= 0)
            bar.thumb_start += shared;
        bar.arrow += shared;
        bar.enabled = t.enabled;
        paint_bar(t.canvas, *t.look, bar);
    }
    if (vertical && horizontal)
        t.look->scroll_corner(t.canvas, Box{t.client.right + 1, t.client.bottom + 1, t.client.right + thick,
                                            t.client.bottom + thick}.intersect(t.window.inset(shared)));
}

} // namespace

void paint_nonclient(const PaintTarget& t)
{
    const DWORD ex_style = static_cast<DWORD>(GetWindowLong(t.hwnd, GWL_EXSTYLE));
    const FrameKind kind = frame_kind(t.style, ex_style);
    const int width = frame_width(kind);
    if (kind != FrameKind::None)
        paint_frame(t, kind, width);
    if ((t.style & WS_CAPTION) == WS_CAPTION && t.client.top > width)
        paint_caption(t, width);
    // A combo box's scroll bar styles are its dropped list's; the field has none.
    if ((t.style & (WS_VSCROLL | WS_HSCROLL)) && controls::control_kind(t.hwnd) != controls::ControlKind::ComboBox)
        paint_window_bars(t);
}

} // namespace win::render
