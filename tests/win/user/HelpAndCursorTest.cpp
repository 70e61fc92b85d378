// WinHelp (recorded, and a configured viewer started without a shell),
// MessageBeep, cursors and the caret.
#include "UserFixture.h"

#include "support/TestPrefix.h"

#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace user_test {
namespace {

class HelpAndCursorTest : public UserTest {};

TEST_F(HelpAndCursorTest, WinHelpIsRecordedWithItsKeyword)
{
    clear_help_record();
    HWND host = make_host();
    EXPECT_TRUE(WinHelp(host, "C:\\HELP\\APP.HLP", HELP_KEY, reinterpret_cast<LPARAM>("File Browser")));
    EXPECT_TRUE(WinHelp(host, "C:\\HELP\\APP.HLP", HELP_CONTEXT, 42));
    ASSERT_EQ(help_record().size(), 2u);
    EXPECT_EQ(help_record()[0].file, "C:\\HELP\\APP.HLP");
    EXPECT_EQ(help_record()[0].command, HELP_KEY);
    EXPECT_EQ(help_record()[0].keyword, "File Browser");
    EXPECT_FALSE(help_record()[0].viewer_started);
    EXPECT_EQ(help_record()[1].keyword, "");
    EXPECT_EQ(help_record()[1].data, 42);
}

TEST_F(HelpAndCursorTest, AConfiguredViewerGetsTheFileAndKeywordAsArgumentsWithoutAShell)
{
    testing_support::TestPrefix prefix;
    std::string out = prefix.path() + "/args.txt";
    std::string viewer = prefix.path() + "/viewer.sh";
    prefix.write_file("viewer.sh", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '" + out + "'\n");
    chmod(viewer.c_str(), 0755);
    prefix.write_file("system.ini", "[Help]\nViewer=" + viewer + "\n");
    set_prefix_directory(prefix.path());
    clear_help_record();
    // A keyword that a shell would take apart or run.
    EXPECT_TRUE(WinHelp(0, "C:\\APP.HLP", HELP_KEY, reinterpret_cast<LPARAM>("a b; touch pwned")));
    ASSERT_EQ(help_record().size(), 1u);
    EXPECT_TRUE(help_record()[0].viewer_started);
    std::string contents;
    for (int i = 0; i < 500 && contents.find('\n', contents.find("pwned")) == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(contents, "[" + dos_to_host_path("C:\\APP.HLP") + "]\n[a b; touch pwned]\n");
    EXPECT_FALSE(std::filesystem::exists(prefix.path() + "/pwned"));
}

TEST_F(HelpAndCursorTest, AViewerThatCannotBeStartedIsReported)
{
    testing_support::TestPrefix prefix;
    prefix.write_file("system.ini", "[Help]\nViewer=/nonexistent/viewer\n");
    set_prefix_directory(prefix.path());
    clear_help_record();
    EXPECT_FALSE(WinHelp(0, "X.HLP", HELP_INDEX, 0));
    ASSERT_EQ(help_record().size(), 1u) << "the request is recorded all the same";
    EXPECT_FALSE(help_record()[0].viewer_started);
    EXPECT_NE(user_last_error().find("viewer"), std::string::npos);
}

TEST_F(HelpAndCursorTest, MessageBeepIsRecorded)
{
    clear_beep_record();
    MessageBeep(0);
    MessageBeep(MB_ICONHAND);
    ASSERT_EQ(beep_record().size(), 2u);
    EXPECT_EQ(beep_record()[1].type, MB_ICONHAND);
}

TEST_F(HelpAndCursorTest, SetCursorReturnsThePreviousCursor)
{
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    ASSERT_NE(arrow, 0);
    ASSERT_NE(wait, 0);
    EXPECT_NE(arrow, wait);
    EXPECT_EQ(LoadCursor(0, IDC_WAIT), wait) << "system cursors are shared";
    EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(1)), 0);
    EXPECT_EQ(GetCursor(), arrow);
    HCURSOR saved = SetCursor(wait);
    EXPECT_EQ(saved, arrow);
    EXPECT_EQ(cursor_shape(GetCursor()), kCursorWait);
    EXPECT_EQ(SetCursor(saved), wait);
    EXPECT_EQ(cursor_shape(GetCursor()), kCursorArrow);
}

TEST_F(HelpAndCursorTest, TheCaretBelongsToItsWindowAndGoesWithIt)
{
    HWND host = make_host();
    ASSERT_TRUE(CreateCaret(host, 0, 1, 13));
    EXPECT_FALSE(caret_state().visible) << "a new caret is hidden";
    ShowCaret(host);
    SetCaretPos(5, 6);
    CaretState caret = caret_state();
    EXPECT_EQ(caret.hwnd, host);
    EXPECT_TRUE(caret.visible);
    EXPECT_EQ(caret.position.x, 5);
    DestroyWindow(host);
    EXPECT_EQ(caret_state().hwnd, 0);
}

} // namespace
} // namespace user_test
