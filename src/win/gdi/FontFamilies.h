// The font families a font dialog can offer: every family fontconfig knows,
// and the Windows face names our font mapper stands in for ("MS Sans Serif",
// "Helv" ...) when the family behind them is installed.
#pragma once

#include <string>
#include <vector>

namespace win {

// Sorted ignoring case, without duplicates; read once per process.
std::vector<std::string> font_family_names();

} // namespace win
