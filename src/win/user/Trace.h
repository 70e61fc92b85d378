// Tracing: one line on standard error per message a window procedure
// receives, per input event the layer is given, and per window the renderer
// paints, so that a keystroke can be followed from the robot to the
// procedure that acts on it without a debugger.
//
// QUILLBOX_TRACE=messages[,input,paint] (or "all") switches the channels on.
// It is read once, at the first question asked of a channel; an unknown
// channel name is warned about on standard error then. Every channel is off
// by default, and a hook costs one load and one predictable branch while its
// channel is off (see on()).
//
// Lines of the message channel are indented by the nesting of the calls:
// a message sent while another is being handled is one step further in.
// A call that sent nothing itself ends its own line with "=> result";
// otherwise the result follows the nested lines on a line of its own.
//
// Passwords never reach the trace: the text and the character keys of any
// message to an ES_PASSWORD edit are shown as "***", and while a password
// edit exists the input channel shows character keys and characters as
// "***" too (when they are injected it is not yet known which window will
// receive them).
#pragma once

#include "win/user/user.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win::trace {

constexpr unsigned kMessages = 1u << 0;
constexpr unsigned kInput = 1u << 1;
constexpr unsigned kPaint = 1u << 2;
constexpr unsigned kAllChannels = kMessages | kInput | kPaint;

namespace detail {
// The channels that are on, or every bit (kUnread among them) until the
// environment has been read: the first question then takes the slow path.
constexpr unsigned kUnread = 1u << 31;
extern unsigned g_channels;
bool channel_on_after_reading(unsigned channel);
} // namespace detail

// Whether channel is on.
inline bool on(unsigned channel)
{
    if (detail::g_channels & channel) [[unlikely]]
        return detail::channel_on_after_reading(channel);
    return false;
}

// The channels a QUILLBOX_TRACE value names; the unknown names go to unknown.
unsigned parse_channels(std::string_view spec, std::vector<std::string>* unknown);

// Sets the channels instead of the environment (tests); the environment is
// then never read.
void set_channels(unsigned channels);

// Where the lines go (each without its newline); an empty sink is stderr.
using Sink = std::function<void(std::string_view line)>;
void set_sink(Sink sink);

// ---- Hooks (call only when the channel is on) ------------------------------------------------

enum class Delivery { Sent, Dispatched };

// Calls proc with the message, writing its line and its result around the call.
LRESULT traced_call(WNDPROC proc, Delivery delivery, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void input_key(WORD vk, bool down);
void input_char(char ch);
void input_mouse(POINT screen_point, MouseButton button, MouseAction action);

// A window painted: its rectangle on the screen and the part of it (window
// coordinates) that was repainted.
void painted(HWND hwnd, const RECT& window, const RECT& part);

} // namespace win::trace
