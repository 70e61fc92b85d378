// quillbox text count|replace|search|strip: the library's text utilities
// from the shell.
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"
#include "cli/commands/StandardStreams.h"
#include "script/OutsideText.h"
#include "win/kernel/CodePage1252.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace cli {
namespace {

struct TextRequest {
    std::vector<std::string> words; // the operands
    bool pattern = false;
    bool ignore_case = false;
    bool reverse = false;
    bool has_from = false;
    long from = 1;
    std::string chars = " ";
    int16_t strip_mode = 0; // both ends
};

bool fail(const std::string& message)
{
    std::fprintf(stderr, "quillbox text: %s (quillbox text --help)\n", message.c_str());
    return false;
}

// A text operand in the library's code page 1252, refused rather than cut
// when the library's 32,767-character texts could not hold it.
bool operand(const std::string& utf8, const std::string& where, bool lines, TextRequest& request)
{
    std::string text, error;
    if (!(lines ? script::ansi_lines_from_outside(utf8, where, text, error)
                : script::ansi_from_outside(utf8, where, text, error)))
        return fail(error);
    if (text.size() > kMaxText)
        return fail(where + " has " + std::to_string(text.size()) + " characters, and a text holds at most 32,767: "
                    "give a shorter text, or split it");
    request.words.push_back(std::move(text));
    return true;
}

bool parse_text_request(const std::vector<std::string>& arguments, TextRequest& request)
{
    std::string error;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size())
                return fail(word + " needs a value");
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (word == "--pattern") {
            request.pattern = true;
        } else if (word == "--ignore-case") {
            request.ignore_case = true;
        } else if (word == "--reverse") {
            request.reverse = true;
        } else if (word == "--leading") {
            request.strip_mode = request.strip_mode == 1 ? 0 : 2; // QBSTRINGSTRIP mode 2: the start only
        } else if (word == "--trailing") {
            request.strip_mode = request.strip_mode == 2 ? 0 : 1; // mode 1: the end only
        } else if (word == "--chars") {
            if (!value(request.chars))
                return false;
        } else if (word == "--from") {
            if (!value(text))
                return false;
            char* end = nullptr;
            request.from = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end || request.from < 0 || request.from > 32767)
                return fail("--from takes a position from 0 to 32767, not \"" + text + "\"");
            request.has_from = true;
        } else if (word.size() > 2 && word.compare(0, 2, "--") == 0) {
            return fail("unknown option " + word);
        } else if (word == "-") {
            // The text from standard input, without its last line end.
            std::string all = read_standard_input();
            if (!all.empty() && all.back() == '\n')
                all.pop_back();
            if (!operand(all, "standard input", true, request))
                return false;
        } else if (!operand(word, "argument " + std::to_string(i + 1), false, request)) {
            return false;
        }
    }
    std::string chars;
    if (!script::ansi_from_outside(request.chars, "option --chars", chars, error))
        return fail(error);
    request.chars = chars;
    return true;
}

bool operands(const TextRequest& request, size_t count, const char* usage)
{
    if (request.words.size() == count)
        return true;
    return fail(std::string("usage: quillbox text ") + usage);
}

} // namespace

int run_text(const GlobalOptions&, const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        fail("which of count, replace, search, strip?");
        return kExitError;
    }
    const std::string& what = arguments[0];
    TextRequest request;
    if (!parse_text_request(arguments, request))
        return kExitError;
    DialogLibrary library;
    std::string error;
    if (!library.load(error)) {
        fail(error);
        return kExitError;
    }
    library.function<exports::QBSTRINGSETCASESENSITIVE>()(request.ignore_case ? 0 : 1);
    // Pattern mode holds for the next search only.
    auto pattern_mode = [&] {
        if (request.pattern)
            library.function<exports::QBSTRINGSETREGX>()();
    };
    const auto& w = request.words;
    if (what == "count") {
        if (!operands(request, 2, "count TEXT SEARCH [--pattern] [--ignore-case]"))
            return kExitError;
        pattern_mode();
        std::printf("%d\n", library.function<exports::QBSTRINGCOUNT>()(w[0].c_str(), w[1].c_str()));
        return kExitOk;
    }
    if (what == "replace") {
        if (!operands(request, 3, "replace TEXT SEARCH REPLACEMENT [--pattern] [--ignore-case]"))
            return kExitError;
        pattern_mode();
        const char* result = library.function<exports::QBSTRINGREPLACEALL>()(w[0].c_str(), w[1].c_str(), w[2].c_str());
        std::printf("%s\n", win::utf8_from_ansi(result ? result : "").c_str());
        return kExitOk;
    }
    if (what == "search") {
        if (!operands(request, 2, "search TEXT SEARCH [--from N] [--reverse] [--pattern] [--ignore-case]"))
            return kExitError;
        pattern_mode();
        int16_t position = static_cast<int16_t>(request.has_from ? request.from : request.reverse ? 0 : 1);
        const auto search = request.reverse ? library.function<exports::QBSTRINGSEARCHR>()
                                            : library.function<exports::QBSTRINGSEARCH>();
        const char* found = search(w[0].c_str(), w[1].c_str(), &position);
        // An empty answer is "not found"; a plain search answers "Y", a
        // pattern search the text it matched.
        if (!found || !*found)
            return kExitCancel;
        std::printf("%d\n", position);
        if (request.pattern)
            std::printf("%s\n", win::utf8_from_ansi(found).c_str());
        return kExitOk;
    }
    if (what == "strip") {
        if (!operands(request, 1, "strip TEXT [--chars SET] [--leading | --trailing]"))
            return kExitError;
        const char* result = library.function<exports::QBSTRINGSTRIP>()(w[0].c_str(), request.chars.c_str(), request.strip_mode);
        std::printf("%s\n", win::utf8_from_ansi(result ? result : "").c_str());
        return kExitOk;
    }
    fail("unknown text command " + what);
    return kExitError;
}

} // namespace cli
