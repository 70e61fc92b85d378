/*
 * Runs one ladder's making on a thread of its own: run() counts the records, then makes the
 * ladder, and publishes each result under m_mutex before waking the waiters through m_changed. The
 * accessors and waits read just that guarded state. The twin has no lock, so it may be used from
 * outside only once done() is true or wait_for_ladder() has returned.
 */
#include "host/SqlLadderWork.h"

#include "host/Progress.h"
#include "host/SqlOrder.h"

#include <chrono>

namespace host {

SqlLadderWork::SqlLadderWork(std::unique_ptr<SqlEngine> engine, std::unique_ptr<SqlOrder> twin)
    : m_engine(std::move(engine))
    , m_twin(std::move(twin))
    , m_thread([this] { run(); })
{
}

SqlLadderWork::~SqlLadderWork()
{
    m_stop = true;
    // A statement may start just after an interrupt (which stops only the
    // one running): interrupt until the thread has seen the stop.
    std::unique_lock lock(m_mutex);
    while (!m_done) {
        m_engine->interrupt();
        m_changed.wait_for(lock, std::chrono::milliseconds(20));
    }
    lock.unlock();
    m_thread.join();
}

void SqlLadderWork::run()
{
    const std::optional<uint32_t> count = m_twin->count_records();
    {
        std::lock_guard lock(m_mutex);
        m_counted = true;
        m_count = count;
    }
    m_changed.notify_all();
    // A failed count skips the ladder. The loop in make_ladder() looks at m_stop before it adds a
    // rung.
    const bool made = count && !m_stop && m_twin->make_ladder(nullptr, &m_stop);
    {
        std::lock_guard lock(m_mutex);
        m_made = made && !m_stop;
        m_done = true;
    }
    m_changed.notify_all();
}

bool SqlLadderWork::counted() const
{
    std::lock_guard lock(m_mutex);
    return m_counted;
}

std::optional<uint32_t> SqlLadderWork::wait_for_count()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_counted; });
    return m_count;
}

bool SqlLadderWork::done() const
{
    std::lock_guard lock(m_mutex);
    return m_done;
}

bool SqlLadderWork::wait_for_ladder(Progress& progress)
{
    std::unique_lock lock(m_mutex);
    while (!m_changed.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; }))
        progress.report(0);
    return m_made;
}

} // namespace host
