// Helpers shared by the control window procedures.
#include "win/user/controls/ControlWindow.h"

#include <algorithm>
#include <cstring>

namespace win::controls {

void notify_parent(HWND control, const Notifier& notifier, WORD code)
{
    if (notifier.muted())
        return;
    if (HWND parent = GetParent(control))
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELONG(control, code));
}

Modifiers mouse_modifiers(WPARAM mk_flags)
{
    Modifiers modifiers = Modifiers::None;
    if (mk_flags & MK_SHIFT)
        modifiers = modifiers | Modifiers::Shift;
    if (mk_flags & MK_CONTROL)
        modifiers = modifiers | Modifiers::Control;
    return modifiers;
}

Modifiers key_modifiers()
{
    Modifiers modifiers = Modifiers::None;
    if (GetKeyState(VK_SHIFT) & 0x8000)
        modifiers = modifiers | Modifiers::Shift;
    if (GetKeyState(VK_CONTROL) & 0x8000)
        modifiers = modifiers | Modifiers::Control;
    return modifiers;
}

CharMeasure font_measure(HFONT font)
{
    // The layer's fonts are not kerned: a text is as wide as its characters.
    return [font](char c) { return char_advance(font, c); };
}

int font_line_height(HFONT font)
{
    const int height = text_metrics(font).tmHeight;
    return height > 0 ? height : 13;
}

int font_dialog_units_x(HFONT font, int units)
{
    const int base = dialog_base_units(font).cx;
    return (units * (base > 0 ? base : 6) + 2) / 4;
}

LRESULT copy_to_buffer(std::string_view text, char* out, size_t capacity)
{
    if (!out || capacity == 0)
        return 0;
    const size_t count = std::min(text.size(), capacity - 1);
    if (count > 0)
        std::memcpy(out, text.data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT copy_whole(std::string_view text, char* out)
{
    if (!out)
        return 0;
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return static_cast<LRESULT>(text.size());
}

void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

} // namespace win::controls
