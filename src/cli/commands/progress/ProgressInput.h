// What a progress dialog reads from its standard input, as a shell script
// feeds it: one update a line. A line that starts with a digit sets the
// percentage (its leading integer, clamped to 0..100: "42.5" is 42); a line
// with "#" in it sets the text line to what follows the "#", without the
// spaces around it; any other line is ignored.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

struct ProgressUpdate {
    std::optional<int> percentage;
    std::optional<std::string> text;
};

ProgressUpdate parse_progress_line(std::string_view line);

// Reads lines from a file descriptor without ever blocking the dialog: the
// descriptor is made non-blocking, each read takes what has arrived, and
// a line is handed on once its line end (or the end of input) is there.
class LineReader {
public:
    explicit LineReader(int fd);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Takes what has arrived (one read of at most kChunk bytes) and calls
    // line for each whole line, without its "\n" (or "\r\n"). True when
    // bytes came or the input ended just now.
    bool read_available(const std::function<void(std::string_view)>& line);
    // The writer closed its end (or reading failed) and every line was handed on.
    bool ended() const { return m_ended; }
    // Blocks until input arrives or milliseconds pass.
    void wait(int milliseconds) const;
    // Closes the descriptor, so that the writer gets EPIPE (SIGPIPE) at its next write.
    void close();

    static constexpr size_t kChunk = 64 * 1024;

private:
    int m_fd;
    bool m_ended = false;
    std::string m_pending; // a line whose end has not arrived yet
};

} // namespace cli
