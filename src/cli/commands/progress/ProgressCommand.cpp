// quillbox progress: the command's own progress dialog, fed by standard
// input as shell scripts feed one (see ProgressInput.h for the lines).
//
//   what happens                 | the dialog
//   -----------------------------+-----------------------------------------
//   lines arrive                 | the last percentage and text of what
//                                | arrived are shown; a pulsing bar steps
//   100 arrives with --auto-close| ends: exit 0
//   the end of input             | ends: exit 0
//   Cancel, Escape, the close box| ends: exit 1; standard input is closed,
//                                | so that the feeding script gets SIGPIPE
//
// Input is read whenever the dialog's queue is idle, without blocking it, and
// in bursts of at most kGreedyReads reads, so that the robot's steps, the
// timeout and a person's clicks get their turns however fast a script writes.
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"
#include "cli/commands/progress/ProgressBar.h"
#include "cli/commands/progress/ProgressInput.h"
#include "cli/commands/CommandModule.h"
#include "script/OutsideText.h"
#include "win/display/display.h"
#include "win/render/render.h"
#include "win/user/LayerControl.h"
#include "win/windows.h"

#include <unistd.h>

namespace cli {
namespace {

constexpr int kTextLine = 101;
constexpr int kBar = 102;
constexpr win::UINT kPulseTimer = 1;
constexpr win::UINT kPulseMilliseconds = 100;
constexpr int kGreedyReads = 16;  // 1 MiB of input before the others get a turn
constexpr int kWaitMilliseconds = 50;

struct ProgressSettings {
    std::string title;
    std::string text;
    int percentage = 0;
    bool pulsate = false;
    bool auto_close = false;
    bool no_cancel = false;
    std::optional<std::pair<int, int>> position;
};

// The dialog while it runs, and what it read.
class ProgressDialog {
public:
    explicit ProgressDialog(const ProgressSettings& settings)
        : m_settings(settings)
    {
    }

    DialogFeed feed()
    {
        return {[this] { return pump(); }, [this] { m_input.wait(kWaitMilliseconds); }};
    }
    void start(win::HWND dialog);
    void close_input() { m_input.close(); }
    const std::string& error() const { return m_error; }

private:
    bool pump();
    void take_line(std::string_view line);
    void show_what_arrived();
    void end(int result) { win::EndDialog(m_dialog, result); m_dialog = 0; }

    const ProgressSettings& m_settings;
    LineReader m_input {STDIN_FILENO};
    win::HWND m_dialog = 0;
    int m_reads_in_a_row = 0;
    // What arrived in the last read, before it is shown.
    std::optional<int> m_percentage;
    std::string m_text;
    bool m_text_arrived = false;
    bool m_lines_arrived = false;
    bool m_full = false;
    std::string m_error;
};

void place(win::HWND dialog, const ProgressSettings& settings)
{
    win::RECT rect {}, desktop {};
    win::GetWindowRect(dialog, &rect);
    win::GetWindowRect(win::GetDesktopWindow(), &desktop);
    const int x = settings.position ? settings.position->first : (desktop.right - (rect.right - rect.left)) / 2;
    const int y = settings.position ? settings.position->second : (desktop.bottom - (rect.bottom - rect.top)) / 2;
    win::SetWindowPos(dialog, 0, x, y, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
}

void ProgressDialog::start(win::HWND dialog)
{
    m_dialog = dialog;
    m_text = m_settings.text;
    place(dialog, m_settings);
    if (!m_settings.title.empty())
        win::SetWindowText(dialog, m_settings.title.c_str());
    win::SetDlgItemText(dialog, kTextLine, m_settings.text.c_str());
    win::SendDlgItemMessage(dialog, kBar, PBM_SETPOS, static_cast<win::WPARAM>(m_settings.percentage), 0);
    if (m_settings.pulsate) {
        win::SendDlgItemMessage(dialog, kBar, PBM_SETMARQUEE, win::TRUE, 0);
        win::SetTimer(dialog, kPulseTimer, kPulseMilliseconds, nullptr);
    }
    if (m_settings.no_cancel) {
        win::HWND cancel = win::GetDlgItem(dialog, win::IDCANCEL);
        win::ShowWindow(cancel, win::SW_HIDE);
        win::EnableWindow(cancel, win::FALSE);
    }
}

void ProgressDialog::take_line(std::string_view line)
{
    if (!m_error.empty())
        return;
    m_lines_arrived = true;
    ProgressUpdate update = parse_progress_line(line);
    if (update.percentage) {
        m_percentage = update.percentage;
        m_full = m_full || *update.percentage == 100;
    }
    if (update.text && script::ansi_from_outside(*update.text, "standard input", m_text, m_error))
        m_text_arrived = true;
}

// Only what changed is set, and a control repaints only when what it shows
// changes: a burst of a thousand lines costs one frame.
void ProgressDialog::show_what_arrived()
{
    if (m_text_arrived) {
        char shown[1024] = {};
        win::GetDlgItemText(m_dialog, kTextLine, shown, sizeof shown);
        if (m_text != shown)
            win::SetDlgItemText(m_dialog, kTextLine, m_text.c_str());
    }
    if (m_percentage)
        win::SendDlgItemMessage(m_dialog, kBar, PBM_SETPOS, static_cast<win::WPARAM>(*m_percentage), 0);
    if (m_settings.pulsate && m_lines_arrived)
        win::SendDlgItemMessage(m_dialog, kBar, PBM_STEPIT, 0, 0);
    m_percentage.reset();
    m_text_arrived = m_lines_arrived = false;
}

bool ProgressDialog::pump()
{
    if (!m_dialog)
        return false;
    if (m_reads_in_a_row == kGreedyReads) {
        m_reads_in_a_row = 0;
        return false;
    }
    if (!m_input.read_available([this](std::string_view line) { take_line(line); })) {
        m_reads_in_a_row = 0;
        return false;
    }
    ++m_reads_in_a_row;
    if (!m_error.empty()) {
        end(win::IDABORT);
        return true;
    }
    show_what_arrived();
    // Headless nothing presents the pictures; the progress dialog paints
    // each burst itself, so that its frames are those a screen would show.
    if (win::display::running_display() == "headless")
        win::render::update();
    if (m_input.ended() || (m_settings.auto_close && m_full))
        end(win::IDOK);
    return true;
}

win::BOOL progress_procedure(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM)
{
    switch (message) {
    case win::WM_TIMER:
        if (wParam == kPulseTimer)
            win::SendDlgItemMessage(dialog, kBar, PBM_STEPIT, 0, 0);
        return win::TRUE;
    case win::WM_COMMAND:
        if (wParam == win::IDCANCEL)
            win::EndDialog(dialog, win::IDCANCEL);
        return win::TRUE;
    default: return win::FALSE;
    }
}

win::BOOL start_procedure(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    if (message != win::WM_INITDIALOG)
        return progress_procedure(dialog, message, wParam, lParam);
    win::SetWindowLongPtr(dialog, win::DWL_USER, lParam);
    reinterpret_cast<ProgressDialog*>(lParam)->start(dialog);
    return win::TRUE;
}

bool read_settings(const DialogRequest& request, ProgressSettings& settings, std::string& error)
{
    long percentage = 0;
    if (!integer_option(request, "--percentage", 0, 0, 100, percentage, error))
        return false;
    settings.percentage = static_cast<int>(percentage);
    settings.title = request.value("--title");
    settings.text = request.value("--text");
    settings.pulsate = request.has("--pulsate");
    settings.auto_close = request.has("--auto-close");
    settings.no_cancel = request.has("--no-cancel");
    if (request.has("--position")) {
        int x = 0, y = 0;
        if (!parse_position(request.value("--position"), x, y)) {
            error = "--position takes X,Y (two integers), not \"" + request.value("--position") + "\"";
            return false;
        }
        settings.position = std::make_pair(x, y);
    }
    return true;
}

} // namespace

int run_progress(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    ProgressSettings settings;
    ProgressDialog progress(settings);
    DialogFeed feed = progress.feed();
    DialogCommandSpec spec {"progress",
        {{"--text", true}, {"--percentage", true}, {"--pulsate", false}, {"--auto-close", false}, {"--no-cancel", false}},
        false, [&](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            if (!read_settings(request, settings, error))
                return false;
            if (!register_progress_bar()) {
                error = "the progress bar's window class cannot be registered";
                return false;
            }
            const int result = win::DialogBoxParam(command_instance(), "PROGRESS", library.host(), start_procedure,
                                                   reinterpret_cast<win::LPARAM>(&progress));
            progress.close_input();
            if (!progress.error().empty()) {
                error = progress.error();
                return false;
            }
            if (result == -1) {
                error = "the progress dialog cannot be shown: " + win::user_last_error();
                return false;
            }
            answer.confirmed = result == win::IDOK;
            return true;
        }};
    spec.feed = &feed;
    return run_dialog_command(spec, options, arguments);
}

} // namespace cli
