// The device context the renderer hands to window procedures: the drawing
// calls land in the window's canvas, clipped to it, in the context's colours;
// a context from GetDC keeps its state and draws nothing.
#include "RenderFixture.h"

#include "win/render/PaintDc.h"

namespace render_test {
namespace {

using render::Canvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

class PaintDcTest : public testing::Test {
protected:
    // A 20 x 20 white picture whose canvas has its origin at (4, 4) and
    // lets only the 10 x 10 square from there be drawn.
    PaintDcTest()
        : m_picture(20, 20),
          m_canvas(Canvas(m_picture.view(), Box{0, 0, 20, 20}).moved(4, 4).clipped(Box{0, 0, 10, 10}))
    {
    }

    COLORREF at(int x, int y) const { return color_at(m_picture, x, y); }
    long count(COLORREF color) const { return count_color(m_picture, Box{0, 0, 20, 20}, color); }

    Bitmap m_picture;
    Canvas m_canvas;
};

TEST_F(PaintDcTest, FillRectTakesBrushesAndSystemColourIndexesAndIsClipped)
{
    const render::PaintDc dc(0, m_canvas, 0);
    const HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{-5, -5, 30, 30};
    EXPECT_TRUE(FillRect(dc.handle(), &all, red));
    EXPECT_EQ(count(kRed), 100) << "only the canvas's clip";
    EXPECT_EQ(at(4, 4), kRed);
    EXPECT_EQ(at(3, 3), kWhite);
    const RECT corner{0, 0, 2, 2};
    EXPECT_TRUE(FillRect(dc.handle(), &corner, static_cast<HBRUSH>(COLOR_HIGHLIGHT + 1)));
    EXPECT_EQ(at(4, 4), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_TRUE(FillRect(dc.handle(), &all, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))));
    EXPECT_EQ(count(kRed), 96) << "a hollow brush paints nothing";
    DeleteObject(red);
    EXPECT_FALSE(FillRect(dc.handle(), &all, red)) << "a deleted brush";
    EXPECT_FALSE(FillRect(dc.handle(), nullptr, static_cast<HBRUSH>(COLOR_WINDOW + 1)));
}

TEST_F(PaintDcTest, FrameRectDrawsTheInsideEdgeOnly)
{
    const render::PaintDc dc(0, m_canvas, 0);
    const HBRUSH red = CreateSolidBrush(kRed);
    const RECT box{1, 1, 6, 5};
    EXPECT_TRUE(FrameRect(dc.handle(), &box, red));
    EXPECT_EQ(count(kRed), 2 * 5 + 2 * 2);
    EXPECT_EQ(at(5, 5), kRed);
    EXPECT_EQ(at(6, 6), kWhite) << "inside the frame";
    EXPECT_EQ(at(9, 8), kRed) << "right column: x = 6 - 1";
    DeleteObject(red);
}

// Both invert: drawn twice, the picture is as it was; the focus rectangle
// touches every other pixel of its edge only.
TEST_F(PaintDcTest, InvertRectAndDrawFocusRectUndoThemselves)
{
    const render::PaintDc dc(0, m_canvas, 0);
    const RECT box{0, 0, 6, 6};
    const Bitmap before = m_picture;
    EXPECT_TRUE(InvertRect(dc.handle(), &box));
    EXPECT_EQ(count(RGB(0, 0, 0)), 36);
    EXPECT_TRUE(InvertRect(dc.handle(), &box));
    EXPECT_TRUE(same_pixels(m_picture, Box{0, 0, 20, 20}, before, Box{0, 0, 20, 20}));
    EXPECT_TRUE(DrawFocusRect(dc.handle(), &box));
    EXPECT_EQ(count(RGB(0, 0, 0)), 10) << "half of the 20 edge pixels";
    EXPECT_EQ(at(6, 6), kWhite) << "the inside stays";
    EXPECT_TRUE(DrawFocusRect(dc.handle(), &box));
    EXPECT_TRUE(same_pixels(m_picture, Box{0, 0, 20, 20}, before, Box{0, 0, 20, 20}));
}

TEST_F(PaintDcTest, TextOutDrawsInTheTextColourOnTheBackgroundWhenOpaque)
{
    const render::PaintDc dc(0, Canvas(m_picture.view(), Box{0, 0, 20, 20}), 0);
    SetTextColor(dc.handle(), kRed);
    SetBkColor(dc.handle(), RGB(0, 0, 255));
    SetBkMode(dc.handle(), TRANSPARENT);
    EXPECT_TRUE(TextOut(dc.handle(), 0, 0, "I", 1));
    EXPECT_EQ(count(RGB(0, 0, 255)), 0);
    EXPECT_GT(count_other(m_picture, Box{0, 0, 20, 20}, {kWhite}), 0) << "the glyph";
    SetBkMode(dc.handle(), OPAQUE);
    EXPECT_TRUE(TextOut(dc.handle(), 0, 0, "I", 1));
    EXPECT_GT(count(RGB(0, 0, 255)), 0) << "the cell behind the glyph";
    EXPECT_FALSE(TextOut(0x7FFF, 0, 0, "I", 1)) << "a stale device context";
}

TEST_F(PaintDcTest, AContextFromGetDcDrawsNothingAndSucceeds)
{
    const HDC dc = GetDC(0);
    const RECT box{0, 0, 20, 20};
    EXPECT_TRUE(FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    EXPECT_TRUE(InvertRect(dc, &box));
    EXPECT_TRUE(DrawFocusRect(dc, &box));
    EXPECT_TRUE(TextOut(dc, 0, 0, "text", 4));
    EXPECT_EQ(count(kWhite), 400);
    ReleaseDC(0, dc);
    EXPECT_FALSE(FillRect(dc, &box, static_cast<HBRUSH>(COLOR_WINDOW + 1))) << "released";
}

} // namespace
} // namespace render_test
