// The SCROLLBAR control: range and position through the layer's scroll
// functions, and the codes the user's mouse and keys send to the parent.
#include "ControlFixture.h"

#include "win/user/controls/controls.h"

using namespace controls_test;

namespace {

class ScrollBarWindow : public ControlTest {
protected:
    // 16 wide and 200 high: arrows of 16, a thumb of 16.
    HWND bar(DWORD style = SBS_VERT)
    {
        HWND hwnd = make("SCROLLBAR", style, 112, 300, 10, 16, 200);
        SetScrollRange(hwnd, SB_CTL, 1, 1000, FALSE);
        forget();
        return hwnd;
    }
    std::vector<WPARAM> codes_sent() const
    {
        std::vector<WPARAM> out;
        for (const Notice& n : scrolls())
            out.push_back(n.wParam);
        return out;
    }
};

} // namespace

TEST_F(ScrollBarWindow, RangeAndPositionThroughTheScrollFunctions)
{
    HWND hwnd = bar();
    int min = 0, max = 0;
    GetScrollRange(hwnd, SB_CTL, &min, &max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 1000);
    EXPECT_EQ(SetScrollPos(hwnd, SB_CTL, 500, TRUE), 1);
    EXPECT_EQ(GetScrollPos(hwnd, SB_CTL), 500);
    SetScrollPos(hwnd, SB_CTL, 5000, TRUE);
    EXPECT_EQ(GetScrollPos(hwnd, SB_CTL), 1000);
    EXPECT_EQ(SendMessage(hwnd, SBM_GETRANGE, 0, 0), MAKELONG(1, 1000));
}

TEST_F(ScrollBarWindow, ArrowsAndPagesSendTheirCodesThenEndScroll)
{
    HWND hwnd = bar();
    SetScrollPos(hwnd, SB_CTL, 500, FALSE);
    click(hwnd, 8, 195);
    click(hwnd, 8, 3);
    click(hwnd, 8, 30);
    click(hwnd, 8, 170);
    EXPECT_EQ(codes_sent(), (std::vector<WPARAM>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEUP, SB_ENDSCROLL, SB_PAGEUP,
                                                 SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL}));
    for (const Notice& n : scrolls()) {
        EXPECT_EQ(n.message, WM_VSCROLL);
        EXPECT_EQ(n.high, hwnd) << "the high word names the scroll bar";
    }
    EXPECT_EQ(GetScrollPos(hwnd, SB_CTL), 500) << "the bar does not move itself";
}

TEST_F(ScrollBarWindow, HeldArrowRepeats)
{
    HWND hwnd = bar();
    mouse(hwnd, 8, 195, MouseAction::Down);
    advance_virtual_time(400);
    pump();
    advance_virtual_time(100);
    pump();
    mouse(hwnd, 8, 195, MouseAction::Up);
    EXPECT_EQ(codes_sent(), (std::vector<WPARAM>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(ScrollBarWindow, ThumbDragTracksThenReportsThePosition)
{
    HWND hwnd = bar();
    // Range 1..1000 at position 1: the thumb is at 16..31.
    mouse(hwnd, 8, 20, MouseAction::Down);
    mouse(hwnd, 8, 104, MouseAction::Move);
    mouse(hwnd, 8, 300, MouseAction::Move);
    mouse(hwnd, 8, 300, MouseAction::Up);
    const std::vector<Notice> sent = scrolls();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].wParam, SB_THUMBTRACK);
    EXPECT_NEAR(sent[0].low, 1 + 84 * 999 / 152, 1);
    EXPECT_EQ(sent[1].wParam, SB_THUMBTRACK);
    EXPECT_EQ(sent[1].low, 1000);
    EXPECT_EQ(sent[2].wParam, SB_THUMBPOSITION);
    EXPECT_EQ(sent[2].low, 1000);
    EXPECT_EQ(sent[3].wParam, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(hwnd, SB_CTL), 1);
}

TEST_F(ScrollBarWindow, KeysWithTheFocus)
{
    HWND hwnd = bar(SBS_VERT | WS_TABSTOP);
    SetFocus(hwnd);
    press(VK_DOWN);
    press(VK_NEXT);
    press(VK_HOME);
    EXPECT_EQ(codes_sent(), (std::vector<WPARAM>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL, SB_TOP, SB_ENDSCROLL}));
}

TEST_F(ScrollBarWindow, HorizontalBarSendsHScroll)
{
    HWND hwnd = make("SCROLLBAR", SBS_HORZ, 113, 10, 300, 200, 16);
    SetScrollRange(hwnd, SB_CTL, 0, 10, FALSE);
    forget();
    click(hwnd, 195, 8);
    ASSERT_FALSE(scrolls().empty());
    EXPECT_EQ(scrolls()[0].message, WM_HSCROLL);
    EXPECT_EQ(scrolls()[0].wParam, SB_LINERIGHT);
}

TEST_F(ScrollBarWindow, NoTabStopNoFocusFromAClick)
{
    HWND edit = make("EDIT", 0, 9, 10, 10, 80, 20);
    SetFocus(edit);
    HWND hwnd = bar();
    click(hwnd, 8, 195);
    EXPECT_EQ(GetFocus(), edit) << "paging the lookup's bar leaves the focus in the search box";
}
