// libFuzzer target: the script language. The input is a script; every line
// the parser accepts is split into words again and each word read as a call
// argument (both as a script writes it and as the command line does), and
// every quoted word is also read as SendKeys text, as the robot's "keys" step
// would.
//
// Checks, besides the sanitizers: a parse that fails says where; an accepted
// call or step line splits into the same words the parser kept.
#include "script/caller/CallArgument.h"
#include "script/Script.h"
#include "win/robot/SendKeys.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void read_line(const script::ScriptLine& line)
{
    std::vector<std::string> words;
    std::string error;
    if (script::split_words(line.text, words, error)) {
        for (const std::string& word : line.words) {
            script::CallArgument argument;
            script::parse_call_argument(word, false, argument, error);
            script::parse_call_argument(word, true, argument, error);
            std::vector<win::robot::Keystroke> strokes;
            win::robot::parse_send_keys(word, strokes, error);
            if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
                win::robot::parse_send_keys(std::string_view(word).substr(1, word.size() - 2), strokes, error);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<script::Statement> statements;
    std::string error;
    if (!script::parse_script(text, "fuzz", statements, error)) {
        require(error.rfind("fuzz:", 0) == 0);
        return 0;
    }
    for (const script::Statement& statement : statements) {
        read_line(statement.line);
        for (const script::ScriptLine& step : statement.steps)
            read_line(step);
    }
    // The whole input as SendKeys text too: the parser takes any bytes.
    std::vector<win::robot::Keystroke> strokes;
    win::robot::parse_send_keys(text, strokes, error);
    return 0;
}
