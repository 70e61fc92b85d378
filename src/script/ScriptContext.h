// What the actions and expectations of a script work with: the library
// (through the generic caller), the host window and the last call's outcome.
#pragma once

#include "script/caller/ExportCaller.h"
#include "win/windows.h"

#include <functional>
#include <string>
#include <vector>

namespace script {

struct ScriptContext {
    ExportCaller caller;
    win::HWND host = 0;
    CallOutcome last;
    bool have_call = false;
    // Where relative snapshot names go ("" = the working directory).
    std::string snapshot_folder;
    // The second half of an action that must see the queue's effect of its
    // first half (a combo box dropped before its item is clicked); runs at
    // the next idle moment, before the next step.
    std::function<bool(std::string& error)> follow_up;
};

// A robot action on the active dialog (click, dblclick, choose, mark, check,
// uncheck, focus, close, keys, set, command, post, snapshot). False with a
// message when it cannot be done.
bool run_action(ScriptContext& context, const std::vector<std::string>& words, std::string& error);
bool is_action(const std::string& word);

// An expectation (the words after "expect"). In steps it looks at the active
// dialog; at the top level also at the last call. False with a message
// saying what was found instead.
bool check_expectation(ScriptContext& context, const std::vector<std::string>& words, bool top_level,
                       std::string& error);

// The control of the active dialog that a script word names: a quoted text
// (even "19200") by its text, a bare number by its id. False with a message.
bool find_script_control(const std::string& word, win::HWND& dialog, win::HWND& control, std::string& error);

// The text of a "quoted" word; words that are not quoted stand as they are.
bool word_text(const std::string& word, std::string& text, std::string& error);

} // namespace script
