// The quillbox command on a private X desktop of 1280 x 1024, with no window
// manager and with openbox, driven by xdotool as a person would: where the
// dialogs land, a caption drag, what the manager is told about the windows,
// its close button; and a display that goes away or cannot be opened.
// Skips itself when Xvfb, xdotool or xprop (or, for the manager, openbox)
// is not installed.
#include "win/display/DesktopSession.h"

#include <gtest/gtest.h>


#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace desktop_test;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

enum class Manager { None, Openbox };

class DesktopEndToEnd : public testing::TestWithParam<Manager> {
protected:
    void SetUp() override
    {
        if (!installed("Xvfb") || !installed("xdotool") || !installed("xprop"))
            GTEST_SKIP() << "Xvfb, xdotool or xprop is not installed";
        if (GetParam() == Manager::Openbox && !installed("openbox"))
            GTEST_SKIP() << "openbox is not installed: the window manager variant does not run";
        ASSERT_TRUE(m_server.start(kScreenWidth, kScreenHeight)) << "Xvfb did not start";
        if (GetParam() == Manager::Openbox) {
            ASSERT_TRUE(m_manager.start(m_server)) << "openbox did not take the screen";
        }
    }

    // Waits until the window's geometry satisfies condition; the last one seen.
    Geometry settled(const std::string& window, const std::function<bool(const Geometry&)>& condition)
    {
        Geometry g;
        wait_until([&] { return condition(g = geometry_of(m_server, window)); });
        return g;
    }
    void click(const std::string& window, int x, int y)
    {
        run(m_server.on_display("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                                std::to_string(y) + " click 1"));
    }

    XServer m_server;
    WindowManager m_manager;
};

std::string manager_name(const testing::TestParamInfo<Manager>& info)
{
    return info.param == Manager::None ? "NoManager" : "Openbox";
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopEndToEnd, testing::Values(Manager::None, Manager::Openbox), manager_name);

TEST_P(DesktopEndToEnd, DialogsAreCentredOnTheRealScreenAndPlacedWhereAskedOnIt)
{
    const struct {
        const char* title;
        std::vector<std::string> arguments;
        int x, y; // -1: centred; -2: against the right or bottom edge
    } cases[] = {
        {"Centred", {"entry", "--title", "Centred"}, -1, -1},
        {"Cornered", {"entry", "--title", "Cornered", "--position", "0,0"}, 0, 0},
        {"Kept on", {"entry", "--title", "Kept on", "--position", "1000,1000"}, 1000, -2},
        {"Colour", {"color", "--title", "Colour", "--position", "100,50"}, 100, 50},
        {"Typeface", {"font", "--title", "Typeface"}, -1, -1},
    };
    for (const auto& c : cases) {
        Command command(m_server, c.arguments);
        const std::string window = command.window(c.title);
        ASSERT_FALSE(window.empty()) << c.title << ": no window; " << command.error_output();
        const Geometry first = settled(window, [](const Geometry& g) { return g.width > 0; });
        const int x = c.x == -1 ? (kScreenWidth - first.width) / 2 : c.x;
        const int y = c.y == -1 ? (kScreenHeight - first.height) / 2 : c.y == -2 ? kScreenHeight - first.height : c.y;
        const Geometry g = settled(window, [&](const Geometry& at) { return at.x == x && at.y == y; });
        EXPECT_EQ(g.x, x) << c.title;
        EXPECT_EQ(g.y, y) << c.title;
    }
}

TEST_P(DesktopEndToEnd, ACaptionDragOf120PixelsIn15StepsMovesTheDialog120Pixels)
{
    Command command(m_server, {"entry", "--title", "Dragged", "--position", "200,200"});
    const std::string window = command.window("Dragged");
    ASSERT_FALSE(window.empty()) << command.error_output();
    const Geometry before = settled(window, [](const Geometry& g) { return g.x == 200 && g.y == 200; });
    ASSERT_EQ(before.x, 200);
    run(m_server.on_display("xdotool mousemove --window " + window + " 120 10 mousedown 1"));
    std::string steps;
    for (int i = 0; i < 15; ++i)
        steps += " mousemove_relative --sync 8 0";
    run(m_server.on_display("xdotool" + steps + " mouseup 1"));
    const Geometry after = settled(window, [](const Geometry& g) { return g.x == 320; });
    EXPECT_EQ(after.x, 320);
    EXPECT_EQ(after.y, 200);
}

TEST_P(DesktopEndToEnd, WindowsAreFixedSizeDialogsOfClassQuillbox)
{
    Command command(m_server, {"list", "--title", "Described", "apple", "banana"});
    const std::string window = command.window("Described");
    ASSERT_FALSE(window.empty()) << command.error_output();
    EXPECT_NE(property_of(m_server, window, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"),
              std::string::npos);
    EXPECT_NE(property_of(m_server, window, "WM_CLASS").find("\"quillbox\", \"quillbox\""), std::string::npos);
    const Geometry g = geometry_of(m_server, window);
    const std::string hints = run(m_server.on_display("xprop -id " + window + " WM_NORMAL_HINTS | grep -F 'maximum size'"));
    EXPECT_NE(hints.find(std::to_string(g.width) + " by " + std::to_string(g.height)), std::string::npos)
        << "the manager may not make it larger: " << hints;
}

TEST_P(DesktopEndToEnd, TheDesktopsCloseIsCancelAndQuiet)
{
    Command command(m_server, {"entry", "--title", "Closed"});
    const std::string window = command.window("Closed");
    ASSERT_FALSE(window.empty()) << command.error_output();
    if (GetParam() == Manager::Openbox) {
        ASSERT_TRUE(ask_manager_to_close(m_server, window));
    } else {
        run(m_server.on_display("xdotool windowclose " + window)); // destroyed from outside
    }
    EXPECT_EQ(command.exit_status(), 1);
    EXPECT_EQ(command.error_output(), "");
}

TEST_P(DesktopEndToEnd, TypingAndAClickOnTheComboArrowWork)
{
    Command command(m_server, {"list", "--title", "Fruit", "apple", "banana", "cherry"});
    const std::string window = command.window("Fruit");
    ASSERT_FALSE(window.empty()) << command.error_output();
    const Geometry g = settled(window, [](const Geometry& at) { return at.width > 0; });
    // The arrow sits at the right end of the combo box's field; its drop shows a list window.
    const std::string lists_before = run(m_server.on_display("xdotool search --onlyvisible --name '^$' | wc -l"));
    click(window, g.width - 37, 52);
    EXPECT_TRUE(wait_until([&] {
        return run(m_server.on_display("xdotool search --onlyvisible --name '^$' | wc -l")) != lists_before;
    })) << "the list did not drop";
    run(m_server.on_display("xdotool key --window " + window + " Down Return Return 2>/dev/null"));
    EXPECT_EQ(command.exit_status(), 0);
    EXPECT_EQ(command.output(), "banana\n");
}

TEST_P(DesktopEndToEnd, AnAltMnemonicTypesNoLetter)
{
    Command command(m_server, {"entry", "--title", "Mnemonic", "--text", "&Name:"});
    const std::string window = command.window("Mnemonic");
    ASSERT_FALSE(window.empty()) << command.error_output();
    settled(window, [](const Geometry& at) { return at.width > 0; });
    run(m_server.on_display("xdotool windowfocus --sync " + window + " 2>/dev/null"));
    run(m_server.on_display("xdotool key alt+n"));
    run(m_server.on_display("xdotool type x"));
    run(m_server.on_display("xdotool key Return"));
    EXPECT_EQ(command.exit_status(), 0);
    EXPECT_EQ(command.output(), "x\n");
}

bool above(const std::vector<std::string>& order, const std::string& upper, const std::string& lower)
{
    const auto u = std::find(order.begin(), order.end(), upper), l = std::find(order.begin(), order.end(), lower);
    return u != order.end() && l != order.end() && u > l;
}

// The window with the X input focus (with a manager: the one it made active).
std::string focused(const XServer& server, Manager manager)
{
    return run(server.on_display(manager == Manager::None ? "xdotool getwindowfocus 2>/dev/null" : "xdotool getactivewindow 2>/dev/null"));
}

TEST_P(DesktopEndToEnd, ANestedDialogIsTransientForItsOwnerAndStaysAboveItWithTheFocus)
{
    char folder[] = "/tmp/quillbox-nested-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string table = std::string(folder) + "/t.csv", steps = std::string(folder) + "/steps";
    std::ofstream(table) << "Name,City\nAdams,Boston\nBaker,Chicago\n";
    // The lookup opens an attention message over itself; then the user is on.
    std::ofstream(steps) << "set \"Title\" \"Nested\"\nset \"Line\" \"Over the owner\"\ncommand 992\n";
    Command command(m_server, {"lookup", "--title", "Owner", "--table", table, "--script", steps});
    const std::string owner = command.window("Owner"), nested = command.window("Nested");
    ASSERT_FALSE(owner.empty()) << command.error_output();
    ASSERT_FALSE(nested.empty()) << command.error_output();
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", std::stoul(owner));
    EXPECT_NE(property_of(m_server, nested, "WM_TRANSIENT_FOR").find(hex), std::string::npos)
        << property_of(m_server, nested, "WM_TRANSIENT_FOR");
    EXPECT_TRUE(wait_until([&] { return focused(m_server, GetParam()) == nested; }))
        << "the nested dialog has the focus, not " << focused(m_server, GetParam());
    EXPECT_TRUE(wait_until([&] { return above(stacking_order(m_server), nested, owner); }));
    // A click on the owner, disabled while the message is up, leaves the message on top.
    click(owner, 20, 60);
    EXPECT_TRUE(wait_until([&] { return above(stacking_order(m_server), nested, owner); }));
    EXPECT_EQ(focused(m_server, GetParam()), nested);
    // The message answered, the owner has the focus again and takes the keys.
    run(m_server.on_display("xdotool key --window " + nested + " Return 2>/dev/null"));
    EXPECT_TRUE(wait_until([&] { return focused(m_server, GetParam()) == owner; }))
        << "the owner has the focus again, not " << focused(m_server, GetParam());
    run(m_server.on_display("xdotool key --window " + owner + " Escape 2>/dev/null"));
    EXPECT_EQ(command.exit_status(), 1) << command.error_output();
    std::system((std::string("rm -rf '") + folder + "'").c_str());
}

// The system menu on the desktop: Alt+Space shows it as a window of its
// own under the system box, Move with the arrows moves the dialog, and a
// click on the box then on Close cancels.
TEST_P(DesktopEndToEnd, TheSystemMenuMovesAndClosesTheDialog)
{
    Command command(m_server, {"entry", "--title", "Menu", "--position", "200,200"});
    const std::string window = command.window("Menu");
    ASSERT_FALSE(window.empty()) << command.error_output();
    ASSERT_EQ(settled(window, [](const Geometry& g) { return g.x == 200 && g.y == 200; }).x, 200);
    const std::string popups = "xdotool search --onlyvisible --name '^$' 2>/dev/null | wc -l";
    const std::string before = run(m_server.on_display(popups));
    // Real key events (XTEST) to the window with the focus: the keyboard's
    // state must agree with them for Alt to be seen held.
    run(m_server.on_display("xdotool key alt+space"));
    EXPECT_TRUE(wait_until([&] { return run(m_server.on_display(popups)) != before; })) << "no menu came";
    if (GetParam() == Manager::None) {
        EXPECT_NE(stacking_order(m_server).back(), window) << "the menu is above the dialog";
    }
    run(m_server.on_display("xdotool key m Left Left Down Return"));
    const Geometry moved = settled(window, [](const Geometry& g) { return g.x == 184 && g.y == 208; });
    EXPECT_EQ(moved.x, 184);
    EXPECT_EQ(moved.y, 208);
    click(window, 8, 10); // the system box
    EXPECT_TRUE(wait_until([&] { return run(m_server.on_display(popups)) != before; })) << "no menu came";
    // Close is the third row, under Move and the separator.
    click(window, 30, 24 + 18 + 8 + 9);
    EXPECT_EQ(command.exit_status(), 1) << command.error_output();
}

// At [Display] Scale = 2 the dialog is shown twice its size at twice its
// place, and a click on OK where it is on the screen reaches OK: the
// pointer's place is divided back. OK's centre in the entry dialog, in the
// layer's pixels; the same point undivided lies on the edit above it.
TEST_P(DesktopEndToEnd, AtScale2TheDialogIsTwiceTheSizeAndAClickOnOkReachesOk)
{
    constexpr int kOkX = 86, kOkY = 108;
    Geometry single;
    {
        Command command(m_server, {"entry", "--title", "Single", "--position", "100,100"}, "[Display]\nScale=1\n");
        const std::string window = command.window("Single");
        ASSERT_FALSE(window.empty()) << command.error_output();
        single = settled(window, [](const Geometry& g) { return g.x == 100 && g.y == 100; });
        ASSERT_EQ(single.x, 100);
    }
    Command command(m_server, {"entry", "--title", "Doubled", "--position", "100,100"}, "[Display]\nScale=2\n");
    const std::string window = command.window("Doubled");
    ASSERT_FALSE(window.empty()) << command.error_output();
    const Geometry doubled = settled(window, [](const Geometry& g) { return g.x == 200 && g.y == 200; });
    EXPECT_EQ(doubled.x, 200);
    EXPECT_EQ(doubled.y, 200);
    EXPECT_EQ(doubled.width, 2 * single.width);
    EXPECT_EQ(doubled.height, 2 * single.height);
    click(window, 2 * kOkX + 1, 2 * kOkY + 1);
    EXPECT_EQ(command.exit_status(), 0) << command.error_output();
}

// The display going away mid-dialog ends the command with 255 and one line,
// every time. The times are printed, not asserted: the watchdog only catches a hang.
TEST(LostDisplay, AServerKilledMidDialogEndsTheCommandWith255TenTimesOfTen)
{
    if (!installed("Xvfb") || !installed("xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    std::string times;
    for (int round = 0; round < 10; ++round) {
        XServer server;
        ASSERT_TRUE(server.start(1024, 768));
        Command command(server, {"entry", "--title", "Lost"});
        ASSERT_FALSE(command.window("Lost").empty()) << command.error_output();
        const auto killed = std::chrono::steady_clock::now();
        server.kill_now();
        const std::optional<int> status = command.exit_status(std::chrono::seconds(10));
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - killed);
        ASSERT_TRUE(status.has_value()) << "round " << round << ": the command hung after the display went away";
        EXPECT_EQ(*status, 255) << "round " << round << ": " << command.error_output();
        EXPECT_NE(command.error_output().find("the display connection was lost"), std::string::npos)
            << command.error_output();
        times += " " + std::to_string(took.count()) + " ms";
    }
    std::printf("exit after the server was killed:%s\n", times.c_str());
}

TEST(LostDisplay, ADisplayThatCannotBeOpenedIsNamedAndGives255)
{
    // A display number no server is likely to hold.
    const std::string display = ":" + std::to_string(900 + getpid() % 90);
    FILE* pipe = popen(("LSAN_OPTIONS=" + command_leak_options() + " DISPLAY=" + display + " WAYLAND_DISPLAY= '" +
                        std::string(QUILLBOX_COMMAND) +
                        "' --prefix \"$(mktemp -d)\" entry 2>&1; echo \"exit $?\"")
                           .c_str(),
                       "r");
    ASSERT_NE(pipe, nullptr);
    std::string all;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        all += buffer;
    pclose(pipe);
    EXPECT_EQ(all, "quillbox entry: cannot open display " + display + "\nexit 255\n");
}

} // namespace
