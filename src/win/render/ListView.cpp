// List boxes and the dropped list of a combo box: the items from the first
// visible one, selected items highlighted, tabs expanded to the list's stops
// (LBS_USETABSTOPS), scrolled sideways by the horizontal offset, and the
// focus rectangle on the caret item while the list has the focus. The
// background is the brush the parent gives for CTLCOLOR_LISTBOX, the items'
// text in the device context's text colour.
#include "win/render/ControlColors.h"
#include "win/render/OwnerDrawView.h"
#include "win/render/SystemColors.h"
#include "win/render/Views.h"

#include "win/user/controls/controls.h"

#include <vector>

namespace win::render {
namespace {

// Pixels between the client's left edge and an item's text.
constexpr int kItemMargin = 2;

// The stops as the model has them (pixels), or the default every 32 dialog units.
std::vector<int16_t> tab_stops(const controls::ListBoxModel& model, HFONT font)
{
    std::vector<int16_t> stops;
    for (int stop : model.tab_stops())
        stops.push_back(static_cast<int16_t>(std::clamp(stop, 1, 32767)));
    if (stops.empty())
        stops.push_back(static_cast<int16_t>(std::max(1, dialog_base_units(font).cx * controls::kDefaultTabDialogUnits / 4)));
    return stops;
}

// The visible items drawn by the owner: each with its selection and, while
// the list has the focus, the caret's focus; an empty list with the focus
// asks for the focus mark alone where the first item would be.
void paint_owner_items(const PaintTarget& t, const controls::ListBoxModel& model)
{
    OwnerItem item;
    item.control = t.hwnd;
    if (controls::control_kind(t.hwnd) == controls::ControlKind::ComboList) {
        item.control = combo_of_list(t.hwnd);
        item.type = ODT_COMBOBOX;
    }
    const Canvas c = t.client_canvas();
    const Box area = t.client_box();
    const bool single = model.mode() == controls::SelectionMode::Single;
    const int height = model.item_height();
    if (model.count() == 0 && t.focused) {
        item.action = ODA_FOCUS;
        item.box = Box{0, 0, area.right, height};
        item.state = ODS_FOCUS;
        draw_owner_item(t, c, item);
        return;
    }
    for (int index = model.top_index(); index < model.count(); ++index) {
        const int y = (index - model.top_index()) * height;
        if (y >= area.bottom)
            break;
        const bool selected = single ? model.cur_sel() == index : model.get_sel(index) == 1;
        item.index = index;
        item.box = Box{0, y, area.right, y + height};
        item.state = (selected ? ODS_SELECTED : 0) | (t.focused && model.caret() == index ? ODS_FOCUS : 0);
        item.data = static_cast<DWORD>(model.item_data(index));
        draw_owner_item(t, c, item);
    }
}

bool owner_drawn(HWND hwnd)
{
    if (controls::control_kind(hwnd) == controls::ControlKind::ComboList)
        hwnd = combo_of_list(hwnd);
    return owner_draws_list(hwnd);
}

} // namespace

void paint_list_box(const PaintTarget& t)
{
    const Canvas c = t.client_canvas();
    const Box area = t.client_box();
    const ControlColors colors = ask_colors(t, CTLCOLOR_LISTBOX);
    colors.fill(c, area);
    const controls::ListBoxModel* model = controls::list_box_model(t.hwnd);
    if (!model)
        return;
    if (owner_drawn(t.hwnd)) {
        paint_owner_items(t, *model);
        return;
    }
    const std::vector<int16_t> stops = tab_stops(*model, t.font);
    TextOptions options;
    if (controls::list_box_uses_tab_stops(t.hwnd)) {
        options.expand_tabs = true;
        options.tab_stops = stops.data();
        options.tab_stop_count = static_cast<int>(stops.size());
    }
    const bool single = model->mode() == controls::SelectionMode::Single;
    const int height = model->item_height();
    const int x = kItemMargin - model->horizontal_offset();
    const int text_top = (height - text_metrics(t.font).tmHeight) / 2;
    for (int index = model->top_index(); index < model->count(); ++index) {
        const int y = (index - model->top_index()) * height;
        if (y >= area.bottom)
            break;
        const Box row{0, y, area.right, y + height};
        const bool selected = single ? model->cur_sel() == index : model->get_sel(index) == 1;
        COLORREF ink = colors.ink(t);
        if (selected) {
            c.fill(row, sys_color(COLOR_HIGHLIGHT));
            ink = sys_color(COLOR_HIGHLIGHTTEXT);
        }
        c.clipped(row).text(x, y + text_top, t.font, model->text(index), ink, options);
        if (t.focused && model->caret() == index)
            c.focus_rect(row);
    }
}

} // namespace win::render
