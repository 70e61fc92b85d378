// A private X desktop for end-to-end tests: an Xvfb on a display number it
// picks itself, optionally a window manager on it, and the quillbox command
// run there as a child process. Everything started is stopped by the
// destructors, also when a test fails half way. Waits poll for a condition
// with a generous deadline; nothing relies on a fixed sleep.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop_test {

bool installed(const char* program);
// Polls condition every 20 ms until it holds or the time runs out.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));
// Runs a command through the shell; its first line of output ("" when it failed).
std::string run(const std::string& command);

// LSAN_OPTIONS for a command run on the desktop: the display libraries'
// memory kept for the life of the process (tests/support/leaks.supp) is not
// reported.
std::string command_leak_options();

class XServer {
public:
    ~XServer() { stop(); }
    // Starts Xvfb with a screen of the given size; false when it did not come up.
    bool start(int width, int height);
    // Ends the server at once, as a crash would.
    void kill_now();
    void stop();
    const std::string& display() const { return m_display; }
    // A command run with DISPLAY set to this server.
    std::string on_display(const std::string& command) const { return "DISPLAY=" + m_display + " " + command; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// openbox on a server, started and waited for until it manages the screen.
class WindowManager {
public:
    ~WindowManager();
    bool start(const XServer& server);

private:
    pid_t m_pid = -1;
};

// The quillbox command, run on a display with a fresh prefix.
class Command {
public:
    Command(const XServer& server, std::vector<std::string> arguments, const std::string& system_ini = "");
    ~Command();
    // The X window whose title is title, waited for; "" when it never came.
    std::string window(const std::string& title) const;
    // The exit status, waited for at most limit; nullopt when the command hung (it is then killed).
    std::optional<int> exit_status(std::chrono::milliseconds limit = std::chrono::seconds(10));
    std::string error_output() const;
    std::string output() const;

private:
    const XServer& m_server;
    std::string m_folder;
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

struct Geometry {
    int x = -1, y = -1, width = 0, height = 0;
};
// Where a window is on the screen (its own area, without a manager's frame).
Geometry geometry_of(const XServer& server, const std::string& window);
// An X property of a window as xprop prints it, "" when it has none.
std::string property_of(const XServer& server, const std::string& window, const std::string& name);
// The X windows on the screen in decimal, bottom of the stacking order
// first: the manager's list when one runs, else the root window's children.
std::vector<std::string> stacking_order(const XServer& server);
// Asks the window manager to close window, as its close button does (_NET_CLOSE_WINDOW).
bool ask_manager_to_close(const XServer& server, const std::string& window);

} // namespace desktop_test
