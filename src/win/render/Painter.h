// How the parts of windows and controls look. The views of the controls
// (what is drawn where, from each control's state) call a painter for every
// bevel, box and frame; the two looks are two painters: Windows 3.1's
// (ClassicPainter) and the 3-D look of dialogs that the 3-D module marked
// (ThreeDPainter, grey faces, sunken fields). A painter draws in the
// canvas's local coordinates and keeps no state.
#pragma once

#include "win/render/Canvas.h"

namespace win::render {

enum class Look { Classic, ThreeD };

struct ButtonFace {
    bool pushed = false;
    bool is_default = false;
    bool enabled = true;
};

// The state of a check box or radio button's box.
struct MarkState {
    int check = 0;         // 0 clear, 1 checked, 2 grey (three-state)
    bool pushed = false;   // held down
    bool enabled = true;
};

enum class ArrowDirection { Up, Down, Left, Right };

// The kinds of control whose surroundings a look may draw on its dialog.
enum class FieldKind { Edit, List, Combo, Other };

class Painter {
public:
    virtual ~Painter() = default;

    // ---- Colours ----
    // (A dialog's background and its texts' come from WM_CTLCOLOR, not the look.)
    // The inside of edits and lists.
    virtual COLORREF field_background() const;
    virtual COLORREF text_color() const;
    virtual COLORREF grey_text_color() const;
    virtual COLORREF face_color() const;

    // ---- Push buttons ----
    // The frame and face of a push button in box; returns where its text goes.
    virtual Box push_button(const Canvas& c, const Box& box, const ButtonFace& face) const;

    // ---- Check boxes and radio buttons ----
    // The size of the box drawn beside the text.
    virtual int mark_size() const { return 12; }
    virtual void check_box(const Canvas& c, const Box& box, const MarkState& state) const = 0;
    virtual void radio_button(const Canvas& c, const Box& box, const MarkState& state) const = 0;

    // ---- Frames ----
    // A group box's frame, its top line through the middle of the text row.
    virtual void group_frame(const Canvas& c, const Box& box) const = 0;
    // The one-pixel WS_BORDER of a control (kind tells which).
    virtual void control_border(const Canvas& c, const Box& box, FieldKind kind) const = 0;
    // What the look draws on the dialog around a control, in the dialog's
    // coordinates (the control's window box given); nothing by default.
    virtual void around_control(const Canvas& c, const Box& control, FieldKind kind) const;
    // An etched separator line (a host's separator class draws one).
    virtual void separator(const Canvas& c, const Box& box) const;

    // ---- Scroll bars ----
    virtual void scroll_arrow(const Canvas& c, const Box& box, ArrowDirection direction, bool pushed,
                              bool enabled) const;
    // The page areas between arrows and thumb in color; pushed: the part held down.
    virtual void scroll_track(const Canvas& c, const Box& box, bool pushed, COLORREF color) const;
    virtual void scroll_thumb(const Canvas& c, const Box& box) const;
    // The square where a window's two bars meet.
    virtual void scroll_corner(const Canvas& c, const Box& box) const;
    // The button of a drop-down combo box.
    virtual void combo_button(const Canvas& c, const Box& box, bool pushed, bool enabled) const;

    // ---- Menus ----
    // A popup menu's background and frame, filling box.
    virtual void menu_frame(const Canvas& c, const Box& box) const;
    // The band behind an item (highlighted: the one the keys or the pointer are on); the colour of its text.
    virtual COLORREF menu_item(const Canvas& c, const Box& row, bool highlighted) const;
    // The line between groups of items, across row.
    virtual void menu_separator(const Canvas& c, const Box& row) const;

protected:
    // A raised bevelled face filling box (push buttons, arrows, thumbs).
    void raised_face(const Canvas& c, const Box& box, int shadow_width) const;
    // A framed small button face (arrows); returns where its glyph goes.
    Box small_button(const Canvas& c, const Box& box, bool pushed) const;
    // A solid triangle pointing in direction, centred in box.
    void arrow_glyph(const Canvas& c, const Box& box, ArrowDirection direction, COLORREF color) const;
};

const Painter& painter_for(Look look);

} // namespace win::render
