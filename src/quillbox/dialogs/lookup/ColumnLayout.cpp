// The column layout of the lookup page, for the current key field: tab
// stops on list box 105 and one heading window over each column, both in
// display order (key column first).
//
// Tab stops are in dialog units and are set while the list box holds the
// heading font; the list font comes after. Headings are STATIC windows
// placed in pixels, scaled by the list box's width over 301 units.
#include "quillbox/dialogs/lookup/LookupDialog.h"

#include "quillbox/dialogs/lookup/LookupState.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

#include <algorithm>
#include <cmath>

namespace quillbox {
namespace {

constexpr double kHeadingScaleBase = 301.0;
constexpr double kHeadingLeft = 10.0;
constexpr double kHeadingTop = 37.0;
constexpr int kHeadingHeight = 15;

void set_tab_stops(win::HWND dialog, const ColumnTable& columns, const std::vector<int16_t>& stops)
{
    LookupState& lookup = *g_lookup;
    // count - 1 stops, but never more than were computed: columns that
    // share the key field's name are shown once.
    const size_t wanted = columns.count() > 0 ? static_cast<size_t>(columns.count() - 1) : 0;
    const size_t count = std::min(wanted, stops.size());
    win::HWND list = win::GetDlgItem(dialog, kPageList);
    win::SendMessage(list, win::WM_SETFONT, lookup.heading_font, 0);
    win::SendMessage(list, win::LB_SETTABSTOPS, static_cast<win::WPARAM>(count),
                     reinterpret_cast<win::LPARAM>(stops.data()));
    win::SendMessage(list, win::WM_SETFONT, lookup.list_font, 0);
}

void create_headings(win::HWND dialog, ColumnTable& columns, const std::vector<int16_t>& order)
{
    win::RECT list {};
    win::GetWindowRect(win::GetDlgItem(dialog, kPageList), &list);
    const double scale = (list.right - list.left) / kHeadingScaleBase;
    double x = std::trunc(kHeadingLeft * scale);
    // Every old heading goes, also of a column the new key field hides (one
    // that shares the key's name), so none is left over the page.
    for (int16_t i = 0; i < columns.count(); ++i) {
        LookupColumn& column = columns.column(i);
        if (column.heading)
            win::DestroyWindow(column.heading);
        column.heading = 0;
    }
    for (int16_t index : order) {
        LookupColumn& column = columns.column(index);
        column.heading = win::CreateWindow("STATIC", column.label.c_str(), win::WS_CHILD | win::WS_VISIBLE,
                                           static_cast<int>(std::trunc(x)),
                                           static_cast<int>(std::trunc(kHeadingTop * scale)),
                                           static_cast<int>(std::trunc(kListWidthUnits * scale - x)),
                                           kHeadingHeight, dialog, static_cast<win::HMENU>(-1),
                                           settings().instance, nullptr);
        win::SendMessage(column.heading, win::WM_SETFONT, g_lookup->heading_font, 0);
        x += width_units_product(column.width) / 100.0 * scale;
    }
}

} // namespace

void lay_out_columns(win::HWND dialog)
{
    LookupState& lookup = *g_lookup;
    if (!lookup.columns)
        return;
    ColumnTable& columns = *lookup.columns;
    set_tab_stops(dialog, columns, columns.tab_stops(lookup.key_field));
    create_headings(dialog, columns, columns.display_order(lookup.key_field));
}

} // namespace quillbox
