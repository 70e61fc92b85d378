// The multi-line entry's message-filter hook, watched from a hook installed
// before it: what it consumes never reaches the older hook, what it passes on
// does, and nothing of it is left once GETLINES has returned.
#include "dialogs/entry/EntryScript.h"
#include "win/windows.h"

#include <string>
#include <vector>

namespace {

struct Seen {
    std::vector<win::WORD> key_downs; // virtual keys of WM_KEYDOWN
    int line_count = -1;              // the focus's EM_GETLINECOUNT when F2 went down
};

Seen g_seen;
win::HHOOK g_older_hook = 0;

win::LRESULT older_hook(int code, win::WPARAM wparam, win::LPARAM lparam)
{
    const auto* msg = reinterpret_cast<const win::MSG*>(lparam);
    if (msg && msg->message == win::WM_KEYDOWN) {
        g_seen.key_downs.push_back(msg->wParam);
        if (msg->wParam == win::VK_F2)
            g_seen.line_count = static_cast<int>(win::SendMessage(win::GetFocus(), win::EM_GETLINECOUNT, 0, 0));
    }
    return win::CallNextHookEx(g_older_hook, code, wparam, lparam);
}

class EntryKeyboardHookTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_seen = Seen {};
        g_older_hook = win::SetWindowsHookEx(win::WH_MSGFILTER, older_hook, 0, 0);
        ASSERT_NE(g_older_hook, 0u);
    }
    void TearDown() override { win::UnhookWindowsHookEx(g_older_hook); }

    static int count(win::WORD key)
    {
        int n = 0;
        for (win::WORD seen : g_seen.key_downs)
            n += seen == key;
        return n;
    }
};

TEST_F(EntryKeyboardHookTest, TabIsConsumedEverythingElsePassedOn)
{
    EXPECT_SCRIPT_PASSES("GETLINES host \"Notes\" \"\" 0 &cancelled\n"
                         "> keys \"a{TAB}b~c\"\n"
                         "> expect text 102 \"a\\tb\\r\\nc\"\n"
                         "> keys \"^~\"\n"
                         "expect result \"a\\tb\\r\\nc\"\n");
    EXPECT_EQ(count(win::VK_TAB), 0) << "Tab went past the entry hook";
    EXPECT_EQ(count(win::VK_RETURN), 2) << "plain Enter and Ctrl+Enter are both passed on";
    EXPECT_EQ(count(win::VK_CONTROL), 1);
    EXPECT_EQ(count('A'), 1);
}

TEST_F(EntryKeyboardHookTest, NothingIsLeftAfterTheCall)
{
    const int instances = win::proc_instances_in_use();
    EXPECT_SCRIPT_PASSES("GETLINES host \"Notes\" \"\" 0 &cancelled\n"
                         "> keys \"x\"\n"
                         "> click \"Cancel\"\n");
    EXPECT_EQ(win::proc_instances_in_use(), instances) << "a procedure instance was not freed";

    // A Tab now reaches the older hook directly: no entry hook stands before it.
    g_seen = Seen {};
    win::MSG tab;
    tab.message = win::WM_KEYDOWN;
    tab.wParam = win::VK_TAB;
    EXPECT_FALSE(win::CallMsgFilter(&tab, win::MSGF_DIALOGBOX));
    EXPECT_EQ(count(win::VK_TAB), 1);
}

// A long line of words wraps at the edit's width with wrap on and stays one
// line without; either way the result holds no line breaks of its own.
TEST_F(EntryKeyboardHookTest, WrapBreaksLinesOnlyOnTheScreen)
{
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word" + std::to_string(i) + " ";
    for (int wrap : {1, 0}) {
        g_seen = Seen {};
        EXPECT_SCRIPT_PASSES("GETLINES host \"Notes\" \"" + words + "\" " + std::to_string(wrap) + " &cancelled\n"
                             "> keys \"{F2}\"\n"
                             "> click \"OK\"\n"
                             "expect result \"" + words + "\"\n");
        if (wrap)
            EXPECT_GT(g_seen.line_count, 1) << "wrap on: the text should wrap";
        else
            EXPECT_EQ(g_seen.line_count, 1) << "wrap off: the text should scroll, not wrap";
    }
}

} // namespace
