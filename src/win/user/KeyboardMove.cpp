// Moving a window from its system menu's Move, as Windows 3.1 does it with
// the keyboard: the pointer takes the four-headed arrow and every arrow key
// moves the window by a step (the window itself moves, so that each window
// of the display follows at once); Enter or a click keeps it where it is,
// Escape puts it back where it was. The window stays wholly on the desktop.
// Like the menu, the loop takes the input itself: no dialog keyboard
// interface or message hook sees these keys.
#include "win/user/DialogData.h"
#include "win/user/SystemMenu.h"
#include "win/user/UserInternal.h"

namespace win::user {
namespace {

constexpr int kMoveStep = 8; // pixels an arrow key moves the window

enum class MoveEnd { Running, Keep, PutBack };

void move_by(HWND window, int dx, int dy)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    SetWindowPos(window, 0, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    keep_on_desktop(window);
}

MoveEnd on_key(HWND window, WPARAM vk)
{
    switch (vk) {
    case VK_LEFT: move_by(window, -kMoveStep, 0); break;
    case VK_RIGHT: move_by(window, kMoveStep, 0); break;
    case VK_UP: move_by(window, 0, -kMoveStep); break;
    case VK_DOWN: move_by(window, 0, kMoveStep); break;
    case VK_RETURN: return MoveEnd::Keep;
    case VK_ESCAPE: return MoveEnd::PutBack;
    default: break;
    }
    return MoveEnd::Running;
}

bool window_gone(HWND window)
{
    const DialogData* data = dialog_data(window);
    return !IsWindow(window) || !IsWindowVisible(window) || GetActiveWindow() != window || (data && data->ended);
}

MoveEnd run_move(HWND window)
{
    MoveEnd end = MoveEnd::Running;
    while (end == MoveEnd::Running && !window_gone(window)) {
        MSG msg;
        if (!take_message(&msg, 0, 0, 0, true)) {
            if (!run_idle())
                return MoveEnd::PutBack;
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return MoveEnd::PutBack;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
            end = on_key(window, msg.wParam);
        else if (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN)
            end = MoveEnd::Keep;
        else if (!(msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) &&
                 !(msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) &&
                 !(msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK))
            DispatchMessage(&msg);
    }
    return end;
}

} // namespace

void move_window_by_keyboard(HWND window)
{
    RECT before{};
    if (!GetWindowRect(window, &before))
        return;
    const HCURSOR cursor = SetCursor(LoadCursor(0, IDC_SIZE));
    // The capture keeps the clicks from reaching the windows under the pointer.
    const HWND capture = SetCapture(window);
    const MoveEnd end = run_move(window);
    if (GetCapture() == window)
        ReleaseCapture();
    if (capture && IsWindow(capture))
        SetCapture(capture);
    SetCursor(cursor);
    if (end == MoveEnd::PutBack && IsWindow(window))
        SetWindowPos(window, 0, before.left, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win::user
