#include "win/gdi/TextLayout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace win::gdi {

int next_tab_stop(int x, const TextOptions& options, int average_width)
{
    int count = options.tab_stops ? options.tab_stop_count : 0;
    if (count == 1 && options.tab_stops[0] != 0) {
        int every = std::abs(options.tab_stops[0]);
        return (x / every + 1) * every;
    }
    for (int i = 0; i < count; ++i) {
        int stop = std::abs(options.tab_stops[i]);
        if (stop > x)
            return stop;
    }
    int every = std::max(1, 8 * average_width);
    return (x / every + 1) * every;
}

int text_width(RealizedFont& font, std::string_view text, const TextOptions& options)
{
    return layout_text(font, text, options, [](size_t, int, unsigned char) {});
}

std::string_view counted_text(LPCSTR text, int count)
{
    if (!text || count <= 0)
        return {};
    return std::string_view(text, strnlen(text, static_cast<size_t>(count)));
}

} // namespace win::gdi
