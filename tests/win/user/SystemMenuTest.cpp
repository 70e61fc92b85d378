// The system menu of a dialog: opened by Alt+Space or a press on its box,
// run by keys and mouse, Close ending the dialog as its close box does, Move
// moving it by keyboard steps; and where the menu goes on the screen.
#include "UserFixture.h"

#include "win/user/SystemMenu.h"

namespace user_test {
namespace {

using Action = std::function<void()>;

POINT centre_of(const RECT& r)
{
    return POINT{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

// The middle of the dialog's system-menu box, on the screen.
POINT system_box()
{
    RECT r{};
    GetWindowRect(GetActiveWindow(), &r);
    return POINT{static_cast<int16_t>(r.left + 12), static_cast<int16_t>(r.top + 12)};
}

// The middle of an item of the open menu, on the screen.
POINT menu_item(int index)
{
    RECT item = user::menu_item_rect(index);
    POINT p = centre_of(item);
    ClientToScreen(user::open_menu_window(), &p);
    return p;
}

constexpr int kMove = 0, kClose = 2;

Action alt_space() { return [] { press(VK_SPACE, kAlt); }; }
Action key(WORD vk, int modifiers = 0) { return [=] { press(vk, modifiers); }; }
Action click_on(POINT (*where)()) { return [=] { click_at(where()); advance_virtual_time(1000); }; }
Action click_item(int index) { return [=] { click_at(menu_item(index)); }; }

class SystemMenuTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        clear_beep_record();
    }
};

// Each case opens the menu, checks what it shows highlighted, acts in it,
// then presses Enter: a dialog still open then ends with IDOK.
TEST_F(SystemMenuTest, KeysAndMouseChooseCloseOrLeaveTheMenu)
{
    const struct {
        const char* name;
        Action open;
        int highlighted; // when it has opened
        std::vector<Action> in_menu;
        int result;      // IDCANCEL: Close was chosen; IDOK: the menu was left
        size_t beeps = 0;
    } cases[] = {
        {"Down, Enter", alt_space(), kMove, {key(VK_DOWN), key(VK_RETURN)}, IDCANCEL},
        {"Up wraps round to Close", alt_space(), kMove, {key(VK_UP), key(VK_RETURN)}, IDCANCEL},
        {"mnemonic", alt_space(), kMove, {[] { type_text("c"); }}, IDCANCEL},
        {"mnemonic with Alt", alt_space(), kMove, {key('C', kAlt)}, IDCANCEL},
        {"Escape", alt_space(), kMove, {key(VK_ESCAPE)}, IDOK},
        {"F10", alt_space(), kMove, {key(VK_F10)}, IDOK},
        {"no such mnemonic", alt_space(), kMove, {[] { type_text("x"); }, key(VK_ESCAPE)}, IDOK, 1},
        {"click on Close", click_on(system_box), -1, {click_item(kClose)}, IDCANCEL},
        {"drag to Close", [] { inject_mouse(system_box(), MouseButton::Left, MouseAction::Down); }, -1,
         {[] {
              inject_mouse(menu_item(kClose), MouseButton::None, MouseAction::Move);
              inject_mouse(menu_item(kClose), MouseButton::Left, MouseAction::Up);
          }},
         IDCANCEL},
        {"the box again", click_on(system_box), -1, {click_on(system_box)}, IDOK},
        // The press that leaves the menu goes no further: Cancel is not pressed.
        {"a click outside", click_on(system_box), -1,
         {[] { click_at(centre_of([] { RECT r{}; GetWindowRect(GetDlgItem(GetActiveWindow(), IDCANCEL), &r); return r; }())); }},
         IDOK},
    };
    for (const auto& c : cases) {
        clear_beep_record();
        bool opened = false;
        int highlighted = -2;
        std::vector<Action> steps = {c.open, [&] {
                                         opened = IsWindowVisible(user::open_menu_window()) &&
                                                  user::open_menu_owner() == GetActiveWindow();
                                         highlighted = user::menu_highlighted();
                                     }};
        steps.insert(steps.end(), c.in_menu.begin(), c.in_menu.end());
        steps.push_back(key(VK_RETURN));
        Script script(steps);
        EXPECT_EQ(run(keyboard_template()), c.result) << c.name;
        EXPECT_TRUE(opened) << c.name;
        EXPECT_EQ(highlighted, c.highlighted) << c.name;
        EXPECT_EQ(script.steps_left(), c.result == IDCANCEL ? 1u : 0u) << c.name;
        EXPECT_EQ(beep_record().size(), c.beeps) << c.name;
        EXPECT_EQ(user::open_menu_window(), 0) << c.name << ": the menu is closed when it is left";
    }
}

TEST_F(SystemMenuTest, ADoubleClickOnTheBoxCloses)
{
    Script script({[] { click_at(system_box(), true); }});
    EXPECT_EQ(run(keyboard_template()), IDCANCEL);
}

// While the menu is open its keys never reach the dialog: not its keyboard
// interface (Enter is no OK), nor a message hook that takes the arrows.
TEST_F(SystemMenuTest, TheMenuTakesItsKeysBeforeTheDialogAndItsHooks)
{
    static int down_keys_hooked = 0;
    down_keys_hooked = 0;
    const HHOOK hook = SetWindowsHookEx(
        WH_MSGFILTER,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            if (code >= 0 && msg->message == WM_KEYDOWN && msg->wParam == VK_DOWN) {
                ++down_keys_hooked;
                return TRUE;
            }
            return CallNextHookEx(0, code, wParam, lParam);
        },
        0, 0);
    int focus_in_menu = -1;
    Script script({alt_space(), [&] { focus_in_menu = focus_id(); }, key(VK_DOWN), key(VK_RETURN)});
    EXPECT_EQ(run(keyboard_template()), IDCANCEL);
    EXPECT_EQ(down_keys_hooked, 0);
    EXPECT_EQ(focus_in_menu, 101) << "the focus stays on the edit while the menu is open";
    UnhookWindowsHookEx(hook);
}

// Move: each arrow moves the dialog 8 pixels; Enter keeps it there, Escape
// puts it back; the dialog stays on the desktop.
TEST_F(SystemMenuTest, MoveTakesTheArrowsUntilEnterOrEscape)
{
    const struct {
        const char* name;
        int top; // where the dialog starts
        std::vector<WORD> keys;
        int dx, dy;
    } cases[] = {
        {"left twice", 100, {VK_LEFT, VK_LEFT, VK_RETURN}, -16, 0},
        {"down and right", 100, {VK_DOWN, VK_RIGHT, VK_RETURN}, 8, 8},
        {"put back", 100, {VK_LEFT, VK_UP, VK_ESCAPE}, 0, 0},
        {"not off the desktop", 10, {VK_UP, VK_UP, VK_UP, VK_RETURN}, 0, -10},
    };
    for (const auto& c : cases) {
        RECT before{}, after{};
        std::vector<Action> steps = {[&] {
                                         SetWindowPos(GetActiveWindow(), 0, 100, c.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                                         GetWindowRect(GetActiveWindow(), &before);
                                     },
                                     alt_space(),
                                     [] { type_text("m"); }};
        for (WORD vk : c.keys)
            steps.push_back(key(vk));
        steps.push_back([&] { GetWindowRect(GetActiveWindow(), &after); });
        steps.push_back(key(VK_ESCAPE));
        Script script(steps);
        EXPECT_EQ(run(keyboard_template()), IDCANCEL) << c.name;
        EXPECT_EQ(script.steps_left(), 0u) << c.name;
        EXPECT_EQ(after.left - before.left, c.dx) << c.name;
        EXPECT_EQ(after.top - before.top, c.dy) << c.name;
    }
}

TEST_F(SystemMenuTest, TheMenuOpensUnderTheBoxOrAboveTheCaptionAtTheBottomOfTheScreen)
{
    RECT screen{};
    GetWindowRect(GetDesktopWindow(), &screen);
    const struct {
        const char* name;
        int y;
        bool below;
    } cases[] = {
        {"top", 100, true},
        {"bottom", screen.bottom - 40, false},
    };
    for (const auto& c : cases) {
        RECT dialog{}, menu{};
        POINT client{0, 0};
        Script script({[&] {
                           SetWindowPos(GetActiveWindow(), 0, 100, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                           GetWindowRect(GetActiveWindow(), &dialog);
                           ClientToScreen(GetActiveWindow(), &client);
                           press(VK_SPACE, kAlt);
                       },
                       [&] { GetWindowRect(user::open_menu_window(), &menu); }, key(VK_ESCAPE), key(VK_ESCAPE)});
        run(keyboard_template());
        EXPECT_EQ(menu.left, dialog.left + 4) << c.name << ": the system box's left, inside the frame";
        if (c.below)
            EXPECT_EQ(menu.top, client.y) << c.name << ": under the caption";
        else
            EXPECT_EQ(menu.bottom, dialog.top + 4) << c.name << ": above the caption";
        EXPECT_LE(menu.bottom, screen.bottom) << c.name;
    }
}

} // namespace
} // namespace user_test
