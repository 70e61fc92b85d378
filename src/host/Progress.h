// Progress of a long first build (a table's index, an order's ladder): it
// says nothing for the first half second, then shows the wait cursor and
// reports on standard error how far it has come: on a terminal at most twice
// a second, rewriting its line; into a file or a pipe a line every five
// seconds.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace host {

class Progress {
public:
    // what: "indexing Name"; total: the steps to go (0: not known, the
    // report then counts the time only).
    Progress(std::string what, uint64_t total);
    // Ends the line of a report that was shown and puts the cursor back.
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // done steps of the total are done (cheap when no report is due).
    void advance(uint64_t done)
    {
        if ((done & 0xFFF) == 0)
            report(done);
    }
    void report(uint64_t done);

private:
    using Clock = std::chrono::steady_clock;
    std::string m_what;
    uint64_t m_total;
    Clock::time_point m_start = Clock::now();
    Clock::time_point m_last;
    bool m_shown = false;
    uint16_t m_cursor = 0;
};

} // namespace host
