// What a list box is, apart from its window and its painting: the items (text
// and a 32-bit item value each), their order, which are selected, the caret
// (the item with the focus rectangle), the anchor of an extended selection,
// the first visible item and the horizontal scroll state.
//
// Indices are 0-based and fit 16 bits: a list holds at most kMaxListItems
// items. Every function that takes an index accepts any int and answers
// kListErr (LB_ERR) when it names no item, as Windows does; none of them
// throws or reads outside the list. Texts are copied in; text() returns a view
// that stays valid until the list changes.
//
// The model is used by the LISTBOX window procedure and, as the list part of
// a combo box, by the COMBOBOX procedure; the renderer reads it through the
// const accessors. Changes made through messages never report a notification;
// the user_* functions, which stand for the user's mouse and keys, tell the
// window procedure whether the selection changed so that it can send
// LBN_SELCHANGE.
#pragma once

#include "win/user/controls/ChunkedList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win::controls {

constexpr int kListErr = -1;      // LB_ERR / CB_ERR
constexpr int kListErrSpace = -2; // LB_ERRSPACE / CB_ERRSPACE
constexpr int kMaxListItems = 32767;

enum class SelectionMode { Single, Multiple, Extended };
enum class Ordering { AsGiven, Sorted };
enum class SelectionChanged { No, Yes };

// The modifier keys held with a click or key; combine with |.
enum class Modifiers : unsigned { None = 0, Shift = 1, Control = 2 };
constexpr Modifiers operator|(Modifiers a, Modifiers b)
{
    return static_cast<Modifiers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has(Modifiers set, Modifiers one) { return (static_cast<unsigned>(set) & static_cast<unsigned>(one)) != 0; }

// The keys a list box acts on (Left and Right act as Up and Down).
enum class ListKey { Up, Down, Left, Right, PageUp, PageDown, Home, End, Space };

struct ListItem {
    std::string text;
    uint32_t data = 0; // LB_SETITEMDATA's value; 0 for a new item
    bool selected = false;
};

class ListBoxModel {
public:
    explicit ListBoxModel(SelectionMode mode = SelectionMode::Single, Ordering ordering = Ordering::AsGiven);

    SelectionMode mode() const { return m_mode; }
    Ordering ordering() const { return m_ordering; }

    // ---- Items (LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, ...) ----

    // Adds text at its sorted place (sorted list) or at the end; returns the
    // index, or kListErrSpace when the list is full.
    int add_string(std::string_view text);
    // Inserts text at index (-1: at the end) without sorting; returns the
    // index, kListErr for an index beyond the end, kListErrSpace when full.
    int insert_string(int index, std::string_view text);
    // Deletes one item; returns the number left, or kListErr.
    int delete_string(int index);
    void reset_content();

    int count() const { return static_cast<int>(m_items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    // The item's text; empty for an index that names no item.
    std::string_view text(int index) const;
    // The text's length, or kListErr.
    int text_length(int index) const;
    // The item's value, or kListErr.
    long item_data(int index) const;
    // Sets the item's value; kListErr for a bad index, else 0.
    int set_item_data(int index, uint32_t data);

    // The first item after start (-1 or any bad start: from the top), going
    // round to the top and on to start itself, that begins with prefix /
    // equals text, ignoring case; kListErr when none does.
    int find_string(int start, std::string_view prefix) const;
    int find_string_exact(int start, std::string_view text) const;

    // ---- Selection by message ----

    // The selected item (single; kListErr for none) or caret_index()
    // (multiple; kListErr only for an empty list).
    int cur_sel() const;
    // Selects index alone and shows it (-1: nothing). Returns index, or
    // kListErr for -1, a bad index (the selection then stays) or a list with
    // multiple selection.
    int set_cur_sel(int index);
    // find_string, then set_cur_sel of what it found. kListErr in a list with
    // multiple selection, and when nothing matches (the selection stays).
    int select_string(int start, std::string_view prefix);
    // Sets the selection state of one item, or of every item for index -1
    // (multiple selection only). 0, or kListErr.
    int set_sel(bool selected, int index);
    // Sets the state of the items first..last (either order; a last past the
    // end means the last item). 0, also for a range that starts past the end;
    // kListErr for a negative index or a single-selection list.
    int select_range(bool selected, int first, int last);
    // 1 or 0 as the item is selected; kListErr for a bad index.
    int get_sel(int index) const;
    // The number of selected items; kListErr in a single-selection list.
    int sel_count() const;
    // The indices of the selected items in ascending order, at most max of
    // them (multiple selection only; a single-selection list gives none).
    std::vector<int> sel_items(int max) const;

    // The item with the focus rectangle; kListErr until a selection, a key or
    // LB_SETCARETINDEX places it (the painter then draws none).
    int caret() const { return m_caret; }
    // LB_GETCARETINDEX: the caret, and 0 while it is not placed (a new or
    // emptied list), as Windows answers.
    int caret_index() const { return valid(m_caret) ? m_caret : 0; }
    int set_caret(int index);
    int anchor() const { return m_anchor; }
    int set_anchor(int index);

    // ---- View ----

    int top_index() const { return m_top; }
    // Scrolls so that index is the first visible item (as far as the list
    // allows). 0, or kListErr.
    int set_top_index(int index);
    // The number of whole items the window shows; at least 1.
    int page_size() const { return m_page; }
    void set_page_size(int rows);
    // Scrolls the least that makes index visible.
    void ensure_visible(int index);

    int item_height() const { return m_item_height; }
    void set_item_height(int pixels) { m_item_height = pixels > 0 ? pixels : 1; }
    // The item shown at y pixels below the top of the client area: clamped
    // to the items shown, so a click below the last item hits the last item;
    // kListErr for an empty list.
    int item_at(int y) const;

    // Pixels the list scrolls sideways over (LB_SETHORIZONTALEXTENT), the
    // visible width, and how far it is scrolled (0 .. extent - width).
    int horizontal_extent() const { return m_extent; }
    void set_horizontal_extent(int pixels);
    int view_width() const { return m_view_width; }
    void set_view_width(int pixels);
    int horizontal_offset() const { return m_offset; }
    void set_horizontal_offset(int pixels);
    int max_horizontal_offset() const;

    // Tab stops in pixels from the item's left edge (LB_SETTABSTOPS converts
    // the dialog units). None: every kDefaultTabDialogUnits; one: every
    // stops[0] pixels; more: at each, then a blank after the last.
    const std::vector<int>& tab_stops() const { return m_tab_stops; }
    void set_tab_stops(std::vector<int> pixels) { m_tab_stops = std::move(pixels); }

    // ---- The user's mouse and keys ----

    // A button press on index (from item_at) with modifiers; the selection
    // rules of the mode are in the table in ListBoxModel.cpp. A press always
    // reports Yes: Windows notifies every click, even on the selected item.
    SelectionChanged user_press(int index, Modifiers modifiers);
    // The pointer moved to index with the button held.
    SelectionChanged user_drag(int index);
    void user_release();
    // A navigation key or Space.
    SelectionChanged user_key(ListKey key, Modifiers modifiers);
    // A typed character: the next item after the caret that begins with it.
    SelectionChanged user_char(char character);

    // Applies visit(index, item) to every item in order (for painting and for
    // tests that compare with a reference).
    template <typename Visit>
    void for_each(Visit visit) const
    {
        m_items.for_each(visit);
    }

private:
    int search(int start, bool exact, std::string_view text) const;
    int insert_at(int index, std::string_view text);
    void mark(int index, bool selected);
    void clear_selection();
    void select_only(int index);
    SelectionChanged move_caret(int target, Modifiers modifiers);
    void apply_range(int from, int to, bool selected);
    int clamp_top(int top) const;
    bool multiple() const { return m_mode != SelectionMode::Single; }

    SelectionMode m_mode;
    Ordering m_ordering;
    ChunkedList<ListItem> m_items;
    int m_selected_count = 0;
    int m_single = kListErr; // single mode: the selected item
    int m_caret = kListErr;
    int m_anchor = kListErr;
    bool m_anchor_state = true; // extended mode: what a Shift range sets
    int m_top = 0;
    int m_page = 1;
    int m_item_height = 13;
    int m_extent = 0;
    int m_view_width = 0;
    int m_offset = 0;
    std::vector<int> m_tab_stops;
    // Extended selection while the button is held: the selection the drag
    // range is laid over (empty: nothing selected).
    bool m_dragging = false;
    std::vector<bool> m_drag_base;
};

// Dialog units between default tab stops in a list box.
constexpr int kDefaultTabDialogUnits = 32;

} // namespace win::controls
