// FreeType and fontconfig, opened the first time a font is matched or
// opened (the first text measurement), so that a program that draws no text
// never loads them. Each accessor returns null when its library cannot be
// loaded; the layer then has no fonts, as when fontconfig knows none.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <fontconfig/fontconfig.h>
#include <fontconfig/fcfreetype.h>

#define QUILLBOX_FREETYPE_FUNCTIONS(F)                                                                        \
    F(FT_Init_FreeType) F(FT_Done_FreeType) F(FT_New_Face) F(FT_Done_Face) F(FT_Get_Sfnt_Table) F(FT_New_Size) \
    F(FT_Done_Size) F(FT_Activate_Size) F(FT_Set_Pixel_Sizes) F(FT_Get_Char_Index) F(FT_Load_Glyph)            \
    F(FT_Render_Glyph) F(FT_Outline_Transform) F(FT_Outline_EmboldenXY)

#define QUILLBOX_FONTCONFIG_FUNCTIONS(F)                                                                       \
    F(FcInitLoadConfigAndFonts) F(FcConfigDestroy) F(FcConfigSubstitute) F(FcDefaultSubstitute) F(FcFontMatch) \
    F(FcFontList) F(FcFontSetDestroy) F(FcObjectSetBuild) F(FcObjectSetDestroy) F(FcPatternCreate)             \
    F(FcPatternDestroy) F(FcPatternAddString) F(FcPatternAddInteger) F(FcPatternAddBool) F(FcPatternGetString) \
    F(FcPatternGetInteger) F(FcFreeTypeQuery) F(FcConfigGetConfigFiles) F(FcConfigGetConfigDirs)    \
    F(FcConfigGetFontDirs) F(FcStrListNext) F(FcStrListDone)

#include "win/kernel/SystemLibrary.h"

namespace win::gdi {

struct FreeTypeFunctions {
    QUILLBOX_FREETYPE_FUNCTIONS(QUILLBOX_LIBRARY_MEMBER)
};

struct FontconfigFunctions {
    QUILLBOX_FONTCONFIG_FUNCTIONS(QUILLBOX_LIBRARY_MEMBER)
};

// Loaded on the first call; null when the library or one of its functions is missing.
const FreeTypeFunctions* freetype();
const FontconfigFunctions* fontconfig();

} // namespace win::gdi
