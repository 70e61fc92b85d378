// The text notation of scripts and transcripts: "strings" with the C escapes
// \n \t \r \\ \" and \xHH.
#pragma once

#include <string>
#include <string_view>

namespace script {

// The quoted form of a text: printable ASCII as it is, the rest escaped.
std::string quote_text(std::string_view text);

// Reads a quoted text starting at text[position] (which must be '"'); moves
// position past the closing quote. False for an unterminated text or an
// unknown escape, with a message.
bool unquote_text(std::string_view text, size_t& position, std::string& value, std::string& error);

} // namespace script
