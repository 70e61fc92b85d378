// The check-box dialog's page hook, cursor and failure result, seen from
// inside the test program.
#include "dialogs/select/SelectDialogFixture.h"
#include "quillbox.h"
#include "quillbox/dialogs/select/CheckBoxesState.h"

#include <string>

namespace {

using CheckBoxesTest = SelectDialogTest;

const char* const kFifteen = "p1,1\np2,0\np3,0\np4,0\np5,0\np6,0\np7,0\np8,0\np9,0\np10,0\np11,0\np12,0\np13,0\np14,0\np15,1";

int g_page_downs_seen = 0;
win::HHOOK g_earlier_hook = 0;

// A hook installed before the dialog's own: it sees only what the page hook
// passes on.
win::LRESULT counting_hook(int code, win::WPARAM wparam, win::LPARAM lparam)
{
    const auto* msg = reinterpret_cast<const win::MSG*>(lparam);
    if (code >= 0 && msg && msg->message == win::WM_KEYDOWN && msg->wParam == win::VK_NEXT)
        ++g_page_downs_seen;
    return win::CallNextHookEx(g_earlier_hook, code, wparam, lparam);
}

TEST_F(CheckBoxesTest, PageHookPassesKeysOnAndIsGoneWhenTheCallReturns)
{
    g_page_downs_seen = 0;
    g_earlier_hook = win::SetWindowsHookEx(win::WH_MSGFILTER, counting_hook, 0, 0);
    ASSERT_NE(g_earlier_hook, 0u);
    win::HHOOK page_hook = 0;
    std::string result = play({DialogStep([&](win::HWND) { page_hook = quillbox::g_check_boxes->page_hook; }),
                               "keys \"{PGDN}\"", "expect text 201 \"p15\"", "keys \"{PGDN}\"",
                               "expect text 201 \"p15\"", "click \"OK\""},
                              [&] { return std::string(QBGETCHECKBOXES(m_owner, "T", kFifteen)); });
    EXPECT_EQ(g_page_downs_seen, 2);
    ASSERT_NE(page_hook, 0u);
    EXPECT_FALSE(win::UnhookWindowsHookEx(page_hook)) << "the page hook outlived its dialog";
    EXPECT_EQ(quillbox::g_check_boxes->page_hook, 0u);
    win::UnhookWindowsHookEx(g_earlier_hook);
    EXPECT_EQ(result.substr(0, 5), "p1,1\n");
}

// The wait cursor shown while pages change and while the result is built
// does not stay behind.
TEST_F(CheckBoxesTest, CursorIsRestoredAfterPagingAndOk)
{
    win::HCURSOR arrow = win::LoadCursor(0, win::IDC_ARROW);
    win::SetCursor(arrow);
    play({"click \"&Next\"", DialogStep([&](win::HWND) { EXPECT_EQ(win::GetCursor(), arrow); }), "click \"OK\""},
         [&] { return std::string(QBGETCHECKBOXES(m_owner, "T", kFifteen)); });
    EXPECT_EQ(win::GetCursor(), arrow);
}

// A dialog that cannot open is no confirmation: "*", not the last result.
TEST_F(CheckBoxesTest, DialogThatCannotOpenGivesTheCancelResult)
{
    std::string result = play({"click \"OK\""}, [&] { return std::string(QBGETCHECKBOXES(m_owner, "T", "a,1")); });
    EXPECT_EQ(result, "a,1");
    host::unregister_host_classes();
    QBUSEWIDELIST();
    EXPECT_STREQ(QBGETCHECKBOXES(m_owner, "T", "a,1"), "*");
    EXPECT_EQ(quillbox::settings().wide_list, 0);
    EXPECT_EQ(quillbox::g_check_boxes->page_hook, 0u);
    ASSERT_TRUE(host::register_host_classes());
}

// The exported procedure called by a host outside a call finds no table and
// leaves the message alone.
TEST_F(CheckBoxesTest, ProcedureOutsideACallHandlesNothing)
{
    for (uint16_t id : {101, 102, 104, 105, 1})
        EXPECT_EQ(GETPROPDIALOG(m_owner, win::WM_COMMAND, id, 0), 0) << id;
    EXPECT_EQ(GETPROPDIALOG(m_owner, win::WM_INITDIALOG, 0, 0), 0);
}

} // namespace
