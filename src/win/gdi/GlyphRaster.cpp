// Rasterizing text: hinted glyphs laid out as the measurement lays them out,
// into a coverage map or blended straight into caller pixels.
#include "win/gdi/ObjectTable.h"
#include "win/gdi/TextLayout.h"

#include <algorithm>
#include <climits>

namespace win {

namespace {

// A rectangle in pixels, right and bottom exclusive.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    void unite(const Box& other)
    {
        if (other.empty())
            return;
        if (empty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// Receives the ink of a text, in coordinates relative to its cell's
// top-left corner: glyph coverage and solid rules (underlines).
template <typename Plot>
void paint_text(gdi::RealizedFont& font, const LOGFONT& logfont, std::string_view text, const TextOptions& options,
                Plot&& plot)
{
    const gdi::CellMetrics& m = font.metrics();
    int underline_left = 0, underline_right = 0;
    int width = gdi::layout_text(font, text, options, [&](size_t index, int x, unsigned char character) {
        const gdi::Glyph& glyph = font.glyph(character);
        int gx = x + glyph.left, gy = m.ascent - glyph.top;
        for (int row = 0; row < glyph.rows; ++row)
            for (int column = 0; column < glyph.width; ++column)
                plot(gx + column, gy + row, glyph.coverage[static_cast<size_t>(row) * glyph.width + column]);
        if (static_cast<int>(index) == options.underline_index) {
            underline_left = x;
            underline_right = x + glyph.advance;
        }
    });
    auto rule = [&](int left, int right, int top, int height) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < right; ++x)
                plot(x, y, 255);
    };
    if (logfont.lfUnderline)
        rule(0, width, m.underline_top, m.underline_height);
    else if (underline_right > underline_left)
        rule(underline_left, underline_right, m.underline_top, m.underline_height);
    if (logfont.lfStrikeOut)
        rule(0, width, m.strikeout_top, m.strikeout_height);
}

// The cell of a text united with the bounds of its ink.
Box ink_bounds(gdi::RealizedFont& font, const LOGFONT& logfont, std::string_view text, const TextOptions& options)
{
    Box box{0, 0, gdi::text_width(font, text, options), font.metrics().height};
    Box ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    paint_text(font, logfont, text, options, [&](int x, int y, uint8_t value) {
        if (value == 0)
            return;
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x + 1);
        ink.bottom = std::max(ink.bottom, y + 1);
    });
    box.unite(ink);
    return box;
}

// Blends color over a pixel with coverage as its alpha; the pixel stays
// opaque where it was.
uint32_t blend(uint32_t pixel, COLORREF color, uint8_t coverage)
{
    if (coverage == 255)
        return rgba_pixel(color, 255);
    uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t under = (pixel >> shift) & 0xFF;
        uint32_t over = (color >> shift) & 0xFF;
        uint32_t mixed = (over * coverage + under * (255 - coverage) + 127) / 255;
        result |= mixed << shift;
    }
    uint32_t alpha = (pixel >> 24) & 0xFF;
    alpha = alpha + (255 - alpha) * coverage / 255;
    return result | (alpha << 24);
}

struct FontAndRecord {
    gdi::RealizedFont* font = nullptr;
    const LOGFONT* logfont = nullptr;
};

FontAndRecord lookup(HFONT font)
{
    gdi::ObjectTable& table = gdi::object_table();
    gdi::FontObject* object = table.find_as<gdi::FontObject>(font);
    if (!object)
        object = table.find_as<gdi::FontObject>(GetStockObject(SYSTEM_FONT));
    if (!object)
        return {};
    return {gdi::realized_font(*object), &object->logfont};
}

} // namespace

Bitmap::Bitmap(int w, int h, uint32_t fill)
    : width(std::max(0, w)), height(std::max(0, h)), stride(std::max(0, w)),
      pixels(static_cast<size_t>(width) * height, fill)
{
}

CoverageMap rasterize_text(HFONT font, std::string_view text, const TextOptions& options)
{
    CoverageMap map;
    FontAndRecord found = lookup(font);
    if (!found.font)
        return map;
    Box box = ink_bounds(*found.font, *found.logfont, text, options);
    map.width = box.right - box.left;
    map.height = box.bottom - box.top;
    map.origin_x = -box.left;
    map.origin_y = -box.top;
    map.coverage.assign(static_cast<size_t>(map.width) * map.height, 0);
    paint_text(*found.font, *found.logfont, text, options, [&](int x, int y, uint8_t value) {
        uint8_t& cell = map.coverage[static_cast<size_t>(y + map.origin_y) * map.width + (x + map.origin_x)];
        cell = std::max(cell, value);
    });
    return map;
}

int draw_text(BitmapView target, HFONT font, int x, int y, std::string_view text, COLORREF color, const RECT& clip,
              const TextOptions& options)
{
    FontAndRecord found = lookup(font);
    if (!found.font)
        return 0;
    int left = std::max<int>(clip.left, 0), top = std::max<int>(clip.top, 0);
    int right = std::min<int>(clip.right, target.width), bottom = std::min<int>(clip.bottom, target.height);
    bool drawable = target.pixels && target.stride >= target.width && left < right && top < bottom;
    paint_text(*found.font, *found.logfont, text, options, [&](int gx, int gy, uint8_t value) {
        int px = x + gx, py = y + gy;
        if (!drawable || value == 0 || px < left || px >= right || py < top || py >= bottom)
            return;
        uint32_t& pixel = target.pixels[static_cast<size_t>(py) * target.stride + px];
        pixel = blend(pixel, color, value);
    });
    return gdi::text_width(*found.font, text, options);
}

} // namespace win
