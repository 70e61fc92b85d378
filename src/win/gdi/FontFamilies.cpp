#include "win/gdi/FontFamilies.h"

#include "win/gdi/FontMapper.h"

#include "win/gdi/FontLibraries.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace win {
namespace {

// Windows faces that programs ask for by name.
constexpr const char* kWindowsFaces[] = {"MS Sans Serif", "MS Serif", "Helv", "Tms Rmn", "System", "Courier",
                                         "Courier New", "Arial", "Times New Roman"};

// A configuration of its own, destroyed again: fontconfig's implicit default
// one would stay allocated for the life of the process.
std::vector<std::string> fontconfig_families()
{
    std::vector<std::string> families;
    FcConfig* config = gdi::fontconfig() ? gdi::fontconfig()->FcInitLoadConfigAndFonts() : nullptr;
    if (!config)
        return families;
    FcPattern* pattern = gdi::fontconfig()->FcPatternCreate();
    FcObjectSet* objects = gdi::fontconfig()->FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = pattern && objects ? gdi::fontconfig()->FcFontList(config, pattern, objects) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (gdi::fontconfig()->FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
            families.emplace_back(reinterpret_cast<const char*>(family));
    }
    if (fonts)
        gdi::fontconfig()->FcFontSetDestroy(fonts);
    if (objects)
        gdi::fontconfig()->FcObjectSetDestroy(objects);
    if (pattern)
        gdi::fontconfig()->FcPatternDestroy(pattern);
    gdi::fontconfig()->FcConfigDestroy(config);
    return families;
}

bool installed(const std::vector<std::string>& families, std::string_view family)
{
    return std::any_of(families.begin(), families.end(), [&](const std::string& f) { return f == family; });
}

std::vector<std::string> list_family_names()
{
    std::vector<std::string> families = fontconfig_families();
    std::vector<std::string> names = families;
    for (const char* face : kWindowsFaces) {
        std::string_view family = gdi::aliased_family(face);
        if (!family.empty() && installed(families, family))
            names.emplace_back(face);
    }
    auto less = [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; };
    auto same = [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; };
    std::sort(names.begin(), names.end(), less);
    names.erase(std::unique(names.begin(), names.end(), same), names.end());
    return names;
}

} // namespace

// Asked of fontconfig once: loading its configuration scans every font file.
std::vector<std::string> font_family_names()
{
    static const std::vector<std::string> names = list_family_names();
    return names;
}

} // namespace win
