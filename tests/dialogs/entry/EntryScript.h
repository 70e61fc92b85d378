// Runs a script text through the loaded library, as `quillbox run` does, and
// keeps its transcript for the test to look at.
#pragma once

#include "script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

struct ScriptOutcome {
    bool passed = false;
    std::string failure;
    std::string transcript;
};

inline ScriptOutcome run_entry_script(const std::string& text)
{
    std::ostringstream transcript;
    ScriptOutcome outcome;
    {
        script::ScriptRunner runner(transcript);
        outcome.passed = runner.run_text(text, "test");
        outcome.failure = runner.failure();
    }
    outcome.transcript = transcript.str();
    return outcome;
}

// A script text's quoted string of count copies of c.
inline std::string quoted_run(size_t count, char c)
{
    return "\"" + std::string(count, c) + "\"";
}

#define EXPECT_SCRIPT_PASSES(text)                                                                   \
    do {                                                                                             \
        ScriptOutcome outcome_ = run_entry_script(text);                                              \
        EXPECT_TRUE(outcome_.passed) << outcome_.failure << "\n" << outcome_.transcript.substr(0, 4000); \
    } while (0)
