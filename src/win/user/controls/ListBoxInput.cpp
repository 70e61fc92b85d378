// The list box's selection rules for the user's mouse and keys.
//
// What the user's input does, by selection mode (i = the item hit or reached,
// caret and anchor as kept below):
//
//   input             | single         | multiple         | extended
//   ------------------+----------------+------------------+------------------------------------
//   press on i        | select i only  | toggle i         | select i only; anchor = i
//   Ctrl+press on i   | select i only  | toggle i         | toggle i; anchor = i, its state kept
//   Shift+press on i  | select i only  | toggle i         | select anchor..i only
//   Ctrl+Shift+press  | select i only  | toggle i         | anchor..i take the anchor's state
//   drag to i         | select i only  | -                | the press's range now ends at i
//   arrow/Home/PgDn   | select target  | caret only       | select target only; anchor = target
//   Shift+arrow       | select target  | caret only       | select anchor..target only
//   Ctrl+arrow        | select target  | caret only       | caret only
//   Space             | -              | toggle caret     | select caret only (Ctrl: toggle)
//   typed character   | as an arrow to the next item after the caret that begins with it
//
// Every input moves the caret to i / the target and scrolls it into view.
#include "win/user/controls/ListBoxModel.h"

#include <algorithm>

namespace win::controls {

// ---- The user's mouse and keys ----

SelectionChanged ListBoxModel::user_press(int index, Modifiers modifiers)
{
    if (!valid(index))
        return SelectionChanged::No;
    m_dragging = true;
    m_drag_base.clear();
    switch (m_mode) {
    case SelectionMode::Single:
        select_only(index);
        m_anchor = index;
        break;
    case SelectionMode::Multiple:
        mark(index, get_sel(index) == 0);
        m_anchor = index;
        break;
    case SelectionMode::Extended: {
        const bool ctrl = has(modifiers, Modifiers::Control);
        const bool shift = has(modifiers, Modifiers::Shift) && valid(m_anchor);
        if (ctrl) {
            m_drag_base.resize(static_cast<size_t>(count()));
            m_items.for_each([&](size_t i, const ListItem& item) { m_drag_base[i] = item.selected; });
        }
        if (!ctrl && !shift) {
            select_only(index);
            m_anchor = index;
            m_anchor_state = true;
        } else if (ctrl && !shift) {
            mark(index, get_sel(index) == 0);
            m_anchor = index;
            m_anchor_state = get_sel(index) == 1;
            m_drag_base[static_cast<size_t>(index)] = m_anchor_state;
        } else {
            if (!ctrl) {
                clear_selection();
                m_anchor_state = true;
            }
            apply_range(m_anchor, index, m_anchor_state);
        }
        break;
    }
    }
    m_caret = index;
    ensure_visible(index);
    return SelectionChanged::Yes;
}

SelectionChanged ListBoxModel::user_drag(int index)
{
    if (!m_dragging || !valid(index) || index == m_caret || m_mode == SelectionMode::Multiple)
        return SelectionChanged::No;
    m_caret = index;
    ensure_visible(index);
    switch (m_mode) {
    case SelectionMode::Single:
        select_only(index);
        return SelectionChanged::Yes;
    case SelectionMode::Multiple:
        break;
    case SelectionMode::Extended:
        // Lay the range anchor..index over the selection the press left.
        if (m_drag_base.empty()) {
            clear_selection();
        } else {
            for (int i = 0; i < count(); ++i)
                mark(i, m_drag_base[static_cast<size_t>(i)]);
        }
        if (valid(m_anchor))
            apply_range(m_anchor, index, m_anchor_state);
        return SelectionChanged::Yes;
    }
    return SelectionChanged::No;
}

void ListBoxModel::user_release()
{
    m_dragging = false;
    m_drag_base.clear();
}

SelectionChanged ListBoxModel::user_key(ListKey key, Modifiers modifiers)
{
    if (count() == 0)
        return SelectionChanged::No;
    const int from = valid(m_caret) ? m_caret : 0;
    const int page = std::max(1, m_page - 1);
    int target = from;
    switch (key) {
    case ListKey::Up:
    case ListKey::Left: target = valid(m_caret) ? from - 1 : 0; break;
    case ListKey::Down:
    case ListKey::Right: target = valid(m_caret) ? from + 1 : 0; break;
    case ListKey::PageUp: target = from - page; break;
    case ListKey::PageDown: target = from + page; break;
    case ListKey::Home: target = 0; break;
    case ListKey::End: target = count() - 1; break;
    case ListKey::Space:
        if (m_mode == SelectionMode::Single || !valid(m_caret))
            return SelectionChanged::No;
        if (m_mode == SelectionMode::Multiple || has(modifiers, Modifiers::Control)) {
            mark(m_caret, get_sel(m_caret) == 0);
            m_anchor = m_caret;
            m_anchor_state = get_sel(m_caret) == 1;
            return SelectionChanged::Yes;
        }
        return move_caret(m_caret, modifiers);
    }
    return move_caret(std::clamp(target, 0, count() - 1), modifiers);
}

SelectionChanged ListBoxModel::user_char(char character)
{
    if (count() == 0)
        return SelectionChanged::No;
    const int found = find_string(m_caret, std::string_view(&character, 1));
    return found == kListErr ? SelectionChanged::No : move_caret(found, Modifiers::None);
}

// Moves the caret to target by keyboard and selects as the mode says.
SelectionChanged ListBoxModel::move_caret(int target, Modifiers modifiers)
{
    SelectionChanged changed = SelectionChanged::No;
    switch (m_mode) {
    case SelectionMode::Single:
        if (m_single != target) {
            select_only(target);
            changed = SelectionChanged::Yes;
        }
        m_anchor = target;
        break;
    case SelectionMode::Multiple:
        break;
    case SelectionMode::Extended:
        if (has(modifiers, Modifiers::Control))
            break;
        if (has(modifiers, Modifiers::Shift) && valid(m_anchor)) {
            clear_selection();
            apply_range(m_anchor, target, true);
        } else {
            select_only(target);
            m_anchor = target;
        }
        m_anchor_state = true;
        changed = SelectionChanged::Yes;
        break;
    }
    m_caret = target;
    ensure_visible(target);
    return changed;
}

} // namespace win::controls
