#include "host/Progress.h"

#include "win/windows.h"

#include <cstdio>
#include <unistd.h>

namespace host {
namespace {

constexpr auto kQuietTime = std::chrono::milliseconds(500);
// Into a file or a pipe each report is a line of its own, so fewer of them.
constexpr auto kLogInterval = std::chrono::seconds(5);

bool stderr_is_terminal()
{
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    return terminal;
}

// On a terminal a report rewrites the line before it.
const char* report_start() { return stderr_is_terminal() ? "\r" : ""; }
const char* report_end() { return stderr_is_terminal() ? "" : "\n"; }

} // namespace

Progress::Progress(std::string what, uint64_t total)
    : m_what(std::move(what))
    , m_total(total)
{
}

Progress::~Progress()
{
    if (!m_shown)
        return;
    std::fprintf(stderr, "%squillbox: %s: done in %.1f s\n", report_start(), m_what.c_str(),
                 std::chrono::duration<double>(Clock::now() - m_start).count());
    win::SetCursor(m_cursor);
}

void Progress::report(uint64_t done)
{
    const auto now = Clock::now();
    const auto interval = stderr_is_terminal() ? kQuietTime : kLogInterval;
    if (now - m_start < kQuietTime || (m_shown && now - m_last < interval))
        return;
    if (!m_shown)
        m_cursor = win::SetCursor(win::LoadCursor(0, win::IDC_WAIT));
    m_shown = true;
    m_last = now;
    if (m_total > 0)
        std::fprintf(stderr, "%squillbox: %s: %3u%%%s", report_start(), m_what.c_str(),
                     static_cast<unsigned>(done * 100 / m_total), report_end());
    else
        std::fprintf(stderr, "%squillbox: %s: %.0f s%s", report_start(), m_what.c_str(),
                     std::chrono::duration<double>(now - m_start).count(), report_end());
    std::fflush(stderr);
}

} // namespace host
