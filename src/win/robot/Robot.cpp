#include "win/robot/Robot.h"

#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"

namespace win::robot {
namespace {

constexpr struct {
    uint8_t modifier;
    WORD vk;
} kModifierKeys[] = {{kShift, VK_SHIFT}, {kControl, VK_CONTROL}, {kAlt, VK_MENU}};

void hold_modifiers(uint8_t modifiers, bool down)
{
    for (const auto& key : kModifierKeys)
        if (modifiers & key.modifier)
            inject_key(key.vk, down);
}

POINT to_screen(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return point;
}

} // namespace

void press_key(WORD vk, uint8_t modifiers)
{
    hold_modifiers(modifiers, true);
    inject_key(vk, true);
    inject_key(vk, false);
    hold_modifiers(modifiers, false);
}

void type_keys(const std::vector<Keystroke>& strokes)
{
    for (const Keystroke& stroke : strokes) {
        if (stroke.kind == Keystroke::Kind::Key) {
            press_key(stroke.vk, stroke.modifiers);
            continue;
        }
        WORD vk = 0;
        bool shift = false;
        if (char_to_vk(stroke.character, &vk, &shift))
            press_key(vk, static_cast<uint8_t>(stroke.modifiers | (shift ? kShift : 0)));
        else
            inject_char(stroke.character);
    }
}

POINT client_centre(HWND window)
{
    RECT client {};
    GetClientRect(window, &client);
    return {static_cast<int16_t>((client.right - client.left) / 2), static_cast<int16_t>((client.bottom - client.top) / 2)};
}

namespace {

// One press and release of the left button, with modifiers held.
void press_and_release(HWND window, POINT client_point, uint8_t modifiers)
{
    POINT screen = to_screen(window, client_point);
    hold_modifiers(modifiers, true);
    inject_mouse(screen, MouseButton::None, MouseAction::Move);
    inject_mouse(screen, MouseButton::Left, MouseAction::Down);
    inject_mouse(screen, MouseButton::Left, MouseAction::Up);
    hold_modifiers(modifiers, false);
}

// The clock moves past the double-click time after every click, so that two
// separate clicks on one spot stay two clicks, as a person's would.
void let_double_click_time_pass()
{
    advance_virtual_time(GetDoubleClickTime() + 1);
}

} // namespace

void click_at(HWND window, POINT client_point, uint8_t modifiers)
{
    press_and_release(window, client_point, modifiers);
    let_double_click_time_pass();
}

void double_click_at(HWND window, POINT client_point)
{
    press_and_release(window, client_point, 0);
    press_and_release(window, client_point, 0);
    let_double_click_time_pass();
}

} // namespace win::robot
