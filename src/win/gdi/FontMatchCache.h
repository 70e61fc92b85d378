// The font files fontconfig chose for earlier requests, kept in the prefix
// (cache/fonts) together with everything the choices depended on: the
// configuration files and folders fontconfig read, the font folders it
// scanned, the chosen files themselves, and the environment that tells
// fontconfig where to look and which language to prefer.
//
// Reading fontconfig's configuration is most of the time a dialog takes to
// appear, so a program whose requests are all in the file, and that finds
// every dependency as it was recorded (same kind, modification time, size
// and inode; still missing where it was missing), takes its matches from
// the file and never starts fontconfig. Any difference throws the whole
// record away: installing or removing a font or a configuration file
// changes the folder that holds it.
#pragma once

#include "win/gdi/FontMapper.h"

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace win::gdi {

struct FontRequestKey {
    std::string face;  // lower case
    bool bold = false;
    bool italic = false;
    BYTE pitch_and_family = 0;  // only for an empty face

    auto operator<=>(const FontRequestKey&) const = default;
};

class FontMatchCache {
public:
    // The record at path, or an empty one when it is missing, unreadable,
    // of another format, or any of its dependencies changed.
    static FontMatchCache load(const std::string& path);

    // The remembered answer (which may be "no font") for the request; null
    // when the record has none.
    const std::optional<FontFileMatch>* find(const FontRequestKey& key) const;

    // Adds an answer fontconfig gave, with the paths it depended on, and
    // writes the record back to path. Nothing is written when a field holds
    // a tab or a line break (the record could not say it); a write that
    // fails leaves the record in memory only.
    void remember(const FontRequestKey& key, const std::optional<FontFileMatch>& match,
                  const std::vector<std::string>& dependencies, const std::string& path);

    bool empty() const { return m_matches.empty(); }

private:
    std::map<FontRequestKey, std::optional<FontFileMatch>> m_matches;
    std::map<std::string, std::string> m_states;  // path -> what was found there
};

// The folder-and-file set a fontconfig user can add to without fontconfig
// having read it yet (the user's configuration and font folders), recorded
// as missing when they are, so that creating one invalidates the record.
std::vector<std::string> user_font_locations();

} // namespace win::gdi
