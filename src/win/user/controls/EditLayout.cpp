// The edit control's line layout: where lines break (at "\r\n", "\n" and,
// when wrapping, at the last blank that fits), where a position is drawn, and
// the scrolling that keeps the caret in view.
#include "win/user/controls/EditModel.h"

#include <algorithm>

namespace win::controls {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

} // namespace

// ---- Layout and view ----

void EditModel::set_measure(CharMeasure measure)
{
    m_measure = measure ? std::move(measure) : fixed_width_measure(6);
    invalidate_layout();
}

void EditModel::set_view(int width, int line_height, int rows)
{
    m_view_width = std::max(0, width);
    m_line_height = std::max(1, line_height);
    m_rows = std::max(1, rows);
    invalidate_layout();
    scroll_to_caret();
}

int EditModel::advance(char c, int x) const
{
    if (password())
        return m_measure(m_password_char);
    if (c == '\t' && multi_line())
        return (x / m_tab_width + 1) * m_tab_width - x;
    return m_measure(c);
}

int EditModel::width_of(int from, int to) const
{
    int x = 0;
    for (int i = from; i < to; ++i)
        x += advance(m_text[static_cast<size_t>(i)], x);
    return x;
}

const std::vector<EditLine>& EditModel::lines() const
{
    if (!m_layout_valid)
        lay_out();
    return m_lines;
}

void EditModel::lay_out() const
{
    m_lines.clear();
    m_layout_valid = true;
    if (!multi_line()) {
        m_lines.push_back({0, length(), length()});
        return;
    }
    int start = 0;
    for (;;) {
        const size_t lf = m_text.find('\n', static_cast<size_t>(start));
        if (lf == std::string::npos) {
            lay_out_paragraph(start, length(), length());
            return;
        }
        int end = static_cast<int>(lf);
        if (end > start && m_text[lf - 1] == '\r')
            --end;
        lay_out_paragraph(start, end, static_cast<int>(lf) + 1);
        start = static_cast<int>(lf) + 1;
    }
}

// Breaks one paragraph into lines at its last blank that fits (blanks may
// hang over the right edge), or inside a word too long for a line.
void EditModel::lay_out_paragraph(int start, int end, int next) const
{
    const bool wrap = m_options.scroll == HorizontalScroll::Fixed && m_view_width > 0;
    int line_start = start, x = 0, after_blank = -1;
    for (int i = start; wrap && i < end;) {
        const char c = m_text[static_cast<size_t>(i)];
        const int w = advance(c, x);
        if (!is_blank(c) && x + w > m_view_width && i > line_start) {
            const int cut = after_blank > line_start ? after_blank : i;
            m_lines.push_back({line_start, cut, cut});
            line_start = cut;
            after_blank = -1;
            x = width_of(line_start, i);
            continue;
        }
        x += w;
        ++i;
        if (is_blank(c))
            after_blank = i;
    }
    m_lines.push_back({line_start, end, next});
}

int EditModel::line_of(int position) const
{
    const auto& all = lines();
    const auto after = std::upper_bound(all.begin(), all.end(), position,
                                        [](int p, const EditLine& line) { return p < line.start; });
    return after == all.begin() ? 0 : static_cast<int>(after - all.begin()) - 1;
}

int EditModel::x_of(int position) const
{
    const EditLine& line = lines()[static_cast<size_t>(line_of(position))];
    return width_of(line.start, std::clamp(position, line.start, line.end));
}

int EditModel::line_index(int line) const
{
    return line >= 0 && line < line_count() ? lines()[static_cast<size_t>(line)].start : -1;
}

int EditModel::line_length_at(int position) const
{
    const EditLine& line = lines()[static_cast<size_t>(line_of(std::clamp(position, 0, length())))];
    return line.end - line.start;
}

int EditModel::position_at(int line_number, int x) const
{
    const EditLine& line = lines()[static_cast<size_t>(std::clamp(line_number, 0, line_count() - 1))];
    int left = 0;
    for (int i = line.start; i < line.end; ++i) {
        const int w = advance(m_text[static_cast<size_t>(i)], left);
        if (x < left + (w + 1) / 2)
            return i;
        left += w;
    }
    return line.end;
}

void EditModel::set_first_visible_line(int line) { m_top_line = std::clamp(line, 0, std::max(0, line_count() - 1)); }

void EditModel::scroll_to_caret()
{
    if (multi_line()) {
        const int line = line_of(m_caret);
        if (line < m_top_line)
            m_top_line = line;
        else if (line >= m_top_line + m_rows)
            m_top_line = line - m_rows + 1;
    }
    const bool scrolls = m_options.scroll == HorizontalScroll::Auto || !multi_line();
    if (!scrolls || m_view_width <= 0) {
        m_scroll_x = 0;
        return;
    }
    const int x = x_of(m_caret);
    if (x < m_scroll_x)
        m_scroll_x = std::max(0, x - m_view_width / 3);
    else if (x >= m_scroll_x + m_view_width)
        m_scroll_x = x - m_view_width + m_view_width / 3;
}

} // namespace win::controls
