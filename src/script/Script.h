// A script, parsed: one statement a line, '#' starts a comment; lines that
// start with '>' are the robot's steps for the dialogs the call above opens.
#pragma once

#include <string>
#include <vector>

namespace script {

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    std::string text; // the line as written, for the transcript
};

struct Statement {
    enum class Kind { Call, Expect, Host };
    Kind kind = Kind::Call;
    ScriptLine line;
    std::vector<ScriptLine> steps; // Call: its robot steps, in order
};

// False with "source:line: message" for a malformed line or a step with no
// call above it.
bool parse_script(const std::string& text, const std::string& source_name, std::vector<Statement>& statements,
                  std::string& error);

} // namespace script
