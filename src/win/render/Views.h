// The views of the standard controls and of dialogs: what each kind of window
// shows, read from its state and drawn with its look's painter.
// BuiltinViews.cpp registers them; WindowPainter.cpp picks the view by class
// and paints a window tree; each view draws one window's part.
#pragma once

#include "win/render/ViewRegistry.h"

namespace win::render {

// Frame, caption and the window's own scroll bars.
void paint_nonclient(const PaintTarget& t);

// Client areas. Each paints with t.client_canvas().
void paint_dialog(const PaintTarget& t);
void paint_plain_window(const PaintTarget& t);
void paint_button(const PaintTarget& t);
void paint_static(const PaintTarget& t);
void paint_edit(const PaintTarget& t);
void paint_list_box(const PaintTarget& t);
void paint_combo_box(const PaintTarget& t);
void paint_scroll_bar(const PaintTarget& t);
void paint_menu(const PaintTarget& t);

// Registers the views above under the standard control classes' names.
void register_builtin_views();
// The view a window is painted with: its class's, else the dialog's for a
// window the dialog manager made, else the plain window's.
View view_of(HWND hwnd);

// The combo box whose dropped list popup is; 0 when it is none.
HWND combo_of_list(HWND popup);

// The look a window is drawn in, as the installed look source says.
Look look_of(HWND hwnd);

} // namespace win::render
