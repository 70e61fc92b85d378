// The dialog-created observers: how a module above the layer (the 3-D
// module) hears of each new dialog while its controls exist and before the
// dialog procedure's WM_INITDIALOG.
#include "UserFixture.h"

#include <algorithm>

namespace user_test {
namespace {

class DialogObserverTest : public UserTest {
protected:
    void TearDown() override
    {
        for (int id : m_ids)
            remove_dialog_created_observer(id);
        UserTest::TearDown();
    }
    int observe(DialogCreatedObserver observer)
    {
        const int id = add_dialog_created_observer(std::move(observer));
        m_ids.push_back(id);
        return id;
    }
    HWND create()
    {
        const std::vector<BYTE> bytes = keyboard_template();
        return CreateDialogIndirectParam(0, bytes.data(), bytes.size(), 0, test_dialog_proc, 0);
    }

private:
    std::vector<int> m_ids;
};

struct Seen {
    int observer;
    HWND dialog;
    bool with_controls;  // the last control of the template exists
    bool after_init;     // the dialog procedure already had WM_INITDIALOG
};

TEST_F(DialogObserverTest, EveryObserverSeesEachNewDialogInOrderWithItsControlsBeforeInitDialog)
{
    std::vector<Seen> seen;
    for (int observer : {1, 2})
        observe([&seen, observer](HWND dialog) {
            const std::vector<UINT> messages = logged_messages(dialog);
            seen.push_back({observer, dialog, GetDlgItem(dialog, IDCANCEL) != 0,
                            std::count(messages.begin(), messages.end(), WM_INITDIALOG) > 0});
        });
    const HWND first = create();
    const HWND second = create();
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    const std::vector<std::pair<int, HWND>> expected = {{1, first}, {2, first}, {1, second}, {2, second}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].observer, expected[i].first);
        EXPECT_EQ(seen[i].dialog, expected[i].second);
        EXPECT_TRUE(seen[i].with_controls);
        EXPECT_FALSE(seen[i].after_init);
    }
    const std::vector<UINT> messages = logged_messages(first);
    EXPECT_NE(std::find(messages.begin(), messages.end(), WM_INITDIALOG), messages.end());
}

TEST_F(DialogObserverTest, ARemovedObserverIsNotCalledAgainAndTheOthersStay)
{
    int first_calls = 0, second_calls = 0;
    int first = 0;
    first = observe([&](HWND) {
        ++first_calls;
        remove_dialog_created_observer(first);
    });
    const int second = observe([&](HWND) { ++second_calls; });
    create();
    EXPECT_EQ(first_calls, 1);
    EXPECT_EQ(second_calls, 1) << "an observer removing itself does not skip the next one";

    remove_dialog_created_observer(first + second + 100); // unknown: ignored
    UserTest::SetUp(); // a fresh window manager with the stand-in classes again
    create();
    EXPECT_EQ(first_calls, 1);
    EXPECT_EQ(second_calls, 2) << "observers outlive the reset of the window manager";

    remove_dialog_created_observer(second);
    create();
    EXPECT_EQ(second_calls, 2);
    EXPECT_EQ(add_dialog_created_observer({}), 0);
}

} // namespace
} // namespace user_test
