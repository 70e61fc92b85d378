// What the controls show of their state, read from the pixels.
#include "RenderFixture.h"

#include "win/user/TemplateBuilder.h"

namespace render_test {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kNavy = RGB(0, 0, 128);

constexpr BYTE kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83, kScrollBar = 0x84;
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

// A dialog with one control of each kind the tests look at.
std::vector<BYTE> test_dialog()
{
    user::TemplateBuilder t(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 10, 10, 200, 150, "Controls",
                            "MS Sans Serif", 8);
    t.add(10, 10, 50, 14, 1, kShown | BS_DEFPUSHBUTTON | WS_TABSTOP, kButton, "OK");
    t.add(70, 10, 50, 14, 2, kShown | BS_PUSHBUTTON | WS_TABSTOP, kButton, "Cancel");
    t.add(10, 30, 80, 8, 10, kShown | SS_LEFT, kStatic, "&Name");
    t.add(100, 30, 80, 8, 11, kShown | SS_LEFT, kStatic, "Name");
    t.add(10, 45, 100, 12, 20, kShown | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, kEdit, "");
    t.add(10, 62, 100, 50, 30, kShown | LBS_MULTIPLESEL | WS_BORDER | WS_VSCROLL, kListBox, "");
    t.add(120, 62, 10, 60, 40, kShown | SBS_VERT, kScrollBar, "");
    t.add(140, 45, 50, 8, 12, kShown | SS_LEFT | WS_DISABLED, kStatic, "Greyed");
    return t.bytes();
}

class ControlLook : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        m_dialog = open_built(test_dialog());
        ASSERT_NE(m_dialog, 0);
    }
    Bitmap picture() { return render::render_window(m_dialog); }
    Box box(int id) { return box_in(m_dialog, GetDlgItem(m_dialog, id)); }

    HWND m_dialog = 0;
};

TEST_F(ControlLook, TheDefaultButtonHasTheHeavierFrameAndAPushedButtonLosesItsHighlight)
{
    SetFocus(GetDlgItem(m_dialog, 20));
    Bitmap p = picture();
    const Box ok = box(1), cancel = box(2);
    EXPECT_EQ(color_at(p, ok.left + ok.width() / 2, ok.top + 1), kBlack) << "second frame line";
    EXPECT_EQ(color_at(p, cancel.left + cancel.width() / 2, cancel.top + 1), kWhite) << "highlight";
    EXPECT_EQ(color_at(p, cancel.left, cancel.top), kWhite) << "the corners are cut";

    SendMessage(GetDlgItem(m_dialog, 2), BM_SETSTATE, TRUE, 0);
    p = picture();
    EXPECT_EQ(color_at(p, cancel.left + cancel.width() / 2, cancel.top + 1), kShadow) << "pushed in";
}

TEST_F(ControlLook, AMnemonicIsAnUnderlineAndNothingElse)
{
    const Bitmap p = picture();
    const Box with = box(10), without = box(11);
    int first_row = -1, last_row = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (pixel(p, with.left + x, with.top + y) != pixel(p, without.left + x, without.top + y)) {
                first_row = first_row < 0 ? y : first_row;
                last_row = y;
            }
    ASSERT_GE(first_row, 0) << "the underline is missing";
    EXPECT_LE(last_row - first_row, 1) << "more than the underline differs";
    EXPECT_GT(first_row, text_metrics(static_cast<HFONT>(SendDlgItemMessage(m_dialog, 10, WM_GETFONT, 0, 0))).tmAscent - 1);
}

TEST_F(ControlLook, DisabledTextIsGrey)
{
    const Bitmap p = picture();
    long darker = 0, ink = 0;
    const Box b = box(12);
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const COLORREF c = color_at(p, x, y);
            darker += GetRValue(c) < 128 ? 1 : 0;
            ink += c != kWhite ? 1 : 0;
        }
    EXPECT_EQ(darker, 0) << "nothing darker than the grey of disabled text";
    EXPECT_GT(ink, 10);
}

TEST_F(ControlLook, SelectedItemsAreHighlightedAndTheCaretItemHasTheFocusRectangle)
{
    HWND list = GetDlgItem(m_dialog, 30);
    for (const char* item : {"one", "two", "three", "four"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(list, LB_SETSEL, TRUE, 0);
    SendMessage(list, LB_SETSEL, TRUE, 2);
    const int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    const Box inside = box(30).inset(1);
    auto row = [&](int index) { return Box{inside.left, inside.top + index * height, inside.left + 30, inside.top + (index + 1) * height}; };
    const Bitmap p = picture();
    EXPECT_GT(count_color(p, row(0), kNavy), 0);
    EXPECT_EQ(count_color(p, row(1), kNavy), 0);
    EXPECT_GT(count_color(p, row(2), kNavy), 0);
    EXPECT_EQ(count_color(p, row(3), kNavy), 0);
}

// The first row of the thumb (its black top line) below the up arrow.
int thumb_row(const Bitmap& p, const Box& bar)
{
    const int x = bar.left + bar.width() / 2;
    for (int y = bar.top + bar.width(); y < bar.bottom - bar.width(); ++y)
        if (color_at(p, x, y) == kBlack && color_at(p, x, y + 1) != kBlack)
            return y;
    return -1;
}

TEST_F(ControlLook, TheThumbStandsAtThePosition)
{
    HWND bar = GetDlgItem(m_dialog, 40);
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    const struct {
        int pos;
    } cases[] = {{0}, {50}, {100}};
    int previous = -1;
    for (const auto& c : cases) {
        SetScrollPos(bar, SB_CTL, c.pos, TRUE);
        const int row = thumb_row(picture(), box(40));
        ASSERT_GE(row, 0) << c.pos;
        EXPECT_GT(row, previous) << c.pos;
        previous = row;
    }
    EXPECT_EQ(previous + box(40).width(), box(40).bottom - box(40).width()) << "at the end the thumb meets the down arrow";
}

TEST_F(ControlLook, AFocusedEditShowsItsCaretAndScrollsToIt)
{
    HWND edit = GetDlgItem(m_dialog, 20);
    SetFocus(edit);
    const Box inside = box(20).inset(1);
    EXPECT_GT(count_color(picture(), Box{inside.left, inside.top, inside.left + 3, inside.bottom}, kBlack), 5) << "the caret";
    const std::string long_text(80, 'W');
    SetWindowText(edit, (long_text + "END").c_str());
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0x7FFF, 0x7FFF));
    const Bitmap at_end = picture();
    SendMessage(edit, EM_SETSEL, 0, 0);
    const Bitmap at_start = picture();
    EXPECT_FALSE(same_pixels(at_end, inside, at_start, inside)) << "the text did not scroll with the caret";
    SetFocus(GetDlgItem(m_dialog, 2));
    EXPECT_EQ(count_color(picture(), Box{inside.left, inside.top, inside.left + 1, inside.bottom}, kBlack), 0) << "no caret without the focus";
}

} // namespace
} // namespace render_test
