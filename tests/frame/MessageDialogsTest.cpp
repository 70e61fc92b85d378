// The message dialogs' procedure and their outcome flag, without a modal
// loop (the templates themselves are driven by the scripts).
#include "frame/LibraryFixture.h"
#include "win/windows.h"

namespace {

class MessageDialogsTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        m_window = win::CreateWindow("Static", "dialog", win::WS_POPUP, 0, 0, 100, 100, 0, 0, 0, nullptr);
        ASSERT_NE(m_window, 0);
    }
    void TearDown() override
    {
        win::DestroyWindow(m_window);
        LibraryTest::TearDown();
    }
    int16_t command(uint16_t id) { return SHOWABOUTDIALOG(m_window, win::WM_COMMAND, id, 0); }
    static int16_t missing_template() { return SHOWMSGINFO(0, "c", "m", "NOSUCHTEMPLATE"); }

    win::HWND m_window = 0;
};

TEST_F(MessageDialogsTest, AMissingTemplateRepeatsTheLastOutcome)
{
    EXPECT_EQ(missing_template(), 1); // no message dialog yet
    EXPECT_EQ(command(win::IDCANCEL), 1);
    EXPECT_EQ(missing_template(), 0);
    EXPECT_EQ(missing_template(), 0);
    EXPECT_EQ(command(win::IDOK), 1);
    EXPECT_EQ(missing_template(), 1);
}

TEST_F(MessageDialogsTest, TheOutcomeStartsAsOKWithEachModuleStart)
{
    command(win::IDCANCEL);
    WEP(0);
    quillbox::construct_module_objects();
    EXPECT_EQ(missing_template(), 1);
}

TEST_F(MessageDialogsTest, OnlyOKAndCancelAreHandled)
{
    EXPECT_EQ(command(3), 0);
    EXPECT_EQ(command(101), 0);
    EXPECT_EQ(SHOWABOUTDIALOG(m_window, win::WM_PAINT, 0, 0), 0);
    EXPECT_EQ(missing_template(), 1);
}

} // namespace
