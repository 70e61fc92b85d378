#include "win/display/SdlBackend.h"

#include "win/display/DisplayScale.h"
#include "win/display/SdlKeys.h"
#include "win/display/X11Link.h"
#include "win/kernel/CodePage1252.h"
#include "win/kernel/kernel.h"
#include "win/render/render.h"

#include <strings.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace win::display {
namespace {

std::string caption_of(HWND hwnd)
{
    char text[256] = {};
    GetWindowText(hwnd, text, sizeof text);
    // SDL gives the title to the desktop as UTF-8 (_NET_WM_NAME on X11).
    return utf8_from_ansi(text);
}

bool has_caption(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION; }

bool same_rect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

SDL_SystemCursor system_cursor(WORD shape)
{
    switch (shape) {
    case kCursorWait: return SDL_SYSTEM_CURSOR_WAIT;
    case kCursorIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case kCursorCross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case kCursorSize: return SDL_SYSTEM_CURSOR_SIZEALL;
    case kCursorSizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case kCursorSizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case kCursorSizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case kCursorSizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// SDL's own messages are for whoever debugs the layer, not for the command's user.
void sdl_log(void*, int, SDL_LogPriority, const char* message)
{
    if (std::getenv("QUILLBOX_DEBUG"))
        std::fprintf(stderr, "quillbox: SDL: %s\n", message);
}

// The monitor that holds the pointer.
int display_with_pointer()
{
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    const SDL_Point pointer{x, y};
    int index = 0;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&pointer, &bounds)) {
            index = i;
            break;
        }
    }
    return index;
}

// The usable part of a monitor.
SDL_Rect usable_bounds(int index)
{
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(index, &usable) != 0)
        SDL_GetDisplayBounds(index, &usable);
    return usable;
}

} // namespace

SdlBackend::SdlBackend() : m_clock(std::chrono::steady_clock::now()) {}

SdlBackend::~SdlBackend() { close(); }

Status SdlBackend::open()
{
    // The layer closes its own windows; SDL must not end the program when
    // the last one goes, nor take over Ctrl+C.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The pictures are copied to the windows' own surfaces: no GPU renderer
    // (and no GL driver loaded) is needed for that.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_LogSetOutputFunction(sdl_log, nullptr);
    // With only an X display named, X is the one to open: trying Wayland
    // after X failed only adds Wayland's complaints to the message.
    const std::string x_display = x11_display_name();
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!x_display.empty() && !(wayland && *wayland))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Set before SDL connects: SDL keeps the handlers it finds and puts them
    // back when its video ends, while late errors may still come in.
    watch_x11_connection();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!x_display.empty() && !(wayland && *wayland))
            return Status::failure("cannot open display " + x_display);
        return Status::failure(std::string("the SDL2 display could not start: ") + SDL_GetError());
    }
    // SDL falls back to drivers that show nothing and give no input: a
    // person could never answer a dialog there.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || strcasecmp(driver, "offscreen") == 0 || strcasecmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Status::failure("the SDL2 display could not start: there is no desktop display to show windows on");
    }
    const int monitor = display_with_pointer();
    float dpi = 0;
    if (SDL_GetDisplayDPI(monitor, &dpi, nullptr, nullptr) != 0)
        dpi = 0;
    m_scale = scale_from_setting(system_setting("Display", "Scale"), dpi);
    // The layer's desktop is the screen in layer pixels.
    const SDL_Rect screen = usable_bounds(monitor);
    set_screen_size(screen.w / m_scale, screen.h / m_scale);
    m_system_frames = strcasecmp(system_setting("Display", "Frames", "layer").c_str(), "system") == 0;
    m_clock = std::chrono::steady_clock::now();
    SDL_StartTextInput();
    set_clipboard_mirror({[](const std::string& text) { SDL_SetClipboardText(utf8_from_ansi(text).c_str()); },
                          [](std::string* text) {
                              if (!SDL_HasClipboardText())
                                  return false;
                              // Desktop text the code page cannot hold is no CF_TEXT.
                              char* utf8 = SDL_GetClipboardText();
                              AnsiConversion ansi = ansi_from_utf8(utf8 ? utf8 : "");
                              SDL_free(utf8);
                              *text = std::move(ansi.text);
                              return static_cast<bool>(ansi);
                          }});
    return Status::success();
}

void SdlBackend::close()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    set_clipboard_mirror({});
    for (auto& [hwnd, shown] : m_shown)
        SDL_DestroyWindow(shown.window);
    m_shown.clear();
    for (auto& [shape, cursor] : m_cursors)
        SDL_FreeCursor(cursor);
    m_cursors.clear();
    SDL_StopTextInput();
    settle_x11_connection();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    set_screen_size(0, 0);
}

bool SdlBackend::wants_frame(HWND hwnd) const { return m_system_frames && has_caption(hwnd); }

RECT SdlBackend::sdl_rect(HWND hwnd, bool framed) const
{
    RECT rect{};
    if (!framed) {
        GetWindowRect(hwnd, &rect);
        return rect;
    }
    GetClientRect(hwnd, &rect);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&rect, origin.x, origin.y);
    return rect;
}

Status SdlBackend::show(HWND hwnd, Shown& shown)
{
    const RECT window = sdl_rect(hwnd, shown.framed);
    const int width = std::max(1, window.right - window.left), height = std::max(1, window.bottom - window.top);
    if (!shown.window) {
        // Hidden until the window manager has been told what the window is.
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (!shown.framed)
            flags |= SDL_WINDOW_BORDERLESS;
        // A window without a caption (a dropped list) floats over the others
        // and is left alone by the window manager.
        const HWND owner = GetWindow(hwnd, GW_OWNER);
        const bool popup = !has_caption(hwnd) && owner;
        if (popup)
            flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
        shown.title = caption_of(hwnd);
        shown.window = SDL_CreateWindow(shown.title.c_str(), to_desktop(window.left, m_scale),
                                        to_desktop(window.top, m_scale), width * m_scale, height * m_scale, flags);
        if (!shown.window)
            return Status::failure(std::string("cannot open a window on the display: ") + SDL_GetError());
        SDL_SetWindowData(shown.window, "hwnd", reinterpret_cast<void*>(static_cast<uintptr_t>(hwnd)));
        if (!popup)
            describe_x11_window(shown.window, sdl_window_of(owner));
        SDL_ShowWindow(shown.window);
        shown.rect = window;
        shown.full_upload = true;
        return Status::success();
    }
    if (!same_rect(window, shown.rect)) {
        if (window.left != shown.rect.left || window.top != shown.rect.top)
            SDL_SetWindowPosition(shown.window, to_desktop(window.left, m_scale), to_desktop(window.top, m_scale));
        if (width != shown.rect.right - shown.rect.left || height != shown.rect.bottom - shown.rect.top) {
            SDL_SetWindowSize(shown.window, width * m_scale, height * m_scale);
            shown.full_upload = true;
        }
        shown.rect = window;
    }
    if (std::string title = caption_of(hwnd); title != shown.title) {
        SDL_SetWindowTitle(shown.window, title.c_str());
        shown.title = std::move(title);
    }
    return Status::success();
}

// Copies the repainted part of the window's picture to its SDL window.
Status SdlBackend::upload(HWND hwnd, Shown& shown)
{
    const Bitmap* picture = render::window_picture(hwnd);
    render::Box box = render::take_repainted(hwnd);
    if (!picture)
        return Status::success();
    RECT window{};
    GetWindowRect(hwnd, &window);
    // Where the SDL window's pixels start in the picture.
    const int left = shown.rect.left - window.left, top = shown.rect.top - window.top;
    const render::Box visible = render::Box{left, top, left + shown.rect.right - shown.rect.left,
                                            top + shown.rect.bottom - shown.rect.top}
                                    .intersect({0, 0, picture->width, picture->height});
    if (shown.full_upload)
        box = visible;
    box = box.intersect(visible);
    if (box.empty())
        return Status::success();
    SDL_Surface* surface = SDL_GetWindowSurface(shown.window);
    if (!surface)
        return Status::failure(std::string("cannot draw into a window of the display: ") + SDL_GetError());
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    const bool converted = copy_scaled(*picture, box, POINT{static_cast<int16_t>(left), static_cast<int16_t>(top)}, surface);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    if (!converted)
        return Status::failure(std::string("cannot convert a picture for the display: ") + SDL_GetError());
    const SDL_Rect rect{(box.left - left) * m_scale, (box.top - top) * m_scale, box.width() * m_scale,
                        box.height() * m_scale};
    if (SDL_UpdateWindowSurfaceRects(shown.window, &rect, 1) != 0)
        return Status::failure(std::string("cannot show a window on the display: ") + SDL_GetError());
    shown.full_upload = false;
    return Status::success();
}

bool SdlBackend::copy_scaled(const Bitmap& picture, const render::Box& box, POINT origin, SDL_Surface* surface) const
{
    const int bytes = surface->format->BytesPerPixel;
    auto* target = static_cast<Uint8*>(surface->pixels) + (box.top - origin.y) * m_scale * surface->pitch
        + (box.left - origin.x) * m_scale * bytes;
    const uint32_t* source = &picture.pixels[static_cast<size_t>(box.top) * picture.stride + box.left];
    if (m_scale == 1)
        return SDL_ConvertPixels(box.width(), box.height(), SDL_PIXELFORMAT_RGBA32, source, picture.stride * 4,
                                 surface->format->format, target, surface->pitch)
            == 0;
    // Each row is widened by repeating every pixel, converted once, and
    // the converted row copied to the rows below it.
    std::vector<uint32_t> wide(static_cast<size_t>(box.width()) * m_scale);
    const size_t row_bytes = wide.size() * bytes;
    for (int y = 0; y < box.height(); ++y) {
        const uint32_t* row = source + static_cast<size_t>(y) * picture.stride;
        for (int x = 0; x < box.width(); ++x)
            std::fill_n(&wide[static_cast<size_t>(x) * m_scale], m_scale, row[x]);
        Uint8* first = target + static_cast<size_t>(y) * m_scale * surface->pitch;
        if (SDL_ConvertPixels(static_cast<int>(wide.size()), 1, SDL_PIXELFORMAT_RGBA32, wide.data(),
                              static_cast<int>(wide.size() * 4), surface->format->format, first, surface->pitch)
            != 0)
            return false;
        for (int copy = 1; copy < m_scale; ++copy)
            std::memcpy(first + static_cast<size_t>(copy) * surface->pitch, first, row_bytes);
    }
    return true;
}

SDL_Window* SdlBackend::sdl_window_of(HWND hwnd) const
{
    auto found = m_shown.find(hwnd);
    return found == m_shown.end() ? nullptr : found->second.window;
}

HWND SdlBackend::layer_window_of(Uint32 window_id) const
{
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    return window ? static_cast<HWND>(reinterpret_cast<uintptr_t>(SDL_GetWindowData(window, "hwnd"))) : 0;
}

void SdlBackend::sync_cursor()
{
    const WORD shape = cursor_shape(GetCursor());
    if (shape == m_cursor_shape)
        return;
    m_cursor_shape = shape;
    if (!shape) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_Cursor*& cursor = m_cursors[shape];
    if (!cursor)
        cursor = SDL_CreateSystemCursor(system_cursor(shape));
    if (cursor)
        SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}

// A window destroyed from outside (not by its window manager's close, which
// asks first) closes its dialog as the close box would, once.
void SdlBackend::close_if_lost(HWND hwnd, Shown& shown)
{
    if (shown.lost || !x11_window_lost(shown.window))
        return;
    shown.lost = true;
    PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

Status SdlBackend::present()
{
    render::update();
    std::set<HWND> visible;
    Status result = Status::success();
    for (HWND hwnd : top_level_windows()) {
        if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE) || !render::window_picture(hwnd))
            continue;
        visible.insert(hwnd);
        Shown& shown = m_shown[hwnd];
        if (!shown.window)
            shown.framed = wants_frame(hwnd);
        Status step = show(hwnd, shown);
        if (step)
            step = upload(hwnd, shown);
        if (!step && result)
            result = step;
    }
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        if (visible.count(it->first) && it->second.window) {
            close_if_lost(it->first, it->second);
            ++it;
            continue;
        }
        if (it->second.window)
            SDL_DestroyWindow(it->second.window);
        it = m_shown.erase(it);
        // The desktop may have given the keyboard to the window that went
        // (a popup it focused as it appeared); the active window takes it again.
        m_active = 0;
    }
    // The keyboard and the top of the stack go where the layer's active window is.
    const HWND active = GetActiveWindow();
    if (active != m_active) {
        if (auto found = m_shown.find(active); found != m_shown.end()) {
            m_active = active;
            SDL_RaiseWindow(found->second.window);
            activate_x11_window(found->second.window);
        } else {
            m_active = 0; // activated before it was shown: raised once it is
        }
    }
    const bool capture = GetCapture() != 0 || m_drag.hwnd != 0;
    if (capture != m_capturing) {
        m_capturing = capture;
        SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
    }
    sync_cursor();
    return result;
}

} // namespace win::display
