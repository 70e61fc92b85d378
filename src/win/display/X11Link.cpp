#include "win/display/X11Link.h"

#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace win::display {
namespace {

// X windows that a BadWindow error named: destroyed behind SDL's back.
std::set<unsigned long>& lost_windows()
{
    static std::set<unsigned long> windows;
    return windows;
}

// SDL's connection, once a window has been described on it.
Display* g_connection = nullptr;

// Only async-signal-safe calls: the connection is gone and Xlib must not be
// re-entered, nor may exit handlers run that talk to the dead server.
int connection_lost(Display*)
{
    static const char kMessage[] = "quillbox: the display connection was lost\n";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(255);
}

int protocol_error(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        lost_windows().insert(error->resourceid);
    if (std::getenv("QUILLBOX_DEBUG")) {
        char text[128] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        std::fprintf(stderr, "quillbox: X error %s (request %d) on 0x%lx\n", text, error->request_code,
                     error->resourceid);
    }
    return 0;
}

bool x11_of(SDL_Window* window, Display** display, Window* xwindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return true;
}

} // namespace

std::string x11_display_name()
{
    const char* name = std::getenv("DISPLAY");
    return name ? name : "";
}

void watch_x11_connection()
{
    XSetIOErrorHandler(connection_lost);
    XSetErrorHandler(protocol_error);
}

void describe_x11_window(SDL_Window* window, SDL_Window* owner)
{
    Display* display = nullptr;
    Window xwindow = 0;
    if (!x11_of(window, &display, &xwindow))
        return;
    g_connection = display;
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, xwindow, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog),
                    1);
    char name[] = "quillbox";
    XClassHint hint{name, name};
    XSetClassHint(display, xwindow, &hint);
    Display* owner_display = nullptr;
    Window owner_window = 0;
    if (x11_of(owner, &owner_display, &owner_window))
        XSetTransientForHint(display, xwindow, owner_window);
    XFlush(display);
}

namespace {

// Whether a window manager runs: it names its check window on the root.
bool manager_runs(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (!check)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data) == Success &&
                       count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

void activate_x11_window(SDL_Window* window)
{
    Display* display = nullptr;
    Window xwindow = 0;
    if (!x11_of(window, &display, &xwindow))
        return;
    XRaiseWindow(display, xwindow);
    if (manager_runs(display)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = xwindow;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1; // from an application
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    } else {
        // Nobody else hands the keyboard over; a window not yet viewable
        // gives BadMatch, which the error handler absorbs.
        XSetInputFocus(display, xwindow, RevertToParent, CurrentTime);
    }
    XFlush(display);
}

void settle_x11_connection()
{
    if (g_connection)
        XSync(g_connection, False);
    g_connection = nullptr;
}

bool x11_window_lost(SDL_Window* window)
{
    Display* display = nullptr;
    Window xwindow = 0;
    return !lost_windows().empty() && x11_of(window, &display, &xwindow) && lost_windows().count(xwindow) > 0;
}

} // namespace win::display
