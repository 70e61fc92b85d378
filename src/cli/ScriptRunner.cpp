#include "cli/ScriptRunner.h"

#include "cli/QuotedText.h"
#include "host/HostClasses.h"
#include "host/HostWindow.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace cli {

bool focus_is_password_edit(); // ScriptActions.cpp

ScriptRunner::ScriptRunner(std::ostream& transcript)
    : m_transcript(transcript)
{
    host::register_host_classes();
    m_host = std::make_unique<host::HostWindow>("QUILLBOX host");
    m_context.host = m_host->handle();
    m_context.caller.set_host_window(m_context.host);
}

ScriptRunner::~ScriptRunner() = default;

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
    std::vector<Statement> statements;
    if (!parse_script(text, source_name, statements, m_failure))
        return false;
    for (const Statement& statement : statements)
        if (!run_statement(statement))
            return false;
    return true;
}

bool ScriptRunner::fail(int line, const std::string& message)
{
    m_failure = m_source + ":" + std::to_string(line) + ": " + message;
    return false;
}

bool ScriptRunner::run_statement(const Statement& statement)
{
    const ScriptLine& line = statement.line;
    std::string error;
    switch (statement.kind) {
    case Statement::Kind::Expect:
        if (!check_expectation(m_context, {line.words.begin() + 1, line.words.end()}, true, error))
            return fail(line.number, error);
        return true;
    case Statement::Kind::Host:
        return run_host(line);
    case Statement::Kind::Call:
        return run_call(statement);
    }
    return false;
}

bool ScriptRunner::run_host(const ScriptLine& line)
{
    return fail(line.number, "host " + (line.words.size() > 1 ? line.words[1] : std::string())
                    + ": the table lookup host is not built yet");
}

bool ScriptRunner::run_call(const Statement& statement)
{
    const ScriptLine& line = statement.line;
    std::vector<CallArgument> arguments;
    std::string error;
    for (size_t i = 1; i < line.words.size(); ++i) {
        CallArgument argument;
        if (!parse_call_argument(line.words[i], false, argument, error))
            return fail(line.number, error);
        arguments.push_back(argument);
    }
    m_steps = &statement.steps;
    m_call_line = line.number;
    m_next_step = 0;
    m_step_failure.clear();
    win::IdleHandler previous = win::set_idle_handler([this] { return run_next_step(); });
    bool called = m_context.caller.call(line.words[0], arguments, m_context.last, error);
    win::set_idle_handler(previous);
    m_steps = nullptr;

    if (!called)
        return fail(line.number, error);
    m_context.have_call = true;
    m_transcript << m_context.last.transcript << '\n';
    if (!m_step_failure.empty()) {
        m_failure = m_step_failure;
        return false;
    }
    if (m_next_step < statement.steps.size())
        return fail(statement.steps[m_next_step].number,
                    line.words[0] + " returned while " + std::to_string(statement.steps.size() - m_next_step)
                        + " step(s) were left");
    return true;
}

void ScriptRunner::echo_step(const ScriptLine& step)
{
    // What goes into a password field is never shown.
    if (step.words[0] == "keys" && focus_is_password_edit()) {
        m_transcript << "  > keys (hidden)\n";
        return;
    }
    m_transcript << "  > " << step.text.substr(step.text.find_first_not_of("> \t")) << '\n';
}

bool ScriptRunner::run_next_step()
{
    if (!m_steps || !m_step_failure.empty())
        return false;
    if (m_context.follow_up) {
        auto follow_up = std::move(m_context.follow_up);
        m_context.follow_up = nullptr;
        std::string error;
        if (!follow_up(error)) {
            m_step_failure = m_source + ":" + std::to_string((*m_steps)[m_next_step - 1].number) + ": " + error;
            return false;
        }
        return true;
    }
    if (m_next_step == m_steps->size()) {
        m_step_failure = m_source + ":" + std::to_string(m_call_line) + ": the steps ran out while a dialog was still open";
        return false;
    }
    const ScriptLine& step = (*m_steps)[m_next_step++];
    echo_step(step);
    std::string error;
    bool done = step.words[0] == "expect"
        ? check_expectation(m_context, {step.words.begin() + 1, step.words.end()}, false, error)
        : run_action(m_context, step.words, error);
    if (!done) {
        m_step_failure = m_source + ":" + std::to_string(step.number) + ": " + error;
        return false;
    }
    return true;
}

} // namespace cli
