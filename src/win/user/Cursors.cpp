// Cursors: the shared system cursors that LoadCursor(0, IDC_*) gives, and
// the current cursor that the renderer shows.
#include "win/user/UserInternal.h"

namespace win::user {
namespace {

constexpr WORD kShapes[] = {kCursorArrow,    kCursorIBeam,    kCursorWait,     kCursorCross,
                            kCursorUpArrow,  kCursorSize,     kCursorIcon,     kCursorSizeNWSE,
                            kCursorSizeNESW, kCursorSizeWE,   kCursorSizeNS};
// System cursor handles: a fixed base plus the shape's index.
constexpr HCURSOR kFirstHandle = 0x7F01;

struct Cursors {
    HCURSOR current = kFirstHandle; // the arrow
    int show_count = 0;
};

Cursors& cursors()
{
    static Cursors& instance = *new Cursors; // never destroyed: unload entries may still use it
    return instance;
}

} // namespace

void reset_cursors()
{
    cursors() = Cursors{};
}

} // namespace win::user

namespace win {

using namespace user;

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (instance != 0 || !name || !IS_INTRESOURCE(name))
        return 0;
    WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    for (size_t i = 0; i < std::size(kShapes); ++i)
        if (kShapes[i] == id)
            return static_cast<HCURSOR>(kFirstHandle + i);
    return 0;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = cursors().current;
    if (cursor != previous) {
        cursors().current = cursor;
        note_change();
    }
    return previous;
}

HCURSOR GetCursor()
{
    return cursors().current;
}

int ShowCursor(BOOL show)
{
    cursors().show_count += show ? 1 : -1;
    return cursors().show_count;
}

WORD cursor_shape(HCURSOR cursor)
{
    if (cursor < kFirstHandle || cursor >= kFirstHandle + std::size(kShapes))
        return 0;
    return kShapes[cursor - kFirstHandle];
}

} // namespace win
