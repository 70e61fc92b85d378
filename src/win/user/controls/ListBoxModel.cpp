// The list box's items, their order, searches, selection by message and the
// view state. What the user's input does is in ListBoxInput.cpp.
#include "win/user/controls/ListBoxModel.h"

#include "win/user/controls/ListCollation.h"

#include <algorithm>

namespace win::controls {
namespace {

bool item_less(std::string_view text, const ListItem& item) { return compare_list_text(text, item.text) < 0; }

// After an item is inserted at `at`, an index of a later item moves down.
void shift_for_insert(int& index, int at)
{
    if (index >= at)
        ++index;
}

// After the item at `at` is deleted: a later index moves up; the index of the
// deleted item itself becomes `gone`.
void shift_for_delete(int& index, int at, int gone)
{
    if (index == at)
        index = gone;
    else if (index > at)
        --index;
}

} // namespace

ListBoxModel::ListBoxModel(SelectionMode mode, Ordering ordering) : m_mode(mode), m_ordering(ordering) {}

// ---- Items ----

int ListBoxModel::add_string(std::string_view text)
{
    if (m_ordering == Ordering::AsGiven)
        return insert_at(count(), text);
    return insert_at(static_cast<int>(m_items.upper_bound(text, item_less)), text);
}

int ListBoxModel::insert_string(int index, std::string_view text)
{
    if (index == -1)
        index = count();
    if (index < 0 || index > count())
        return kListErr;
    return insert_at(index, text);
}

int ListBoxModel::insert_at(int index, std::string_view text)
{
    if (count() >= kMaxListItems)
        return kListErrSpace;
    m_items.insert(static_cast<size_t>(index), ListItem{std::string(text)});
    shift_for_insert(m_single, index);
    shift_for_insert(m_caret, index);
    shift_for_insert(m_anchor, index);
    if (m_top > index)
        ++m_top;
    m_dragging = false;
    return index;
}

int ListBoxModel::delete_string(int index)
{
    if (!valid(index))
        return kListErr;
    if (m_items[static_cast<size_t>(index)].selected)
        --m_selected_count;
    m_items.erase(static_cast<size_t>(index));
    const int last = count() - 1;
    shift_for_delete(m_single, index, kListErr);
    shift_for_delete(m_caret, index, std::min(index, last));
    shift_for_delete(m_anchor, index, std::min(index, last));
    if (m_top > index)
        --m_top;
    m_top = clamp_top(m_top);
    m_dragging = false;
    return count();
}

void ListBoxModel::reset_content()
{
    m_items.clear();
    m_selected_count = 0;
    m_single = m_caret = m_anchor = kListErr;
    m_top = 0;
    m_offset = 0;
    m_dragging = false;
}

std::string_view ListBoxModel::text(int index) const
{
    return valid(index) ? std::string_view(m_items[static_cast<size_t>(index)].text) : std::string_view("");
}

int ListBoxModel::text_length(int index) const
{
    return valid(index) ? static_cast<int>(m_items[static_cast<size_t>(index)].text.size()) : kListErr;
}

long ListBoxModel::item_data(int index) const
{
    return valid(index) ? static_cast<long>(m_items[static_cast<size_t>(index)].data) : kListErr;
}

int ListBoxModel::set_item_data(int index, uint32_t data)
{
    if (!valid(index))
        return kListErr;
    m_items[static_cast<size_t>(index)].data = data;
    return 0;
}

int ListBoxModel::find_string(int start, std::string_view prefix) const { return search(start, false, prefix); }

int ListBoxModel::find_string_exact(int start, std::string_view text) const { return search(start, true, text); }

// Looks at the items after start, then round from the top up to start itself.
int ListBoxModel::search(int start, bool exact, std::string_view text) const
{
    const auto matches = [&](size_t, const ListItem& item) {
        return exact ? equals_ignoring_case(item.text, text) : starts_with_ignoring_case(item.text, text);
    };
    const size_t first = valid(start) ? static_cast<size_t>(start) + 1 : 0;
    size_t found = m_items.find_from(first, matches);
    if (found < m_items.size())
        return static_cast<int>(found);
    found = m_items.find_from(0, [&](size_t index, const ListItem& item) { return index >= first || matches(index, item); });
    return found < first ? static_cast<int>(found) : kListErr;
}

// ---- Selection by message ----

// In a multiple-selection list Windows answers with the caret, whether it is
// selected or not (0 before anything moved it); an empty list has no item to name.
int ListBoxModel::cur_sel() const
{
    if (!multiple())
        return m_single;
    return count() > 0 ? caret_index() : kListErr;
}

int ListBoxModel::set_cur_sel(int index)
{
    if (multiple())
        return kListErr;
    if (index == -1) {
        clear_selection();
        return kListErr;
    }
    if (!valid(index))
        return kListErr;
    select_only(index);
    m_caret = m_anchor = index;
    ensure_visible(index);
    return index;
}

int ListBoxModel::select_string(int start, std::string_view prefix)
{
    if (multiple())
        return kListErr;
    const int found = find_string(start, prefix);
    return found == kListErr ? kListErr : set_cur_sel(found);
}

int ListBoxModel::set_sel(bool selected, int index)
{
    if (!multiple())
        return kListErr;
    if (index == -1) {
        m_items.for_each([&](size_t, ListItem& item) { item.selected = selected; });
        m_selected_count = selected ? count() : 0;
        return 0;
    }
    if (!valid(index))
        return kListErr;
    mark(index, selected);
    m_caret = index;
    ensure_visible(index);
    return 0;
}

// LB_SELITEMRANGE as Windows does it: a reversed range is swapped and a last
// index past the end stands for the last item, so (0, 0xFFFF) is every item;
// a range that starts past the end changes nothing and still succeeds.
int ListBoxModel::select_range(bool selected, int first, int last)
{
    if (!multiple() || first < 0 || last < 0)
        return kListErr;
    if (first > last)
        std::swap(first, last);
    if (first >= count())
        return 0;
    apply_range(first, std::min(last, count() - 1), selected);
    return 0;
}

int ListBoxModel::get_sel(int index) const
{
    return valid(index) ? (m_items[static_cast<size_t>(index)].selected ? 1 : 0) : kListErr;
}

int ListBoxModel::sel_count() const { return multiple() ? m_selected_count : kListErr; }

std::vector<int> ListBoxModel::sel_items(int max) const
{
    std::vector<int> indices;
    if (!multiple() || max <= 0)
        return indices;
    m_items.find_from(0, [&](size_t index, const ListItem& item) {
        if (item.selected)
            indices.push_back(static_cast<int>(index));
        return static_cast<int>(indices.size()) >= max;
    });
    return indices;
}

int ListBoxModel::set_caret(int index)
{
    if (!valid(index))
        return kListErr;
    if (multiple())
        m_caret = index;
    else
        set_cur_sel(index);
    ensure_visible(index);
    return 0;
}

int ListBoxModel::set_anchor(int index)
{
    if (!valid(index))
        return kListErr;
    m_anchor = index;
    m_anchor_state = get_sel(index) == 1;
    return 0;
}

void ListBoxModel::mark(int index, bool selected)
{
    ListItem& item = m_items[static_cast<size_t>(index)];
    if (item.selected != selected)
        m_selected_count += selected ? 1 : -1;
    item.selected = selected;
}

void ListBoxModel::clear_selection()
{
    if (m_mode == SelectionMode::Single) {
        if (valid(m_single))
            mark(m_single, false);
        m_single = kListErr;
        return;
    }
    if (m_selected_count > 0)
        set_sel(false, -1);
}

void ListBoxModel::select_only(int index)
{
    clear_selection();
    mark(index, true);
    if (m_mode == SelectionMode::Single)
        m_single = index;
}

void ListBoxModel::apply_range(int from, int to, bool selected)
{
    if (from > to)
        std::swap(from, to);
    for (int i = from; i <= to; ++i)
        mark(i, selected);
}

// ---- View ----

int ListBoxModel::clamp_top(int top) const { return std::clamp(top, 0, std::max(0, count() - m_page)); }

int ListBoxModel::set_top_index(int index)
{
    if (!valid(index))
        return kListErr;
    m_top = clamp_top(index);
    return 0;
}

void ListBoxModel::set_page_size(int rows)
{
    m_page = std::max(1, rows);
    m_top = clamp_top(m_top);
}

void ListBoxModel::ensure_visible(int index)
{
    if (!valid(index))
        return;
    if (index < m_top)
        m_top = index;
    else if (index >= m_top + m_page)
        m_top = index - m_page + 1;
    m_top = clamp_top(m_top);
}

int ListBoxModel::item_at(int y) const
{
    if (count() == 0)
        return kListErr;
    const int row = y < 0 ? -1 : y / m_item_height;
    return std::clamp(m_top + row, 0, count() - 1);
}

void ListBoxModel::set_horizontal_extent(int pixels)
{
    m_extent = std::max(0, pixels);
    set_horizontal_offset(m_offset);
}

void ListBoxModel::set_view_width(int pixels)
{
    m_view_width = std::max(0, pixels);
    set_horizontal_offset(m_offset);
}

int ListBoxModel::max_horizontal_offset() const { return std::max(0, m_extent - m_view_width); }

void ListBoxModel::set_horizontal_offset(int pixels) { m_offset = std::clamp(pixels, 0, max_horizontal_offset()); }

} // namespace win::controls
