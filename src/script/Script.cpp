#include "script/Script.h"

#include "script/caller/CallArgument.h"

#include <sstream>

namespace script {

bool parse_script(const std::string& text, const std::string& source_name, std::vector<Statement>& statements,
                  std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        const bool is_step = first != std::string::npos && line[first] == '>';
        ScriptLine parsed {number, {}, line.substr(first == std::string::npos ? line.size() : first)};
        std::string problem;
        if (!split_words(is_step ? line.substr(first + 1) : line, parsed.words, problem)) {
            error = source_name + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
        if (parsed.words.empty())
            continue;
        if (is_step) {
            if (statements.empty() || statements.back().kind != Statement::Kind::Call) {
                error = source_name + ":" + std::to_string(number) + ": a step needs a call above it";
                return false;
            }
            statements.back().steps.push_back(parsed);
            continue;
        }
        Statement statement;
        statement.kind = parsed.words[0] == "expect" ? Statement::Kind::Expect
            : parsed.words[0] == "host"              ? Statement::Kind::Host
                                                     : Statement::Kind::Call;
        statement.line = parsed;
        statements.push_back(statement);
    }
    return true;
}

} // namespace script
