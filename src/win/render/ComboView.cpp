// Drop-down list combo boxes: the selection field with the chosen item
// (highlighted while the combo box has the focus and is closed) and the
// button at the right, over the whole window (a combo box's scroll bar
// styles belong to its list, whatever room the window manager keeps for
// them). The dropped list is a window of its own ("ComboLBox"), drawn as a
// list box. The field asks its parent for CTLCOLOR_LISTBOX, as the list
// does: what it shows is one of the list's items.
#include "win/render/ControlColors.h"
#include "win/render/OwnerDrawView.h"
#include "win/render/SystemColors.h"
#include "win/render/Views.h"

#include "win/user/controls/controls.h"

namespace win::render {

void paint_combo_box(const PaintTarget& t)
{
    const Canvas& c = t.canvas;
    const Box area = t.window;
    controls::ComboBoxView view;
    const bool known = controls::combo_box_view(t.hwnd, &view);
    const int button = std::min(area.width(), GetSystemMetrics(SM_CXVSCROLL));
    t.look->control_border(c, area, FieldKind::Combo);
    const Box field{1, 1, area.right - button, area.bottom - 1};
    const ControlColors colors = ask_colors(t, CTLCOLOR_LISTBOX);
    if (!t.enabled)
        c.fill(field, t.look->face_color());
    else
        colors.fill(c, field);
    t.look->combo_button(c, Box{area.right - button, 0, area.right, area.bottom}, known && view.dropped, t.enabled);
    if (!known || !view.list)
        return;
    const int selected = view.list->cur_sel();
    const bool highlight = t.focused && !view.dropped;
    COLORREF ink = colors.ink(t);
    const Box band = field.inset(1);
    if (owner_draws_list(t.hwnd)) {
        OwnerItem item;
        item.control = t.hwnd;
        item.type = ODT_COMBOBOX;
        item.index = selected;
        item.box = band;
        item.state = highlight ? ODS_SELECTED | ODS_FOCUS : 0;
        item.data = selected >= 0 ? static_cast<DWORD>(view.list->item_data(selected)) : 0;
        draw_owner_item(t, c, item);
        return;
    }
    if (highlight) {
        c.fill(band, sys_color(COLOR_HIGHLIGHT));
        ink = sys_color(COLOR_HIGHLIGHTTEXT);
    }
    if (selected >= 0) {
        const int y = field.top + (field.height() - text_metrics(t.font).tmHeight) / 2;
        c.clipped(band).text(band.left + 1, y, t.font, view.list->text(selected), ink);
    }
    if (highlight)
        c.focus_rect(band);
}

} // namespace win::render
