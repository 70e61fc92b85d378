// How windows and modal dialogs end, as Windows documents it: the order of
// WM_DESTROY and WM_NCDESTROY over a tree, owned pop-ups going before their
// owner, and what DialogBox returns for each way a dialog can go.
#include "UserFixture.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace user_test {
namespace {

using Event = std::pair<std::string, UINT>;

class WindowLifetimeRules : public UserTest {
protected:
    HWND make(const char* name, DWORD style, HWND parent)
    {
        HWND hwnd = CreateWindow(kTestWindow, name, style | WS_VISIBLE, 0, 0, 50, 50, parent, 0, 0, nullptr);
        m_names.emplace_back(hwnd, name);
        return hwnd;
    }
    // The WM_DESTROY and WM_NCDESTROY of the log, by window name.
    std::vector<Event> destruction() const
    {
        std::vector<Event> events;
        for (const Logged& e : message_log())
            if (e.message == WM_DESTROY || e.message == WM_NCDESTROY)
                for (const auto& [hwnd, name] : m_names)
                    if (hwnd == e.hwnd)
                        events.emplace_back(name, e.message);
        return events;
    }

private:
    std::vector<std::pair<HWND, std::string>> m_names;
};

// The tree: top (children a, b; a's child a1), and the pop-ups p (owned by
// top) and q (owned by p). Destroying top destroys the owned pop-ups first,
// each as a whole; then WM_DESTROY goes to top and every descendant, parents
// first, and only then WM_NCDESTROY, children first.
TEST_F(WindowLifetimeRules, DestroyWindowSendsDestroyParentsFirstThenNcDestroyChildrenFirst)
{
    HWND top = make("top", WS_OVERLAPPEDWINDOW, 0);
    HWND a = make("a", WS_CHILD, top);
    make("a1", WS_CHILD, a);
    make("b", WS_CHILD, top);
    HWND p = make("p", WS_POPUP, a); // a child as parent: the owner is its top-level window
    make("q", WS_POPUP, p);
    ASSERT_EQ(GetWindow(p, GW_OWNER), top);
    message_log().clear();
    ASSERT_TRUE(DestroyWindow(top));
    const std::vector<Event> expected{
        {"q", WM_DESTROY},   {"q", WM_NCDESTROY}, {"p", WM_DESTROY},   {"p", WM_NCDESTROY},
        {"top", WM_DESTROY}, {"a", WM_DESTROY},   {"a1", WM_DESTROY},  {"b", WM_DESTROY},
        {"a1", WM_NCDESTROY}, {"a", WM_NCDESTROY}, {"b", WM_NCDESTROY}, {"top", WM_NCDESTROY}};
    EXPECT_EQ(destruction(), expected);
    EXPECT_TRUE(top_level_windows().empty());
}

// ---- DialogBox's result ----

enum class Ending { EndDialog, DestroyAfterInit, DestroyOwnerAfterInit, DestroyDuringInit };

struct EndingRule {
    const char* id;
    const char* rule;
    Ending ending;
    int result;
};

void PrintTo(const EndingRule& row, std::ostream* out) { *out << row.rule; }

const EndingRule kEndingRules[] = {
    {"end_dialog", "EndDialog's value is DialogBox's result", Ending::EndDialog, 7},
    {"destroyed_after_init", "DestroyWindow after WM_INITDIALOG makes DialogBox return 0", Ending::DestroyAfterInit, 0},
    {"owner_destroyed_after_init", "a dialog destroyed with its owner after WM_INITDIALOG returns 0",
     Ending::DestroyOwnerAfterInit, 0},
    {"destroyed_during_init", "a dialog destroyed during WM_INITDIALOG makes DialogBox return -1",
     Ending::DestroyDuringInit, -1},
};

Ending g_ending = Ending::EndDialog;

BOOL ending_dialog_proc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG && g_ending == Ending::DestroyDuringInit)
        DestroyWindow(dialog);
    return message == WM_INITDIALOG;
}

class DialogEndingRules : public UserTest, public ::testing::WithParamInterface<EndingRule> {};

TEST_P(DialogEndingRules, AsWindowsDocuments)
{
    const EndingRule& row = GetParam();
    g_ending = row.ending;
    HWND host = make_host();
    Script script({[&] {
        HWND dialog = GetActiveWindow();
        switch (row.ending) {
        case Ending::EndDialog: EndDialog(dialog, 7); break;
        case Ending::DestroyAfterInit: DestroyWindow(dialog); break;
        case Ending::DestroyOwnerAfterInit: DestroyWindow(host); break;
        default: break;
        }
    }});
    const std::vector<BYTE> bytes = keyboard_template();
    EXPECT_EQ(DialogBoxIndirectParam(0, bytes.data(), bytes.size(), host, ending_dialog_proc, 0), row.result)
        << row.rule;
    EXPECT_EQ(modal_depth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DialogEndingRules, ::testing::ValuesIn(kEndingRules),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(DialogEndingRules, ATemplateThatCannotBeLoadedStaysMinusOne)
{
    EXPECT_EQ(DialogBox(0, "NO_SUCH_TEMPLATE", make_host(), ending_dialog_proc), -1);
}

} // namespace
} // namespace user_test
