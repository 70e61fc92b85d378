// The button model: kinds, check states and the tracking of a press.
#include "win/user/controls/ButtonModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win::controls;

enum class Input { Down, MoveIn, MoveOut, UpIn, UpOut, SpaceDown, SpaceUp, LoseFocus };

struct PressCase {
    const char* id;
    std::vector<Input> inputs;
    bool pushed_after;
    int clicks;
};

class ButtonPress : public testing::TestWithParam<PressCase> {};

TEST_P(ButtonPress, FollowsTheBehaviourTable)
{
    const PressCase& c = GetParam();
    ButtonModel button(0); // BS_PUSHBUTTON
    button.set_focused(true);
    int clicks = 0;
    for (Input input : c.inputs) {
        switch (input) {
        case Input::Down: button.mouse_down(); break;
        case Input::MoveIn: button.mouse_move(Inside::Yes); break;
        case Input::MoveOut: button.mouse_move(Inside::No); break;
        case Input::UpIn: clicks += button.mouse_up(Inside::Yes) == Clicked::Yes; break;
        case Input::UpOut: clicks += button.mouse_up(Inside::No) == Clicked::Yes; break;
        case Input::SpaceDown: button.space_down(); break;
        case Input::SpaceUp: clicks += button.space_up() == Clicked::Yes; break;
        case Input::LoseFocus: button.set_focused(false); break;
        }
    }
    EXPECT_EQ(button.pushed(), c.pushed_after);
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPress,
    testing::Values(PressCase{"press_holds_pushed", {Input::Down}, true, 0},
                    PressCase{"release_inside_clicks", {Input::Down, Input::UpIn}, false, 1},
                    PressCase{"drag_out_raises", {Input::Down, Input::MoveOut}, false, 0},
                    PressCase{"drag_back_in_pushes", {Input::Down, Input::MoveOut, Input::MoveIn}, true, 0},
                    PressCase{"release_outside_no_click", {Input::Down, Input::MoveOut, Input::UpOut}, false, 0},
                    PressCase{"release_without_press", {Input::UpIn}, false, 0},
                    PressCase{"move_without_press", {Input::MoveIn}, false, 0},
                    PressCase{"space_clicks_on_release", {Input::SpaceDown, Input::SpaceUp}, false, 1},
                    PressCase{"space_held_pushed", {Input::SpaceDown}, true, 0},
                    PressCase{"space_up_alone", {Input::SpaceUp}, false, 0},
                    PressCase{"space_during_mouse_press_ignored", {Input::Down, Input::SpaceDown, Input::SpaceUp, Input::UpIn}, false, 1},
                    PressCase{"focus_loss_drops_press", {Input::Down, Input::LoseFocus, Input::UpIn}, false, 0},
                    PressCase{"focus_loss_drops_space", {Input::SpaceDown, Input::LoseFocus, Input::SpaceUp}, false, 0}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(ButtonModel, GroupBoxTakesNoInput)
{
    ButtonModel box(7);
    box.mouse_down();
    EXPECT_FALSE(box.pushed());
    EXPECT_EQ(box.mouse_up(Inside::Yes), Clicked::No);
}

struct CheckCase {
    const char* id;
    unsigned style;
    int set;
    int expected;
};

class ButtonCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ButtonCheck, SetCheckByKind)
{
    ButtonModel button(GetParam().style);
    button.set_check(GetParam().set);
    EXPECT_EQ(button.check(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonCheck,
                         testing::Values(CheckCase{"push_never_checked", 0, 1, 0},
                                         CheckCase{"default_push_never_checked", 1, 1, 0},
                                         CheckCase{"check_box", 2, 1, 1},
                                         CheckCase{"two_state_takes_2_as_checked", 3, 2, 1},
                                         CheckCase{"two_state_any_nonzero", 3, 77, 1},
                                         CheckCase{"three_state_grey", 5, 2, 2},
                                         CheckCase{"three_state_above_2", 6, 9, 2},
                                         CheckCase{"negative_unchecks", 2, -1, 0},
                                         CheckCase{"radio", 4, 1, 1},
                                         CheckCase{"group_box", 7, 1, 0},
                                         CheckCase{"left_text_flag_ignored", 0x20 | 3, 1, 1}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(ButtonModel, ClicksStepAutomaticButtonsOnly)
{
    ButtonModel auto_check(3), check(2), three(6), radio(9), plain_radio(4);
    for (int i = 0; i < 3; ++i)
        three.apply_click();
    EXPECT_EQ(three.check(), 0);
    three.apply_click();
    EXPECT_EQ(three.check(), 1);
    three.apply_click();
    EXPECT_EQ(three.check(), 2);
    auto_check.apply_click();
    check.apply_click();
    radio.apply_click();
    radio.apply_click();
    plain_radio.apply_click();
    EXPECT_EQ(auto_check.check(), 1);
    EXPECT_EQ(check.check(), 0);
    EXPECT_EQ(radio.check(), 1) << "a radio button is not unchecked by clicking it";
    EXPECT_EQ(plain_radio.check(), 0);
}

TEST(ButtonModel, StateBitsAndStyleChange)
{
    ButtonModel button(2);
    button.set_check(1);
    button.set_pushed(true);
    button.set_focused(true);
    EXPECT_EQ(button.state_bits(), 1 | 0x4 | 0x8);
    ButtonModel push(0);
    push.set_kind(1);
    EXPECT_TRUE(push.is_default());
    push.set_kind(0);
    EXPECT_FALSE(push.is_default());
    EXPECT_TRUE(push.is_push());
}
