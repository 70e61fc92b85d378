// The loop that runs an open system menu. The popup holds the mouse capture
// and the loop takes every key and mouse message before anyone else: the
// focus stays where it was, and the dialog's keyboard interface and message
// hooks never see keys meant for the menu (a dialog's hook that pages with
// the arrows would otherwise take them). Other messages (paint, timers,
// posted commands) are dispatched as usual, and when the queue is empty the
// idle handler runs (the display waits for the user, the robot steps).
//
//   input                          | does
//   -------------------------------+-----------------------------------------------
//   Up, Down                       | highlights the item above / below (wrapping)
//   Enter                          | chooses the highlighted item; leaves when none is
//   Escape, F10                    | leaves the menu (Alt is left alone: the desktop's
//                                  | keyboard may repeat it as the menu's window appears)
//   a mnemonic (M, C; Alt or not)  | chooses its item; any other character beeps
//   pointer over an item           | highlights it
//   release over an item           | chooses it
//   press on the system box        | leaves the menu; a double click there chooses Close
//   press elsewhere outside        | leaves the menu (the press goes no further)
//   owner closed, hidden, ended or | leaves the menu
//   no longer active; no more idle |
#include "win/user/DialogData.h"
#include "win/user/SystemMenu.h"
#include "win/user/UserInternal.h"

#include <cctype>
#include <cstdlib>

namespace win::user {
namespace {

bool is_key_message(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

bool is_mouse_message(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

bool is_press(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDOWN: case WM_NCMBUTTONDBLCLK: return true;
    default: return false;
    }
}

bool is_release(UINT message)
{
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP ||
           message == WM_NCLBUTTONUP || message == WM_NCRBUTTONUP || message == WM_NCMBUTTONUP;
}

char mnemonic_of(const MenuItem& item)
{
    for (const char* p = item.text; p && *p; ++p)
        if (*p == '&' && p[1] && p[1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(p[1])));
    return 0;
}

class MenuTracker {
public:
    MenuTracker(HWND owner, HWND popup, MenuStart start, POINT press, DWORD press_time)
        : m_owner(owner), m_popup(popup), m_start(start), m_press(press), m_press_time(press_time)
    {
    }
    // Runs until an item is chosen (its command) or the menu is left (0).
    WPARAM run();

private:
    bool owner_gone() const;
    void key_down(const MSG& msg);
    void character(char c);
    void mouse(const MSG& msg);
    void step(int direction);
    void choose(int index);
    bool on_system_box(POINT screen) const;

    HWND m_owner;
    HWND m_popup;
    MenuStart m_start;
    POINT m_press;      // where the press that opened the menu was (screen)
    DWORD m_press_time; // and when
    bool m_done = false;
    WPARAM m_chosen = 0;
};

bool MenuTracker::owner_gone() const
{
    if (!IsWindow(m_owner) || !IsWindowVisible(m_owner) || GetActiveWindow() != m_owner)
        return true;
    const DialogData* data = dialog_data(m_owner);
    return (data && data->ended) || GetCapture() != m_popup || open_menu_window() != m_popup;
}

WPARAM MenuTracker::run()
{
    while (!m_done && !owner_gone()) {
        MSG msg;
        if (!take_message(&msg, 0, 0, 0, true)) {
            if (!run_idle())
                break;
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            key_down(msg);
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            character(static_cast<char>(msg.wParam));
        } else if (is_mouse_message(msg.message)) {
            mouse(msg);
        } else if (!is_key_message(msg.message)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return m_chosen;
}

void MenuTracker::key_down(const MSG& msg)
{
    switch (msg.wParam) {
    case VK_UP: step(-1); return;
    case VK_DOWN: step(1); return;
    case VK_RETURN:
        if (menu_highlighted() >= 0)
            choose(menu_highlighted());
        else
            m_done = true;
        return;
    case VK_ESCAPE:
    case VK_F10: m_done = true; return;
    case VK_MENU: return;
    default: {
        MSG copy = msg;
        TranslateMessage(&copy);
    }
    }
}

void MenuTracker::character(char c)
{
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto items = system_menu_items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (!items[i].separator() && mnemonic_of(items[i]) == wanted) {
            choose(i);
            return;
        }
    MessageBeep(0);
}

// Moves the highlight to the next item that can be chosen in direction.
void MenuTracker::step(int direction)
{
    const int count = static_cast<int>(system_menu_items().size());
    int index = menu_highlighted();
    if (index < 0)
        index = direction > 0 ? -1 : count;
    for (int tried = 0; tried < count; ++tried) {
        index = (index + direction + count) % count;
        if (!system_menu_items()[index].separator()) {
            set_menu_highlighted(index);
            return;
        }
    }
}

void MenuTracker::choose(int index)
{
    set_menu_highlighted(index);
    m_chosen = system_menu_items()[index].command;
    m_done = true;
}

bool MenuTracker::on_system_box(POINT screen) const
{
    return SendMessage(m_owner, WM_NCHITTEST, 0, MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y))) ==
           HTSYSMENU;
}

void MenuTracker::mouse(const MSG& msg)
{
    POINT in_popup = msg.pt;
    ScreenToClient(m_popup, &in_popup);
    const int item = menu_item_at(in_popup);
    RECT popup{};
    GetWindowRect(m_popup, &popup);
    const bool inside = PtInRect(&popup, msg.pt);
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
        if (inside || (GetKeyState(VK_LBUTTON) & 0x8000))
            set_menu_highlighted(item);
        return;
    }
    if (is_press(msg.message)) {
        if (inside) {
            set_menu_highlighted(item);
            return;
        }
        const bool second = m_start == MenuStart::Mouse && msg.time - m_press_time <= GetDoubleClickTime() &&
                            std::abs(msg.pt.x - m_press.x) <= 2 && std::abs(msg.pt.y - m_press.y) <= 2;
        if (second && on_system_box(msg.pt))
            m_chosen = SC_CLOSE;
        m_done = true;
        return;
    }
    if (!is_release(msg.message))
        return;
    if (item >= 0)
        choose(item);
    else if (!inside && !on_system_box(msg.pt))
        m_done = true; // dragged off the menu and let go
}

} // namespace

void track_system_menu(HWND window, MenuStart start)
{
    const HWND popup = open_system_menu(window, start == MenuStart::Keyboard ? 0 : -1);
    if (!popup)
        return;
    // The message that opened the menu: the press, or the key.
    const DWORD position = GetMessagePos();
    const POINT press = make_point(static_cast<int16_t>(LOWORD(position)), static_cast<int16_t>(HIWORD(position)));
    const DWORD press_time = GetMessageTime();
    SetCapture(popup);
    const WPARAM chosen = MenuTracker(window, popup, start, press, press_time).run();
    close_system_menu();
    if (chosen && IsWindow(window))
        PostMessage(window, WM_SYSCOMMAND, chosen, 0);
}

} // namespace win::user
