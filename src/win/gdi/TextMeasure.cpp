// Text measurement: extents, metrics and character widths, on a device
// context's font or on a font handle.
#include "win/gdi/ObjectTable.h"
#include "win/gdi/TextLayout.h"

#include <algorithm>
#include <cstring>

namespace win {

namespace {

gdi::FontObject* font_or_system(HFONT font)
{
    gdi::ObjectTable& table = gdi::object_table();
    gdi::FontObject* object = table.find_as<gdi::FontObject>(font);
    return object ? object : table.find_as<gdi::FontObject>(GetStockObject(SYSTEM_FONT));
}

gdi::FontObject* dc_font(HDC dc)
{
    gdi::DeviceContextObject* context = gdi::find_dc(dc);
    if (!context)
        return nullptr;
    auto* font = context->font ? std::get_if<gdi::FontObject>(&context->font->data) : nullptr;
    return font ? font : font_or_system(0);
}

TEXTMETRIC compose_metrics(gdi::FontObject& font)
{
    TEXTMETRIC tm{};
    const LOGFONT& lf = font.logfont;
    tm.tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 0x1E;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmCharSet = lf.lfCharSet;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    gdi::RealizedFont* realized = gdi::realized_font(font);
    if (!realized)
        return tm;
    const gdi::CellMetrics& m = realized->metrics();
    tm.tmHeight = static_cast<int16_t>(m.height);
    tm.tmAscent = static_cast<int16_t>(m.ascent);
    tm.tmDescent = static_cast<int16_t>(m.descent);
    tm.tmInternalLeading = static_cast<int16_t>(std::max(0, m.height - m.ppem));
    tm.tmExternalLeading = static_cast<int16_t>(m.external_leading);
    tm.tmAveCharWidth = static_cast<int16_t>(m.average_width);
    tm.tmMaxCharWidth = static_cast<int16_t>(m.max_width);
    BYTE family = lf.lfPitchAndFamily & 0xF0;
    if (family == FF_DONTCARE)
        family = m.fixed_pitch ? FF_MODERN : FF_SWISS;
    tm.tmPitchAndFamily = static_cast<BYTE>(family | TMPF_VECTOR | TMPF_TRUETYPE | (m.fixed_pitch ? 0 : TMPF_FIXED_PITCH));
    return tm;
}

SIZE measure(gdi::FontObject& font, std::string_view text, const TextOptions& options)
{
    gdi::RealizedFont* realized = gdi::realized_font(font);
    if (!realized)
        return {0, 0};
    int width = gdi::text_width(*realized, text, options);
    return {static_cast<int16_t>(width), static_cast<int16_t>(realized->metrics().height)};
}

DWORD packed(SIZE size)
{
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

} // namespace

DWORD GetTextExtent(HDC dc, LPCSTR text, int count)
{
    gdi::FontObject* font = dc_font(dc);
    return font ? packed(measure(*font, gdi::counted_text(text, count), {})) : 0;
}

BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size)
{
    gdi::FontObject* font = dc_font(dc);
    if (!font || !size)
        return FALSE;
    *size = measure(*font, gdi::counted_text(text, count), {});
    return TRUE;
}

DWORD GetTabbedTextExtent(HDC dc, LPCSTR text, int count, int stop_count, const int16_t* stops)
{
    gdi::FontObject* font = dc_font(dc);
    if (!font)
        return 0;
    TextOptions options;
    options.expand_tabs = true;
    options.tab_stops = stops;
    options.tab_stop_count = stops ? std::max(0, stop_count) : 0;
    return packed(measure(*font, gdi::counted_text(text, count), options));
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics)
{
    gdi::FontObject* font = dc_font(dc);
    if (!font || !metrics)
        return FALSE;
    *metrics = compose_metrics(*font);
    return TRUE;
}

BOOL GetCharWidth(HDC dc, UINT first, UINT last, int16_t* widths)
{
    gdi::FontObject* font = dc_font(dc);
    if (!font || !widths || last < first || last > 0xFF)
        return FALSE;
    gdi::RealizedFont* realized = gdi::realized_font(*font);
    for (UINT c = first; c <= last; ++c)
        widths[c - first] = static_cast<int16_t>(realized ? realized->advance(static_cast<unsigned char>(c)) : 0);
    return TRUE;
}

int GetTextFace(HDC dc, int count, LPSTR face)
{
    gdi::FontObject* font = dc_font(dc);
    if (!font || !face || count <= 0)
        return 0;
    size_t length = strnlen(font->logfont.lfFaceName, LF_FACESIZE - 1);
    length = std::min(length, static_cast<size_t>(count - 1));
    std::memcpy(face, font->logfont.lfFaceName, length);
    face[length] = '\0';
    return static_cast<int>(length);
}

SIZE text_extent(HFONT font, std::string_view text, const TextOptions& options)
{
    gdi::FontObject* object = font_or_system(font);
    return object ? measure(*object, text, options) : SIZE{0, 0};
}

TEXTMETRIC text_metrics(HFONT font)
{
    gdi::FontObject* object = font_or_system(font);
    return object ? compose_metrics(*object) : TEXTMETRIC{};
}

int char_advance(HFONT font, char character)
{
    gdi::RealizedFont* realized = gdi::realized_font(font);
    return realized ? realized->advance(static_cast<unsigned char>(character)) : 0;
}

} // namespace win
