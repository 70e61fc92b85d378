// Hue, saturation and luminosity as the colour dialog shows them: hue on a
// circle of 240 steps (0 red, 80 green, 160 blue), saturation and
// luminosity from 0 to 240. Integer arithmetic with rounding, so that a
// colour converted there and back differs by at most a step of each channel.
#include "win/commdlg/commdlg.h"

#include <algorithm>

namespace win {
namespace {

constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
constexpr int kUndefinedHue = kHlsMax * 2 / 3; // what a grey shows: blue's hue

// One channel from the two levels m1 <= m2 and a hue on the 240-step circle.
int channel(int m1, int m2, int hue)
{
    hue = ((hue % kHlsMax) + kHlsMax) % kHlsMax;
    if (hue < kHlsMax / 6)
        return m1 + ((m2 - m1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2)
        return m2;
    if (hue < kHlsMax * 2 / 3)
        return m1 + ((m2 - m1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return m1;
}

BYTE to_byte(int level)
{
    return static_cast<BYTE>(std::clamp((level * kRgbMax + kHlsMax / 2) / kHlsMax, 0, kRgbMax));
}

} // namespace

HlsColor rgb_to_hls(COLORREF color)
{
    int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    int high = std::max({r, g, b}), low = std::min({r, g, b});
    HlsColor hls;
    hls.luminosity = ((high + low) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    if (high == low) {
        hls.hue = kUndefinedHue;
        return hls;
    }
    int sum = high + low, range = high - low;
    if (hls.luminosity <= kHlsMax / 2)
        hls.saturation = (range * kHlsMax + sum / 2) / sum;
    else
        hls.saturation = (range * kHlsMax + (2 * kRgbMax - sum) / 2) / (2 * kRgbMax - sum);
    auto delta = [&](int value) { return ((high - value) * (kHlsMax / 6) + range / 2) / range; };
    int hue;
    if (r == high)
        hue = delta(b) - delta(g);
    else if (g == high)
        hue = kHlsMax / 3 + delta(r) - delta(b);
    else
        hue = kHlsMax * 2 / 3 + delta(g) - delta(r);
    hls.hue = ((hue % kHlsMax) + kHlsMax) % kHlsMax;
    hls.saturation = std::clamp(hls.saturation, 0, kHlsMax);
    return hls;
}

COLORREF hls_to_rgb(HlsColor hls)
{
    int l = std::clamp(hls.luminosity, 0, kHlsMax), s = std::clamp(hls.saturation, 0, kHlsMax);
    if (s == 0) {
        BYTE grey = to_byte(l);
        return RGB(grey, grey, grey);
    }
    int m2 = l <= kHlsMax / 2 ? (l * (kHlsMax + s) + kHlsMax / 2) / kHlsMax : l + s - (l * s + kHlsMax / 2) / kHlsMax;
    int m1 = 2 * l - m2;
    return RGB(to_byte(channel(m1, m2, hls.hue + kHlsMax / 3)), to_byte(channel(m1, m2, hls.hue)),
               to_byte(channel(m1, m2, hls.hue - kHlsMax / 3)));
}

} // namespace win
