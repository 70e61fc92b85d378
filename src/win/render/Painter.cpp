// What both looks share: push buttons, scroll bars and the drawing helpers.
#include "win/render/Painter.h"

#include "win/render/ClassicPainter.h"
#include "win/render/SystemColors.h"
#include "win/render/ThreeDPainter.h"

namespace win::render {

COLORREF Painter::field_background() const { return sys_color(COLOR_WINDOW); }
COLORREF Painter::text_color() const { return sys_color(COLOR_WINDOWTEXT); }
COLORREF Painter::grey_text_color() const { return sys_color(COLOR_GRAYTEXT); }
COLORREF Painter::face_color() const { return sys_color(COLOR_BTNFACE); }

// Menus as Windows 3.1 draws them in either look: the menu colour inside a
// black frame, the highlighted item in the selection colour, black lines
// between groups.
void Painter::menu_frame(const Canvas& c, const Box& box) const
{
    c.fill(box, sys_color(COLOR_MENU));
    c.frame(box, sys_color(COLOR_WINDOWFRAME));
}

COLORREF Painter::menu_item(const Canvas& c, const Box& row, bool highlighted) const
{
    if (!highlighted)
        return sys_color(COLOR_MENUTEXT);
    c.fill(row, sys_color(COLOR_HIGHLIGHT));
    return sys_color(COLOR_HIGHLIGHTTEXT);
}

void Painter::menu_separator(const Canvas& c, const Box& row) const
{
    c.hline(row.left, row.right, row.top + row.height() / 2, sys_color(COLOR_WINDOWFRAME));
}

void Painter::raised_face(const Canvas& c, const Box& box, int shadow_width) const
{
    c.fill(box, face_color());
    const COLORREF light = sys_color(COLOR_BTNHIGHLIGHT), shadow = sys_color(COLOR_BTNSHADOW);
    for (int i = 0; i < shadow_width; ++i) {
        c.hline(box.left + i, box.right - i, box.bottom - 1 - i, shadow);
        c.vline(box.right - 1 - i, box.top + i, box.bottom - i, shadow);
    }
    c.hline(box.left, box.right - 1, box.top, light);
    c.vline(box.left, box.top, box.bottom - 1, light);
}

// Push buttons: a black frame with its corners left out (the default
// button's frame is two pixels), a raised face with a highlight at the top
// and left and a two-pixel shadow at the bottom and right; pushed, the face
// is flat with a shadow at the top and left, and the text moves down and right.
Box Painter::push_button(const Canvas& c, const Box& box, const ButtonFace& face) const
{
    if (box.width() < 3 || box.height() < 3)
        return box;
    const COLORREF black = sys_color(COLOR_WINDOWFRAME);
    c.hline(box.left + 1, box.right - 1, box.top, black);
    c.hline(box.left + 1, box.right - 1, box.bottom - 1, black);
    c.vline(box.left, box.top + 1, box.bottom - 1, black);
    c.vline(box.right - 1, box.top + 1, box.bottom - 1, black);
    Box inner = box.inset(1);
    if (face.is_default) {
        c.frame(inner, black);
        inner = inner.inset(1);
    }
    if (face.pushed) {
        c.fill(inner, face_color());
        c.hline(inner.left, inner.right, inner.top, sys_color(COLOR_BTNSHADOW));
        c.vline(inner.left, inner.top, inner.bottom, sys_color(COLOR_BTNSHADOW));
        return Box{inner.left + 2, inner.top + 2, inner.right, inner.bottom};
    }
    raised_face(c, inner, 2);
    return Box{inner.left + 1, inner.top + 1, inner.right - 2, inner.bottom - 2};
}

void Painter::around_control(const Canvas&, const Box&, FieldKind) const {}

void Painter::separator(const Canvas& c, const Box& box) const
{
    const COLORREF shadow = sys_color(COLOR_BTNSHADOW), light = sys_color(COLOR_BTNHIGHLIGHT);
    if (box.width() >= box.height()) {
        c.hline(box.left, box.right, box.top, shadow);
        c.hline(box.left, box.right, box.top + 1, light);
    } else {
        c.vline(box.left, box.top, box.bottom, shadow);
        c.vline(box.left + 1, box.top, box.bottom, light);
    }
}

void Painter::arrow_glyph(const Canvas& c, const Box& box, ArrowDirection direction, COLORREF color) const
{
    const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
    const int across = vertical ? box.width() : box.height();
    const int along = vertical ? box.height() : box.width();
    // Rows of 1, 3, 5 ... pixels: the tip and then wider, about a third of the box.
    const int rows = std::max(1, std::min((across - 2) / 3, along / 2 - 1));
    const int centre_across = vertical ? box.left + (across - 1) / 2 : box.top + (across - 1) / 2;
    const int start = (vertical ? box.top : box.left) + (along - rows) / 2;
    for (int i = 0; i < rows; ++i) {
        const bool forward = direction == ArrowDirection::Down || direction == ArrowDirection::Right;
        const int pos = forward ? start + rows - 1 - i : start + i;
        if (vertical)
            c.hline(centre_across - i, centre_across + i + 1, pos, color);
        else
            c.vline(pos, centre_across - i, centre_across + i + 1, color);
    }
}

// A framed little button: raised, or flat with its shadow at the top and left when pushed.
Box Painter::small_button(const Canvas& c, const Box& box, bool pushed) const
{
    c.frame(box, sys_color(COLOR_WINDOWFRAME));
    const Box inner = box.inset(1);
    if (!pushed) {
        raised_face(c, inner, 1);
        return inner;
    }
    c.fill(inner, face_color());
    c.hline(inner.left, inner.right, inner.top, sys_color(COLOR_BTNSHADOW));
    c.vline(inner.left, inner.top, inner.bottom, sys_color(COLOR_BTNSHADOW));
    return inner.moved(1, 1);
}

void Painter::scroll_arrow(const Canvas& c, const Box& box, ArrowDirection direction, bool pushed, bool enabled) const
{
    const Box glyph = small_button(c, box, pushed);
    arrow_glyph(c, glyph, direction, enabled ? sys_color(COLOR_BTNTEXT) : grey_text_color());
}

void Painter::scroll_track(const Canvas& c, const Box& box, bool pushed, COLORREF color) const
{
    c.fill(box, pushed ? sys_color(COLOR_WINDOWFRAME) : color);
}

void Painter::scroll_thumb(const Canvas& c, const Box& box) const
{
    c.frame(box, sys_color(COLOR_WINDOWFRAME));
    raised_face(c, box.inset(1), 1);
}

void Painter::scroll_corner(const Canvas& c, const Box& box) const { c.fill(box, face_color()); }

// The arrow sits a little high, with a bar under it that tells a drop-down
// button from a scroll arrow.
void Painter::combo_button(const Canvas& c, const Box& box, bool pushed, bool enabled) const
{
    const Box inner = small_button(c, box, pushed);
    const COLORREF ink = enabled ? sys_color(COLOR_BTNTEXT) : grey_text_color();
    const Box glyph{inner.left, inner.top, inner.right, inner.bottom - 4};
    arrow_glyph(c, glyph, ArrowDirection::Down, ink);
    const int width = std::max(1, (inner.width() - 2) / 3) * 2 + 1;
    const int x = inner.left + (inner.width() - 1) / 2 - width / 2;
    c.hline(x, x + width, glyph.bottom + 1, ink);
}

const Painter& painter_for(Look look)
{
    static const ClassicPainter classic;
    static const ThreeDPainter three_d;
    return look == Look::ThreeD ? static_cast<const Painter&>(three_d) : classic;
}

} // namespace win::render
