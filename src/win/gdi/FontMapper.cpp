#include "win/gdi/FontMapper.h"

#include "win/gdi/gdi.h"

#include "win/gdi/FontLibraries.h"
#include "win/gdi/FontMatchCache.h"
#include "win/kernel/kernel.h"

#include <cctype>
#include <map>
#include <memory>
#include <vector>

namespace win::gdi {

namespace {

struct Alias {
    std::string_view face;
    std::string_view family;
};

// Windows faces and the metric-compatible Liberation families that stand in
// for them. The bitmap faces of Windows 3.x ("Helv", "Tms Rmn", "System",
// "Terminal", "Fixedsys") take the outline family of the same design.
constexpr Alias kAliases[] = {
    {"MS Sans Serif", "Liberation Sans"}, {"Helv", "Liberation Sans"},
    {"System", "Liberation Sans"},        {"Arial", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},  {"Microsoft Sans Serif", "Liberation Sans"},
    {"Courier", "Liberation Mono"},       {"Courier New", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},      {"Fixedsys", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"}, {"Tms Rmn", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
};

constexpr std::string_view kFallbackFamily = "DejaVu Sans";

std::string lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && lower(a) == lower(b);
}

// The family of a face given without a name, from its pitch and family bits.
std::string_view default_family(BYTE pitch_and_family)
{
    if ((pitch_and_family & 0x03) == FIXED_PITCH || (pitch_and_family & 0xF0) == FF_MODERN)
        return "Liberation Mono";
    if ((pitch_and_family & 0xF0) == FF_ROMAN)
        return "Liberation Serif";
    return "Liberation Sans";
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { fontconfig()->FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string pattern_string(const FcPattern* pattern, const char* object, int id = 0)
{
    FcChar8* value = nullptr;
    if (fontconfig()->FcPatternGetString(pattern, object, id, &value) != FcResultMatch || !value)
        return {};
    return reinterpret_cast<const char*>(value);
}

int pattern_integer(const FcPattern* pattern, const char* object, int fallback)
{
    int value = fallback;
    fontconfig()->FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

bool has_family(const FcPattern* font, std::string_view family)
{
    for (int id = 0;; ++id) {
        std::string name = pattern_string(font, FC_FAMILY, id);
        if (name.empty())
            return false;
        if (equal_ignoring_case(name, family))
            return true;
    }
}

// A family name no font has: what fontconfig answers for it is its default.
constexpr const char* kNoSuchFamily = "Quillbox No Such Family";

enum class Accept { Family, NotDefault, Anything };

class FontConfig {
public:
    FontConfig() : m_config(fontconfig() ? fontconfig()->FcInitLoadConfigAndFonts() : nullptr) {}
    ~FontConfig()
    {
        if (m_config)
            fontconfig()->FcConfigDestroy(m_config);
    }
    FontConfig(const FontConfig&) = delete;
    FontConfig& operator=(const FontConfig&) = delete;

    bool loaded() const { return m_config != nullptr; }

    // The best file for family. Family: only a file of that family.
    // NotDefault: also a file that the configuration substitutes for it
    // (its metric aliases, its generic families), but not the default that
    // fontconfig gives any unknown name. Anything: whatever matches best.
    std::optional<FontFileMatch> match(std::string_view family, bool bold, bool italic, Accept accept) const
    {
        Pattern font = best(family, bold, italic);
        if (!font)
            return std::nullopt;
        if (accept != Accept::Anything && !has_family(font.get(), family)) {
            if (accept == Accept::Family)
                return std::nullopt;
            Pattern fallback = best(kNoSuchFamily, bold, italic);
            if (fallback && pattern_string(fallback.get(), FC_FILE) == pattern_string(font.get(), FC_FILE))
                return std::nullopt;
        }
        return to_match(font.get());
    }

    // The files and folders the configuration was read from and the font
    // folders it scanned: what its answers depend on.
    std::vector<std::string> sources() const
    {
        std::vector<std::string> paths;
        if (!m_config)
            return paths;
        for (FcStrList* list : {fontconfig()->FcConfigGetConfigFiles(m_config),
                                fontconfig()->FcConfigGetConfigDirs(m_config),
                                fontconfig()->FcConfigGetFontDirs(m_config)}) {
            if (!list)
                continue;
            while (FcChar8* path = fontconfig()->FcStrListNext(list))
                paths.emplace_back(reinterpret_cast<const char*>(path));
            fontconfig()->FcStrListDone(list);
        }
        return paths;
    }

private:
    Pattern best(std::string_view family, bool bold, bool italic) const
    {
        if (!m_config)
            return nullptr;
        Pattern request(fontconfig()->FcPatternCreate());
        std::string name(family);
        fontconfig()->FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
        fontconfig()->FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        fontconfig()->FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        fontconfig()->FcPatternAddBool(request.get(), FC_SCALABLE, FcTrue);
        fontconfig()->FcConfigSubstitute(m_config, request.get(), FcMatchPattern);
        fontconfig()->FcDefaultSubstitute(request.get());
        FcResult result = FcResultNoMatch;
        return Pattern(fontconfig()->FcFontMatch(m_config, request.get(), &result));
    }

    static std::optional<FontFileMatch> to_match(const FcPattern* font)
    {
        FontFileMatch match;
        match.file = pattern_string(font, FC_FILE);
        if (match.file.empty())
            return std::nullopt;
        match.index = pattern_integer(font, FC_INDEX, 0);
        match.family = pattern_string(font, FC_FAMILY);
        // The matched pattern carries the weight and slant that the
        // configuration's synthesis rules assign, so the file's own style
        // is read from the file itself.
        int count = 0;
        Pattern own(fontconfig()->FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(match.file.c_str()), match.index, nullptr, &count));
        const FcPattern* style = own ? own.get() : font;
        match.is_bold = pattern_integer(style, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
        match.is_italic = pattern_integer(style, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
        match.style = pattern_string(style, FC_STYLE);
        return match;
    }

    FcConfig* m_config;
};

const FontConfig& font_config()
{
    static const FontConfig config;
    return config;
}

std::optional<FontFileMatch> resolve(std::string_view face, bool bold, bool italic, BYTE pitch_and_family)
{
    const FontConfig& config = font_config();
    std::string_view family = face.empty() ? default_family(pitch_and_family) : aliased_family(face);
    if (!family.empty()) {
        if (auto match = config.match(family, bold, italic, Accept::Family))
            return match;
    }
    if (!face.empty()) {
        if (auto match = config.match(face, bold, italic, Accept::NotDefault))
            return match;
    }
    if (auto match = config.match(kFallbackFamily, bold, italic, Accept::Family))
        return match;
    return config.match("sans-serif", bold, italic, Accept::Anything);
}

// The record of earlier answers, read once per process.
FontMatchCache& remembered()
{
    static FontMatchCache record = FontMatchCache::load(font_record_path());
    return record;
}

std::optional<FontFileMatch> remembered_or_resolved(const FontRequestKey& key, std::string_view face,
                                                    BYTE pitch_and_family)
{
    if (const std::optional<FontFileMatch>* answer = remembered().find(key))
        return *answer;
    std::optional<FontFileMatch> match = resolve(face, key.bold, key.italic, pitch_and_family);
    const FontConfig& config = font_config();
    if (config.loaded()) {
        std::vector<std::string> dependencies = config.sources();
        for (std::string& location : user_font_locations())
            dependencies.push_back(std::move(location));
        remembered().remember(key, match, dependencies, font_record_path());
    }
    return match;
}

} // namespace

std::string font_record_path()
{
    return prefix_directory() + "/cache/fonts";
}

std::string_view aliased_family(std::string_view face)
{
    for (const Alias& alias : kAliases) {
        if (equal_ignoring_case(alias.face, face))
            return alias.family;
    }
    return {};
}

std::optional<FontFileMatch> match_font_file(std::string_view face, bool bold, bool italic, BYTE pitch_and_family)
{
    static std::map<FontRequestKey, std::optional<FontFileMatch>> answers;
    FontRequestKey key{lower(face), bold, italic, face.empty() ? pitch_and_family : BYTE(0)};
    auto found = answers.find(key);
    if (found == answers.end())
        found = answers.emplace(key, remembered_or_resolved(key, face, pitch_and_family)).first;
    return found->second;
}

} // namespace win::gdi
