// What the renderer's tests share: a fresh window manager with the host's
// classes and the library's templates, and questions asked of pixels.
#pragma once

#include "win/render/render.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <vector>
#include <string>

namespace render_test {

using namespace win;
using render::Box;

class RenderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A template of the library, filled with the sample content and shown;
    // three_d has the 3-D module subclass it (give_3d_look). Fails the
    // test (and returns 0) when it cannot be created.
    HWND open_template(const std::string& name, bool three_d = false);
    // A dialog built from a template in memory, shown.
    HWND open_built(const std::vector<BYTE>& bytes);

    HINSTANCE m_library = 0;
};

// Has the 3-D module (loaded once for the test program) subclass the dialog
// and all its controls, as the library does when the 3-D look is on.
void give_3d_look(HWND dialog);

// A window's box inside the picture of render_window(container).
Box box_in(HWND container, HWND hwnd);
uint32_t pixel(const Bitmap& bitmap, int x, int y);
COLORREF color_at(const Bitmap& bitmap, int x, int y);
// Pixels of box whose colour is none of backgrounds.
long count_other(const Bitmap& bitmap, const Box& box, const std::vector<COLORREF>& backgrounds);
// Pixels of box in exactly color.
long count_color(const Bitmap& bitmap, const Box& box, COLORREF color);
// True when the two boxes of the bitmaps hold the same pixels.
bool same_pixels(const Bitmap& a, const Box& box_a, const Bitmap& b, const Box& box_b);

// The path of the library's resource script.
std::string template_script();

} // namespace render_test
