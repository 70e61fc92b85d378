// The integer scale at which the SDL backend shows the layer's windows on a
// high-resolution screen. The layer keeps working in its own pixels; only
// the desktop sees them multiplied: window places and sizes, and the
// pictures, each layer pixel drawn as a scale x scale block (nearest
// neighbour keeps the hard edges of the look). Desktop coordinates coming
// back are divided, so a point anywhere inside a block is that pixel.
#pragma once

#include <string_view>

namespace win::display {

constexpr int kMaxDisplayScale = 2;

// The scale a [Display] Scale setting asks for: "1" or "2"; anything else
// (empty, "auto", out of range) lets the screen decide.
int scale_from_setting(std::string_view setting, float screen_dpi);
// A screen of 192 dpi or more shows the layer at twice its size.
int scale_for_dpi(float dpi);

// Desktop coordinate of a layer coordinate, and back (rounding towards
// minus infinity so that a point left of or above the screen's origin
// maps to the pixel it lies in).
int to_desktop(int layer, int scale);
int to_layer(int desktop, int scale);

} // namespace win::display
