#include "cli/commands/DialogCommand.h"
#include "cli/commands/StandardStreams.h"

#include "script/caller/CallArgument.h"
#include "script/OutsideText.h"
#include "script/StepPlayer.h"
#include "host/HostClasses.h"
#include "host/HostWindow.h"
#include "win/display/display.h"
#include "win/kernel/AtomicFile.h"
#include "win/kernel/CodePage1252.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/render/render.h"
#include "win/robot/Inspect.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace cli {
namespace {

// Options every dialog subcommand takes.
const DialogOption kCommonOptions[] = {
    {"--title", true}, {"--position", true}, {"--3d", false}, {"--timeout", true}, {"--headless", false},
    {"--snapshot", true, OptionValue::AsGiven}, {"--script", true, OptionValue::AsGiven},
    {"--width", true}, {"--height", true}, {"--ok-label", true, OptionValue::Text, kMaxItem},
    {"--cancel-label", true, OptionValue::Text, kMaxItem},
};

const DialogOption* option_named(const DialogCommandSpec& spec, const std::string& word)
{
    for (const DialogOption& option : kCommonOptions)
        if (word == option.name)
            return &option;
    for (const DialogOption& option : spec.options)
        if (word == option.name)
            return &option;
    static const DialogOption prompt = prompt_option();
    if (spec.prompt && word == prompt.name)
        return &prompt;
    return nullptr;
}

bool parse_request(const DialogCommandSpec& spec, const std::vector<std::string>& arguments, DialogRequest& request,
                   std::string& error)
{
    request.command = spec.name;
    std::string text;
    bool options_done = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (!options_done && word == "--") {
            options_done = true;
            continue;
        }
        if (options_done || word.size() < 2 || word.compare(0, 2, "--") != 0) {
            if (!spec.takes_items) {
                error = "unexpected argument \"" + word + "\"";
                return false;
            }
            if (!script::ansi_from_outside(word, "argument " + std::to_string(i + 1), text, error))
                return false;
            request.items.push_back(text);
            continue;
        }
        std::string name = word;
        std::optional<std::string> inline_value;
        if (size_t equals = word.find('='); equals != std::string::npos) {
            name = word.substr(0, equals);
            inline_value = word.substr(equals + 1);
        }
        const DialogOption* option = option_named(spec, name);
        if (!option) {
            error = "unknown option " + name;
            return false;
        }
        if (!option->takes_value) {
            if (inline_value) {
                error = name + " takes no value";
                return false;
            }
            request.flags.push_back(name);
            continue;
        }
        if (!inline_value && i + 1 == arguments.size()) {
            error = name + " needs a value";
            return false;
        }
        const std::string& given = inline_value ? *inline_value : arguments[++i];
        if (option->kind == OptionValue::AsGiven)
            text = given;
        else if (!script::ansi_from_outside(given, "option " + name, text, error))
            return false;
        request.values[name].push_back(text);
    }
    return true;
}

bool read_standard_input_items(DialogRequest& request, std::string& error)
{
    if (isatty(STDIN_FILENO))
        return true;
    const std::string all = read_standard_input();
    std::string text;
    if (!script::ansi_lines_from_outside(all, "standard input", text, error))
        return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        request.items.push_back(line);
    }
    return true;
}

// The robot's steps of --script: one a line, written as after '>' in a script.
bool read_steps(const std::string& path, std::vector<script::ScriptLine>& steps, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the script " + path;
        return false;
    }
    const std::string utf8((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string text;
    if (!script::ansi_lines_from_outside(utf8, path, text, error))
        return false;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line[start] == '>')
            start = line.find_first_not_of(" \t", start + 1);
        if (start == std::string::npos || line[start] == '#')
            continue;
        script::ScriptLine step;
        step.number = number;
        step.text = "> " + line.substr(start);
        if (!script::split_words(line.substr(start), step.words, error)) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
        if (step.words.empty())
            continue;
        if (step.words[0] != "expect" && !script::is_action(step.words[0])) {
            error = path + ":" + std::to_string(number) + ": \"" + step.words[0] + "\" is no robot step";
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

// 70000 as "70,000", as the messages about limits write numbers.
std::string grouped(size_t number)
{
    std::string digits = std::to_string(number);
    for (size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

// Refuses what a dialog would cut: the exports keep their cutting rules, but
// the command must not lose a user's input silently.
bool within_limits(const DialogCommandSpec& spec, const DialogRequest& request, std::string& error)
{
    for (const auto& [name, values] : request.values) {
        const DialogOption* option = option_named(spec, name);
        for (const std::string& value : values)
            if (option && option->kind == OptionValue::Text && value.size() > option->limit) {
                error = name + " holds at most " + grouped(option->limit) + " characters, and this one has "
                    + grouped(value.size()) + ": give a shorter text";
                return false;
            }
    }
    size_t total = 0;
    for (size_t i = 0; i < request.items.size(); ++i) {
        const size_t size = request.items[i].size();
        if (size > kMaxItem) {
            error = "item " + std::to_string(i + 1) + " has " + grouped(size) + " characters, and an item holds at most "
                + grouped(kMaxItem) + ": give shorter items";
            return false;
        }
        total += size + (i ? 1 : 0);
    }
    if (total > kMaxText) {
        error = "the " + grouped(request.items.size()) + " items have " + grouped(total)
            + " characters in all (one a line), and a dialog's list holds at most " + grouped(kMaxText)
            + ": give fewer items, or split them over several dialogs";
        return false;
    }
    return true;
}

// Puts the next dialog's top-left corner at the screen point x, y. The
// library places a dialog at an offset from its owner, the host window,
// and reads a negative offset as "centre": the host window moves so that
// the offset is never negative.
void place_at(const DialogCommandSpec& spec, const DialogLibrary& library, const DialogRequest& request, int x, int y)
{
    if (spec.common_dialog) {
        win::CommonDialogPlacement placement;
        placement.caption = request.value("--title");
        placement.positioned = true;
        placement.position = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        win::set_next_common_dialog_placement(placement);
        return;
    }
    const int host_x = std::min(x, 0), host_y = std::min(y, 0);
    win::SetWindowPos(library.host(), 0, host_x, host_y, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    library.function<exports::SETDIALOGPOS>()(static_cast<int16_t>(x - host_x), static_cast<int16_t>(y - host_y));
}

// The settings that the next dialog uses up, set through the exports.
bool apply_settings(const DialogCommandSpec& spec, const DialogLibrary& library, const DialogRequest& request,
                    std::string& error)
{
    if (request.has("--sort")) {
        const std::string sort = request.value("--sort");
        int16_t type = sort == "none" ? 0 : sort == "alpha" ? 1 : sort == "numeric" ? 2 : -1;
        if (type < 0) {
            error = "--sort takes none, alpha or numeric, not \"" + sort + "\"";
            return false;
        }
        library.function<exports::QBSETLISTSORTTYPE>()(type);
    }
    if (request.has("--wide"))
        library.function<exports::QBUSEWIDELIST>()();
    if (request.has("--position")) {
        int x = 0, y = 0;
        if (!parse_position(request.value("--position"), x, y)) {
            error = "--position takes X,Y (two integers), not \"" + request.value("--position") + "\"";
            return false;
        }
        place_at(spec, library, request, x, y);
    } else if (spec.common_dialog && request.has("--title")) {
        win::CommonDialogPlacement placement;
        placement.caption = request.value("--title");
        win::set_next_common_dialog_placement(placement);
    }
    if (request.has("--3d"))
        library.function<exports::QBSET3D>()();
    return true;
}

// What the command changes in the dialog beyond its template.
bool adjustments_of(const DialogCommandSpec& spec, const DialogRequest& request, DialogAdjustments& adjustments,
                    std::string& error)
{
    long width = 0, height = 0;
    if (!integer_option(request, "--width", 0, 1, 32767, width, error)
        || !integer_option(request, "--height", 0, 1, 32767, height, error))
        return false;
    adjustments.width = static_cast<int>(width);
    adjustments.height = static_cast<int>(height);
    adjustments.ok_label = request.value("--ok-label");
    adjustments.cancel_label = request.value("--cancel-label");
    adjustments.keep_centre = !request.has("--position");
    if (spec.prompt)
        adjustments.prompt = request.value("--text");
    if (spec.adjust)
        spec.adjust(request, adjustments);
    return true;
}

void print_answer(const DialogRequest& request, const DialogAnswer& answer)
{
    const std::string separator = request.value("--separator", "\n");
    std::string out;
    for (size_t i = 0; i < answer.lines.size(); ++i)
        out += (i ? separator : std::string()) + answer.lines[i];
    if (!answer.lines.empty())
        std::printf("%s\n", answer.outside_text ? out.c_str() : win::utf8_from_ansi(out).c_str());
}

// Shows the dialog with the display running; the exit code.
int show(const DialogCommandSpec& spec, const DialogRequest& request, const std::vector<script::ScriptLine>& steps,
         std::optional<std::chrono::steady_clock::time_point> deadline, bool on_screen)
{
    const std::string who = std::string("quillbox ") + spec.name + ": ";
    host::register_host_classes();
    host::HostWindow host_window("QUILLBOX host");
    DialogLibrary library;
    library.set_host(host_window.handle());
    std::string error;
    DialogAdjustments adjustments;
    if (!library.load(error) || !apply_settings(spec, library, request, error)
        || !adjustments_of(spec, request, adjustments, error)) {
        std::fprintf(stderr, "%s%s\n", who.c_str(), script::utf8_message(error).c_str());
        return kExitError;
    }
    script::ScriptContext context;
    context.host = host_window.handle();
    context.caller.set_host_window(context.host);
    DialogAnswer answer;
    bool shown = false;
    std::string failure;
    bool timed_out = false;
    size_t steps_left = 0;
    int next_line = 0;
    std::string snapshot_error;
    // A fed dialog waits for its stream where another waits for a person:
    // beneath the robot's steps, above the display.
    win::IdleHandler before_feed;
    if (spec.feed) {
        before_feed = win::set_idle_handler(nullptr);
        win::set_idle_handler([beneath = before_feed, feed = spec.feed] {
            if (beneath)
                return beneath();
            feed->wait();
            return true;
        });
    }
    {
        script::StepPlayer player(context, steps, nullptr, request.value("--script", "steps"), 0);
        if (deadline)
            player.set_deadline(*deadline);
        if (on_screen || spec.feed)
            player.set_when_done(script::StepPlayer::WhenDone::HandOver);
        // The snapshot: the first idle moment with a dialog up, before any step.
        const std::string snapshot = request.value("--snapshot");
        bool taken = snapshot.empty();
        win::IdleHandler steps_handler;
        steps_handler = win::set_idle_handler([&] {
            if (spec.feed && spec.feed->pump())
                return true;
            if (!taken && win::robot::active_dialog()) {
                taken = true;
                win::render::write_snapshot(snapshot, win::robot::active_dialog(), snapshot_error);
            }
            return steps_handler();
        });
        {
            const DialogAdjuster adjuster(adjustments);
            shown = spec.show(library, request, answer, error);
        }
        win::set_idle_handler(steps_handler);
        failure = player.failure();
        timed_out = player.timed_out();
        steps_left = player.steps_left();
        next_line = player.next_step_line();
    }
    if (spec.feed)
        win::set_idle_handler(before_feed);
    // A failed step explains a dialog that ended early better than the end does.
    if (!failure.empty()) {
        std::fprintf(stderr, "%s%s\n", who.c_str(), failure.c_str());
        return kExitError;
    }
    if (!shown) {
        std::fprintf(stderr, "%s%s\n", who.c_str(), script::utf8_message(error).c_str());
        return kExitError;
    }
    if (!snapshot_error.empty()) {
        std::fprintf(stderr, "%s--snapshot: %s\n", who.c_str(), snapshot_error.c_str());
        return kExitError;
    }
    if (timed_out)
        return kExitTimeout;
    if (steps_left > 0) {
        std::fprintf(stderr, "%s%s:%d: the dialog ended while %zu step(s) were left\n", who.c_str(),
                     request.value("--script").c_str(), next_line, steps_left);
        return kExitError;
    }
    if (!answer.confirmed)
        return kExitCancel;
    print_answer(request, answer);
    return kExitOk;
}

} // namespace

bool DialogRequest::has(const std::string& option) const
{
    return values.count(option) || std::find(flags.begin(), flags.end(), option) != flags.end();
}

std::string DialogRequest::value(const std::string& option, const std::string& fallback) const
{
    auto found = values.find(option);
    return found == values.end() || found->second.empty() ? fallback : found->second.back();
}

const std::vector<std::string>& DialogRequest::all(const std::string& option) const
{
    static const std::vector<std::string> none;
    auto found = values.find(option);
    return found == values.end() ? none : found->second;
}

bool integer_option(const DialogRequest& request, const std::string& option, long fallback, long lowest,
                    long highest, long& value, std::string& error)
{
    value = fallback;
    if (!request.has(option))
        return true;
    const std::string text = request.value(option);
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        error = option + " takes an integer from " + std::to_string(lowest) + " to " + std::to_string(highest)
            + ", not \"" + text + "\"";
        return false;
    }
    return true;
}

bool number_option(const DialogRequest& request, const std::string& option, double fallback, double& value,
                   std::string& error)
{
    value = fallback;
    if (!request.has(option))
        return true;
    const std::string text = request.value(option);
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || value != value) {
        error = option + " takes a number, not \"" + text + "\"";
        return false;
    }
    return true;
}

std::string join_lines(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? separator : "") + items[i];
    return text;
}

std::vector<std::string> split_lines(const std::string& text, char separator)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

bool parse_position(const std::string& text, int& x, int& y)
{
    size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    const char* end = text.data() + text.size();
    auto first = std::from_chars(text.data(), text.data() + comma, x);
    auto second = std::from_chars(text.data() + comma + 1, end, y);
    return first.ec == std::errc() && first.ptr == text.data() + comma && second.ec == std::errc() && second.ptr == end
        && x >= -32768 && x <= 32767 && y >= -32768 && y <= 32767;
}

size_t item_index(const std::vector<std::string>& items, const std::string& text, bool ignore_case)
{
    auto same = [&](const std::string& a) {
        if (!ignore_case)
            return a == text;
        return a.size() == text.size() && std::equal(a.begin(), a.end(), text.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (size_t i = 0; i < items.size(); ++i)
        if (same(items[i]))
            return i + 1;
    return 0;
}

int run_dialog_command(const DialogCommandSpec& spec, const GlobalOptions& options,
                       const std::vector<std::string>& arguments)
{
    const std::string who = std::string("quillbox ") + spec.name + ": ";
    // --help anywhere among the options, as in front of them.
    for (const std::string& word : arguments) {
        if (word == "--")
            break;
        if (word == "--help" || word == "-h")
            for (const Command& command : commands())
                if (spec.name == std::string(command.name)) {
                    std::printf("%s\n", command.help);
                    return kExitOk;
                }
    }
    DialogRequest request;
    std::string error;
    if (!parse_request(spec, arguments, request, error)) {
        std::fprintf(stderr, "%s%s (quillbox %s --help)\n", who.c_str(), error.c_str(), spec.name);
        return kExitError;
    }
    if (spec.takes_items && request.items.empty() && !read_standard_input_items(request, error)) {
        std::fprintf(stderr, "%s%s\n", who.c_str(), error.c_str());
        return kExitError;
    }
    // The exports take items one a line: a line end inside an item would
    // split it into two.
    for (const std::string& item : request.items)
        if (item.find_first_of("\r\n") != std::string::npos) {
            std::fprintf(stderr, "%san item cannot hold a line end: give each item as an argument of its own\n",
                         who.c_str());
            return kExitError;
        }
    if (!within_limits(spec, request, error)) {
        std::fprintf(stderr, "%s%s\n", who.c_str(), error.c_str());
        return kExitError;
    }
    if (request.has("--snapshot") && !win::is_writable_target(request.value("--snapshot"), &error)) {
        std::fprintf(stderr, "%s--snapshot: %s\n", who.c_str(), error.c_str());
        return kExitError;
    }
    std::vector<script::ScriptLine> steps;
    if (request.has("--script") && !read_steps(request.value("--script"), steps, error)) {
        std::fprintf(stderr, "%s%s\n", who.c_str(), error.c_str());
        return kExitError;
    }
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (request.has("--timeout")) {
        double seconds = 0;
        if (!number_option(request, "--timeout", 0, seconds, error) || seconds < 0 || seconds > 86400 * 365) {
            std::fprintf(stderr, "%s--timeout takes a number of seconds, not \"%s\"\n", who.c_str(),
                         request.value("--timeout").c_str());
            return kExitError;
        }
        deadline = std::chrono::steady_clock::now()
            + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    }
    const bool headless = options.headless || request.has("--headless");
    if (!win::display::start_display(headless ? win::display::DisplayChoice::Headless
                                              : win::display::configured_display(),
                                     error)) {
        std::fprintf(stderr, "%s%s\n", who.c_str(), error.c_str());
        return kExitError;
    }
    const bool on_screen = win::display::running_display() == "sdl";
    if (!on_screen && !request.has("--script") && !deadline && !spec.feed) {
        win::display::stop_display();
        std::fprintf(stderr,
                     "%sthere is no display, so the dialog cannot wait for anyone: give robot steps with --script "
                     "FILE or an end with --timeout SECONDS\n",
                     who.c_str());
        return kExitError;
    }
    int code = show(spec, request, steps, deadline, on_screen);
    win::display::stop_display();
    return code;
}

} // namespace cli
