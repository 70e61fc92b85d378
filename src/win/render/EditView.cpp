// Edit controls: the visible lines of the model (its display text, so a
// password edit shows only its password characters), scrolled as the model
// says, with the selection highlighted while the edit has the focus (or
// always with ES_NOHIDESEL). The background is the brush the parent gives
// for CTLCOLOR_EDIT, the text in the device context's text colour (grey when
// disabled); the selection in the system's highlight colours. The caret is
// drawn by the window painter.
#include "win/render/ControlColors.h"
#include "win/render/SystemColors.h"
#include "win/render/Views.h"

#include "win/user/controls/controls.h"

namespace win::render {
namespace {

using controls::EditLine;
using controls::EditModel;

// Pixels between the client's left edge and the text, as the edit lays it out.
constexpr int kMargin = 1;

// The x of position on line: the model's own measure, except at a soft
// break, where the position belongs to the next line.
int x_in_line(const EditModel& m, const EditLine& line, const std::string& shown, HFONT font, int position)
{
    if (position == line.end && line.end == line.next && position > line.start && position < m.length())
        return m.x_of(position - 1) + char_advance(font, shown[static_cast<size_t>(position - 1)]);
    return m.x_of(position);
}

struct LineDrawer {
    const Canvas& c;
    const EditModel& m;
    const std::string& shown;
    HFONT font;
    int y;
    int height;
    int offset; // pixels the text is scrolled to the left, less the margin

    // Draws shown[from, to) of line, runs between tabs each at the model's x.
    void draw(const EditLine& line, int from, int to, COLORREF ink, const COLORREF* fill) const
    {
        if (from >= to)
            return;
        if (fill) {
            const int left = x_in_line(m, line, shown, font, from) - offset;
            const int right = x_in_line(m, line, shown, font, to) - offset;
            c.fill(Box{left, y, right, y + height}, *fill);
        }
        int run = from;
        for (int i = from; i <= to; ++i) {
            if (i < to && shown[static_cast<size_t>(i)] != '\t')
                continue;
            if (i > run)
                c.text(m.x_of(run) - offset, y, font,
                       std::string_view(shown).substr(static_cast<size_t>(run), static_cast<size_t>(i - run)), ink);
            run = i + 1;
        }
    }
};

} // namespace

void paint_edit(const PaintTarget& t)
{
    const Canvas c = t.client_canvas();
    const ControlColors colors = ask_colors(t, CTLCOLOR_EDIT);
    colors.fill(c, t.client_box());
    const EditModel* m = controls::edit_model(t.hwnd);
    if (!m)
        return;
    const std::string shown = m->display_text();
    const bool show_selection = m->has_selection() && (t.focused || (t.style & ES_NOHIDESEL));
    const COLORREF ink = colors.ink(t);
    const COLORREF highlight = sys_color(COLOR_HIGHLIGHT), highlight_ink = sys_color(COLOR_HIGHLIGHTTEXT);
    const auto& lines = m->lines();
    const int height = m->line_height();
    for (int index = m->first_visible_line(); index < static_cast<int>(lines.size()); ++index) {
        const int y = (index - m->first_visible_line()) * height;
        if (y >= t.client.height())
            break;
        const EditLine& line = lines[static_cast<size_t>(index)];
        const LineDrawer drawer{c, *m, shown, t.font, y, height, m->horizontal_offset() - kMargin};
        const int sel_from = show_selection ? std::clamp(m->sel_start(), line.start, line.end) : line.end;
        const int sel_to = show_selection ? std::clamp(m->sel_end(), line.start, line.end) : line.end;
        drawer.draw(line, line.start, sel_from, ink, nullptr);
        drawer.draw(line, sel_from, sel_to, highlight_ink, &highlight);
        drawer.draw(line, sel_to, line.end, ink, nullptr);
    }
}

} // namespace win::render
