#include "win/display/DisplayScale.h"

namespace win::display {

int scale_for_dpi(float dpi) { return dpi >= 192.0f ? 2 : 1; }

int scale_from_setting(std::string_view setting, float screen_dpi)
{
    while (!setting.empty() && (setting.front() == ' ' || setting.front() == '\t'))
        setting.remove_prefix(1);
    while (!setting.empty() && (setting.back() == ' ' || setting.back() == '\t'))
        setting.remove_suffix(1);
    if (setting.size() == 1 && setting[0] >= '1' && setting[0] <= '0' + kMaxDisplayScale)
        return setting[0] - '0';
    return scale_for_dpi(screen_dpi);
}

int to_desktop(int layer, int scale) { return layer * scale; }

int to_layer(int desktop, int scale)
{
    // Integer division truncates towards zero; -1 at scale 2 is layer pixel -1, not 0.
    return desktop >= 0 ? desktop / scale : -((-desktop + scale - 1) / scale);
}

} // namespace win::display
