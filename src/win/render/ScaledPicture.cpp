// Pictures enlarged by pixel replication: every pixel becomes a scale x
// scale block, so the look's one-pixel lines stay hard at any size.
#include "win/render/render.h"

#include "win/kernel/kernel.h"

#include <algorithm>

namespace win::render {

Bitmap scaled_picture(const Bitmap& picture, int scale)
{
    if (scale <= 1)
        return picture;
    Bitmap scaled(picture.width * scale, picture.height * scale);
    for (int y = 0; y < scaled.height; ++y) {
        const uint32_t* source = &picture.pixels[static_cast<size_t>(y / scale) * picture.stride];
        uint32_t* target = &scaled.pixels[static_cast<size_t>(y) * scaled.stride];
        for (int x = 0; x < picture.width; ++x)
            std::fill_n(target + static_cast<size_t>(x) * scale, scale, source[x]);
    }
    return scaled;
}

int snapshot_scale()
{
    // The pictures are the layer's own pixels unless twice the size is asked for.
    return system_setting("Display", "SnapshotScale", "1") == "2" ? 2 : 1;
}

} // namespace win::render
