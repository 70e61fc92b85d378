// Runs a script: one statement a line, '#' starts a comment.
//
//   NAME ARG...          calls the export NAME; prints "NAME => RESULT"
//   expect result VALUE  the last call's result, as the transcript writes it
//   expect &var VALUE    what the last call left in a pointer variable
//
// The runner stops at the first failed expectation or call, and names the line.
#pragma once

#include "cli/ExportCaller.h"

#include <iosfwd>
#include <string>

namespace cli {

class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& transcript) : m_transcript(transcript) { }

    // True when every statement ran and every expectation held; otherwise
    // failure() says which line and why.
    bool run_file(const std::string& path);
    bool run_text(const std::string& text, const std::string& source_name);
    const std::string& failure() const { return m_failure; }

private:
    bool run_line(const std::string& line);
    bool run_call(const std::vector<std::string>& words);
    bool run_expectation(const std::vector<std::string>& words);
    bool fail(const std::string& message);

    std::ostream& m_transcript;
    ExportCaller m_caller;
    CallOutcome m_last;
    bool m_have_call = false;
    std::string m_source;
    int m_line = 0;
    std::string m_failure;
};

} // namespace cli
