// Reads the alias list out of the database engine's configuration file.
//
// The file is not text, and nothing of its structure is parsed: the reader
// relies only on a few byte markers. The aliases follow the first
// NUL "DATABASES" NUL; each is a name token, later NUL "TYPE" NUL and the
// type token, and for type STANDARD (any case) later "PATH" and the path
// token. A token is a maximal run of bytes 0x20..0x7F; every other byte
// separates tokens. Aliases of another type are passed over up to the next
// "SQLQRYMODE". Marker searches are byte-exact; NUL bytes inside the data
// do not end them. A damaged or truncated list ends the reading at the first
// marker or token that is missing; what was read before stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace quillbox {

// At most this many bytes of the file are looked at.
constexpr size_t kEngineConfigReadLimit = 20000;

// Calls found(name, path) for each STANDARD alias of data, in file order.
// The views point into data.
using EngineAliasSink = std::function<void(std::string_view name, std::string_view path)>;
void read_engine_aliases(std::string_view data, const EngineAliasSink& found);

// Opens the file (DOS path), reads at most kEngineConfigReadLimit bytes with
// one read, and hands its STANDARD aliases to found. A file that cannot be
// opened or read (an empty path too) yields none.
void read_engine_config_file(const char* dos_path, const EngineAliasSink& found);

} // namespace quillbox
