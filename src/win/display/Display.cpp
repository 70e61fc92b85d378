// Starting and stopping the display, and its place in the layer's idle time:
// it watches every idle moment (takes real input, presents) and, as the idle
// handler beneath any other, waits for the user when nothing else is to be done.
#include "win/display/display.h"

#include "win/display/HeadlessBackend.h"
#include "win/display/SdlLoader.h"
#include "win/kernel/kernel.h"
#include "win/user/user.h"

#include <strings.h>

#include <cstdlib>
#include <memory>

namespace win::display {
namespace {

// How long one wait for real input lasts at most, so that timers stay on time.
constexpr DWORD kLongestWait = 50;

struct Running {
    std::unique_ptr<Backend> backend;
    IdleHandler previous_handler;
    IdleObserver previous_observer;
};

Running& running()
{
    static Running instance;
    return instance;
}

bool desktop_display_present()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool only_x11_named()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return x11 && *x11 && !(wayland && *wayland);
}

int wait_time()
{
    DWORD due = 0;
    if (!next_timer_due(&due))
        return static_cast<int>(kLongestWait);
    const DWORD now = virtual_time();
    return static_cast<int>(due <= now ? 1 : std::min(kLongestWait, due - now));
}

void install(std::unique_ptr<Backend> backend)
{
    Running& r = running();
    r.backend = std::move(backend);
    Backend* b = r.backend.get();
    if (!b->takes_input()) {
        // Headless: no hooks at all, so that a dialog nobody drives fails at once.
        return;
    }
    r.previous_observer = set_idle_observer([b] {
        b->pump();
        b->present();
    });
    IdleHandler beneath = set_idle_handler(nullptr);
    r.previous_handler = beneath;
    set_idle_handler([b, beneath] {
        if (beneath && beneath())
            return true;
        b->wait(wait_time());
        b->present();
        return true;
    });
}

} // namespace

DisplayChoice configured_display()
{
    const std::string value = system_setting("Display", "Backend", "auto");
    if (strcasecmp(value.c_str(), "headless") == 0)
        return DisplayChoice::Headless;
    if (strcasecmp(value.c_str(), "sdl") == 0)
        return DisplayChoice::Sdl;
    return DisplayChoice::Auto;
}

bool start_display(DisplayChoice choice, std::string& error)
{
    stop_display();
    if (choice == DisplayChoice::Headless || (choice == DisplayChoice::Auto && !desktop_display_present())) {
        install(std::make_unique<HeadlessBackend>());
        return true;
    }
    std::string failure;
    std::unique_ptr<Backend> sdl = create_sdl_backend(failure);
    if (Status opened = sdl ? sdl->open() : Status::failure(failure); !opened) {
        // A display that is named but cannot be opened is an error even for
        // Auto: the user asked for windows on it.
        if (choice == DisplayChoice::Auto && !only_x11_named()) {
            install(std::make_unique<HeadlessBackend>());
            return true;
        }
        error = opened.message();
        return false;
    }
    install(std::move(sdl));
    return true;
}

void stop_display()
{
    Running& r = running();
    if (!r.backend)
        return;
    if (r.backend->takes_input()) {
        set_idle_observer(std::move(r.previous_observer));
        set_idle_handler(std::move(r.previous_handler));
    }
    r.backend->close();
    r = Running{};
}

std::string running_display()
{
    const Running& r = running();
    return r.backend ? r.backend->name() : std::string();
}

} // namespace win::display
