// The SendKeys notation of Windows scripting, as the robot types it.
//
//   plain characters           typed as they are (Shift added where the key needs it)
//   {ENTER} or ~, {TAB}, {ESC}, {BACKSPACE} {BS}, {DEL}, {INS}, {UP} {DOWN}
//   {LEFT} {RIGHT}, {HOME} {END} {PGUP} {PGDN}, {F1} .. {F16}
//   + Shift, ^ Ctrl, % Alt     apply to the next key or to a (group)
//   {+} {^} {%} {~} {(} {)} {{} {}}   the literal characters
//   {KEY n}                    the key n times
//
// The whole text is parsed before anything is typed; an unknown key name is an
// error, never a guess.
#pragma once

#include "win/types.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win::robot {

enum Modifier : uint8_t { kShift = 1, kControl = 2, kAlt = 4 };

struct Keystroke {
    enum class Kind { Key, Character };
    Kind kind = Kind::Key;
    WORD vk = 0;          // Key: the virtual key
    char character = 0;   // Character: what to type
    uint8_t modifiers = 0;

    bool operator==(const Keystroke&) const = default;
};

// The most keystrokes one text may stand for, repeats included: far more
// than any dialog needs, few enough to hold.
inline constexpr size_t kMaxKeystrokes = 65536;

// False with a message (naming the position) for malformed text, or for
// one that stands for more than kMaxKeystrokes keystrokes.
bool parse_send_keys(std::string_view text, std::vector<Keystroke>& strokes, std::string& error);

} // namespace win::robot
