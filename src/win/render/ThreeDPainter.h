// The 3-D look of dialogs whose controls the 3-D module marked: grey dialog
// and control faces, edits, lists and combo boxes sunken into the dialog
// (an outer edge drawn on the dialog around the control, the inner one in
// the control's border), sunken white check boxes with a tick, sunken radio
// buttons, and etched group boxes.
#pragma once

#include "win/render/Painter.h"

namespace win::render {

class ThreeDPainter : public Painter {
public:
    void check_box(const Canvas& c, const Box& box, const MarkState& state) const override;
    void radio_button(const Canvas& c, const Box& box, const MarkState& state) const override;
    void group_frame(const Canvas& c, const Box& box) const override;
    void control_border(const Canvas& c, const Box& box, FieldKind kind) const override;
    void around_control(const Canvas& c, const Box& control, FieldKind kind) const override;
};

} // namespace win::render
