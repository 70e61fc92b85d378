// The BUTTON window: clicks by mouse, Space and BM_CLICK, check states and
// the radio group, the dialog codes.
#include "ControlFixture.h"

#include "win/user/controls/controls.h"

using namespace controls_test;

namespace {

class ButtonWindow : public ControlTest {
protected:
    HWND button(DWORD style, int id, int y = 10) { return make("BUTTON", style, id, 10, y, 80, 20, "&Press"); }
};

} // namespace

TEST_F(ButtonWindow, ClickedOnReleaseInsideOnly)
{
    HWND hwnd = button(BS_PUSHBUTTON, 1);
    mouse(hwnd, 10, 10, MouseAction::Down);
    EXPECT_TRUE(SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_TRUE(codes(1).empty()) << "nothing before the release";
    mouse(hwnd, 10, 10, MouseAction::Up);
    EXPECT_EQ(codes(1), (std::vector<WORD>{BN_CLICKED}));
    EXPECT_FALSE(SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED);
    forget();
    mouse(hwnd, 10, 10, MouseAction::Down);
    mouse(hwnd, 200, 10, MouseAction::Move);
    EXPECT_FALSE(SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) << "drawn raised outside";
    mouse(hwnd, 200, 10, MouseAction::Up);
    EXPECT_TRUE(codes(1).empty());
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ButtonWindow, SpaceClicksTheFocusedButton)
{
    HWND hwnd = button(BS_PUSHBUTTON, 1);
    SetFocus(hwnd);
    key(VK_SPACE, true);
    EXPECT_TRUE(SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED);
    key(VK_SPACE, false);
    EXPECT_EQ(codes(1), (std::vector<WORD>{BN_CLICKED}));
}

struct AutoCase {
    const char* id;
    DWORD style;
    std::vector<int> checks; // after each click
};

class AutoButton : public ButtonWindow, public testing::WithParamInterface<AutoCase> {};

TEST_P(AutoButton, ClicksStepTheCheck)
{
    HWND hwnd = button(GetParam().style, 5);
    std::vector<int> seen;
    for (size_t i = 0; i < GetParam().checks.size(); ++i) {
        click(hwnd, 5, 5);
        seen.push_back(static_cast<int>(SendMessage(hwnd, BM_GETCHECK, 0, 0)));
    }
    EXPECT_EQ(seen, GetParam().checks);
    EXPECT_EQ(codes(5).size(), GetParam().checks.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoButton,
                         testing::Values(AutoCase{"auto_check", BS_AUTOCHECKBOX, {1, 0, 1}},
                                         AutoCase{"plain_check", BS_CHECKBOX, {0, 0}},
                                         AutoCase{"auto_three_state", BS_AUTO3STATE, {1, 2, 0}},
                                         AutoCase{"push", BS_PUSHBUTTON, {0}}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(ButtonWindow, AutoRadioUnchecksTheRestOfItsGroupOnly)
{
    HWND a = button(BS_AUTORADIOBUTTON | WS_GROUP, 11, 10);
    HWND b = button(BS_AUTORADIOBUTTON, 12, 35);
    HWND c = button(BS_RADIOBUTTON, 13, 60);
    HWND next_group = button(BS_AUTORADIOBUTTON | WS_GROUP, 14, 85);
    SendMessage(a, BM_SETCHECK, 1, 0);
    SendMessage(c, BM_SETCHECK, 1, 0);
    SendMessage(next_group, BM_SETCHECK, 1, 0);
    EnableWindow(c, FALSE);
    click(b, 5, 5);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), 0) << "disabled members of the group are unchecked too";
    EXPECT_EQ(SendMessage(next_group, BM_GETCHECK, 0, 0), 1);
    SendMessage(a, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(codes(12), (std::vector<WORD>{BN_CLICKED}));
    EXPECT_EQ(codes(11), (std::vector<WORD>{BN_CLICKED}));
}

TEST_F(ButtonWindow, DialogCodesAndStyleChange)
{
    HWND push = button(BS_PUSHBUTTON, 1);
    HWND def = button(BS_DEFPUSHBUTTON, 2, 35);
    HWND radio = button(BS_RADIOBUTTON, 3, 60);
    HWND box = button(BS_GROUPBOX, 4, 85);
    HWND check = button(BS_AUTOCHECKBOX, 6, 110);
    EXPECT_EQ(SendMessage(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(def, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(radio, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
    EXPECT_EQ(SendMessage(box, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_EQ(SendMessage(check, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    SendMessage(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLong(push, GWL_STYLE) & BS_TYPEMASK, static_cast<LONG_PTR>(BS_DEFPUSHBUTTON));
    SendMessage(box, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 0);
    click(box, 5, 5);
    EXPECT_TRUE(codes(4).empty()) << "a group box is not a button to press";
}

TEST_F(ButtonWindow, DisabledButtonIgnoresBmClick)
{
    HWND hwnd = button(BS_AUTOCHECKBOX, 7);
    EnableWindow(hwnd, FALSE);
    SendMessage(hwnd, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessage(hwnd, BM_GETCHECK, 0, 0), 0);
    EXPECT_TRUE(codes(7).empty());
}

TEST_F(ButtonWindow, ClicksFallThroughStaticTextToTheControlBeneath)
{
    // The first child is on top: the label covers the button's left half.
    HWND label = make("STATIC", SS_LEFT, 20, 10, 10, 40, 20, "&Name");
    HWND under = button(BS_PUSHBUTTON, 21, 10);
    EXPECT_EQ(SendMessage(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    click(label, 5, 5);
    EXPECT_EQ(codes(21), (std::vector<WORD>{BN_CLICKED}));
    EXPECT_EQ(text_of(label), "&Name");
    EXPECT_EQ(controls::control_kind(label), controls::ControlKind::Static);
    EXPECT_EQ(controls::control_kind(under), controls::ControlKind::Button);
}
