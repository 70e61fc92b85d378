// A button's states and the tracking of a press.
//
//   input               | state                      | effect
//   --------------------+----------------------------+------------------------------------------
//   mouse down inside   | any                        | pushed, captured (the window takes focus)
//   mouse moves         | captured, pointer outside  | drawn raised
//   mouse moves         | captured, pointer inside   | drawn pushed
//   mouse up            | captured, pointer inside   | raised, released: the click (BN_CLICKED)
//   mouse up            | captured, pointer outside  | raised, released: nothing
//   Space down          | focused, no mouse press    | pushed
//   Space up            | pushed by Space            | raised: the click (BN_CLICKED)
//   focus lost          | a press in progress        | raised, the press is dropped
//
// The click: an automatic check box toggles, an automatic three-state box
// steps 0 -> 1 -> 2 -> 0, an automatic radio button checks itself; the others
// change nothing themselves (their dialog checks them on BN_CLICKED).
#include "win/user/controls/ButtonModel.h"

namespace win::controls {
namespace {

ButtonKind kind_of(unsigned style)
{
    const unsigned kind = style & 0x0F;
    if (kind == 10 || kind > 11)
        return ButtonKind::PushButton;
    return static_cast<ButtonKind>(kind);
}

} // namespace

ButtonModel::ButtonModel(unsigned style) : m_kind(kind_of(style)) {}

void ButtonModel::set_kind(unsigned style)
{
    m_kind = kind_of(style);
    if (!is_checkable())
        m_check = 0;
}

bool ButtonModel::is_checkable() const
{
    switch (m_kind) {
    case ButtonKind::CheckBox:
    case ButtonKind::AutoCheckBox:
    case ButtonKind::RadioButton:
    case ButtonKind::ThreeState:
    case ButtonKind::AutoThreeState:
    case ButtonKind::AutoRadioButton: return true;
    default: return false;
    }
}

void ButtonModel::set_check(int state)
{
    if (!is_checkable())
        return;
    if (state <= 0)
        m_check = 0;
    else if (state >= 2 && is_three_state())
        m_check = 2;
    else
        m_check = 1;
}

void ButtonModel::set_focused(bool focused)
{
    m_focused = focused;
    if (!focused)
        cancel();
}

int ButtonModel::state_bits() const { return m_check | (m_pushed ? 0x0004 : 0) | (m_focused ? 0x0008 : 0); }

void ButtonModel::mouse_down()
{
    if (!takes_input())
        return;
    m_mouse_tracking = true;
    m_space_tracking = false;
    m_pushed = true;
}

void ButtonModel::mouse_move(Inside inside)
{
    if (m_mouse_tracking)
        m_pushed = inside == Inside::Yes;
}

Clicked ButtonModel::mouse_up(Inside inside)
{
    if (!m_mouse_tracking)
        return Clicked::No;
    m_mouse_tracking = false;
    m_pushed = false;
    return inside == Inside::Yes ? Clicked::Yes : Clicked::No;
}

void ButtonModel::space_down()
{
    if (!takes_input() || m_mouse_tracking)
        return;
    m_space_tracking = true;
    m_pushed = true;
}

Clicked ButtonModel::space_up()
{
    if (!m_space_tracking)
        return Clicked::No;
    m_space_tracking = false;
    m_pushed = false;
    return Clicked::Yes;
}

void ButtonModel::cancel()
{
    if (m_mouse_tracking || m_space_tracking)
        m_pushed = false;
    m_mouse_tracking = false;
    m_space_tracking = false;
}

void ButtonModel::apply_click()
{
    switch (m_kind) {
    case ButtonKind::AutoCheckBox: m_check = m_check == 0 ? 1 : 0; break;
    case ButtonKind::AutoThreeState: m_check = (m_check + 1) % 3; break;
    case ButtonKind::AutoRadioButton: m_check = 1; break;
    default: break;
    }
}

} // namespace win::controls
