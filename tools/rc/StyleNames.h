// The names of the Windows style constants that a script may use, with their
// Windows values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rc {

// The value of a style constant ("WS_TABSTOP" -> 0x00010000), or nullopt for
// an unknown name. Names are compared exactly (they are upper case).
std::optional<uint32_t> style_value(std::string_view name);

} // namespace rc
