#include "win/render/Icons.h"

#include "win/render/Shapes.h"
#include "win/user/user.h"

namespace win::render {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A bold face for the glyph of an icon; made again if it was deleted.
HFONT glyph_font()
{
    static HFONT font = 0;
    if (!font || GetObject(font, 0, nullptr) == 0)
        font = CreateFont(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Liberation Serif");
    return font;
}

void centred_glyph(const Canvas& c, const Box& box, char glyph, COLORREF color)
{
    const HFONT font = glyph_font();
    const std::string_view text(&glyph, 1);
    const SIZE size = text_extent(font, text);
    const TEXTMETRIC tm = text_metrics(font);
    // Centre the ink of a capital-height glyph, not the whole cell.
    const int ink_height = tm.tmAscent - tm.tmInternalLeading;
    c.text(box.left + (box.width() - size.cx) / 2, box.top + (box.height() - ink_height) / 2 - tm.tmInternalLeading, font,
           text, color);
}

void stop_icon(const Canvas& c, const Box& b)
{
    ring(c, b, 0, 15.5, kBlack);
    ring(c, b, 0, 14.5, RGB(255, 0, 0));
    // A white bar across the middle, as a no-entry sign has.
    const Box bar{b.left + 7, b.top + 13, b.right - 7, b.top + 19};
    c.fill(bar, kWhite);
}

void exclamation_icon(const Canvas& c, const Box& b)
{
    // A yellow triangle standing on its base with a black outline.
    for (int row = 0; row < 28; ++row) {
        const int half = row / 2 + 1;
        const int y = b.top + 2 + row, mid = b.left + 16;
        c.hline(mid - half, mid + half, y, kBlack);
        if (row > 1 && row < 27)
            c.hline(mid - half + 2, mid + half - 2, y, RGB(255, 255, 0));
    }
    centred_glyph(c, Box{b.left, b.top + 9, b.right, b.bottom}, '!', kBlack);
}

void balloon_icon(const Canvas& c, const Box& b, char glyph)
{
    ring(c, Box{b.left + 1, b.top + 1, b.right - 1, b.bottom - 3}, 0, 14.0, kBlack);
    ring(c, Box{b.left + 1, b.top + 1, b.right - 1, b.bottom - 3}, 0, 13.0, kWhite);
    // The balloon's tail at the bottom left.
    pattern(c, b.left + 6, b.top + 25,
            {"XXXXX", "X..X ", "X.X  ", "XX   ", "X    "}, {{'X', kBlack}, {'.', kWhite}});
    centred_glyph(c, Box{b.left + 1, b.top + 1, b.right - 1, b.bottom - 3}, glyph, RGB(0, 0, 255));
}

} // namespace

void paint_icon(const Canvas& c, int x, int y, IconKind kind)
{
    const Box box = Box::sized(x, y, kIconSize, kIconSize);
    switch (kind) {
    case IconKind::Stop: stop_icon(c, box); break;
    case IconKind::Exclamation: exclamation_icon(c, box); break;
    case IconKind::Information: balloon_icon(c, box, 'i'); break;
    case IconKind::Question: balloon_icon(c, box, '?'); break;
    case IconKind::None: break;
    }
}

void paint_pointer(const Canvas& c, int x, int y, WORD shape)
{
    const std::initializer_list<PatternColor> colors{{'X', kBlack}, {'.', kWhite}};
    if (shape == kCursorWait) {
        // The hourglass, its hot spot in the middle.
        pattern(c, x - 8, y - 11,
                {"XXXXXXXXXXXXXXXX", "X..............X", "XXXXXXXXXXXXXXXX", " X............X ",
                 " X.X.X.X.X.X..X ", " X..X.X.X.X...X ", "  X..X.X.X...X  ", "   X..X.X...X   ",
                 "    X..X...X    ", "     X.....X    ", "      X...X     ", "      X...X     ",
                 "     X..X..X    ", "    X...X...X   ", "   X....X....X  ", "  X.....X.....X ",
                 " X.....X.X....X ", " X....X.X.X...X ", " X..X.X.X.X.X.X ", "XXXXXXXXXXXXXXXX",
                 "X..............X", "XXXXXXXXXXXXXXXX"},
                colors);
        return;
    }
    if (shape == kCursorIBeam) {
        pattern(c, x - 3, y - 8,
                {"XXX.XXX", "...X...", "...X...", "...X...", "...X...", "...X...", "...X...", "...X...",
                 "...X...", "...X...", "...X...", "...X...", "...X...", "...X...", "...X...", "XXX.XXX"},
                {{'X', kBlack}});
        return;
    }
    pattern(c, x, y,
            {"X", "XX", "X.X", "X..X", "X...X", "X....X", "X.....X", "X......X", "X.......X", "X........X",
             "X.....XXXXX", "X..X..X", "X.X X..X", "XX  X..X", "X    X..X", "     X..X", "      X..X", "      X..X",
             "       XX"},
            colors);
}

} // namespace win::render
