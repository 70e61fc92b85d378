// Font objects: CreateFont and its record, and what a font was matched to.
// Creating a font only records the request; it is matched and realized when
// it is first measured or drawn, as the Windows font mapper does.
#include "win/gdi/ObjectTable.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace win {

namespace {

int16_t clamp16(int value)
{
    return static_cast<int16_t>(std::clamp(value, -32767, 32767));
}

} // namespace

HFONT CreateFontIndirect(const LOGFONT* logfont)
{
    if (!logfont)
        return 0;
    auto object = std::make_shared<gdi::GdiObject>();
    gdi::FontObject font;
    font.logfont = *logfont;
    font.logfont.lfFaceName[LF_FACESIZE - 1] = '\0';
    object->data = std::move(font);
    return gdi::object_table().insert(std::move(object));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeout, BYTE charset, BYTE out_precision, BYTE clip_precision, BYTE quality,
                 BYTE pitch_and_family, LPCSTR face)
{
    LOGFONT logfont{};
    logfont.lfHeight = clamp16(height);
    logfont.lfWidth = clamp16(width);
    logfont.lfEscapement = clamp16(escapement);
    logfont.lfOrientation = clamp16(orientation);
    logfont.lfWeight = static_cast<int16_t>(std::clamp(weight, 0, 1000));
    logfont.lfItalic = italic;
    logfont.lfUnderline = underline;
    logfont.lfStrikeOut = strikeout;
    logfont.lfCharSet = charset;
    logfont.lfOutPrecision = out_precision;
    logfont.lfClipPrecision = clip_precision;
    logfont.lfQuality = quality;
    logfont.lfPitchAndFamily = pitch_and_family;
    if (face)
        std::strncpy(logfont.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&logfont);
}

int16_t font_height_from_points(int points)
{
    // -MulDiv(points, 96, 72), rounding halves away from zero.
    long long pixels = (static_cast<long long>(std::abs(points)) * 96 * 2 + 72) / (2 * 72);
    return clamp16(points < 0 ? static_cast<int>(pixels) : -static_cast<int>(pixels));
}

FontMatch font_match(HFONT font)
{
    FontMatch result;
    gdi::FontObject* object = gdi::object_table().find_as<gdi::FontObject>(font);
    gdi::RealizedFont* realized = object ? gdi::realized_font(*object) : nullptr;
    if (!realized)
        return result;
    result.family = realized->match().family;
    result.style = realized->match().style;
    result.file = realized->match().file;
    result.pixel_size = realized->metrics().ppem;
    result.synthetic_bold = realized->synthesis().bold;
    result.synthetic_italic = realized->synthesis().italic;
    return result;
}

} // namespace win
