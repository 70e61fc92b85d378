#include "win/gdi/FontLibraries.h"

#include <optional>

namespace win::gdi {
namespace {

// The sonames of the versions the layer is built against.
constexpr const char* kFreeType = "libfreetype.so.6";
constexpr const char* kFontconfig = "libfontconfig.so.1";

bool bind(void* library, FreeTypeFunctions& table)
{
    return QUILLBOX_FREETYPE_FUNCTIONS(QUILLBOX_LIBRARY_BIND) true;
}

bool bind(void* library, FontconfigFunctions& table)
{
    return QUILLBOX_FONTCONFIG_FUNCTIONS(QUILLBOX_LIBRARY_BIND) true;
}

template <class Table> std::optional<Table> load(const char* soname)
{
    Table table;
    void* library = open_system_library(soname);
    if (!library || !bind(library, table))
        return std::nullopt;
    return table;
}

} // namespace

const FreeTypeFunctions* freetype()
{
    static const std::optional<FreeTypeFunctions> table = load<FreeTypeFunctions>(kFreeType);
    return table ? &*table : nullptr;
}

const FontconfigFunctions* fontconfig()
{
    static const std::optional<FontconfigFunctions> table = load<FontconfigFunctions>(kFontconfig);
    return table ? &*table : nullptr;
}

} // namespace win::gdi
