// Prefix removal and line breaking for control texts.
#include "win/user/controls/StaticText.h"

#include "win/user/controls/ListCollation.h"

namespace win::controls {

// Turns raw control text into what is drawn. shown_text strips the "&" prefixes and notes which
// character to underline, and mnemonic_of builds on it to find the key. wrap_lines splits text at
// line feeds and hands each paragraph to wrap_paragraph when word wrapping applies; its spans are
// offsets into the text passed in, not copies.
ShownText shown_text(std::string_view text, Prefix prefix)
{
    ShownText shown;
    if (prefix == Prefix::Literal) {
        shown.text.assign(text);
        return shown;
    }
    shown.text.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown.text += text[i];
            continue;
        }
        if (i + 1 >= text.size())
            break; // a trailing "&" shows nothing
        // Only the first single "&" sets the underline, though later ones are removed too: "&Save
        // && E&xit" shows "Save & Exit" with underline 0.
        if (text[i + 1] != '&' && shown.underline < 0)
            shown.underline = static_cast<int>(shown.text.size());
        shown.text += text[++i];
    }
    return shown;
}

char mnemonic_of(std::string_view text)
{
    const ShownText shown = shown_text(text);
    return shown.underline < 0 ? '\0' : fold_ansi_lower(shown.text[static_cast<size_t>(shown.underline)]);
}

namespace {

void wrap_paragraph(std::string_view text, int start, int end, int width, const CharMeasure& measure,
                    std::vector<TextSpan>& lines)
{
    int line_start = start, x = 0, after_blank = -1;
    for (int i = start; i < end;) {
        const char c = text[static_cast<size_t>(i)];
        const int w = measure(c);
        // A blank never forces a break, and a line takes at least one character, so the loop
        // advances even when a single character is wider than width.
        if (c != ' ' && x + w > width && i > line_start) {
            // With one pixel per character and width 4, "ab cd" overflows at "d": after_blank is
            // 3, the first line becomes {0, 2} and the next starts at 3. A word with no blank
            // before it on the line is cut at i.
            const int cut = after_blank > line_start ? after_blank : i;
            // The blanks at the break belong to neither line.
            int shown_end = cut;
            while (shown_end > line_start && text[static_cast<size_t>(shown_end) - 1] == ' ')
                --shown_end;
            lines.push_back({line_start, shown_end});
            line_start = cut;
            after_blank = -1;
            x = 0;
            // The characters between the cut and i move to the new line, so their width is counted
            // again before i is retried.
            for (int j = line_start; j < i; ++j)
                x += measure(text[static_cast<size_t>(j)]);
            continue;
        }
        x += w;
        ++i;
        if (c == ' ')
            after_blank = i;
    }
    lines.push_back({line_start, end});
}

} // namespace

std::vector<TextSpan> wrap_lines(std::string_view text, int width, const CharMeasure& measure, Wrap wrap)
{
    std::vector<TextSpan> lines;
    int start = 0;
    const int length = static_cast<int>(text.size());
    for (;;) {
        const size_t lf = text.find('\n', static_cast<size_t>(start));
        int end = lf == std::string_view::npos ? length : static_cast<int>(lf);
        // Taken before the "\r" is trimmed, so the next line starts past the "\n" either way.
        const int next = end + 1;
        if (end > start && text[static_cast<size_t>(end) - 1] == '\r')
            --end;
        if (wrap == Wrap::Words && width > 0)
            wrap_paragraph(text, start, end, width, measure, lines);
        else
            lines.push_back({start, end});
        // Text ending in a line feed yields a last empty span: "a\n" gives {0, 1} and {2, 2}.
        if (lf == std::string_view::npos)
            return lines;
        start = next;
    }
}

} // namespace win::controls
