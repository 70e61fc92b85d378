// Where each character of a text goes: the one layout that measuring and
// drawing share, so that both always agree. No kerning (Windows 3.x did not
// kern): each character advances the pen by its own whole-pixel advance,
// and with tab expansion a tab moves it to the next tab stop.
#pragma once

#include "win/gdi/RealizedFont.h"
#include "win/gdi/gdi.h"

#include <string_view>

namespace win::gdi {

// The widest text the layout reports, the largest 16-bit coordinate.
constexpr int kMaxTextWidth = 32767;

// The pen position of the tab stop after x.
int next_tab_stop(int x, const TextOptions& options, int average_width);

// Calls visit(index, x, character) for each character with the pen position
// it is drawn at (tabs under expansion are skipped), and returns the width
// of the whole text, at most kMaxTextWidth.
template <typename Visit>
int layout_text(RealizedFont& font, std::string_view text, const TextOptions& options, Visit&& visit)
{
    int x = 0;
    for (size_t i = 0; i < text.size() && x < kMaxTextWidth; ++i) {
        auto character = static_cast<unsigned char>(text[i]);
        if (options.expand_tabs && character == '\t') {
            x = next_tab_stop(x, options, font.metrics().average_width);
            continue;
        }
        visit(i, x, character);
        x += font.advance(character);
    }
    return x < kMaxTextWidth ? x : kMaxTextWidth;
}

// The width of text without visiting it.
int text_width(RealizedFont& font, std::string_view text, const TextOptions& options);

// A counted ANSI text as a view: it ends at count or at a NUL, whichever is
// first; empty for a null text or count <= 0.
std::string_view counted_text(LPCSTR text, int count);

} // namespace win::gdi
