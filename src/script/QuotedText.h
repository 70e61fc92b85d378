// The text notation of scripts and transcripts: "strings" with the C escapes
// \n \t \r \\ \" and \xHH. Texts are the layer's code page 1252; the
// script files and transcripts outside are UTF-8 (see OutsideText.h).
#pragma once

#include <string>
#include <string_view>

namespace script {

// The quoted form of a text: printable characters as they are (the code
// page's letters and signs of 0x80-0xFF among them), the rest escaped:
// controls, the five undefined bytes, the no-break space and the soft hyphen,
// which a reader could not tell apart from others.
std::string quote_text(std::string_view text);

// Reads a quoted text starting at text[position] (which must be '"'); moves
// position past the closing quote. False for an unterminated text or an
// unknown escape, with a message.
bool unquote_text(std::string_view text, size_t& position, std::string& value, std::string& error);

} // namespace script
