// The trace: what its lines say of a dialog driven by the robot, of nested
// sends and their results, of each message's parameters, of input and of
// painting, and that no password reaches it.
#include "UserFixture.h"

#include "win/render/render.h"
#include "win/user/Trace.h"

#include <cstdio>
#include <regex>

namespace user_test {
namespace {

class TraceTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        trace::set_sink([this](std::string_view line) { m_lines.emplace_back(line); });
    }
    void TearDown() override
    {
        trace::set_channels(0);
        trace::set_sink(nullptr);
        UserTest::TearDown();
    }
    void require_standard_controls()
    {
        WNDCLASS wc;
        if (!GetClassInfo(0, "EDIT", &wc) || !GetClassInfo(0, "BUTTON", &wc) || !GetClassInfo(0, "LISTBOX", &wc))
            GTEST_SKIP() << "the standard controls are not linked in";
    }
    bool any_line(const std::string& pattern) const
    {
        const std::regex re(pattern);
        for (const std::string& line : m_lines)
            if (std::regex_search(line, re))
                return true;
        return false;
    }
    bool any_line_contains(const std::string& text) const
    {
        for (const std::string& line : m_lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string all_lines() const
    {
        std::string text;
        for (const std::string& line : m_lines)
            text += line + "\n";
        return text;
    }

    std::vector<std::string> m_lines;
};

std::string hex_handle(HWND hwnd)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", hwnd);
    return text;
}

constexpr const char* kHandle = "0x[0-9A-F]{4}";

TEST_F(TraceTest, RobotDrivenDialogShowsItsInitEnterAndMasksThePassword)
{
    require_standard_controls();
    const DWORD v = WS_VISIBLE;
    user::TemplateBuilder b(WS_POPUP | WS_CAPTION | DS_MODALFRAME | v, 10, 10, 160, 80, "Trace", "MS Sans Serif", 8);
    b.add(5, 5, 100, 12, 101, v | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kClassAtomEdit, "")
        .add(5, 25, 100, 12, 102, v | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD, kClassAtomEdit, "")
        .add(5, 50, 50, 14, IDOK, v | BS_DEFPUSHBUTTON | WS_TABSTOP, kClassAtomButton, "OK");
    trace::set_channels(trace::kMessages | trace::kInput);
    Script script({[] { type_text("ann"); }, [] { press(VK_TAB); }, [] { type_text("s3cret"); },
                   [] { press(VK_RETURN); }});
    ASSERT_EQ(run(b.bytes()), IDOK);

    EXPECT_TRUE(any_line(std::string("^send WM_INITDIALOG ") + kHandle + " #32770 \"Trace\" focus " + kHandle +
                         " EDIT #101"))
        << all_lines();
    EXPECT_TRUE(any_line(std::string("^ *send WM_COMMAND ") + kHandle + " #32770 \"Trace\" IDOK BN_CLICKED from " +
                         kHandle + " BUTTON #1"))
        << all_lines();
    EXPECT_TRUE(any_line("^input key down VK_RETURN$"));
    // What goes to the plain edit is shown; what goes to the password edit is not.
    EXPECT_TRUE(any_line(std::string("^dispatch WM_CHAR ") + kHandle + " EDIT #101 'n'$")) << all_lines();
    EXPECT_TRUE(any_line(std::string("^dispatch WM_CHAR ") + kHandle + " EDIT #102 \\*\\*\\*$")) << all_lines();
    EXPECT_TRUE(any_line(std::string("^dispatch WM_KEYDOWN ") + kHandle + " EDIT #102 \\*\\*\\*$")) << all_lines();
    for (const char* leak : {"s3cret", "'s'", "'3'", "'c'", "'r'", "'e'", "'t'", "'S'", "'C'", "'R'", "'E'", "'T'"})
        EXPECT_FALSE(any_line_contains(leak)) << leak << "\n" << all_lines();
}

LRESULT nesting_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 7)
        return SendMessage(hwnd, WM_USER + 8, 0, 0) - 37;
    if (message == WM_USER + 8)
        return 42;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND make_nesting_window()
{
    WNDCLASS wc{};
    wc.lpfnWndProc = nesting_proc;
    wc.lpszClassName = "TraceWnd";
    RegisterClass(&wc);
    return CreateWindow("TraceWnd", "Outer", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 0, nullptr);
}

TEST_F(TraceTest, NestedSendsAreIndentedAndEachSendShowsItsResult)
{
    const HWND hwnd = make_nesting_window();
    ASSERT_TRUE(IsWindow(hwnd));
    const std::string window = hex_handle(hwnd) + " TraceWnd \"Outer\"";
    trace::set_channels(trace::kMessages);

    EXPECT_EQ(SendMessage(hwnd, WM_USER + 8, 0, 0), 42);
    EXPECT_EQ(SendMessage(hwnd, WM_USER + 7, 0, 0), 5);
    PostMessage(hwnd, WM_USER + 7, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    DispatchMessage(&msg);

    const std::vector<std::string> expected = {
        "send WM_USER+8 " + window + " => 42",
        "send WM_USER+7 " + window,
        "  send WM_USER+8 " + window + " => 42",
        "=> 5 (WM_USER+7)",
        "dispatch WM_USER+7 " + window,
        "  send WM_USER+8 " + window + " => 42",
    };
    EXPECT_EQ(m_lines, expected);
}

TEST_F(TraceTest, ParametersAreDecodedByTheReceivingClass)
{
    require_standard_controls();
    const HWND parent = make_host("Parent");
    auto child = [parent](const char* class_name, DWORD style, int id) {
        return CreateWindow(class_name, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 80, 20, parent,
                            static_cast<HMENU>(id), 0, nullptr);
    };
    const HWND edit = child("EDIT", 0, 4);
    const HWND password = child("EDIT", ES_PASSWORD, 5);
    const HWND list = child("LISTBOX", 0, 6);
    const HWND plain = child(kTestWindow, 0, 7);
    const std::string long_text(50, 'x');

    struct Case {
        const char* id;
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::string name;
        std::string parameters;
    };
    auto text = [](const char* s) { return reinterpret_cast<LPARAM>(s); };
    const Case cases[] = {
        {"edit-setsel", edit, EM_SETSEL, 0, MAKELONG(2, 0xFFFF), "EM_SETSEL", "start 2 end -1"},
        {"list-addstring", list, LB_ADDSTRING, 0, text("Apple"), "LB_ADDSTRING", "\"Apple\""},
        {"list-setcursel", list, LB_SETCURSEL, 0, 0, "LB_SETCURSEL", "index 0"},
        {"same-number-plain", plain, WM_USER + 1, 0, 0, "WM_USER+1", ""},
        {"unknown-number", plain, 0x0090, 1, 2, "0x0090", "w 0x1 l 0x2"},
        {"settext-escapes", plain, WM_SETTEXT, 0, text("a\tb\"c"), "WM_SETTEXT", "\"a\\tb\\\"c\""},
        {"settext-cut", plain, WM_SETTEXT, 0, text(long_text.c_str()), "WM_SETTEXT",
         "\"" + std::string(40, 'x') + "\"..."},
        {"settext-null", plain, WM_SETTEXT, 0, 0, "WM_SETTEXT", "null"},
        {"command-notify", plain, WM_COMMAND, IDCANCEL, MAKELONG(edit, EN_CHANGE), "WM_COMMAND",
         "IDCANCEL EN_CHANGE from " + hex_handle(edit) + " EDIT #4"},
        {"command-menu", plain, WM_COMMAND, 300, 0, "WM_COMMAND", "id 300"},
        {"vscroll", plain, WM_VSCROLL, SB_THUMBTRACK, MAKELONG(7, 0), "WM_VSCROLL", "SB_THUMBTRACK pos 7"},
        {"hscroll", plain, WM_HSCROLL, SB_LINELEFT, 0, "WM_HSCROLL", "SB_LINELEFT pos 0"},
        {"mouse", plain, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELONG(3, 4), "WM_LBUTTONDOWN",
         "3,4 MK_LBUTTON|MK_SHIFT"},
        {"key", plain, WM_KEYDOWN, VK_F1, 0, "WM_KEYDOWN", "VK_F1"},
        {"char", plain, WM_CHAR, '\n', 0, "WM_CHAR", "'\\n'"},
        {"password-settext", password, WM_SETTEXT, 0, text("hunter2"), "WM_SETTEXT", "***"},
        {"password-replacesel", password, EM_REPLACESEL, 0, text("hunter2"), "EM_REPLACESEL", "***"},
        {"password-char", password, WM_CHAR, 'h', 0, "WM_CHAR", "***"},
        {"password-letter-key", password, WM_KEYDOWN, 'H', 0, "WM_KEYDOWN", "***"},
        {"password-enter-key", password, WM_KEYDOWN, VK_RETURN, 0, "WM_KEYDOWN", "VK_RETURN"},
        {"password-setsel", password, EM_SETSEL, 0, MAKELONG(0, 3), "EM_SETSEL", "start 0 end 3"},
    };
    for (const Case& c : cases) {
        m_lines.clear();
        trace::set_channels(trace::kMessages);
        SendMessage(c.hwnd, c.message, c.wParam, c.lParam);
        trace::set_channels(0);
        ASSERT_FALSE(m_lines.empty()) << c.id;
        std::string want = "send " + c.name + " " + hex_handle(c.hwnd) + " ";
        want += c.hwnd == edit ? "EDIT #4" : c.hwnd == password ? "EDIT #5" : c.hwnd == list ? "LISTBOX #6" : "TestWnd #7";
        if (!c.parameters.empty())
            want += " " + c.parameters;
        const std::string& line = m_lines.front();
        EXPECT_EQ(line.substr(0, want.size()), want) << c.id;
        const std::string rest = line.substr(std::min(want.size(), line.size()));
        EXPECT_TRUE(rest.empty() || rest.rfind(" => ", 0) == 0) << c.id << ": " << line;
        EXPECT_FALSE(any_line_contains("hunter2")) << c.id << "\n" << all_lines();
    }
}

TEST_F(TraceTest, InputIsTracedAsInjectedAndCharacterKeysHideWhileAPasswordEditExists)
{
    require_standard_controls();
    struct Case {
        const char* id;
        std::function<void()> inject;
        std::string plain;
        std::string with_password;
    };
    const Case cases[] = {
        {"enter", [] { inject_key(VK_RETURN, true); }, "input key down VK_RETURN", "input key down VK_RETURN"},
        {"tab-up", [] { inject_key(VK_TAB, false); }, "input key up VK_TAB", "input key up VK_TAB"},
        {"letter", [] { inject_key('A', true); }, "input key down 'A'", "input key down ***"},
        {"digit", [] { inject_key('7', false); }, "input key up '7'", "input key up ***"},
        {"char", [] { inject_char('x'); }, "input char 'x'", "input char ***"},
        {"press", [] { inject_mouse(POINT{5, 6}, MouseButton::Right, MouseAction::Down); },
         "input mouse right down at 5,6", "input mouse right down at 5,6"},
        {"move", [] { inject_mouse(POINT{-1, 9}, MouseButton::None, MouseAction::Move); },
         "input mouse move at -1,9", "input mouse move at -1,9"},
    };
    trace::set_channels(trace::kInput);
    for (bool password : {false, true}) {
        if (password)
            CreateWindow("EDIT", "", WS_OVERLAPPED | ES_PASSWORD, 0, 0, 50, 20, 0, 0, 0, nullptr);
        for (const Case& c : cases) {
            m_lines.clear();
            c.inject();
            EXPECT_EQ(m_lines, std::vector<std::string>{password ? c.with_password : c.plain}) << c.id;
        }
    }
}

TEST_F(TraceTest, EachPaintedWindowIsTracedWithTheRepaintedPart)
{
    render::reset_renderer();
    const HWND host = make_host("Host", 100, 100, 400, 300);
    const HWND child = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 40, host,
                                    static_cast<HMENU>(9), 0, nullptr);
    const std::string child_line = "paint " + hex_handle(child) + " TestWnd #9 at ";
    trace::set_channels(trace::kPaint);

    render::update();
    EXPECT_TRUE(any_line("^paint " + hex_handle(host) + " TestWnd \"Host\" at 100,100 400x300$")) << all_lines();
    EXPECT_TRUE(any_line_contains(child_line)) << all_lines();

    m_lines.clear();
    render::update();
    EXPECT_EQ(m_lines, std::vector<std::string>{}) << "nothing changed, nothing painted";

    m_lines.clear();
    RECT part{2, 3, 12, 13};
    InvalidateRect(child, &part, FALSE);
    render::update();
    EXPECT_TRUE(any_line("^paint " + hex_handle(child) + " TestWnd #9 at [0-9]+,[0-9]+ 50x40 part 2,3 10x10$"))
        << all_lines();
}

TEST(TraceChannels, NamesAreParsedIgnoringCaseAndSpacesAndUnknownOnesAreReported)
{
    struct Case {
        const char* spec;
        unsigned channels;
        std::vector<std::string> unknown;
    };
    const Case cases[] = {
        {"", 0, {}},
        {"messages", trace::kMessages, {}},
        {"messages,input,paint", trace::kAllChannels, {}},
        {" Input , PAINT ", trace::kInput | trace::kPaint, {}},
        {"all", trace::kAllChannels, {}},
        {"messages,bogus,,Paints", trace::kMessages, {"bogus", "Paints"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> unknown;
        EXPECT_EQ(trace::parse_channels(c.spec, &unknown), c.channels) << c.spec;
        EXPECT_EQ(unknown, c.unknown) << c.spec;
    }
}

} // namespace
} // namespace user_test
