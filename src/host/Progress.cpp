#include "host/Progress.h"

#include "win/windows.h"

#include <cstdio>

namespace host {
namespace {

constexpr auto kQuietTime = std::chrono::milliseconds(500);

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
    std::fprintf(stderr, "\rquillbox: %s: done in %.1f s\n", m_what.c_str(),
                 std::chrono::duration<double>(Clock::now() - m_start).count());
    win::SetCursor(m_cursor);
}

void Progress::report(uint64_t done)
{
    const auto now = Clock::now();
    if (now - m_start < kQuietTime || (m_shown && now - m_last < kQuietTime))
        return;
    if (!m_shown)
        m_cursor = win::SetCursor(win::LoadCursor(0, win::IDC_WAIT));
    m_shown = true;
    m_last = now;
    if (m_total > 0)
        std::fprintf(stderr, "\rquillbox: %s: %3u%%", m_what.c_str(), static_cast<unsigned>(done * 100 / m_total));
    else
        std::fprintf(stderr, "\rquillbox: %s: %.0f s", m_what.c_str(), std::chrono::duration<double>(now - m_start).count());
    std::fflush(stderr);
}

} // namespace host
