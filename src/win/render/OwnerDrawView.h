// Owner-drawn controls: the renderer paints a BS_OWNERDRAW button, the items
// of an LBS_OWNERDRAWFIXED / LBS_OWNERDRAWVARIABLE list box and the field of
// a CBS_OWNERDRAWFIXED / CBS_OWNERDRAWVARIABLE combo box by sending the
// owner WM_DRAWITEM with ODA_DRAWENTIRE and a device context over the item
// (win/user/api/ownerdraw.h). The renderer erases nothing under a button: what
// the owner leaves undrawn shows the dialog beneath.
#pragma once

#include "win/render/ViewRegistry.h"

namespace win::render {

// Whether a list box or combo box style asks for owner-drawn items.
bool owner_draws_list(HWND hwnd);

void paint_owner_drawn_button(const PaintTarget& t, bool pushed);

// One item of a list box, a dropped combo list or a combo box's field.
struct OwnerItem {
    HWND control = 0;  // the window the owner knows (the combo box for its list)
    UINT type = ODT_LISTBOX;
    int index = -1;    // -1: no item (an empty list's focus, an empty field)
    UINT action = ODA_DRAWENTIRE;
    Box box;           // in the coordinates of the canvas drawn on
    UINT state = 0;    // ODS_*
    DWORD data = 0;
};
// Sends the owner WM_DRAWITEM for the item with a device context over
// canvas (the client canvas of a list, the window of a combo box), clipped
// to the item's box.
void draw_owner_item(const PaintTarget& t, const Canvas& canvas, const OwnerItem& item);

} // namespace win::render
