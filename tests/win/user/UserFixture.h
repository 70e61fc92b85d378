// What the USER tests share: a fresh USER per test, small stand-in controls
// (so these tests do not depend on the real ones), a message log, and a
// script of idle steps that plays the user while a modal loop runs.
#pragma once

#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"
#include "win/user/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace user_test {

using namespace win;

struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Every message of the "TestWnd" class and every message a test dialog
// procedure sees, in order.
std::vector<Logged>& message_log();
// The messages of the log (optionally of one window), without the others.
std::vector<UINT> logged_messages(HWND hwnd = 0);
// The WM_COMMAND ids the test dialog procedure received, in order.
std::vector<int> logged_commands();

// Class names of the stand-in controls.
constexpr const char* kTestWindow = "TestWnd";   // logs everything, CS_DBLCLKS
constexpr const char* kTestButton = "TBUTTON";   // BS_ push/default/check/radio/group box
constexpr const char* kTestEdit = "TEDIT";       // wants characters; ES_WANTRETURN wants Enter
constexpr const char* kTestStatic = "TSTATIC";   // DLGC_STATIC, transparent to the mouse

// A test dialog procedure: logs, returns TRUE for WM_INITDIALOG, ends the
// dialog with the id of IDOK / IDCANCEL / IDYES / IDNO commands.
BOOL test_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// What test_dialog_proc also runs for a WM_COMMAND (before ending).
extern std::function<void(HWND dialog, int id)> on_command;

// Idle steps, one per idle call; false (the wait would be forever) when they run out.
class Script {
public:
    explicit Script(std::vector<std::function<void()>> steps);
    ~Script();
    size_t steps_run() const { return m_next; }
    size_t steps_left() const { return m_steps.size() - m_next; }
    bool step();

private:
    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
};

// Keys as a person types them.
constexpr int kShift = 1, kControl = 2, kAlt = 4;
void press(WORD vk, int modifiers = 0);
void type_text(const std::string& text);
void click_at(POINT screen, bool double_click = false);
// Clicks the middle of a window.
void click(HWND hwnd);

HWND focus_control_id_owner();
int focus_id(); // control id of the focus window, -1 when none

class UserTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A visible top-level window of the logging class.
    HWND make_host(const char* title = "Host", int x = 100, int y = 100, int width = 400, int height = 300);
    // A template with the standard keyboard-test controls (see UserFixture.cpp).
    static std::vector<BYTE> keyboard_template(DWORD edit_style = 0);
    int run(const std::vector<BYTE>& bytes, HWND owner = 0, LPARAM param = 0);
};

} // namespace user_test
