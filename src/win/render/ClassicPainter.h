// Windows 3.1's look: white dialogs, black frames around fields, group boxes
// and check boxes, an X in a checked box, a black dot in a chosen radio button.
#pragma once

#include "win/render/Painter.h"

namespace win::render {

class ClassicPainter : public Painter {
public:
    void check_box(const Canvas& c, const Box& box, const MarkState& state) const override;
    void radio_button(const Canvas& c, const Box& box, const MarkState& state) const override;
    void group_frame(const Canvas& c, const Box& box) const override;
    void control_border(const Canvas& c, const Box& box, FieldKind kind) const override;
};

} // namespace win::render
