// A font realized at one pixel size: its cell metrics and a cache of hinted
// glyphs for the 256 ANSI characters.
//
// Every advance is a whole number of pixels taken from the very glyph that
// is drawn, so a text measured with advance() is exactly as wide as the
// glyphs drawn from glyph() with the same advances.
#pragma once

#include "win/gdi/FontFace.h"
#include "win/gdi/FontMapper.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace win::gdi {

// Pixel metrics of a realized font; rows count from the top of the cell.
struct CellMetrics {
    int ppem = 0;             // the em height in pixels
    int height = 0;           // ascent + descent
    int ascent = 0;           // the baseline is this many rows below the top
    int descent = 0;
    int external_leading = 0;
    int average_width = 0;
    int max_width = 0;
    int underline_top = 0;    // first row of the underline
    int underline_height = 1;
    int strikeout_top = 0;
    int strikeout_height = 1;
    bool fixed_pitch = false;
};

struct Glyph {
    int advance = 0;   // pixels the pen moves
    int left = 0;      // bitmap's left edge from the pen position
    int top = 0;       // bitmap's top row above the baseline
    int width = 0;
    int rows = 0;
    bool rendered = false;         // coverage holds the bitmap
    std::vector<uint8_t> coverage; // width * rows, 0..255
};

struct Synthesis {
    bool bold = false;   // emboldened outlines, one pixel wider per glyph at small sizes
    bool italic = false; // sheared outlines
};

class RealizedFont {
public:
    // The face at an em of ppem pixels high and x_ppem wide; null when
    // FreeType cannot set that size.
    static std::shared_ptr<RealizedFont> create(std::shared_ptr<FontFace> face, FontFileMatch match, int ppem,
                                                int x_ppem, Synthesis synthesis);

    RealizedFont(std::shared_ptr<FontFace> face, FT_Size size, FontFileMatch match, int ppem, int x_ppem,
                 Synthesis synthesis);
    ~RealizedFont();
    RealizedFont(const RealizedFont&) = delete;
    RealizedFont& operator=(const RealizedFont&) = delete;

    const CellMetrics& metrics() const { return m_metrics; }
    const FontFileMatch& match() const { return m_match; }
    const Synthesis& synthesis() const { return m_synthesis; }

    // The hinted, rendered glyph of an ANSI character, loaded on first use.
    // A character the font lacks is its missing-glyph box. The reference
    // stays valid until the next call of glyph(): bitmaps are kept within a
    // budget, so that huge sizes cannot fill memory.
    const Glyph& glyph(unsigned char character);
    // The advance of a character, without rendering it.
    int advance(unsigned char character);

private:
    void compute_metrics();
    Glyph load_glyph(unsigned char character, bool render);
    int embolden_pixels() const;
    void drop_bitmaps();

    std::shared_ptr<FontFace> m_face;
    FT_Size m_size;
    FontFileMatch m_match;
    int m_ppem;
    int m_x_ppem;
    Synthesis m_synthesis;
    CellMetrics m_metrics;
    std::array<std::unique_ptr<Glyph>, 256> m_glyphs;
    size_t m_bitmap_bytes = 0;
};

} // namespace win::gdi
