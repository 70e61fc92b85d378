// Plays the robot's steps for the dialogs one call opens: each step runs when
// the layer's queue is idle, on the active dialog, from whichever modal loop
// is running (a step that opens a nested dialog hands the next step to the
// nested loop).
//
// When the steps run out while a dialog is open, a script fails (the loop
// ends the dialog, so nothing hangs); a dialog command may instead hand the
// wait to the idle handler that was there before (a display waiting for a
// person). With a deadline, the active dialog is closed as by its close box
// once it passes.
#pragma once

#include "script/Script.h"
#include "script/ScriptContext.h"
#include "win/user/LayerControl.h"

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace script {

class StepPlayer {
public:
    StepPlayer(ScriptContext& context, const std::vector<ScriptLine>& steps, std::ostream* transcript,
               std::string source_name, int call_line);
    ~StepPlayer();
    StepPlayer(const StepPlayer&) = delete;
    StepPlayer& operator=(const StepPlayer&) = delete;

    void set_deadline(std::chrono::steady_clock::time_point deadline) { m_deadline = deadline; }
    // What happens when the steps run out while a dialog is open: a script
    // fails; a dialog command lets a person go on (the display's handler).
    enum class WhenDone { Fail, HandOver };
    void set_when_done(WhenDone when_done) { m_when_done = when_done; }
    // Before each step: a picture of the active dialog, "NNN-NAME.png" in
    // folder (numbered by counter, which the caller keeps across calls), and
    // a pause of pace so a person can follow.
    void set_pictures(const std::string& folder, const std::string& name, int* counter);
    void set_pace(std::chrono::milliseconds pace) { m_pace = pace; }

    // After the call: the first failure ("source:line: message"), or empty.
    const std::string& failure() const { return m_failure; }
    size_t steps_left() const { return m_steps.size() - m_next; }
    int next_step_line() const { return m_next < m_steps.size() ? m_steps[m_next].number : m_call_line; }
    bool timed_out() const { return m_timed_out; }

private:
    bool on_idle();
    bool run_step(const ScriptLine& step);
    bool take_picture();
    bool wait_for_deadline();
    bool fail(int line, const std::string& message);
    void echo(const ScriptLine& step);

    ScriptContext& m_context;
    const std::vector<ScriptLine>& m_steps;
    std::ostream* m_transcript;
    std::string m_source;
    int m_call_line;
    size_t m_next = 0;
    int m_last_line = 0;
    std::string m_failure;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    bool m_timed_out = false;
    WhenDone m_when_done = WhenDone::Fail;
    std::string m_picture_folder;
    std::string m_picture_name;
    int* m_picture_counter = nullptr;
    std::chrono::milliseconds m_pace {0};
    win::IdleHandler m_previous;
};

} // namespace script
