// The 8-bit text of the layer is Windows ANSI, code page 1252: Latin-1 with
// typographic characters in 0x80..0x9F. Fonts are indexed by Unicode.
#pragma once

#include <cstdint>

namespace win::gdi {

// The Unicode code point of an ANSI character; the five holes of the code
// page (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to themselves, which no font has.
uint32_t ansi_to_unicode(unsigned char character);

} // namespace win::gdi
