#include "win/gdi/RealizedFont.h"

#include "win/kernel/CodePage1252.h"

#include "win/gdi/FontLibraries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace win::gdi {

namespace {

// The hinting that keeps 8-point text crisp: the font's own instructions
// (FreeType's normal target) with grayscale coverage.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// Shear of synthesized italics, the slant FreeType uses for its obliques.
constexpr FT_Fixed kObliqueShear = 0x0366A;

// The most bytes of glyph bitmaps one font keeps: all 256 glyphs up to
// about 90 pixels an em; beyond, bitmaps are rendered again as needed.
constexpr size_t kBitmapBudget = 2u << 20;

} // namespace

std::shared_ptr<RealizedFont> RealizedFont::create(std::shared_ptr<FontFace> face, FontFileMatch match, int ppem,
                                                   int x_ppem, Synthesis synthesis)
{
    FT_Size size = nullptr;
    if (!face || freetype()->FT_New_Size(face->face(), &size) != 0)
        return nullptr;
    freetype()->FT_Activate_Size(size);
    if (freetype()->FT_Set_Pixel_Sizes(face->face(), static_cast<FT_UInt>(x_ppem), static_cast<FT_UInt>(ppem)) != 0) {
        freetype()->FT_Done_Size(size);
        return nullptr;
    }
    return std::make_shared<RealizedFont>(std::move(face), size, std::move(match), ppem, x_ppem, synthesis);
}

RealizedFont::RealizedFont(std::shared_ptr<FontFace> face, FT_Size size, FontFileMatch match, int ppem, int x_ppem,
                           Synthesis synthesis)
    : m_face(std::move(face)), m_size(size), m_match(std::move(match)), m_ppem(ppem), m_x_ppem(x_ppem),
      m_synthesis(synthesis)
{
    compute_metrics();
}

RealizedFont::~RealizedFont()
{
    freetype()->FT_Done_Size(m_size);
}

void RealizedFont::compute_metrics()
{
    const FontFace& face = *m_face;
    CellMetrics& m = m_metrics;
    m.ppem = m_ppem;
    m.ascent = face.scaled_ceil(std::max(0, face.win_ascent()), m_ppem);
    m.descent = face.scaled_ceil(std::max(0, face.win_descent()), m_ppem);
    m.height = m.ascent + m.descent;
    m.external_leading = face.scaled_round(face.external_leading(), m_ppem);
    int bold_extra = embolden_pixels();
    m.max_width = face.scaled_ceil(face.max_advance(), m_x_ppem) + bold_extra;
    m.average_width = face.average_width() > 0 ? face.scaled_round(face.average_width(), m_x_ppem) + bold_extra
                                               : advance('x');
    m.fixed_pitch = face.fixed_pitch();

    // The underline sits below the baseline with the gap the font asks for,
    // at least one row, and stays inside the cell.
    m.underline_height = std::max(1, face.scaled_round(face.underline_thickness(), m_ppem));
    double centre = -face.underline_position() * static_cast<double>(m_ppem) / face.units_per_em();
    int gap = std::max(1, static_cast<int>(std::lround(centre - m.underline_height / 2.0)));
    m.underline_top = std::max(0, std::min(m.ascent + gap, m.height - m.underline_height));

    m.strikeout_height = std::max(1, face.scaled_round(face.strikeout_size(), m_ppem));
    m.strikeout_top = std::clamp(m.ascent - face.scaled_round(face.strikeout_position(), m_ppem), 0,
                                 std::max(0, m.height - m.strikeout_height));
}

// Synthesized bold widens every glyph by whole pixels, so that advances stay
// integral: one pixel up to 24 pixels an em, then proportionally.
int RealizedFont::embolden_pixels() const
{
    return m_synthesis.bold ? std::max(1, m_x_ppem / 24) : 0;
}

const Glyph& RealizedFont::glyph(unsigned char character)
{
    std::unique_ptr<Glyph>& slot = m_glyphs[character];
    if (!slot || !slot->rendered) {
        Glyph loaded = load_glyph(character, true);
        if (m_bitmap_bytes + loaded.coverage.size() > kBitmapBudget)
            drop_bitmaps();
        m_bitmap_bytes += loaded.coverage.size();
        slot = std::make_unique<Glyph>(std::move(loaded));
    }
    return *slot;
}

int RealizedFont::advance(unsigned char character)
{
    std::unique_ptr<Glyph>& slot = m_glyphs[character];
    if (!slot)
        slot = std::make_unique<Glyph>(load_glyph(character, false));
    return slot->advance;
}

// Frees every cached bitmap and keeps the advances.
void RealizedFont::drop_bitmaps()
{
    for (std::unique_ptr<Glyph>& slot : m_glyphs) {
        if (slot && slot->rendered) {
            slot->rendered = false;
            std::vector<uint8_t>().swap(slot->coverage);
        }
    }
    m_bitmap_bytes = 0;
}

Glyph RealizedFont::load_glyph(unsigned char character, bool render)
{
    Glyph result;
    FT_Face face = m_face->face();
    freetype()->FT_Activate_Size(m_size);
    FT_UInt index = freetype()->FT_Get_Char_Index(face, unicode_from_ansi(character));
    if (freetype()->FT_Load_Glyph(face, index, kLoadFlags) != 0 && freetype()->FT_Load_Glyph(face, 0, kLoadFlags) != 0)
        return result;

    FT_GlyphSlot slot = face->glyph;
    int extra = embolden_pixels();
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (m_synthesis.italic) {
            FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
            freetype()->FT_Outline_Transform(&slot->outline, &shear);
        }
        if (extra > 0)
            freetype()->FT_Outline_EmboldenXY(&slot->outline, extra * 64, extra * 32);
    }
    result.advance = static_cast<int>((slot->advance.x + 32) >> 6) + extra;

    if (!render || freetype()->FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return result;
    result.rendered = true;
    const FT_Bitmap& bitmap = slot->bitmap;
    result.left = slot->bitmap_left;
    result.top = slot->bitmap_top;
    result.width = static_cast<int>(bitmap.width);
    result.rows = static_cast<int>(bitmap.rows);
    result.coverage.resize(static_cast<size_t>(result.width) * result.rows);
    int pitch = std::abs(bitmap.pitch);
    for (int y = 0; y < result.rows; ++y) {
        // A negative pitch stores the rows bottom up.
        int stored_row = bitmap.pitch >= 0 ? y : result.rows - 1 - y;
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(stored_row) * pitch;
        for (int x = 0; x < result.width; ++x) {
            uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
            result.coverage[static_cast<size_t>(y) * result.width + x] = value;
        }
    }
    return result;
}

} // namespace win::gdi
