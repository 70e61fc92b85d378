#include "win/display/DesktopSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace desktop_test {
namespace {

std::string read_all(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sends the signal and reaps the child. A window manager can miss a
// SIGTERM that comes while it is still starting (it was seen to sleep on
// in its main loop, holding the test until CI's limit), so a child still
// there after a grace period is killed.
void stop_child(pid_t& pid, int signal_number)
{
    if (pid <= 0)
        return;
    kill(pid, signal_number);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid = -1;
}

} // namespace

bool installed(const char* program)
{
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string run(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "";
    char line[512] = {};
    const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = pclose(pipe);
    std::string text = got ? line : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return status == 0 ? text : "";
}

bool XServer::start(int width, int height)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd watch{fds[0], POLLIN, 0};
    while (poll(&watch, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number.push_back(c);
    }
    close(fds[0]);
    if (number.empty())
        return false;
    m_display = ":" + number;
    return true;
}

void XServer::kill_now() { stop_child(m_pid, SIGKILL); }

void XServer::stop() { stop_child(m_pid, SIGTERM); }

WindowManager::~WindowManager() { stop_child(m_pid, SIGTERM); }

bool WindowManager::start(const XServer& server)
{
    m_pid = fork();
    if (m_pid == 0) {
        setenv("DISPLAY", server.display().c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The manager is there once it announces itself on the root window.
    return wait_until([&] {
        return !run(server.on_display("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -F 'window id'"))
                    .empty();
    });
}

std::string command_leak_options()
{
    return "print_suppressions=0:suppressions=" QUILLBOX_LEAK_SUPPRESSIONS;
}

Command::Command(const XServer& server, std::vector<std::string> arguments, const std::string& system_ini)
    : m_server(server)
{
    char pattern[] = "/tmp/quillbox-desktop-XXXXXX";
    m_folder = mkdtemp(pattern) ? pattern : "/tmp";
    if (!system_ini.empty())
        std::ofstream(m_folder + "/system.ini") << system_ini;
    m_pid = fork();
    if (m_pid == 0) {
        setenv("LSAN_OPTIONS", command_leak_options().c_str(), 1);
        setenv("DISPLAY", server.display().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        const int out = open((m_folder + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open((m_folder + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<std::string> all = {QUILLBOX_COMMAND, "--prefix", m_folder};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& each : all)
            argv.push_back(each.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
}

Command::~Command()
{
    if (m_pid > 0 && !m_status)
        stop_child(m_pid, SIGKILL);
    std::system(("rm -rf '" + m_folder + "'").c_str());
}

std::string Command::window(const std::string& title) const
{
    return run(m_server.on_display("timeout 10 xdotool search --sync --name '^" + title + "$' 2>/dev/null"));
}

std::optional<int> Command::exit_status(std::chrono::milliseconds limit)
{
    if (m_status)
        return m_status;
    int status = 0;
    const bool ended = wait_until([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, limit);
    if (!ended) {
        stop_child(m_pid, SIGKILL);
        return std::nullopt;
    }
    m_pid = -1;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status;
}

std::string Command::error_output() const { return read_all(m_folder + "/err"); }
std::string Command::output() const { return read_all(m_folder + "/out"); }

Geometry geometry_of(const XServer& server, const std::string& window)
{
    FILE* pipe = popen(server.on_display("xdotool getwindowgeometry --shell " + window + " 2>/dev/null").c_str(), "r");
    Geometry g;
    if (!pipe)
        return g;
    char line[128];
    while (std::fgets(line, sizeof line, pipe)) {
        std::sscanf(line, "X=%d", &g.x);
        std::sscanf(line, "Y=%d", &g.y);
        std::sscanf(line, "WIDTH=%d", &g.width);
        std::sscanf(line, "HEIGHT=%d", &g.height);
    }
    pclose(pipe);
    return g;
}

std::string property_of(const XServer& server, const std::string& window, const std::string& name)
{
    return run(server.on_display("xprop -id " + window + " " + name + " 2>/dev/null | grep -v 'not found'"));
}

bool ask_manager_to_close(const XServer& server, const std::string& window)
{
    Display* display = XOpenDisplay(server.display().c_str());
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager or a user's tool
    const bool sent = XSendEvent(display, DefaultRootWindow(display), False,
                                 SubstructureRedirectMask | SubstructureNotifyMask, &event) != 0;
    XCloseDisplay(display);
    return sent;
}

std::vector<std::string> stacking_order(const XServer& server)
{
    std::vector<std::string> windows;
    Display* display = XOpenDisplay(server.display().c_str());
    if (!display)
        return windows;
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (list && XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 1024, False, XA_WINDOW, &type,
                                   &format, &count, &left, &data) == Success && data && count > 0) {
        for (unsigned long i = 0; i < count; ++i)
            windows.push_back(std::to_string(reinterpret_cast<unsigned long*>(data)[i]));
    } else {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &n))
            for (unsigned int i = 0; i < n; ++i)
                windows.push_back(std::to_string(children[i]));
        if (children)
            XFree(children);
    }
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return windows;
}

} // namespace desktop_test
