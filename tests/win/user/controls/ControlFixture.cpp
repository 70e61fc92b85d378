#include "ControlFixture.h"

namespace controls_test {

std::vector<Notice> ControlTest::m_notices;

LRESULT ControlTest::host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_VSCROLL || message == WM_HSCROLL)
        m_notices.push_back(
            Notice{message, wParam, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void ControlTest::SetUp()
{
    reset_user_state();
    m_notices.clear();
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = host_proc;
    wc.lpszClassName = "ControlHost";
    ASSERT_NE(RegisterClass(&wc), 0);
    m_host = CreateWindow("ControlHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 500, 400, 0, 0, 0, nullptr);
    ASSERT_TRUE(IsWindow(m_host));
    SetActiveWindow(m_host);
}

void ControlTest::TearDown()
{
    reset_user_state();
    m_notices.clear();
}

HWND ControlTest::make(const char* class_name, DWORD style, int id, int x, int y, int width, int height, const char* text)
{
    HWND hwnd = CreateWindow(class_name, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, m_host,
                             static_cast<HMENU>(id), 0, nullptr);
    EXPECT_TRUE(IsWindow(hwnd)) << class_name;
    return hwnd;
}

std::vector<WORD> ControlTest::codes(int id) const
{
    std::vector<WORD> result;
    for (const Notice& n : m_notices)
        if (n.message == WM_COMMAND && static_cast<int>(n.wParam) == id)
            result.push_back(n.high);
    return result;
}

std::vector<Notice> ControlTest::scrolls() const
{
    std::vector<Notice> result;
    for (const Notice& n : m_notices)
        if (n.message != WM_COMMAND)
            result.push_back(n);
    return result;
}

void ControlTest::pump()
{
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void ControlTest::mouse(HWND hwnd, int x, int y, MouseAction action)
{
    POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(hwnd, &p);
    inject_mouse(p, action == MouseAction::Move ? MouseButton::None : MouseButton::Left, action);
    pump();
}

void ControlTest::click(HWND hwnd, int x, int y, int modifiers)
{
    if (modifiers & kShift)
        key(VK_SHIFT, true);
    if (modifiers & kControl)
        key(VK_CONTROL, true);
    mouse(hwnd, x, y, MouseAction::Down);
    mouse(hwnd, x, y, MouseAction::Up);
    if (modifiers & kControl)
        key(VK_CONTROL, false);
    if (modifiers & kShift)
        key(VK_SHIFT, false);
    advance_virtual_time(1000);
}

void ControlTest::double_click(HWND hwnd, int x, int y)
{
    for (int i = 0; i < 2; ++i) {
        mouse(hwnd, x, y, MouseAction::Down);
        mouse(hwnd, x, y, MouseAction::Up);
    }
    advance_virtual_time(1000);
}

void ControlTest::key(WORD vk, bool down)
{
    inject_key(vk, down);
    pump();
}

void ControlTest::press(WORD vk, int modifiers)
{
    if (modifiers & kShift) inject_key(VK_SHIFT, true);
    if (modifiers & kControl) inject_key(VK_CONTROL, true);
    if (modifiers & kAlt) inject_key(VK_MENU, true);
    inject_key(vk, true);
    inject_key(vk, false);
    if (modifiers & kAlt) inject_key(VK_MENU, false);
    if (modifiers & kControl) inject_key(VK_CONTROL, false);
    if (modifiers & kShift) inject_key(VK_SHIFT, false);
    pump();
}

void ControlTest::type(const std::string& text)
{
    for (char ch : text) {
        WORD vk = 0;
        bool shift = false;
        ASSERT_TRUE(char_to_vk(ch, &vk, &shift)) << ch;
        press(vk, shift ? kShift : 0);
    }
}

std::string ControlTest::text_of(HWND hwnd)
{
    std::string text(static_cast<size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace controls_test
