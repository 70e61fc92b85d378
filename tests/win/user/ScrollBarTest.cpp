// Scroll bars: a window's own bars (range, position, hiding, and the mouse
// on them as DefWindowProc tracks it) and SB_CTL forwarding to a SCROLLBAR.
#include "UserFixture.h"

namespace user_test {
namespace {

class ScrollBarTest : public UserTest {
protected:
    // A child list-like window with a vertical bar, 100 x 200 at (50, 50) of a borderless host.
    HWND make_scrolled()
    {
        HWND host = CreateWindow(kTestWindow, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, 0, 0, 0, nullptr);
        HWND hwnd = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 50, 50, 100, 200, host, 1, 0,
                                 nullptr);
        SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
        return hwnd;
    }
    std::vector<WPARAM> scroll_codes(HWND hwnd)
    {
        std::vector<WPARAM> codes;
        for (const Logged& e : message_log())
            if (e.hwnd == hwnd && e.message == WM_VSCROLL)
                codes.push_back(e.wParam);
        return codes;
    }
    void pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
};

TEST_F(ScrollBarTest, RangeAndPositionAreKeptAndAnEmptyRangeHidesTheBar)
{
    HWND hwnd = make_scrolled();
    RECT with_bar;
    GetClientRect(hwnd, &with_bar);
    EXPECT_EQ(with_bar.right, 100 - 17);
    EXPECT_EQ(SetScrollPos(hwnd, SB_VERT, 150, TRUE), 0);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 100) << "clamped to the range";
    SetScrollRange(hwnd, SB_VERT, 5, 5, TRUE);
    EXPECT_FALSE(scroll_bar_state(hwnd, SB_VERT).shown);
    RECT without_bar;
    GetClientRect(hwnd, &without_bar);
    EXPECT_EQ(without_bar.right, 100);
    SetScrollRange(hwnd, SB_VERT, 0, 10, TRUE);
    int lo = 0, hi = 0;
    GetScrollRange(hwnd, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 10);
    EXPECT_TRUE(scroll_bar_state(hwnd, SB_VERT).shown);
}

TEST_F(ScrollBarTest, PressesOnTheBarGiveTheScrollCodesAndEndScroll)
{
    HWND hwnd = make_scrolled();
    // The bar runs from y 50 to 250 at x 133..150: arrows of 17, thumb at the top of the track.
    struct Case {
        const char* name;
        int y;
        std::vector<WPARAM> codes;
    };
    const Case cases[] = {
        {"up arrow", 55, {SB_LINEUP, SB_ENDSCROLL}},
        {"down arrow", 245, {SB_LINEDOWN, SB_ENDSCROLL}},
        {"below the thumb", 150, {SB_PAGEDOWN, SB_ENDSCROLL}},
    };
    for (const Case& c : cases) {
        message_log().clear();
        click_at(POINT{140, static_cast<int16_t>(c.y)});
        advance_virtual_time(1000);
        pump();
        EXPECT_EQ(scroll_codes(hwnd), c.codes) << c.name;
    }
    SetScrollPos(hwnd, SB_VERT, 100, TRUE);
    message_log().clear();
    click_at(POINT{140, 100});
    pump();
    EXPECT_EQ(scroll_codes(hwnd), (std::vector<WPARAM>{SB_PAGEUP, SB_ENDSCROLL})) << "above the thumb at the bottom";
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndEndsWithThePosition)
{
    HWND hwnd = make_scrolled();
    message_log().clear();
    inject_mouse(POINT{140, 75}, MouseButton::Left, MouseAction::Down); // the thumb: 67..84
    inject_mouse(POINT{140, 125}, MouseButton::Left, MouseAction::Move);
    inject_mouse(POINT{140, 500}, MouseButton::Left, MouseAction::Move); // far past the end
    inject_mouse(POINT{140, 500}, MouseButton::Left, MouseAction::Up);
    pump();
    std::vector<std::pair<WPARAM, int>> seen;
    for (const Logged& e : message_log())
        if (e.hwnd == hwnd && e.message == WM_VSCROLL)
            seen.emplace_back(e.wParam, static_cast<int16_t>(LOWORD(static_cast<DWORD>(e.lParam))));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, SB_THUMBTRACK);
    EXPECT_GT(seen[0].second, 0);
    EXPECT_LT(seen[0].second, 100);
    EXPECT_EQ(seen[1], (std::pair<WPARAM, int>{SB_THUMBTRACK, 100}));
    EXPECT_EQ(seen[2], (std::pair<WPARAM, int>{SB_THUMBPOSITION, 100}));
    EXPECT_EQ(seen[3].first, SB_ENDSCROLL);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ScrollBarTest, SbCtlTalksToAScrollBarControl)
{
    WNDCLASS wc;
    if (!GetClassInfo(0, "SCROLLBAR", &wc))
        GTEST_SKIP() << "the standard controls are not linked in";
    HWND host = make_host();
    HWND bar = CreateWindow("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 17, 100, host, 5, 0, nullptr);
    SetScrollRange(bar, SB_CTL, 1, 1000, FALSE);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 500, TRUE), 1);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 500);
    int lo = 0, hi = 0;
    GetScrollRange(bar, SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 1000);
}

} // namespace
} // namespace user_test
