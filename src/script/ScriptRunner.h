// Runs a script (the language of docs/scripts.md): calls of exports with the
// robot's steps for the dialogs they open, expectations, and host settings.
//
// Steps run one at a time whenever the layer's queue is idle, on the active
// dialog, from whichever modal loop is running, so a step that opens a nested
// dialog hands the next step to the nested loop. A call that returns while
// steps are left, or steps that run out while a dialog is still open, fail
// the script; a failure ends every open dialog, so a script never hangs. The
// runner stops at the first failure and names its line.
#pragma once

#include "script/OutsideText.h"
#include "script/Script.h"
#include "script/ScriptContext.h"

#include <memory>
#include <ostream>
#include <string>

namespace host {
class HostWindow;
}

namespace script {

// How a script is played; the defaults are those of `quillbox run`.
struct PlayOptions {
    std::string picture_folder;      // a picture before every step goes here ("" = none)
    int pace_milliseconds = 0;       // a pause before every step, for a person watching
    bool skip_unbuilt_calls = false; // calls of exports this library lacks are passed over
};

// Inside, a script's text is code page 1252; a script file is UTF-8, and the
// transcript and the failure leave in UTF-8.
class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& transcript, PlayOptions options = {});
    ~ScriptRunner();

    // A UTF-8 file; a character code page 1252 cannot hold fails it before
    // anything runs, naming its line.
    bool run_file(const std::string& path);
    // A text already in code page 1252.
    bool run_text(const std::string& text, const std::string& source_name);
    // "source:line: message" of the failure, in UTF-8.
    const std::string& failure() const { return m_failure; }

private:
    bool run_statement(const Statement& statement);
    bool run_call(const Statement& statement);
    bool run_host(const ScriptLine& line);
    bool fail(int line, const std::string& message);

    Utf8Output m_utf8_transcript;
    std::ostream m_transcript;
    PlayOptions m_options;
    int m_pictures = 0;
    bool m_skipping_expectations = false; // after a call that was passed over
    ScriptContext m_context;
    std::unique_ptr<host::HostWindow> m_host;
    std::string m_source;
    std::string m_failure;

};

} // namespace script
