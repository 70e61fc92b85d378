// What every dialog subcommand shares: its options, the display, the robot's
// steps from --script, the --timeout deadline, the first-wait snapshot, the
// library and the way the answer and the exit code come out.
//
// A subcommand names the options it takes beyond the common ones and gives a
// function that calls its export; the rest happens here.
#pragma once

#include "cli/commands/Commands.h"
#include "cli/commands/DialogAdjuster.h"
#include "host/LibraryLoader.h"
#include "win/windows.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The command line of a dialog subcommand, parsed.
struct DialogRequest {
    std::string command;                             // "entry", "list", ...
    std::map<std::string, std::vector<std::string>> values; // "--title" -> its values, in order
    std::vector<std::string> flags;                  // "--wide", "--3d", ...
    std::vector<std::string> items;                  // arguments, or standard input's lines

    bool has(const std::string& option) const;
    // The last value of an option, or fallback.
    std::string value(const std::string& option, const std::string& fallback = "") const;
    const std::vector<std::string>& all(const std::string& option) const;
};

// How the dialog ended, as the subcommand's function saw it.
struct DialogAnswer {
    bool confirmed = false;
    std::vector<std::string> lines; // printed one a line (or joined by --separator)
    // The lines are the layer's code page 1252 and leave as UTF-8, unless
    // they are outside text already (a table's own values, as it stores them).
    bool outside_text = false;
};

// The library as a dialog subcommand calls it: the loaded exports and the
// host window that parents the dialogs.
class DialogLibrary : public host::LibraryLoader {
public:
    win::HWND host() const { return m_host; }
    void set_host(win::HWND host) { m_host = host; }
    // The host window as a dialog's parent parameter.
    uint16_t parent() const { return static_cast<uint16_t>(m_host); }

private:
    win::HWND m_host = 0;
};

// What the command can give a dialog before the dialog would cut it: the
// exports keep their own cutting rules, the command refuses instead.
constexpr size_t kMaxText = 32767;  // a TextString, so a list's items in all
constexpr size_t kMaxItem = 1023;   // a line read back through a 1024-byte buffer

// How an option's value crosses the edge: text is converted from UTF-8 to
// code page 1252 (and refused when it cannot be); a path or a table's own
// names are kept as given.
enum class OptionValue { Text, AsGiven };

struct DialogOption {
    const char* name;  // "--value"
    bool takes_value;
    OptionValue kind = OptionValue::Text;
    size_t limit = kMaxText; // characters of a text value, after conversion
};

// A dialog fed by a stream besides the robot and the user (progress reads
// standard input). pump takes what has arrived without blocking: true when
// it took something (it runs first at every idle moment). wait blocks until
// more may have arrived, a short while at most (headless it is where the
// dialog waits; on a display the display waits instead).
struct DialogFeed {
    std::function<bool()> pump;
    std::function<void()> wait;
};

struct DialogCommandSpec {
    const char* name;
    std::vector<DialogOption> options;  // beyond the common ones
    bool takes_items = false;           // items as arguments or standard input's lines
    // Calls the export. False with a message for a request it cannot make.
    std::function<bool(const DialogLibrary&, const DialogRequest&, DialogAnswer&, std::string&)> show;
    // A common dialog (colour, font) of the layer: --title and --position
    // reach it through the layer's placement request, not through the export.
    bool common_dialog = false;
    // --text is a prompt shown above the dialog's controls (the dialog has no place for it).
    bool prompt = false;
    // More changes to the dialog's layout than the common options ask for.
    std::function<void(const DialogRequest&, DialogAdjustments&)> adjust;
    // A fed dialog needs neither --script nor --timeout headless, and its
    // robot steps may run out while it still reads.
    DialogFeed* feed = nullptr;
};

// The prompt's option, for a spec that shows one.
inline DialogOption prompt_option()
{
    return {"--text", true, OptionValue::Text, kMaxItem};
}

// Parses, shows and answers; the exit code as zenity's.
int run_dialog_command(const DialogCommandSpec& spec, const GlobalOptions& options,
                       const std::vector<std::string>& arguments);

// A number option: false with a message naming the option when it is not one.
bool integer_option(const DialogRequest& request, const std::string& option, long fallback, long lowest,
                    long highest, long& value, std::string& error);
bool number_option(const DialogRequest& request, const std::string& option, double fallback, double& value,
                   std::string& error);

// --position's X,Y: two integers of 16 bits, a comma between.
bool parse_position(const std::string& text, int& x, int& y);

// Items joined as the list exports take them: one a line.
std::string join_lines(const std::vector<std::string>& items, const char* separator = "\n");
std::vector<std::string> split_lines(const std::string& text, char separator = '\n');
// 1-based position of text among items (0 when absent), ignoring case when asked.
size_t item_index(const std::vector<std::string>& items, const std::string& text, bool ignore_case = false);

} // namespace cli
