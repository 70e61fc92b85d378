// What an edit control is, apart from its window and its painting: the text,
// the selection (anchor and caret, so that Shift+arrows extend from the right
// end), the text limit, one level of undo, and the layout of the text into
// visible lines with the scroll state that keeps the caret in view.
//
// Positions are byte offsets 0..length() and fit 16 bits (the text holds at
// most kMaxEditText characters). A multi-line edit keeps the line breaks it
// is given or typed as "\r\n" pairs (a lone "\n" also breaks a line); the
// caret never stands between the "\r" and the "\n". Without horizontal
// auto-scroll a multi-line edit wraps at word boundaries (soft breaks are not
// part of the text). Widths come from a measure of one character's advance,
// which the window procedure takes from the control's font (the layer's
// fonts are not kerned, so a text is as wide as the sum of its characters).
//
// Functions that stand for what a user does refuse what Windows refuses
// (typing past the limit, or past the right edge of a single-line edit
// without ES_AUTOHSCROLL) and report it; functions that stand for messages
// (set_text, replace_selection) do as told. None of them throws.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win::controls {

constexpr int kMaxEditText = 65535;
constexpr int kDefaultEditLimit = 30000;

enum class EditLines { Single, Multi };
enum class LetterCase { AsTyped, Upper, Lower };
enum class HorizontalScroll { Fixed, Auto };

struct EditOptions {
    EditLines lines = EditLines::Single;
    HorizontalScroll scroll = HorizontalScroll::Fixed; // ES_AUTOHSCROLL
    bool password = false;                            // ES_PASSWORD (single-line only)
    bool read_only = false;                           // ES_READONLY
    LetterCase letter_case = LetterCase::AsTyped;      // ES_UPPERCASE / ES_LOWERCASE
};

// The advance width in pixels of one character.
using CharMeasure = std::function<int(char)>;
// Every character `pixels` wide: the measure used when no font is known.
CharMeasure fixed_width_measure(int pixels);

// Truncated: only part of the text fitted under the limit (EN_MAXTEXT).
enum class EditResult { Done, Truncated, Refused };
enum class Extend { No, Yes };      // Shift held: the selection grows
enum class ByWord { No, Yes };      // Ctrl held: by words / to the text's ends
enum class Modified { No, Yes };

enum class EditKey { Left, Right, Up, Down, Home, End, PageUp, PageDown, Delete, Backspace };

// One visible line: text[start, end) is shown; the next line starts at next.
struct EditLine {
    int start = 0;
    int end = 0;
    int next = 0;
};

class EditModel {
public:
    explicit EditModel(EditOptions options = {}, CharMeasure measure = fixed_width_measure(6));
    ~EditModel();
    EditModel(const EditModel&) = default;
    EditModel& operator=(const EditModel&) = default;

    const EditOptions& options() const { return m_options; }
    bool multi_line() const { return m_options.lines == EditLines::Multi; }
    // ES_PASSWORD in effect: single-line, with a password character (EM_SETPASSWORDCHAR 0 shows the text).
    bool password() const { return m_options.password && !multi_line() && m_password_char != '\0'; }

    // ---- Text ----

    const std::string& text() const { return m_text; }
    int length() const { return static_cast<int>(m_text.size()); }
    // What is drawn: the password character for each character of a
    // password edit, the text otherwise.
    std::string display_text() const;
    char password_char() const { return m_password_char; }
    void set_password_char(char c) { m_password_char = c; invalidate_layout(); }

    // WM_SETTEXT: replaces the whole text (cut at kMaxEditText), caret at 0,
    // undo emptied, not modified. The limit does not apply, as in Windows.
    void set_text(std::string_view text);
    // EM_REPLACESEL: the selection becomes text (cut to the limit; a
    // single-line edit takes text up to its first line break); the caret
    // follows it. Refused when nothing of a non-empty text fits.
    EditResult replace_selection(std::string_view text);

    int limit() const { return m_limit; }
    // EM_LIMITTEXT: 0 means the largest text an edit holds.
    void set_limit(int limit);

    // Grows by one with every change of the text, so that the window
    // procedure can tell whether to send EN_CHANGE.
    unsigned version() const { return m_version; }
    Modified modified() const { return m_modified; }
    void set_modified(Modified modified) { m_modified = modified; }

    // ---- Selection ----

    int sel_start() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    int sel_end() const { return m_anchor < m_caret ? m_caret : m_anchor; }
    int caret() const { return m_caret; }
    int anchor() const { return m_anchor; }
    bool has_selection() const { return m_anchor != m_caret; }
    std::string selected_text() const;
    // EM_SETSEL: start -1 removes the selection (the caret stays); end -1, or
    // any end beyond the text, means the end of the text. The caret goes to
    // end. Positions are clamped, never outside the text.
    void set_sel(int start, int end);
    void select_all() { set_sel(0, -1); }
    // Double click: the word (or run of blanks) at position.
    void select_word_at(int position);

    // ---- The user's keys and mouse ----

    // A typed character (WM_CHAR): printable characters, tab (multi-line),
    // Enter (multi-line: a line break), Backspace.
    EditResult type_char(char character);
    // A navigation or deletion key.
    EditResult press_key(EditKey key, Extend extend, ByWord by_word);
    // Cut / paste helpers for the window procedure's clipboard keys: the
    // text that was selected, then deleted (nothing for a password edit).
    std::string cut();
    bool can_copy() const { return has_selection() && !password(); }

    // Places the caret at the position nearest (x, y) in client pixels
    // (after the scroll offsets); with Extend::Yes the anchor stays.
    void click(int x, int y, Extend extend);

    bool can_undo() const { return m_has_undo; }
    // EM_UNDO: swaps the text and selection with the saved ones.
    EditResult undo();
    void empty_undo() { m_has_undo = false; }

    // ---- Layout and view ----

    void set_measure(CharMeasure measure);
    // The client area the text is laid out in: width in pixels and the
    // height of a line and the number of whole lines shown.
    void set_view(int width, int line_height, int rows);
    int view_width() const { return m_view_width; }
    int line_height() const { return m_line_height; }
    int rows() const { return m_rows; }
    // Pixels between tab stops in a multi-line edit.
    void set_tab_width(int pixels) { m_tab_width = pixels > 0 ? pixels : 1; invalidate_layout(); }

    const std::vector<EditLine>& lines() const;
    int line_count() const { return static_cast<int>(lines().size()); }
    // The line that holds position (a position at a soft break belongs to
    // the line it starts), and the x of position on its line.
    int line_of(int position) const;
    int x_of(int position) const;
    int line_index(int line) const; // EM_LINEINDEX: first position; -1 bad line
    int line_length_at(int position) const; // EM_LINELENGTH
    // The position on line nearest x pixels from its left edge.
    int position_at(int line, int x) const;

    int first_visible_line() const { return m_top_line; }
    void set_first_visible_line(int line);
    int horizontal_offset() const { return m_scroll_x; }
    // Scrolls the least (in a third of the width, as Windows jumps) that
    // shows the caret.
    void scroll_to_caret();

private:
    int width_of(int from, int to) const;
    int advance(char c, int x) const;
    bool is_break_at(int position) const;
    int step_left(int position) const;
    int step_right(int position) const;
    int word_left(int position) const;
    int word_right(int position) const;
    int vertical_target(EditKey key);
    void move_caret(int position, Extend extend);
    bool fits_width(std::string_view replacement) const;
    std::string accepted_text(std::string_view text) const;
    EditResult insert_typed(std::string_view text);
    void replace_range(int from, int to, std::string_view text);
    void save_undo();
    void changed();
    void invalidate_layout() { m_layout_valid = false; }
    void lay_out() const;
    void lay_out_paragraph(int start, int end, int next) const;

    EditOptions m_options;
    CharMeasure m_measure;
    std::string m_text;
    int m_anchor = 0;
    int m_caret = 0;
    int m_limit = kDefaultEditLimit;
    Modified m_modified = Modified::No;
    unsigned m_version = 0;
    char m_password_char = '*';
    bool m_has_undo = false;
    std::string m_undo_text;
    int m_undo_anchor = 0;
    int m_undo_caret = 0;
    int m_goal_x = -1; // x kept over consecutive Up/Down moves; -1 none
    int m_view_width = 0; // 0: unknown, no wrapping and no width limit
    int m_line_height = 13;
    int m_rows = 1;
    int m_tab_width = 48;
    int m_top_line = 0;
    int m_scroll_x = 0;
    mutable bool m_layout_valid = false;
    mutable std::vector<EditLine> m_lines;
};

} // namespace win::controls
