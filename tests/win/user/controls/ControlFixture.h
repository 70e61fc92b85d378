// What the control window tests share: a fresh USER with the real control
// classes, a visible host window that records every WM_COMMAND, WM_VSCROLL
// and WM_HSCROLL it gets, and input that goes the way a person's does
// (injected keys and mouse, then the queue pumped).
#pragma once

#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls_test {

using namespace win;

struct Notice {
    UINT message;  // WM_COMMAND, WM_VSCROLL or WM_HSCROLL
    WPARAM wParam; // the id, or the scroll code
    WORD low;      // lParam's low word: control handle, or the position
    WORD high;     // lParam's high word: notification code, or the scroll bar
};

constexpr int kShift = 1, kControl = 2, kAlt = 4;

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A visible child control of the host at (x, y) in its client area.
    HWND make(const char* class_name, DWORD style, int id, int x = 10, int y = 10, int width = 120, int height = 80,
              const char* text = "");
    // Every notification code the host got by WM_COMMAND from control id, in order.
    std::vector<WORD> codes(int id) const;
    std::vector<Notice> scrolls() const;
    void forget() { m_notices.clear(); }

    // Takes every queued message and dispatches it.
    static void pump();
    // A press and release at a point of hwnd's client area; the clock moves
    // on so that the next click is not a double click.
    static void click(HWND hwnd, int x, int y, int modifiers = 0);
    static void double_click(HWND hwnd, int x, int y);
    static void mouse(HWND hwnd, int x, int y, MouseAction action);
    static void press(WORD vk, int modifiers = 0);
    static void key(WORD vk, bool down);
    static void type(const std::string& text);

    static std::string text_of(HWND hwnd);

    HWND m_host = 0;
    static std::vector<Notice> m_notices;

private:
    static LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace controls_test
