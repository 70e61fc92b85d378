#include "script/StepPlayer.h"

#include "win/kernel/CodePage1252.h"
#include "win/render/render.h"
#include "win/robot/Inspect.h"

#include <cstdio>
#include <ostream>
#include <thread>

namespace script {

StepPlayer::StepPlayer(ScriptContext& context, const std::vector<ScriptLine>& steps, std::ostream* transcript,
                       std::string source_name, int call_line)
    : m_context(context)
    , m_steps(steps)
    , m_transcript(transcript)
    , m_source(std::move(source_name))
    , m_call_line(call_line)
{
    m_previous = win::set_idle_handler([this] { return on_idle(); });
}

StepPlayer::~StepPlayer()
{
    win::set_idle_handler(m_previous);
}

bool StepPlayer::fail(int line, const std::string& message)
{
    m_failure = m_source + ":" + std::to_string(line) + ": " + win::utf8_from_ansi(message);
    return false;
}

void StepPlayer::echo(const ScriptLine& step)
{
    if (!m_transcript)
        return;
    // What goes into a password field is never shown.
    if (step.words[0] == "keys" && win::robot::is_password_edit(win::GetFocus())) {
        *m_transcript << "  > keys (hidden)\n";
        return;
    }
    *m_transcript << "  > " << step.text.substr(step.text.find_first_not_of("> \t")) << '\n';
}

void StepPlayer::set_pictures(const std::string& folder, const std::string& name, int* counter)
{
    m_picture_folder = folder;
    m_picture_name = name;
    m_picture_counter = counter;
}

bool StepPlayer::take_picture()
{
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", ++*m_picture_counter);
    std::string error;
    std::string path = m_picture_folder + "/" + number + m_picture_name + ".png";
    return win::render::write_snapshot(path, win::robot::active_dialog(), error) || fail(m_last_line, error);
}

bool StepPlayer::run_step(const ScriptLine& step)
{
    if (m_pace.count() > 0)
        std::this_thread::sleep_for(m_pace);
    if (!m_picture_folder.empty() && !take_picture())
        return false;
    echo(step);
    m_last_line = step.number;
    std::string error;
    bool done = step.words[0] == "expect"
        ? check_expectation(m_context, {step.words.begin() + 1, step.words.end()}, false, error)
        : run_action(m_context, step.words, error);
    return done || fail(step.number, error);
}

// Nothing left to play: sleep until the deadline, then close the dialog as
// its close box would.
bool StepPlayer::wait_for_deadline()
{
    std::this_thread::sleep_until(*m_deadline);
    win::HWND dialog = win::robot::active_dialog();
    if (!dialog)
        return false;
    m_timed_out = true;
    m_deadline.reset();
    win::PostMessage(dialog, win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    return true;
}

bool StepPlayer::on_idle()
{
    if (!m_failure.empty())
        return false;
    if (m_context.follow_up) {
        auto follow_up = std::move(m_context.follow_up);
        m_context.follow_up = nullptr;
        std::string error;
        return follow_up(error) || fail(m_last_line, error);
    }
    if (m_next < m_steps.size())
        return run_step(m_steps[m_next++]);
    if (m_deadline && std::chrono::steady_clock::now() >= *m_deadline)
        return wait_for_deadline();
    if (m_when_done == WhenDone::HandOver && m_previous)
        return m_previous();
    if (m_deadline)
        return wait_for_deadline();
    return fail(m_call_line, "the steps ran out while a dialog was still open");
}

} // namespace script
