// The trace's switch, where its lines go, and the nesting of the message
// lines (see Trace.h).
#include "win/user/Trace.h"

#include "win/user/MessageNames.h"
#include "win/user/TraceDecode.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace win::trace {

namespace detail {
unsigned g_channels = kUnread | kAllChannels;
} // namespace detail

namespace {

// A message call in progress: its line waits until the call returns (to
// carry the result) or until a nested line must be written first.
struct OpenCall {
    std::string line;
    std::string message;
    Delivery delivery = Delivery::Sent;
    bool written = false;
};

struct State {
    Sink sink;
    std::vector<OpenCall> open;
};

State& state()
{
    static State& instance = *new State; // never destroyed: windows may still be destroyed at exit
    return instance;
}

void write_line(size_t depth, std::string_view text)
{
    std::string line(depth * 2, ' ');
    line += text;
    if (state().sink) {
        state().sink(line);
        return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Writes the lines of the calls that enclose what comes next.
void write_open_calls()
{
    auto& open = state().open;
    for (size_t depth = 0; depth < open.size(); ++depth)
        if (!open[depth].written) {
            write_line(depth, open[depth].line);
            open[depth].written = true;
        }
}

void emit(std::string_view text)
{
    write_open_calls();
    write_line(state().open.size(), text);
}

std::string result_text(LRESULT result)
{
    if (result >= -0xFFFF && result <= 0xFFFF)
        return std::to_string(result);
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(static_cast<DWORD>(result)));
    return hex;
}

void close_call(LRESULT result)
{
    auto& open = state().open;
    OpenCall call = std::move(open.back());
    open.pop_back();
    const bool sent = call.delivery == Delivery::Sent;
    if (!call.written) {
        write_open_calls();
        write_line(open.size(), sent ? call.line + " => " + result_text(result) : call.line);
    }
    else if (sent)
        write_line(open.size(), "=> " + result_text(result) + " (" + call.message + ")");
}

void read_environment()
{
    const char* spec = std::getenv("QUILLBOX_TRACE");
    std::vector<std::string> unknown;
    detail::g_channels = spec ? parse_channels(spec, &unknown) : 0;
    for (const std::string& name : unknown)
        std::fprintf(stderr, "quillbox: QUILLBOX_TRACE: unknown channel \"%s\" (known: messages, input, paint, all)\n",
                     name.c_str());
}

std::string mouse_event_name(MouseButton button, MouseAction action)
{
    if (action == MouseAction::Move || button == MouseButton::None)
        return "move";
    const char* which = button == MouseButton::Left ? "left" : button == MouseButton::Right ? "right" : "middle";
    return std::string(which) + (action == MouseAction::Down ? " down" : " up");
}

std::string rect_text(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
           std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

} // namespace

bool detail::channel_on_after_reading(unsigned channel)
{
    if (g_channels & kUnread)
        read_environment();
    return (g_channels & channel) != 0;
}

unsigned parse_channels(std::string_view spec, std::vector<std::string>* unknown)
{
    static constexpr struct {
        const char* name;
        unsigned channels;
    } kNames[] = {{"messages", kMessages}, {"input", kInput}, {"paint", kPaint}, {"all", kAllChannels}};
    unsigned channels = 0;
    while (!spec.empty()) {
        const size_t comma = spec.find(',');
        std::string name(spec.substr(0, comma));
        spec = comma == std::string_view::npos ? std::string_view{} : spec.substr(comma + 1);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (name.empty())
            continue;
        bool found = false;
        for (const auto& entry : kNames)
            if (strcasecmp(name.c_str(), entry.name) == 0) {
                channels |= entry.channels;
                found = true;
            }
        if (!found && unknown)
            unknown->push_back(name);
    }
    return channels;
}

void set_channels(unsigned channels)
{
    detail::g_channels = channels & kAllChannels;
}

void set_sink(Sink sink)
{
    state().sink = std::move(sink);
}

LRESULT traced_call(WNDPROC proc, Delivery delivery, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    OpenCall call;
    call.message = describe_message(hwnd, message);
    call.delivery = delivery;
    call.line = std::string(delivery == Delivery::Sent ? "send " : "dispatch ") + call.message + " " +
                describe_window(hwnd);
    if (std::string parameters = describe_parameters(hwnd, message, wParam, lParam); !parameters.empty())
        call.line += " " + parameters;
    state().open.push_back(std::move(call));
    // The line is closed even when the procedure throws, so the nesting stays right.
    struct Closer {
        LRESULT result = 0;
        ~Closer() { close_call(result); }
    } closer;
    closer.result = proc(hwnd, message, wParam, lParam);
    return closer.result;
}

void input_key(WORD vk, bool down)
{
    std::string name = "***";
    if (is_non_character_key(vk) || !password_edit_exists())
        name = key_name(vk);
    emit(std::string("input key ") + (down ? "down " : "up ") + name);
}

void input_char(char ch)
{
    emit("input char " + (password_edit_exists() ? std::string("***") : quoted_char(ch)));
}

void input_mouse(POINT screen_point, MouseButton button, MouseAction action)
{
    emit("input mouse " + mouse_event_name(button, action) + " at " + std::to_string(screen_point.x) + "," +
         std::to_string(screen_point.y));
}

void painted(HWND hwnd, const RECT& window, const RECT& part)
{
    std::string line = "paint " + describe_window(hwnd) + " at " + rect_text(window);
    const bool whole = part.left == 0 && part.top == 0 && part.right == window.right - window.left &&
                       part.bottom == window.bottom - window.top;
    if (!whole)
        line += " part " + rect_text(part);
    emit(line);
}

} // namespace win::trace
