// Text that comes in from outside the layer (arguments, standard input,
// script files): UTF-8 there, code page 1252 inside. A character the code
// page cannot hold, or malformed UTF-8, is refused with a message that says
// which character and where, never replaced.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>

namespace script {

// The ANSI form of utf8; false with "WHERE: the character U+65E5 '日' (byte 3)
// has no Windows-1252 form" (or the invalid bytes) in error.
bool ansi_from_outside(std::string_view utf8, std::string_view where, std::string& ansi, std::string& error);

// The same for a text of several lines: the message names the line, as
// "line 4 of standard input: ..." (source is "standard input", a file name, ...),
// and the byte within it.
bool ansi_lines_from_outside(std::string_view utf8, std::string_view source, std::string& ansi, std::string& error);

// A message for standard error that may hold both outside text (a path, as
// given) and the layer's text (an item): valid UTF-8 is kept, anything else
// is read as code page 1252. Either way it leaves as valid UTF-8.
std::string utf8_message(std::string_view text);

// A stream buffer that passes code page 1252 text on to another as UTF-8,
// so that a transcript leaves the layer in the form the script came in.
class Utf8Output : public std::streambuf {
public:
    explicit Utf8Output(std::streambuf* target) : m_target(target) { }

protected:
    int overflow(int c) override;
    int sync() override { return m_target->pubsync(); }

private:
    std::streambuf* m_target;
};

} // namespace script
