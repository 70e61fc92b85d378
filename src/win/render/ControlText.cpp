#include "win/render/ControlText.h"

#include "win/user/controls/StaticText.h"

namespace win::render {

Box draw_label(const Canvas& canvas, const Box& box, HFONT font, std::string_view text, COLORREF color,
               const LabelStyle& style)
{
    using namespace win::controls;
    const ShownText shown = shown_text(text, style.mnemonics == Mnemonics::Underline ? Prefix::Mnemonic : Prefix::Literal);
    const CharMeasure measure = [font](char ch) { return char_advance(font, ch); };
    const std::vector<TextSpan> lines = wrap_lines(shown.text, box.width(), measure,
                                                   style.wrapping == Wrapping::Words ? Wrap::Words : Wrap::None);
    const int line_height = text_metrics(font).tmHeight;
    const int total = line_height * static_cast<int>(lines.size());
    int y = box.top + (style.centre_vertically ? (box.height() - total) / 2 : 0);
    const Canvas c = canvas.clipped(box);
    Box covered;
    for (const TextSpan& line : lines) {
        std::string_view part = std::string_view(shown.text).substr(static_cast<size_t>(line.start),
                                                                    static_cast<size_t>(line.end - line.start));
        TextOptions options;
        if (shown.underline >= line.start && shown.underline < line.end)
            options.underline_index = shown.underline - line.start;
        const int width = text_extent(font, part, options).cx;
        int x = box.left;
        if (style.align == Align::Centre)
            x += (box.width() - width) / 2;
        else if (style.align == Align::Right)
            x = box.right - width;
        if (style.background)
            c.fill(Box{x, y, x + width, y + line_height}, *style.background);
        c.text(x, y, font, part, color, options);
        covered = covered.unite(Box{x, y, x + width, y + line_height});
        y += line_height;
    }
    return covered;
}

} // namespace win::render
