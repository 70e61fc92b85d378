// Turns a LOGFONT into a realized font the way the Windows font mapper
// does: the face through the font mapper, the height into an em size, the
// width into a horizontal em size, bold and italic synthesized when the
// matched file lacks them. Realized fonts are shared by every LOGFONT that
// comes out the same.
#pragma once

#include "win/gdi/RealizedFont.h"
#include "win/gdi/gdi.h"

#include <memory>

namespace win::gdi {

// The largest em size a font is realized at; taller requests are clamped,
// so that a wild height costs no more than a large title.
constexpr int kMaxPixelSize = 512;

// The em height of a request whose em is not given directly.
constexpr int kDefaultPixelSize = 13;

// The realized font for a request; null only when no font can be loaded.
std::shared_ptr<RealizedFont> realize_font(const LOGFONT& logfont);

// The em height in pixels that a LOGFONT height asks of face: a negative
// height is the em itself; a positive one is the cell, so the em is the
// largest whose cell fits; 0 is the default.
int em_pixels(const FontFace& face, int height);

} // namespace win::gdi
