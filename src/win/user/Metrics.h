// The sizes of the non-client parts of windows, as GetSystemMetrics gives
// them (the values of Windows 3.1 on a VGA screen). The renderer draws with
// the same numbers.
#pragma once

namespace win::user {

constexpr int kBorder = 1;
constexpr int kDialogFrame = 4;
constexpr int kThickFrame = 4;
constexpr int kCaption = 20;
constexpr int kScrollBar = 17;
constexpr int kButtonBox = 18;

} // namespace win::user
