// A fixture that runs the selection dialogs inside the test program, with
// the library's module-wide objects and templates, the host's window
// classes and a driver that plays steps on the open dialog.
//
// A step is either a script step ("click \"OK\"", "expect items 105 ...",
// in the robot's language) or a check that looks at the dialog directly.
// Each runs when the queue is idle, as a person's input would arrive.
#pragma once

#include "script/Script.h"
#include "script/ScriptContext.h"
#include "frame/LibraryFixture.h"
#include "host/HostClasses.h"
#include "quillbox/frame/Settings.h"
#include "quillbox/resources/QuillboxResources.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/robot/Inspect.h"

#include <functional>
#include <string>
#include <vector>

struct DialogStep {
    DialogStep(const char* script) : script(script) { }
    DialogStep(std::function<void(win::HWND dialog)> check) : check(std::move(check)) { }
    std::string script;
    std::function<void(win::HWND dialog)> check;
};

class SelectDialogTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        const win::ModuleImage image {"QBSELECT", nullptr, 0, quillbox::kQuillboxResources,
                                      quillbox::kQuillboxResourcesSize};
        m_module = win::register_module(image);
        quillbox::settings().instance = m_module;
        ASSERT_TRUE(host::register_host_classes());
        m_owner = win::CreateWindow("Static", "owner", win::WS_POPUP | win::WS_VISIBLE, 40, 30, 400, 300, 0, 0, 0,
                                    nullptr);
    }
    void TearDown() override
    {
        win::DestroyWindow(m_owner);
        host::unregister_host_classes();
        LibraryTest::TearDown();
        quillbox::settings().instance = 0;
        win::unregister_module(m_module);
    }

    // Runs call with the steps played on the dialogs it opens; every step
    // must succeed and none may be left over.
    template<typename Call>
    auto play(std::vector<DialogStep> steps, Call call)
    {
        m_steps = std::move(steps);
        m_next = 0;
        m_failure.clear();
        win::IdleHandler previous = win::set_idle_handler([this] { return on_idle(); });
        auto result = call();
        win::set_idle_handler(previous);
        EXPECT_EQ(m_failure, "");
        EXPECT_EQ(m_next, m_steps.size()) << "steps left when the call returned";
        return result;
    }

    win::HWND m_owner = 0;

private:
    bool on_idle()
    {
        if (!m_failure.empty())
            return false;
        std::string error;
        if (m_context.follow_up) {
            auto follow_up = std::move(m_context.follow_up);
            m_context.follow_up = nullptr;
            return follow_up(error) || fail(error);
        }
        if (m_next >= m_steps.size())
            return fail("the steps ran out while a dialog was still open");
        const DialogStep& step = m_steps[m_next++];
        if (step.check) {
            step.check(win::robot::active_dialog());
            return !testing::Test::HasFatalFailure();
        }
        std::vector<script::Statement> parsed;
        if (!script::parse_script("call\n> " + step.script + "\n", "step", parsed, error))
            return fail(error);
        const std::vector<std::string>& words = parsed.at(0).steps.at(0).words;
        const bool done = words[0] == "expect"
            ? script::check_expectation(m_context, {words.begin() + 1, words.end()}, false, error)
            : script::run_action(m_context, words, error);
        return done || fail(step.script + ": " + error);
    }

    bool fail(const std::string& message)
    {
        m_failure = message;
        return false;
    }

    win::HINSTANCE m_module = 0;
    script::ScriptContext m_context;
    std::vector<DialogStep> m_steps;
    size_t m_next = 0;
    std::string m_failure;
};
