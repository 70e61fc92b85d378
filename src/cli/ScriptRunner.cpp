#include "cli/ScriptRunner.h"

#include "cli/QuotedText.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace cli {

bool ScriptRunner::run_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_failure = path + ": cannot open the script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return run_text(text.str(), path);
}

bool ScriptRunner::run_text(const std::string& text, const std::string& source_name)
{
    m_source = source_name;
    m_line = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        ++m_line;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!run_line(line))
            return false;
    }
    return true;
}

bool ScriptRunner::fail(const std::string& message)
{
    m_failure = m_source + ":" + std::to_string(m_line) + ": " + message;
    return false;
}

bool ScriptRunner::run_line(const std::string& line)
{
    std::vector<std::string> words;
    std::string error;
    if (!split_words(line, words, error))
        return fail(error);
    if (words.empty())
        return true;
    if (words[0][0] == '>')
        return fail("robot steps need the window system, which this build does not have yet");
    if (words[0] == "expect")
        return run_expectation(words);
    return run_call(words);
}

bool ScriptRunner::run_call(const std::vector<std::string>& words)
{
    std::vector<CallArgument> arguments;
    for (size_t i = 1; i < words.size(); ++i) {
        CallArgument argument;
        std::string error;
        if (!parse_call_argument(words[i], false, argument, error))
            return fail(error);
        arguments.push_back(argument);
    }
    std::string error;
    if (!m_caller.call(words[0], arguments, m_last, error))
        return fail(error);
    m_have_call = true;
    m_transcript << m_last.transcript << '\n';
    return true;
}

bool ScriptRunner::run_expectation(const std::vector<std::string>& words)
{
    if (words.size() != 3)
        return fail("expect takes a subject and one value (expect result VALUE, expect &var VALUE)");
    if (!m_have_call)
        return fail("expect before any call");
    const std::string& subject = words[1];
    std::string wanted = words[2];
    if (wanted[0] == '"') {
        // Compare texts in the transcript's own spelling of them.
        size_t position = 0;
        std::string text, error;
        if (!unquote_text(wanted, position, text, error))
            return fail(error);
        wanted = quote_text(text);
    }
    if (subject == "result") {
        if (m_last.real_result != wanted)
            return fail("expected result " + wanted + ", got " + m_last.result);
        return true;
    }
    if (subject.size() > 1 && subject[0] == '&') {
        auto found = m_caller.variables().find(subject.substr(1));
        if (found == m_caller.variables().end())
            return fail("no variable " + subject);
        if (std::to_string(found->second) != wanted)
            return fail("expected " + subject + " = " + wanted + ", got " + std::to_string(found->second));
        return true;
    }
    return fail("unknown expectation: expect " + subject);
}

} // namespace cli
