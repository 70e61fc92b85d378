#include "UserFixture.h"

namespace user_test {
namespace {

std::vector<Logged> g_log;

void log(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_log.push_back(Logged{hwnd, message, wParam, lParam});
}

LRESULT test_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    log(hwnd, message, wParam, lParam);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

DWORD button_type(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}

void button_click(HWND hwnd)
{
    DWORD type = button_type(hwnd);
    if (type == BS_AUTOCHECKBOX)
        SendMessage(hwnd, BM_SETCHECK, !SendMessage(hwnd, BM_GETCHECK, 0, 0), 0);
    if (type == BS_AUTORADIOBUTTON) {
        HWND first = hwnd;
        while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP) && GetWindow(first, GW_HWNDPREV))
            first = GetWindow(first, GW_HWNDPREV);
        for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
            if (h != first && (GetWindowLong(h, GWL_STYLE) & WS_GROUP))
                break;
            if (button_type(h) == BS_AUTORADIOBUTTON)
                SendMessage(h, BM_SETCHECK, h == hwnd, 0);
        }
    }
    SendMessage(GetParent(hwnd), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), MAKELONG(hwnd, BN_CLICKED));
}

LRESULT button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        switch (button_type(hwnd)) {
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
        }
    case BM_SETSTYLE:
        SetWindowLong(hwnd, GWL_STYLE, (GetWindowLong(hwnd, GWL_STYLE) & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK));
        return 0;
    case BM_GETCHECK: return GetWindowWord(hwnd, 0);
    case BM_SETCHECK: SetWindowWord(hwnd, 0, wParam); return 0;
    case BM_CLICK: button_click(hwnd); return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == hwnd) {
            ReleaseCapture();
            button_click(hwnd);
        }
        return 0;
    case WM_NCHITTEST:
        return button_type(hwnd) == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(hwnd, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
            (GetWindowLong(hwnd, GWL_STYLE) & ES_WANTRETURN))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_CHAR: {
        char text[256];
        GetWindowText(hwnd, text, sizeof text);
        std::string now = text;
        now += static_cast<char>(wParam);
        SetWindowText(hwnd, now.c_str());
        return 0;
    }
    case EM_SETSEL: SetWindowLong(hwnd, 0, static_cast<LONG>(lParam)); return 0;
    case WM_LBUTTONDOWN: SetFocus(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT static_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE)
        return DLGC_STATIC;
    if (message == WM_NCHITTEST)
        return HTTRANSPARENT;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void register_stub(const char* name, WNDPROC proc, int extra, UINT style = 0)
{
    UnregisterClass(name, 0);
    WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extra;
    wc.lpszClassName = name;
    ASSERT_NE(RegisterClass(&wc), 0) << name;
}

Script* g_script = nullptr;

} // namespace

std::function<void(HWND, int)> on_command;

std::vector<Logged>& message_log()
{
    return g_log;
}

std::vector<UINT> logged_messages(HWND hwnd)
{
    std::vector<UINT> result;
    for (const Logged& entry : g_log)
        if (!hwnd || entry.hwnd == hwnd)
            result.push_back(entry.message);
    return result;
}

std::vector<int> logged_commands()
{
    std::vector<int> result;
    for (const Logged& entry : g_log)
        if (entry.message == WM_COMMAND)
            result.push_back(entry.wParam);
    return result;
}

BOOL test_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG || message == WM_COMMAND)
        log(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND) {
        int id = wParam;
        if (on_command)
            on_command(dialog, id);
        if (id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO)
            EndDialog(dialog, id);
        return TRUE;
    }
    return FALSE;
}

Script::Script(std::vector<std::function<void()>> steps) : m_steps(std::move(steps))
{
    g_script = this;
    set_idle_handler([] { return g_script && g_script->step(); });
}

Script::~Script()
{
    set_idle_handler(nullptr);
    g_script = nullptr;
}

bool Script::step()
{
    if (m_next >= m_steps.size())
        return false;
    // The step may open a nested loop that calls step() again.
    auto current = m_steps[m_next++];
    current();
    return true;
}

void press(WORD vk, int modifiers)
{
    if (modifiers & kShift) inject_key(VK_SHIFT, true);
    if (modifiers & kControl) inject_key(VK_CONTROL, true);
    if (modifiers & kAlt) inject_key(VK_MENU, true);
    inject_key(vk, true);
    inject_key(vk, false);
    if (modifiers & kAlt) inject_key(VK_MENU, false);
    if (modifiers & kControl) inject_key(VK_CONTROL, false);
    if (modifiers & kShift) inject_key(VK_SHIFT, false);
}

void type_text(const std::string& text)
{
    for (char ch : text) {
        WORD vk = 0;
        bool shift = false;
        ASSERT_TRUE(char_to_vk(ch, &vk, &shift)) << ch;
        press(vk, shift ? kShift : 0);
    }
}

void click_at(POINT screen, bool double_click)
{
    for (int i = 0; i < (double_click ? 2 : 1); ++i) {
        inject_mouse(screen, MouseButton::Left, MouseAction::Down);
        inject_mouse(screen, MouseButton::Left, MouseAction::Up);
    }
}

void click(HWND hwnd)
{
    RECT r;
    ASSERT_TRUE(GetWindowRect(hwnd, &r));
    click_at(POINT{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)});
    // Far enough in time that the next click is not a double click.
    advance_virtual_time(1000);
}

int focus_id()
{
    HWND focus = GetFocus();
    return focus ? GetDlgCtrlID(focus) : -1;
}

void UserTest::SetUp()
{
    reset_user_state();
    g_log.clear();
    on_command = nullptr;
    register_stub(kTestWindow, test_window_proc, 0, CS_DBLCLKS);
    register_stub(kTestButton, button_proc, 2);
    register_stub(kTestEdit, edit_proc, 4);
    register_stub(kTestStatic, static_proc, 0);
}

void UserTest::TearDown()
{
    on_command = nullptr;
    reset_user_state();
}

HWND UserTest::make_host(const char* title, int x, int y, int width, int height)
{
    HWND host = CreateWindow(kTestWindow, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, width, height, 0, 0, 0,
                             nullptr);
    EXPECT_TRUE(IsWindow(host));
    return host;
}

// Controls, in tab order:
//   100 static "&Name:"          101 edit (group, tab stop)
//   200 group box "&Pick"        201 radio "&Alpha" (group, tab stop), 202 "&Beta", 203 "Gamma"
//   301 auto check box "&Check" (group, tab stop)
//   1 "OK" default push button (group, tab stop), 2 "Cancel" push button (tab stop)
std::vector<BYTE> UserTest::keyboard_template(DWORD edit_style)
{
    const DWORD v = WS_VISIBLE;
    user::TemplateBuilder b(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 10, 10, 200, 150,
                            "Keys", "MS Sans Serif", 8);
    b.add(5, 5, 40, 10, 100, v, kTestStatic, "&Name:")
        .add(50, 5, 100, 12, 101, v | WS_GROUP | WS_TABSTOP | edit_style, kTestEdit, "")
        .add(5, 25, 150, 50, 200, v | BS_GROUPBOX, kTestButton, "&Pick")
        .add(10, 35, 60, 10, 201, v | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, kTestButton, "&Alpha")
        .add(10, 47, 60, 10, 202, v | BS_AUTORADIOBUTTON, kTestButton, "&Beta")
        .add(10, 59, 60, 10, 203, v | BS_AUTORADIOBUTTON, kTestButton, "Gamma")
        .add(5, 80, 60, 10, 301, v | BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, kTestButton, "&Check")
        .add(40, 120, 50, 14, IDOK, v | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, kTestButton, "OK")
        .add(100, 120, 50, 14, IDCANCEL, v | BS_PUSHBUTTON | WS_TABSTOP, kTestButton, "Cancel");
    return b.bytes();
}

int UserTest::run(const std::vector<BYTE>& bytes, HWND owner, LPARAM param)
{
    return DialogBoxIndirectParam(0, bytes.data(), bytes.size(), owner, test_dialog_proc, param);
}

} // namespace user_test
