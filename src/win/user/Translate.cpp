// Keys to characters on a US keyboard: TranslateMessage and char_to_vk.
#include "win/user/UserInternal.h"

#include <cctype>

namespace win::user {
namespace {

struct KeyChars {
    WORD vk;
    char plain;
    char shifted;
};

constexpr KeyChars kKeys[] = {
    {'0', '0', ')'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'},
    {'5', '5', '%'}, {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
    {VK_SPACE, ' ', ' '}, {VK_OEM_1, ';', ':'}, {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'}, {VK_OEM_3, '`', '~'},
    {VK_OEM_4, '[', '{'}, {VK_OEM_5, '\\', '|'}, {VK_OEM_6, ']', '}'}, {VK_OEM_7, '\'', '"'},
    {VK_TAB, '\t', '\t'}, {VK_BACK, '\b', '\b'}, {VK_ESCAPE, 0x1B, 0x1B}, {VK_RETURN, '\r', '\r'},
    {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
};

bool down(int vk)
{
    return (GetKeyState(vk) & 0x8000) != 0;
}

// The character a key gives in the current key state; 0 for none.
int key_character(WORD vk)
{
    bool shift = down(VK_SHIFT);
    bool control = down(VK_CONTROL) && !down(VK_MENU);
    if (vk >= 'A' && vk <= 'Z') {
        if (control)
            return vk - 'A' + 1;
        bool upper = shift != ((GetKeyState(VK_CAPITAL) & 1) != 0);
        return upper ? vk : std::tolower(vk);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return '0' + (vk - VK_NUMPAD0);
    if (control) {
        if (vk == VK_RETURN)
            return '\n';
        if (vk == VK_BACK)
            return 0x7F;
        return 0;
    }
    for (const KeyChars& key : kKeys)
        if (key.vk == vk)
            return static_cast<unsigned char>(shift ? key.shifted : key.plain);
    return 0;
}

} // namespace
} // namespace win::user

namespace win {

using namespace user;

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    int ch = key_character(msg->wParam);
    if (!ch)
        return FALSE;
    MSG translated = *msg;
    translated.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    translated.wParam = static_cast<WPARAM>(ch);
    post_in_front(translated);
    return TRUE;
}

bool char_to_vk(char ch, WORD* vk, bool* shift)
{
    WORD key = 0;
    bool shifted = false;
    unsigned char c = static_cast<unsigned char>(ch);
    if (std::isupper(c)) {
        key = c;
        shifted = true;
    } else if (std::islower(c)) {
        key = static_cast<WORD>(std::toupper(c));
    } else if (c == '\n') {
        key = VK_RETURN;
    } else {
        for (const KeyChars& entry : kKeys) {
            if (entry.vk >= VK_MULTIPLY && entry.vk <= VK_DIVIDE)
                continue; // the main keys are preferred to the keypad
            if (static_cast<unsigned char>(entry.plain) == c) {
                key = entry.vk;
                break;
            }
            if (static_cast<unsigned char>(entry.shifted) == c) {
                key = entry.vk;
                shifted = true;
                break;
            }
        }
    }
    if (!key)
        return false;
    if (vk)
        *vk = key;
    if (shift)
        *shift = shifted;
    return true;
}

} // namespace win
