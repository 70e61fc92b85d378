// One font file opened with FreeType, shared by every size realized from it,
// with the unscaled metrics that Windows computes a font's cell from.
//
// The FreeType library lives as long as the last face that uses it, so the
// order in which caches are torn down at exit does not matter.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace win::gdi {

class FontFace {
public:
    // The face at index in file, opened once and shared; null when FreeType
    // cannot open it or it has no usable metrics.
    static std::shared_ptr<FontFace> open(const std::string& file, int index);

    FontFace(std::shared_ptr<FT_LibraryRec_> library, FT_Face face);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face face() const { return m_face; }

    // In font units.
    int units_per_em() const { return m_units_per_em; }
    int win_ascent() const { return m_win_ascent; }
    int win_descent() const { return m_win_descent; }     // positive, below the baseline
    int external_leading() const { return m_external_leading; }
    int average_width() const { return m_average_width; } // 0 when the font does not say
    int max_advance() const { return m_max_advance; }
    int underline_position() const { return m_underline_position; } // centre, negative below the baseline
    int underline_thickness() const { return m_underline_thickness; }
    int strikeout_position() const { return m_strikeout_position; } // top of the stroke above the baseline
    int strikeout_size() const { return m_strikeout_size; }
    bool fixed_pitch() const { return m_fixed_pitch; }

    // The cell height ceil(ascent) + ceil(descent) at an em of ppem pixels.
    int cell_height(int ppem) const;
    int scaled_ceil(int units, int ppem) const;
    int scaled_round(int units, int ppem) const;

private:
    void read_metrics();

    std::shared_ptr<FT_LibraryRec_> m_library;
    FT_Face m_face;
    int m_units_per_em = 0;
    int m_win_ascent = 0;
    int m_win_descent = 0;
    int m_external_leading = 0;
    int m_average_width = 0;
    int m_max_advance = 0;
    int m_underline_position = 0;
    int m_underline_thickness = 0;
    int m_strikeout_position = 0;
    int m_strikeout_size = 0;
    bool m_fixed_pitch = false;
};

} // namespace win::gdi
