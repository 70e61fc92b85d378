// What a button control is, apart from its window and its painting: its kind
// (from the BS_ style), its check state, whether it is drawn pushed, and the
// tracking of a press by mouse or Space bar. The behaviour table is in
// ButtonModel.cpp.
#pragma once

namespace win::controls {

// The BS_ values of the low four style bits, in order.
enum class ButtonKind {
    PushButton = 0,
    DefPushButton = 1,
    CheckBox = 2,
    AutoCheckBox = 3,
    RadioButton = 4,
    ThreeState = 5,
    AutoThreeState = 6,
    GroupBox = 7,
    UserButton = 8,
    AutoRadioButton = 9,
    OwnerDraw = 11,
};

enum class Clicked { No, Yes };
enum class Inside { No, Yes };

class ButtonModel {
public:
    // style: the window's style bits; only the button kind is taken.
    explicit ButtonModel(unsigned style = 0);

    ButtonKind kind() const { return m_kind; }
    // BM_SETSTYLE: changes the kind (push <-> default push).
    void set_kind(unsigned style);
    bool is_push() const { return m_kind == ButtonKind::PushButton || m_kind == ButtonKind::DefPushButton; }
    bool is_default() const { return m_kind == ButtonKind::DefPushButton; }
    bool is_radio() const { return m_kind == ButtonKind::RadioButton || m_kind == ButtonKind::AutoRadioButton; }
    bool is_three_state() const { return m_kind == ButtonKind::ThreeState || m_kind == ButtonKind::AutoThreeState; }
    bool is_checkable() const;
    bool takes_input() const { return m_kind != ButtonKind::GroupBox; }

    // 0 unchecked, 1 checked, 2 grey (three-state boxes only); push buttons
    // and group boxes are always 0.
    int check() const { return m_check; }
    // BM_SETCHECK: any non-zero state of a two-state box checks it; a
    // three-state box takes 2 for anything above 1.
    void set_check(int state);

    // Drawn pushed in (BM_SETSTATE, or while a press is held inside).
    bool pushed() const { return m_pushed; }
    void set_pushed(bool pushed) { m_pushed = pushed; }
    bool focused() const { return m_focused; }
    void set_focused(bool focused);
    // BM_GETSTATE: check state | 0x0004 pushed | 0x0008 focused.
    int state_bits() const;

    // ---- The user's mouse and Space bar ----
    void mouse_down();
    void mouse_move(Inside inside);
    Clicked mouse_up(Inside inside);
    bool mouse_tracking() const { return m_mouse_tracking; }
    void space_down();
    Clicked space_up();
    // Focus lost or capture taken away: a press in progress is dropped.
    void cancel();

    // What a click does to the button itself: automatic boxes step their
    // state; an automatic radio button checks itself (the window procedure
    // unchecks the others of its group).
    void apply_click();

private:
    ButtonKind m_kind;
    int m_check = 0;
    bool m_pushed = false;
    bool m_focused = false;
    bool m_mouse_tracking = false;
    bool m_space_tracking = false;
};

} // namespace win::controls
