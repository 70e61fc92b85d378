// The edit control's text, selection, limit, undo and the user's keys and
// mouse. The line layout and scrolling are in EditLayout.cpp.
#include "win/user/controls/EditModel.h"

#include "win/user/controls/ListCollation.h"

#include <algorithm>
#include <cstring>

namespace win::controls {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_break_char(char c) { return c == '\r' || c == '\n'; }

} // namespace

CharMeasure fixed_width_measure(int pixels)
{
    return [pixels](char) { return pixels; };
}

EditModel::EditModel(EditOptions options, CharMeasure measure) : m_options(options), m_measure(std::move(measure))
{
    if (!m_measure)
        m_measure = fixed_width_measure(6);
    if (m_options.lines == EditLines::Multi)
        m_options.password = false;
    // A password lives in one block for the edit's whole life, never moved
    // by a reallocation, so the destructor can wipe every character it held.
    if (m_options.password)
        m_text.reserve(kMaxEditText + 1);
}

EditModel::~EditModel()
{
    if (!m_options.password)
        return;
    m_text.resize(m_text.capacity());
    explicit_bzero(m_text.data(), m_text.size());
}

// ---- Text ----

std::string EditModel::display_text() const
{
    return password() ? std::string(m_text.size(), m_password_char) : m_text;
}

void EditModel::set_text(std::string_view text)
{
    m_text.assign(text.substr(0, kMaxEditText));
    m_anchor = m_caret = 0;
    m_has_undo = false;
    m_top_line = 0;
    m_scroll_x = 0;
    ++m_version;
    m_modified = Modified::No;
    m_goal_x = -1;
    invalidate_layout();
}

std::string EditModel::accepted_text(std::string_view text) const
{
    if (!multi_line())
        text = text.substr(0, std::min(text.find('\r'), text.find('\n')));
    std::string accepted(text);
    if (m_options.letter_case == LetterCase::Lower)
        std::transform(accepted.begin(), accepted.end(), accepted.begin(), fold_ansi_lower);
    else if (m_options.letter_case == LetterCase::Upper)
        std::transform(accepted.begin(), accepted.end(), accepted.begin(), fold_ansi_upper);
    return accepted;
}

EditResult EditModel::replace_selection(std::string_view text)
{
    std::string accepted = accepted_text(text);
    const int kept = length() - (sel_end() - sel_start());
    const size_t room = static_cast<size_t>(std::max(0, std::min(m_limit, kMaxEditText) - kept));
    EditResult result = EditResult::Done;
    if (accepted.size() > room) {
        accepted.resize(room);
        // A line break is never cut in half.
        if (!accepted.empty() && accepted.back() == '\r')
            accepted.pop_back();
        result = EditResult::Truncated;
    }
    if (accepted.empty() && !text.empty() && result == EditResult::Truncated && !has_selection())
        return EditResult::Refused;
    save_undo();
    replace_range(sel_start(), sel_end(), accepted);
    return result;
}

void EditModel::replace_range(int from, int to, std::string_view text)
{
    m_text.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), text);
    m_anchor = m_caret = from + static_cast<int>(text.size());
    changed();
    scroll_to_caret();
}

void EditModel::set_limit(int limit) { m_limit = limit <= 0 ? kMaxEditText : std::min(limit, kMaxEditText); }

void EditModel::save_undo()
{
    m_has_undo = true;
    m_undo_text = m_text;
    m_undo_anchor = m_anchor;
    m_undo_caret = m_caret;
}

void EditModel::changed()
{
    ++m_version;
    m_modified = Modified::Yes;
    m_goal_x = -1;
    invalidate_layout();
}

EditResult EditModel::undo()
{
    if (!m_has_undo)
        return EditResult::Refused;
    std::swap(m_text, m_undo_text);
    std::swap(m_anchor, m_undo_anchor);
    std::swap(m_caret, m_undo_caret);
    changed();
    scroll_to_caret();
    return EditResult::Done;
}

// ---- Selection ----

std::string EditModel::selected_text() const
{
    return m_text.substr(static_cast<size_t>(sel_start()), static_cast<size_t>(sel_end() - sel_start()));
}

void EditModel::set_sel(int start, int end)
{
    m_goal_x = -1;
    if (start == -1) {
        m_anchor = m_caret;
        return;
    }
    if (end < 0 || end > length())
        end = length();
    start = std::clamp(start, 0, length());
    // Never between the two characters of a line break.
    if (is_break_at(start - 1) && m_text[static_cast<size_t>(start - 1)] == '\r')
        --start;
    if (is_break_at(end - 1) && m_text[static_cast<size_t>(end - 1)] == '\r')
        --end;
    m_anchor = start;
    m_caret = end;
    scroll_to_caret();
}

void EditModel::select_word_at(int position)
{
    position = std::clamp(position, 0, length());
    if (position == length() && position > 0)
        --position;
    if (m_text.empty() || is_line_break_char(m_text[static_cast<size_t>(position)])) {
        set_sel(position, position);
        return;
    }
    const bool blank = is_blank(m_text[static_cast<size_t>(position)]);
    const auto same = [&](int i) {
        const char c = m_text[static_cast<size_t>(i)];
        return !is_line_break_char(c) && is_blank(c) == blank;
    };
    int from = position, to = position;
    while (from > 0 && same(from - 1))
        --from;
    while (to < length() && same(to))
        ++to;
    set_sel(from, to);
}

// ---- The user's keys and mouse ----

EditResult EditModel::type_char(char c)
{
    if (c == '\b')
        return press_key(EditKey::Backspace, Extend::No, ByWord::No);
    if (m_options.read_only)
        return EditResult::Refused;
    if (c == '\r' || c == '\n')
        return multi_line() ? insert_typed("\r\n") : EditResult::Refused;
    if (c == '\t')
        return multi_line() ? insert_typed("\t") : EditResult::Refused;
    if (static_cast<unsigned char>(c) < 0x20)
        return EditResult::Refused;
    return insert_typed(std::string_view(&c, 1));
}

// Typing never truncates: what does not fit is refused whole.
EditResult EditModel::insert_typed(std::string_view text)
{
    const int kept = length() - (sel_end() - sel_start());
    if (kept + static_cast<int>(text.size()) > std::min(m_limit, kMaxEditText))
        return EditResult::Refused;
    const std::string accepted = accepted_text(text);
    if (!fits_width(accepted))
        return EditResult::Refused;
    save_undo();
    replace_range(sel_start(), sel_end(), accepted);
    return EditResult::Done;
}

// A single-line edit without ES_AUTOHSCROLL holds only what its width shows.
bool EditModel::fits_width(std::string_view replacement) const
{
    if (multi_line() || m_options.scroll == HorizontalScroll::Auto || m_view_width <= 0)
        return true;
    int width = width_of(0, sel_start()) + width_of(sel_end(), length());
    for (char c : replacement)
        width += advance(c, width);
    return width <= m_view_width;
}

std::string EditModel::cut()
{
    if (!can_copy() || m_options.read_only)
        return {};
    std::string text = selected_text();
    save_undo();
    replace_range(sel_start(), sel_end(), {});
    return text;
}

EditResult EditModel::press_key(EditKey key, Extend extend, ByWord by_word)
{
    const bool words = by_word == ByWord::Yes;
    const bool vertical = key == EditKey::Up || key == EditKey::Down || key == EditKey::PageUp || key == EditKey::PageDown;
    if (!vertical || !multi_line())
        m_goal_x = -1;
    switch (key) {
    case EditKey::Left:
        // A plain arrow collapses a selection to its side; Ctrl moves by a word from the caret.
        if (has_selection() && extend == Extend::No && !words) {
            move_caret(sel_start(), Extend::No);
            return EditResult::Done;
        }
        move_caret(words ? word_left(m_caret) : step_left(m_caret), extend);
        return EditResult::Done;
    case EditKey::Right:
        if (has_selection() && extend == Extend::No && !words) {
            move_caret(sel_end(), Extend::No);
            return EditResult::Done;
        }
        move_caret(words ? word_right(m_caret) : step_right(m_caret), extend);
        return EditResult::Done;
    case EditKey::Home:
        move_caret(words ? 0 : lines()[static_cast<size_t>(line_of(m_caret))].start, extend);
        return EditResult::Done;
    case EditKey::End:
        move_caret(words ? length() : lines()[static_cast<size_t>(line_of(m_caret))].end, extend);
        return EditResult::Done;
    case EditKey::Up:
    case EditKey::Down:
    case EditKey::PageUp:
    case EditKey::PageDown:
        if (!multi_line())
            return press_key(key == EditKey::Up || key == EditKey::PageUp ? EditKey::Left : EditKey::Right, extend,
                             by_word);
        move_caret(vertical_target(key), extend);
        return EditResult::Done;
    case EditKey::Delete:
    case EditKey::Backspace:
        if (m_options.read_only)
            return EditResult::Refused;
        if (!has_selection()) {
            const int other = key == EditKey::Delete ? step_right(m_caret) : step_left(m_caret);
            if (other == m_caret)
                return EditResult::Refused;
            m_anchor = other;
        }
        save_undo();
        replace_range(sel_start(), sel_end(), {});
        return EditResult::Done;
    }
    return EditResult::Refused;
}

int EditModel::vertical_target(EditKey key)
{
    const int line = line_of(m_caret);
    if (m_goal_x < 0)
        m_goal_x = x_of(m_caret);
    const int step = std::max(1, m_rows);
    int target = line;
    switch (key) {
    case EditKey::Up: target = line - 1; break;
    case EditKey::Down: target = line + 1; break;
    case EditKey::PageUp: target = line - step; break;
    default: target = line + step; break;
    }
    target = std::clamp(target, 0, line_count() - 1);
    if (key == EditKey::PageUp || key == EditKey::PageDown)
        set_first_visible_line(m_top_line + (target - line));
    return position_at(target, m_goal_x);
}

void EditModel::move_caret(int position, Extend extend)
{
    m_caret = std::clamp(position, 0, length());
    if (extend == Extend::No)
        m_anchor = m_caret;
    scroll_to_caret();
}

void EditModel::click(int x, int y, Extend extend)
{
    m_goal_x = -1;
    const int row = y < 0 ? -1 : y / std::max(1, m_line_height);
    const int line = std::clamp(m_top_line + row, 0, line_count() - 1);
    move_caret(position_at(line, x + m_scroll_x), extend);
}

bool EditModel::is_break_at(int position) const
{
    if (!multi_line() || position < 0 || position >= length())
        return false;
    const char c = m_text[static_cast<size_t>(position)];
    return c == '\n' || (c == '\r' && position + 1 < length() && m_text[static_cast<size_t>(position) + 1] == '\n');
}

int EditModel::step_right(int position) const
{
    if (position >= length())
        return length();
    if (is_break_at(position) && m_text[static_cast<size_t>(position)] == '\r')
        return position + 2;
    return position + 1;
}

int EditModel::step_left(int position) const
{
    if (position <= 0)
        return 0;
    if (position >= 2 && is_break_at(position - 2) && m_text[static_cast<size_t>(position) - 2] == '\r')
        return position - 2;
    return position - 1;
}

// Ctrl+Right: to the start of the next word; a line break counts as a word.
int EditModel::word_right(int position) const
{
    const auto at = [&](int i) { return m_text[static_cast<size_t>(i)]; };
    if (position < length() && is_line_break_char(at(position))) {
        position = step_right(position);
    } else {
        while (position < length() && !is_blank(at(position)) && !is_line_break_char(at(position)))
            ++position;
    }
    while (position < length() && is_blank(at(position)))
        ++position;
    return position;
}

// Ctrl+Left: to the start of this word or the one before.
int EditModel::word_left(int position) const
{
    const auto at = [&](int i) { return m_text[static_cast<size_t>(i)]; };
    while (position > 0 && is_blank(at(position - 1)))
        --position;
    if (position > 0 && is_line_break_char(at(position - 1)))
        return step_left(position);
    while (position > 0 && !is_blank(at(position - 1)) && !is_line_break_char(at(position - 1)))
        --position;
    return position;
}

} // namespace win::controls
