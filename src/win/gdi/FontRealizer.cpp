#include "win/gdi/FontRealizer.h"

#include "win/gdi/FontMapper.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace win::gdi {

namespace {

std::string face_name(const LOGFONT& logfont)
{
    const char* name = logfont.lfFaceName;
    size_t length = 0;
    while (length < LF_FACESIZE && name[length])
        ++length;
    return std::string(name, length);
}

bool wants_bold(const LOGFONT& logfont)
{
    return logfont.lfWeight >= FW_SEMIBOLD;
}

// The horizontal em that gives the requested average character width.
int width_pixels(const FontFace& face, int ppem, int width)
{
    if (width == 0 || face.average_width() <= 0)
        return ppem;
    long long x_ppem = (static_cast<long long>(std::abs(width)) * face.units_per_em() * 2 + face.average_width()) /
                       (2LL * face.average_width());
    return static_cast<int>(std::clamp<long long>(x_ppem, 1, kMaxPixelSize));
}

// Keeps the cache small: past kCachedFonts entries, the sizes that no font
// object holds any more are dropped (they are realized again when needed).
template <typename Cache>
void trim(Cache& cache)
{
    constexpr size_t kCachedFonts = 64;
    if (cache.size() < kCachedFonts)
        return;
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

} // namespace

int em_pixels(const FontFace& face, int height)
{
    if (height < 0)
        return std::min(-height, kMaxPixelSize);
    if (height == 0)
        return kDefaultPixelSize;
    // The cell grows with the em, so the largest em that fits is found by
    // bisection; an em of 1 is the least even when its cell is taller.
    int low = 1, high = kMaxPixelSize;
    while (low < high) {
        int middle = (low + high + 1) / 2;
        if (face.cell_height(middle) <= height)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

std::shared_ptr<RealizedFont> realize_font(const LOGFONT& logfont)
{
    bool bold = wants_bold(logfont);
    bool italic = logfont.lfItalic != 0;
    auto match = match_font_file(face_name(logfont), bold, italic, logfont.lfPitchAndFamily);
    if (!match)
        return nullptr;
    auto face = FontFace::open(match->file, match->index);
    if (!face)
        return nullptr;

    int ppem = em_pixels(*face, logfont.lfHeight);
    int x_ppem = width_pixels(*face, ppem, logfont.lfWidth);
    Synthesis synthesis{bold && !match->is_bold, italic && !match->is_italic};

    using Key = std::tuple<std::string, int, int, int, bool, bool>;
    static std::map<Key, std::shared_ptr<RealizedFont>> cache;
    Key key{match->file, match->index, ppem, x_ppem, synthesis.bold, synthesis.italic};
    auto found = cache.find(key);
    if (found == cache.end()) {
        trim(cache);
        found = cache.emplace(key, RealizedFont::create(face, *match, ppem, x_ppem, synthesis)).first;
    }
    return found->second;
}

} // namespace win::gdi
