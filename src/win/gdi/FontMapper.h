// Maps a Windows face name with a weight and slant to a font file through
// fontconfig.
//
// Order of lookup: our alias table of Windows faces ("MS Sans Serif" ->
// Liberation Sans, ...) when that family is installed; else the face as
// fontconfig matches it, with the substitutes its configuration knows
// (metric aliases such as Helvetica -> Liberation Sans, generic families
// such as "serif"), unless the match is merely fontconfig's default for a
// name it does not know; else DejaVu Sans; else whatever fontconfig offers
// for sans-serif. Results are cached by request, since a fontconfig match
// costs far more than a measurement, and kept in the prefix for the next
// process while fontconfig's configuration and fonts stay as they were
// (FontMatchCache.h).
#pragma once

#include "win/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace win::gdi {

struct FontFileMatch {
    std::string file;
    int index = 0;         // face index inside the file
    std::string family;    // as fontconfig names it
    std::string style;
    bool is_bold = false;   // the file's own weight is semi-bold or heavier
    bool is_italic = false; // the file's own slant is italic or oblique
};

// The face file for a request; nullopt only when fontconfig has no font at
// all. An empty face takes the default family for pitch_and_family.
std::optional<FontFileMatch> match_font_file(std::string_view face, bool bold, bool italic, BYTE pitch_and_family);

// Where the prefix keeps the answers of earlier processes.
std::string font_record_path();

// The family our alias table gives a Windows face name, or empty when the
// table has none (compared ignoring case).
std::string_view aliased_family(std::string_view face);

} // namespace win::gdi
