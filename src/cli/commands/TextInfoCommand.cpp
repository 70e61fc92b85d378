// quillbox text-info: a file or standard input in a text view of the
// command's own (template TEXTINFO: edit 101, OK, Cancel), read-only unless
// --editable (TEXTINFOEDIT), which prints the edited text at OK. OK exits 0, Cancel and the
// close box 1.
#include "cli/commands/CommandModule.h"
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"
#include "cli/commands/LinuxPaths.h"
#include "cli/commands/StandardStreams.h"
#include "script/OutsideText.h"
#include "win/user/LayerControl.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace cli {
namespace {

constexpr int kTextEdit = 101;
// The edit's text with its terminating NUL; line ends count two (CR LF).
constexpr size_t kMaxViewText = kMaxText - 1;

struct TextView {
    std::string title;
    std::string text; // code page 1252, CR LF line ends
    bool editable = false;
    bool placed = false; // --position: the top-left corner at the screen point (x, y)
    int x = 0, y = 0;
    std::string edited;
};

TextView* g_view = nullptr;

void place_view(win::HWND dialog, const TextView& view)
{
    win::RECT rect {};
    win::GetWindowRect(dialog, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    win::RECT area {};
    win::GetWindowRect(win::GetDesktopWindow(), &area);
    if (view.placed)
        win::MoveWindow(dialog, view.x, view.y, width, height, win::TRUE);
    else
        win::MoveWindow(dialog, area.left + (area.right - area.left - width) / 2,
                        area.top + (area.bottom - area.top - height) / 2, width, height, win::TRUE);
}

std::string edit_text(win::HWND dialog)
{
    win::HWND edit = win::GetDlgItem(dialog, kTextEdit);
    std::string text(static_cast<size_t>(win::GetWindowTextLength(edit)) + 1, '\0');
    text.resize(static_cast<size_t>(win::GetWindowText(edit, text.data(), static_cast<int>(text.size()))));
    return text;
}

win::BOOL text_view_proc(win::HWND dialog, win::UINT message, win::WPARAM wparam, win::LPARAM)
{
    TextView& view = *g_view;
    switch (message) {
    case win::WM_INITDIALOG:
        if (!view.title.empty())
            win::SetWindowText(dialog, view.title.c_str());
        win::SendDlgItemMessage(dialog, kTextEdit, win::EM_LIMITTEXT, kMaxViewText, 0);
        win::SetDlgItemText(dialog, kTextEdit, view.text.c_str());
        place_view(dialog, view);
        return win::TRUE;
    case win::WM_COMMAND:
        if (wparam == win::IDOK) {
            if (view.editable)
                view.edited = edit_text(dialog);
            win::EndDialog(dialog, 1);
            return win::TRUE;
        }
        if (wparam == win::IDCANCEL) {
            win::EndDialog(dialog, 0);
            return win::TRUE;
        }
        return win::FALSE;
    default: return win::FALSE;
    }
}

// The text to show, from --filename or standard input, with CR LF line ends.
bool text_to_view(const DialogRequest& request, std::string& text, std::string& error)
{
    std::string utf8;
    std::string source = "standard input";
    if (request.has("--filename")) {
        source = request.value("--filename");
        if (!file_exists(source, error))
            return false;
        std::ifstream file(source, std::ios::binary);
        if (!file) {
            error = "cannot read " + source;
            return false;
        }
        utf8.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } else if (!isatty(STDIN_FILENO)) {
        utf8 = read_standard_input();
    }
    std::string ansi;
    if (!script::ansi_lines_from_outside(utf8, source, ansi, error))
        return false;
    for (char c : ansi)
        if (c != '\r')
            text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (text.size() > kMaxViewText) {
        error = source + " has " + std::to_string(text.size()) + " characters (a line end counts two), and the view "
            "holds at most 32,766: give a shorter text";
        return false;
    }
    return true;
}

} // namespace

int run_text_info(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"text-info", {{"--filename", true, OptionValue::AsGiven}, {"--editable", false}}, false,
        [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            TextView view;
            view.title = request.value("--title");
            view.editable = request.has("--editable");
            if (request.has("--position"))
                view.placed = parse_position(request.value("--position"), view.x, view.y);
            if (!text_to_view(request, view.text, error))
                return false;
            g_view = &view;
            const int result = win::DialogBoxParam(command_instance(), view.editable ? "TEXTINFOEDIT" : "TEXTINFO", library.host(), &text_view_proc, 0);
            g_view = nullptr;
            if (result < 0) {
                error = "the text view could not be shown: " + win::user_last_error();
                return false;
            }
            answer.confirmed = result == 1;
            if (answer.confirmed && view.editable) {
                std::string lines;
                for (char c : view.edited)
                    if (c != '\r')
                        lines += c;
                if (!lines.empty() && lines.back() == '\n')
                    lines.pop_back();
                answer.lines.push_back(lines);
            }
            return true;
        }};
    return run_dialog_command(spec, options, arguments);
}

} // namespace cli
