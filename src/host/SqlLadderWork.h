// The first making of a large table's ladder (SqlOrder.h) in a thread of
// its own, on a connection of its own, while the lookup already shows its
// first page. The thread's order, a twin of the lookup's on that
// connection, counts the records, then makes the ladder; the lookup's
// order takes each when it is done and waits only for what a request
// needs. The thread touches neither the window system nor standard error.
#pragma once

#include "host/SqlEngine.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace host {

class Progress;
class SqlOrder;

class SqlLadderWork {
public:
    // twin: an order on engine, with no ladder yet.
    SqlLadderWork(std::unique_ptr<SqlEngine> engine, std::unique_ptr<SqlOrder> twin);
    // Stops the work where it is and waits for the thread.
    ~SqlLadderWork();
    SqlLadderWork(const SqlLadderWork&) = delete;
    SqlLadderWork& operator=(const SqlLadderWork&) = delete;

    // The number of records, once counted (none if counting failed).
    bool counted() const;
    std::optional<uint32_t> wait_for_count();
    bool done() const;
    // Waits for the ladder, reporting the wait; false when the work failed.
    bool wait_for_ladder(Progress& progress);
    // The order the work made its ladder in, once it is done.
    SqlOrder& twin() { return *m_twin; }

private:
    void run();

    std::unique_ptr<SqlEngine> m_engine;
    std::unique_ptr<SqlOrder> m_twin;
    std::atomic<bool> m_stop {false};
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_counted = false;
    std::optional<uint32_t> m_count;
    bool m_done = false;
    bool m_made = false;
    std::thread m_thread; // last: it starts when everything above is ready
};

} // namespace host
