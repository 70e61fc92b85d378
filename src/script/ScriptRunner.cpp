#include "script/ScriptRunner.h"

#include "script/ScriptHost.h"
#include "script/StepPlayer.h"
#include "host/HostClasses.h"
#include "host/HostWindow.h"
#include "win/kernel/CodePage1252.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace script {

ScriptRunner::ScriptRunner(std::ostream& transcript, PlayOptions options)
    : m_utf8_transcript(transcript.rdbuf())
    , m_transcript(&m_utf8_transcript)
    , m_options(std::move(options))
{
    host::register_host_classes();
    m_host = std::make_unique<host::HostWindow>("QUILLBOX host");
    m_context.host = m_host->handle();
    m_context.caller.set_host_window(m_context.host);
    m_context.snapshot_folder = m_options.picture_folder;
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
    std::string ansi;
    if (!ansi_lines_from_outside(text.str(), path, ansi, m_failure))
        return false;
    return run_text(ansi, path);
}

bool ScriptRunner::run_text(const std::string& text, const std::string& source_name)
{
    m_source = source_name;
    std::vector<Statement> statements;
    if (!parse_script(text, source_name, statements, m_failure)) {
        m_failure = win::utf8_from_ansi(m_failure);
        return false;
    }
    for (const Statement& statement : statements)
        if (!run_statement(statement))
            return false;
    return true;
}

bool ScriptRunner::fail(int line, const std::string& message)
{
    m_failure = m_source + ":" + std::to_string(line) + ": " + win::utf8_from_ansi(message);
    return false;
}

bool ScriptRunner::run_statement(const Statement& statement)
{
    const ScriptLine& line = statement.line;
    std::string error;
    switch (statement.kind) {
    case Statement::Kind::Expect:
        if (m_skipping_expectations)
            return true;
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
    std::string error;
    return run_host_statement(m_context, *m_host, line.words, error) || fail(line.number, error);
}

bool ScriptRunner::run_call(const Statement& statement)
{
    const ScriptLine& line = statement.line;
    if (m_options.skip_unbuilt_calls && !m_context.caller.is_built(line.words[0])) {
        m_transcript << line.words[0] << " (passed over: not built into this library yet)\n";
        m_skipping_expectations = true;
        return true;
    }
    m_skipping_expectations = false;
    std::vector<CallArgument> arguments;
    std::string error;
    for (size_t i = 1; i < line.words.size(); ++i) {
        CallArgument argument;
        if (!parse_call_argument(line.words[i], false, argument, error))
            return fail(line.number, error);
        arguments.push_back(argument);
    }
    bool called = false;
    std::string step_failure;
    size_t steps_left = 0;
    int next_step_line = 0;
    {
        StepPlayer player(m_context, statement.steps, &m_transcript, m_source, line.number);
        if (!m_options.picture_folder.empty())
            player.set_pictures(m_options.picture_folder, line.words[0], &m_pictures);
        player.set_pace(std::chrono::milliseconds(m_options.pace_milliseconds));
        called = m_context.caller.call(line.words[0], arguments, m_context.last, error);
        step_failure = player.failure();
        steps_left = player.steps_left();
        next_step_line = player.next_step_line();
    }
    if (!called)
        return fail(line.number, error);
    m_context.have_call = true;
    m_transcript << m_context.last.transcript << '\n';
    if (!step_failure.empty()) {
        m_failure = step_failure;
        return false;
    }
    if (steps_left > 0)
        return fail(next_step_line, line.words[0] + " returned while " + std::to_string(steps_left) + " step(s) were left");
    return true;
}

} // namespace script
