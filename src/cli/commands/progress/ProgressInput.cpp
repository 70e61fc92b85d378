#include "cli/commands/progress/ProgressInput.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace cli {
namespace {

std::string_view trimmed(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

} // namespace

ProgressUpdate parse_progress_line(std::string_view line)
{
    ProgressUpdate update;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
        update.text = std::string(trimmed(line.substr(hash + 1)));
        return update;
    }
    if (line.empty() || line[0] < '0' || line[0] > '9')
        return update;
    int value = 0;
    for (size_t i = 0; i < line.size() && line[i] >= '0' && line[i] <= '9' && value <= 100; ++i)
        value = value * 10 + (line[i] - '0');
    update.percentage = value > 100 ? 100 : value;
    return update;
}

LineReader::LineReader(int fd)
    : m_fd(fd)
{
    const int flags = fcntl(m_fd, F_GETFL);
    if (flags >= 0)
        fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
}

bool LineReader::read_available(const std::function<void(std::string_view)>& line)
{
    if (m_ended || m_fd < 0)
        return false;
    char buffer[kChunk];
    const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return false;
    if (count <= 0) {
        // The end of input ends the last line even without its line end.
        m_ended = true;
        if (!m_pending.empty())
            line(m_pending);
        m_pending.clear();
        return true;
    }
    std::string_view arrived(buffer, static_cast<size_t>(count));
    for (size_t end; (end = arrived.find('\n')) != std::string_view::npos; arrived.remove_prefix(end + 1)) {
        std::string_view whole = arrived.substr(0, end);
        if (!m_pending.empty()) {
            m_pending.append(whole);
            whole = m_pending;
        }
        if (!whole.empty() && whole.back() == '\r')
            whole.remove_suffix(1);
        line(whole);
        m_pending.clear();
    }
    m_pending.append(arrived);
    return true;
}

void LineReader::wait(int milliseconds) const
{
    if (m_ended || m_fd < 0)
        return;
    pollfd watched {m_fd, POLLIN, 0};
    ::poll(&watched, 1, milliseconds);
}

void LineReader::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace cli
