#include "script/caller/CallArgument.h"

#include "script/QuotedText.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace script {
namespace {

bool parse_integer(const std::string& word, int64_t& value)
{
    const char* end = word.data() + word.size();
    const char* start = word.data();
    int base = 10;
    bool negative = false;
    if (start != end && (*start == '-' || *start == '+'))
        negative = *start++ == '-';
    if (end - start > 2 && start[0] == '0' && (start[1] == 'x' || start[1] == 'X')) {
        start += 2;
        base = 16;
    }
    uint64_t magnitude = 0;
    auto [stop, status] = std::from_chars(start, end, magnitude, base);
    if (status != std::errc() || stop != end || start == end)
        return false;
    value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool parse_number(const std::string& word, double& value)
{
    if (word.find('.') == std::string::npos && word.find('e') == std::string::npos)
        return false;
    char* stop = nullptr;
    value = std::strtod(word.c_str(), &stop);
    return !word.empty() && stop == word.c_str() + word.size();
}

} // namespace

bool split_words(const std::string& line, std::vector<std::string>& words, std::string& error)
{
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // '#' starts a comment, except in "#3", an item by its number.
        if (line[i] == '#' && !(i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]))))
            break;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') {
                std::string ignored;
                if (!unquote_text(line, i, ignored, error))
                    return false;
                continue;
            }
            ++i;
        }
        words.push_back(line.substr(start, i - start));
    }
    return true;
}

bool parse_call_argument(const std::string& word, bool bare_text_allowed, CallArgument& argument, std::string& error)
{
    argument = {};
    using Form = CallArgument::Form;
    if (word == "null") {
        argument.form = Form::Null;
    } else if (word == "host") {
        argument.form = Form::Host;
    } else if (!word.empty() && word[0] == '"') {
        size_t position = 0;
        if (!unquote_text(word, position, argument.text, error))
            return false;
        if (position != word.size()) {
            error = "text after the closing quote in " + word;
            return false;
        }
        argument.form = Form::Text;
    } else if (word.size() > 1 && word[0] == '&') {
        argument.form = Form::Variable;
        auto equals = word.find('=');
        argument.variable = word.substr(1, equals == std::string::npos ? std::string::npos : equals - 1);
        if (equals != std::string::npos) {
            if (!parse_integer(word.substr(equals + 1), argument.integer)) {
                error = "the initial value of " + word + " is not an integer";
                return false;
            }
            argument.has_initial = true;
        }
    } else if (parse_integer(word, argument.integer)) {
        argument.form = Form::Integer;
    } else if (parse_number(word, argument.number)) {
        argument.form = Form::Number;
    } else if (bare_text_allowed) {
        argument.form = Form::Text;
        argument.text = word;
    } else {
        error = "cannot read the argument " + word + " (integer, number, \"string\", null, host or &var)";
        return false;
    }
    argument.text = argument.form == Form::Text ? argument.text : word;
    return true;
}

} // namespace script
