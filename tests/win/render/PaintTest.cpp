// InvalidateRect, the update region, WM_PAINT with BeginPaint / EndPaint and
// UpdateWindow, and what the renderer repaints for a rectangle.
#include "RenderFixture.h"

namespace render_test {
namespace {

int g_paints = 0;
RECT g_painted{};

// A window that paints the way programs do: BeginPaint, EndPaint.
LRESULT painting_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        g_painted = paint.rcPaint;
        ++g_paints;
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class Painting : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        WNDCLASS wc;
        wc.lpfnWndProc = painting_proc;
        wc.lpszClassName = "Painting";
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        ASSERT_NE(RegisterClass(&wc), 0);
        m_window = CreateWindow("Painting", "Painting", WS_POPUP | WS_BORDER | WS_VISIBLE, 100, 100, 200, 150, 0, 0, 0, nullptr);
        ASSERT_NE(m_window, 0);
        g_paints = 0;
    }
    HWND m_window = 0;
};

TEST_F(Painting, UpdateWindowPaintsTheInvalidRectangleOnceThroughBeginPaint)
{
    ValidateRect(m_window, nullptr);
    UpdateWindow(m_window);
    EXPECT_EQ(g_paints, 0) << "nothing to paint";
    RECT part{10, 20, 30, 40};
    InvalidateRect(m_window, &part, FALSE);
    RECT other{50, 5, 60, 15};
    InvalidateRect(m_window, &other, FALSE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(m_window, &update, FALSE));
    UpdateWindow(m_window);
    EXPECT_EQ(g_paints, 1);
    EXPECT_EQ(Box::of(g_painted), (Box{10, 5, 60, 40}));
    EXPECT_FALSE(GetUpdateRect(m_window, &update, FALSE));
    UpdateWindow(m_window);
    EXPECT_EQ(g_paints, 1) << "validated by BeginPaint";
    EXPECT_EQ(BeginPaint(0, nullptr), 0);
}

TEST_F(Painting, TheRendererRepaintsOnlyTheRectangleAndIsNotStoppedByValidation)
{
    HWND dialog = open_template("GETSTR");
    ASSERT_NE(dialog, 0);
    render::update();
    render::take_repainted(dialog);
    HWND ok = GetDlgItem(dialog, IDOK);
    RECT part{2, 2, 12, 8};
    InvalidateRect(ok, &part, TRUE);
    ValidateRect(ok, nullptr); // what a window's own WM_PAINT does
    const render::FrameStats stats = render::update();
    EXPECT_EQ(stats.pixels, 10 * 6);
    const Box ok_box = box_in(dialog, ok);
    EXPECT_EQ(render::take_repainted(dialog), ok_box.inset(0).moved(0, 0).intersect(Box{ok_box.left + 2, ok_box.top + 2, ok_box.left + 12, ok_box.top + 8}));

    // Any other change makes the whole window the renderer's again.
    InvalidateRect(ok, &part, TRUE);
    SetWindowText(ok, "Yes");
    EXPECT_EQ(render::update().pixels, ok_box.area());
}

} // namespace
} // namespace render_test
