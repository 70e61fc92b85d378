// GDI of the system layer: fonts, device contexts, text measurement, and the
// glyph rasterizer that the renderer draws text with.
//
// Objects (fonts, brushes, pens, device contexts) live in one table of 16-bit
// handles, never 0 when valid. A deleted handle is stale: every function
// detects it and fails as Windows fails on a bad handle (0 / FALSE), never a
// use after free. Handles are not reused until the whole 16-bit space has
// been cycled through.
//
// Text is 8-bit Windows ANSI (code page 1252). Fonts are mapped through
// fontconfig: "MS Sans Serif", "Helv", "System" and "Arial" to Liberation
// Sans, the Courier faces to Liberation Mono, the Times faces to Liberation
// Serif, any other face to itself or to what fontconfig's configuration
// substitutes for it (Helvetica -> Liberation Sans), and a face fontconfig
// does not know to DejaVu Sans. Glyphs are hinted (FreeType's normal target) and advance by whole
// pixels. Text is not kerned, as Windows 3.x did not kern: the extent of a
// text is the sum of the advances of its characters, and drawing advances by
// exactly the same amounts, so what GetTextExtent measures is what is drawn.
//
// The layer runs on one UI thread; none of these functions lock.
#pragma once

#include "win/types.h"

#include <string>
#include <string_view>
#include <vector>

namespace win {

// ---- Geometry and colour ------------------------------------------------------

struct POINT {
    int16_t x, y;
};
struct SIZE {
    int16_t cx, cy;
};
// Right and bottom are exclusive, as in Windows.
struct RECT {
    int16_t left, top, right, bottom;
};

// 0x00BBGGRR.
using COLORREF = DWORD;
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return static_cast<COLORREF>(red | (green << 8) | (blue << 16));
}
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color & 0xFF); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>((color >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>((color >> 16) & 0xFF); }

using HBRUSH = uint16_t;
using HPEN = uint16_t;

// ---- Fonts ---------------------------------------------------------------------

constexpr int LF_FACESIZE = 32;

// The 16-bit LOGFONT: 50 bytes, as the common font dialog's record holds it.
struct LOGFONT {
    int16_t lfHeight;      // < 0: character (em) height in pixels; > 0: cell height; 0: default
    int16_t lfWidth;       // average character width in pixels; 0: the face's own proportions
    int16_t lfEscapement;  // tenths of a degree; stored, not applied
    int16_t lfOrientation; // tenths of a degree; stored, not applied
    int16_t lfWeight;      // FW_*; 0 (FW_DONTCARE) reads as FW_NORMAL
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE]; // NUL-terminated, at most 31 characters
};
static_assert(sizeof(LOGFONT) == 50);

constexpr int16_t FW_DONTCARE = 0;
constexpr int16_t FW_THIN = 100;
constexpr int16_t FW_EXTRALIGHT = 200;
constexpr int16_t FW_LIGHT = 300;
constexpr int16_t FW_NORMAL = 400;
constexpr int16_t FW_MEDIUM = 500;
constexpr int16_t FW_SEMIBOLD = 600;
constexpr int16_t FW_BOLD = 700;
constexpr int16_t FW_EXTRABOLD = 800;
constexpr int16_t FW_HEAVY = 900;

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE OEM_CHARSET = 255;

constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;

constexpr BYTE DEFAULT_PITCH = 0x00;
constexpr BYTE FIXED_PITCH = 0x01;
constexpr BYTE VARIABLE_PITCH = 0x02;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;

// A font object; the face is matched when the font is first measured or
// drawn. A negative height is the em ("character height": 8 points at 96
// dpi is -11), a positive one the cell (tmHeight), the em then being the
// largest whose cell fits; 0 is the system font's 13-pixel em. Ems are
// clamped to 512 pixels, arguments to the 16-bit range, the weight to
// 0..1000. A null face is the empty face (the default face for the pitch
// and family); a longer face name is cut to 31 characters. Returns 0 only
// when the handle table is full.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeout, BYTE charset, BYTE out_precision, BYTE clip_precision, BYTE quality,
                 BYTE pitch_and_family, LPCSTR face);
// The same from a record; 0 for a null record.
HFONT CreateFontIndirect(const LOGFONT* logfont);

// The height CreateFont takes for a size in points at 96 dpi: 8 -> -11.
int16_t font_height_from_points(int points);

// What a font was matched to: the font file, its family and style names, the
// pixel size of the em, and whether bold or italic had to be synthesized.
// All empty / 0 for a stale handle or when no font could be loaded.
struct FontMatch {
    std::string family;
    std::string style;
    std::string file;
    int pixel_size = 0;
    bool synthetic_bold = false;
    bool synthetic_italic = false;
};
FontMatch font_match(HFONT font);

// ---- Brushes and pens (state only; the renderer paints) ------------------------

constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT PS_SOLID = 0;
constexpr UINT PS_NULL = 5;

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    int16_t lbHatch;
};
struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth; // x is the width in pixels
    COLORREF lopnColor;
};

HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);

// ---- Objects ---------------------------------------------------------------------

// GetStockObject indices.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// A stock object, never deleted; 0 for an index that names none.
// SYSTEM_FONT is "System", 10-point bold; DEFAULT_GUI_FONT and ANSI_VAR_FONT
// are 8-point "MS Sans Serif"; the fixed fonts are Liberation Mono.
HGDIOBJ GetStockObject(int index);

// Deletes a font, brush or pen. TRUE on success; also TRUE for a stock object,
// which stays. FALSE for a stale handle or a device context. An object still
// selected into a device context stays usable there until it is replaced.
BOOL DeleteObject(HGDIOBJ object);

// Copies the object's record (LOGFONT, LOGBRUSH, LOGPEN) into buffer, at
// most size bytes; returns the bytes copied. A null buffer returns the size
// of the whole record. 0 for a stale handle, a device context or size <= 0.
int GetObject(HGDIOBJ object, int size, void* buffer);

// GetCurrentObject kinds.
constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_FONT = 6;

// ---- Device contexts ------------------------------------------------------------

// A device context for a window's client area (any handle value is accepted;
// 0 is the screen). Its defaults: SYSTEM_FONT, black text on white, OPAQUE,
// WHITE_BRUSH, BLACK_PEN. Every GetDC must be paired with ReleaseDC.
HDC GetDC(HWND window);
// 1 when the device context came from GetDC for this window and is now
// released; 0 otherwise (the device context then stays valid).
int ReleaseDC(HWND window, HDC dc);
// A memory device context with the same defaults; 0 for a stale dc (0 is
// accepted and means the screen). Deleted with DeleteDC.
HDC CreateCompatibleDC(HDC dc);
// TRUE when a CreateCompatibleDC context was deleted.
BOOL DeleteDC(HDC dc);

// Selects a font, brush or pen; returns the object of the same kind that was
// selected before (possibly a handle deleted meanwhile), or 0 when dc or
// object is stale or the object is a device context.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The font, brush or pen selected now (OBJ_*); 0 for a stale dc.
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Each returns the previous value; 0 for a stale dc (CLR_INVALID for colours).
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

// GetDeviceCaps indices.
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int ASPECTX = 40;
constexpr int ASPECTY = 42;
constexpr int ASPECTXY = 44;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int DT_RASDISPLAY = 1;

// 96 dpi in both directions; a 1024 x 768 true-colour raster display.
// 0 for an unknown index or a stale dc.
int GetDeviceCaps(HDC dc, int index);

// ---- Text measurement -------------------------------------------------------------

// How a text is laid out and what is drawn besides the glyphs.
// underline_index: the character at that index gets an underline (the "&"
// mnemonic of a control text, the caller having removed the "&"); -1 for
// none. The font's own underline and strike-out run across the whole text.
// expand_tabs: a tab moves the pen to the next tab stop (pixels from the
// start of the text) instead of being drawn as a glyph. No stops means every
// 8 average character widths, one stop means every tab_stops[0] pixels;
// past the last of several stops, tabs fall back to the 8-character grid.
struct TextOptions {
    int underline_index = -1;
    bool expand_tabs = false;
    const int16_t* tab_stops = nullptr;
    int tab_stop_count = 0;
};

// tmPitchAndFamily bits (TMPF_FIXED_PITCH set means a variable-pitch font,
// as in Windows).
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;

struct TEXTMETRIC {
    int16_t tmHeight; // ascent + descent: the cell height
    int16_t tmAscent;
    int16_t tmDescent;
    int16_t tmInternalLeading; // tmHeight - the em height
    int16_t tmExternalLeading;
    int16_t tmAveCharWidth;
    int16_t tmMaxCharWidth;
    int16_t tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int16_t tmOverhang;
    int16_t tmDigitizedAspectX;
    int16_t tmDigitizedAspectY;
};

// Width and height of the first count characters of text in the dc's font,
// packed as MAKELONG(width, height) the way Windows 3.x returns it. The
// height is tmHeight. The text ends at count or at a NUL, whichever comes
// first; a null text or count <= 0 measures as width 0. Widths beyond 32767
// are clamped to 32767. 0 for a stale dc.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
// The same as a SIZE; FALSE (and size untouched) for a stale dc or null size.
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size);
// Like GetTextExtent, with tab characters expanded to the tab stops
// (pixels from the start of the text): no stops means every 8 average
// character widths, one stop means every stops[0] pixels.
DWORD GetTabbedTextExtent(HDC dc, LPCSTR text, int count, int stop_count, const int16_t* stops);
// The metrics of the dc's font. FALSE for a stale dc or null record.
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// Advance widths of the characters first..last into widths[0..last-first].
// FALSE for a stale dc, null widths, last < first or last > 255.
BOOL GetCharWidth(HDC dc, UINT first, UINT last, int16_t* widths);
// Copies the face name of the dc's font (as requested in its LOGFONT) into
// face, at most count bytes with the NUL; returns the characters copied.
int GetTextFace(HDC dc, int count, LPSTR face);

// The same measurements on a font handle, for code that has a window's font
// and no device context. A stale or 0 font measures as SYSTEM_FONT. The
// width is clamped to 32767 like GetTextExtent's.
SIZE text_extent(HFONT font, std::string_view text, const TextOptions& options = {});
TEXTMETRIC text_metrics(HFONT font);
int char_advance(HFONT font, char character);

// ---- Drawing text ------------------------------------------------------------------

// Draws the first count characters of text (up to a NUL) in the dc's font
// and text colour with the top-left of their cell at (x, y); in OPAQUE mode
// the cell is filled with the background colour first. Draws only into a
// device context the renderer made for a paint (see win/user/api/drawing.h).
// FALSE for a stale dc; TRUE otherwise, also for a null text or count <= 0.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);

// ---- Dialog base units -------------------------------------------------------------

// The base units of a dialog font: cx is the average width of the letters
// "A".."Z" "a".."z" rounded as Windows rounds it ((width / 26 + 1) / 2), cy
// is tmHeight. A dialog unit is base.cx / 4 pixels across, base.cy / 8 down.
// Liberation Sans at 8 points gives 6 x 13, as 8-point MS Sans Serif did.
SIZE dialog_base_units(std::string_view face, int point_size, bool bold);
SIZE dialog_base_units(HFONT font);
// The base units of SYSTEM_FONT, as MAKELONG(cx, cy).
DWORD GetDialogBaseUnits();

// ---- Glyph rasterization (for the renderer) -----------------------------------------

// 32-bit pixels in caller memory, one uint32_t per pixel holding the bytes
// R, G, B, A in memory order (0xAABBGGRR as a value: COLORREF | 0xFF000000),
// pixel (x, y) at pixels[y * stride + x]; stride counts pixels.
struct BitmapView {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// An owned buffer in the same layout.
struct Bitmap {
    int width = 0, height = 0, stride = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0xFFFFFFFF);
    BitmapView view() { return {pixels.data(), width, height, stride}; }
};

constexpr uint32_t rgba_pixel(COLORREF color, BYTE alpha = 255)
{
    return (color & 0x00FFFFFF) | (static_cast<uint32_t>(alpha) << 24);
}

// Ink coverage of a text, 0 (none) to 255 (full), coverage[y * width + x].
// The map covers the text's cell (its extent) and any ink outside it; the
// cell's top-left corner is at (origin_x, origin_y) inside the map.
struct CoverageMap {
    int width = 0, height = 0;
    int origin_x = 0, origin_y = 0;
    std::vector<uint8_t> coverage;

    uint8_t at(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

// The coverage of text drawn in font (a stale font draws as SYSTEM_FONT).
CoverageMap rasterize_text(HFONT font, std::string_view text, const TextOptions& options = {});

// Blends text in color into target with its cell's top-left at (x, y),
// touching only pixels inside clip and the target. Returns the advance
// width, the same as text_extent(font, text, options).cx.
int draw_text(BitmapView target, HFONT font, int x, int y, std::string_view text, COLORREF color, const RECT& clip,
              const TextOptions& options = {});

} // namespace win
