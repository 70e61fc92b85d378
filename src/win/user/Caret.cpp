// The caret: one per process, owned by a window, shown when ShowCaret has
// been called more often than HideCaret since CreateCaret.
#include "win/user/UserInternal.h"

namespace win::user {
namespace {

struct Caret {
    HWND owner = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int hide_level = 1;
    UINT blink_time = 530;
};

Caret& caret()
{
    static Caret& instance = *new Caret; // never destroyed: unload entries may still use it
    return instance;
}

} // namespace

void forget_caret_of(HWND hwnd)
{
    if (caret().owner == hwnd)
        DestroyCaret();
}

void reset_caret()
{
    caret() = Caret{};
}

} // namespace win::user

namespace win {

using namespace user;

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height)
{
    if (!IsWindow(hwnd))
        return FALSE;
    UINT blink = caret().blink_time;
    caret() = Caret{hwnd, 0, 0, width > 0 ? width : 1, height > 0 ? height : 1, 1, blink};
    note_change();
    return TRUE;
}

BOOL DestroyCaret()
{
    if (!caret().owner)
        return FALSE;
    UINT blink = caret().blink_time;
    caret() = Caret{};
    caret().blink_time = blink;
    note_change();
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    if (!caret().owner)
        return FALSE;
    caret().x = x;
    caret().y = y;
    note_change();
    return TRUE;
}

BOOL GetCaretPos(POINT* point)
{
    if (!point)
        return FALSE;
    *point = make_point(caret().x, caret().y);
    return TRUE;
}

BOOL ShowCaret(HWND hwnd)
{
    Caret& c = caret();
    if (!c.owner || (hwnd && hwnd != c.owner))
        return FALSE;
    if (c.hide_level > 0)
        --c.hide_level;
    note_change();
    return TRUE;
}

BOOL HideCaret(HWND hwnd)
{
    Caret& c = caret();
    if (!c.owner || (hwnd && hwnd != c.owner))
        return FALSE;
    ++c.hide_level;
    note_change();
    return TRUE;
}

UINT GetCaretBlinkTime()
{
    return caret().blink_time;
}

void SetCaretBlinkTime(UINT milliseconds)
{
    caret().blink_time = milliseconds;
}

CaretState caret_state()
{
    const Caret& c = caret();
    if (!IsWindow(c.owner))
        return CaretState{0, POINT{0, 0}, SIZE{0, 0}, false};
    return CaretState{c.owner, make_point(c.x, c.y),
                      SIZE{static_cast<int16_t>(c.width), static_cast<int16_t>(c.height)}, c.hide_level == 0};
}

} // namespace win
