// One argument of a call, as a script or the command line writes it:
// an integer, a number with a point, a "string", null, host (the host
// window), or &var / &var=VALUE for a pointer parameter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace script {

struct CallArgument {
    enum class Form { Integer, Number, Text, Null, Host, Variable };
    Form form = Form::Null;
    int64_t integer = 0;
    double number = 0;
    std::string text;          // Text; also the raw word for bare shell arguments
    std::string variable;      // Variable: its name
    bool has_initial = false;  // Variable: &var=VALUE
};

// Splits a script line into words: runs of non-blanks, "quoted strings" (kept
// with their quotes) and, after '#' outside a string, nothing (but "#3", an
// item by its number, is a word). False with a
// message for an unterminated string.
bool split_words(const std::string& line, std::vector<std::string>& words, std::string& error);

// Reads one word in the notation above. With bare_text_allowed (the command
// line), a word that is no other form is taken as a text as it stands.
bool parse_call_argument(const std::string& word, bool bare_text_allowed, CallArgument& argument, std::string& error);

} // namespace script
