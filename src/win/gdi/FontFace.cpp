#include "win/gdi/FontFace.h"

#include "win/gdi/FontLibraries.h"

#include <algorithm>
#include <map>
#include <utility>

namespace win::gdi {

namespace {

std::shared_ptr<FT_LibraryRec_> freetype_library()
{
    static std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library raw = nullptr;
        if (!freetype() || freetype()->FT_Init_FreeType(&raw) != 0)
            return std::shared_ptr<FT_LibraryRec_>();
        return std::shared_ptr<FT_LibraryRec_>(raw, [](FT_Library l) { freetype()->FT_Done_FreeType(l); });
    }();
    return library;
}

} // namespace

std::shared_ptr<FontFace> FontFace::open(const std::string& file, int index)
{
    static std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> cache;
    auto key = std::make_pair(file, index);
    if (auto found = cache.find(key); found != cache.end())
        return found->second;

    std::shared_ptr<FontFace> result;
    if (auto library = freetype_library()) {
        FT_Face face = nullptr;
        if (freetype()->FT_New_Face(library.get(), file.c_str(), index, &face) == 0) {
            result = std::make_shared<FontFace>(library, face);
            if (result->units_per_em() <= 0 || result->cell_height(1) <= 0)
                result.reset();
        }
    }
    cache.emplace(key, result);
    return result;
}

FontFace::FontFace(std::shared_ptr<FT_LibraryRec_> library, FT_Face face) : m_library(std::move(library)), m_face(face)
{
    read_metrics();
}

FontFace::~FontFace()
{
    freetype()->FT_Done_Face(m_face);
}

// Windows builds a TrueType font's cell from the OS/2 "win" ascent and
// descent, which bound every glyph; hhea is the fallback for fonts without.
void FontFace::read_metrics()
{
    m_units_per_em = m_face->units_per_EM;
    m_max_advance = m_face->max_advance_width;
    m_underline_position = m_face->underline_position;
    m_underline_thickness = m_face->underline_thickness;
    m_fixed_pitch = FT_IS_FIXED_WIDTH(m_face);
    int hhea_height = m_face->ascender - m_face->descender;
    m_win_ascent = m_face->ascender;
    m_win_descent = -m_face->descender;
    m_strikeout_position = m_face->ascender / 3;
    m_strikeout_size = m_underline_thickness;

    auto* os2 = static_cast<TT_OS2*>(freetype()->FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        m_win_ascent = os2->usWinAscent;
        m_win_descent = os2->usWinDescent;
        m_average_width = os2->xAvgCharWidth;
        m_strikeout_position = os2->yStrikeoutPosition;
        m_strikeout_size = os2->yStrikeoutSize;
    }
    int line_gap = m_face->height - hhea_height;
    m_external_leading = std::max(0, line_gap - ((m_win_ascent + m_win_descent) - hhea_height));
}

int FontFace::scaled_ceil(int units, int ppem) const
{
    long long scaled = static_cast<long long>(units) * ppem;
    return static_cast<int>((scaled + m_units_per_em - 1) / m_units_per_em);
}

int FontFace::scaled_round(int units, int ppem) const
{
    long long scaled = static_cast<long long>(units) * ppem * 2;
    long long rounded = scaled >= 0 ? (scaled + m_units_per_em) / (2LL * m_units_per_em)
                                    : -((-scaled + m_units_per_em) / (2LL * m_units_per_em));
    return static_cast<int>(rounded);
}

int FontFace::cell_height(int ppem) const
{
    return scaled_ceil(std::max(0, m_win_ascent), ppem) + scaled_ceil(std::max(0, m_win_descent), ppem);
}

} // namespace win::gdi
