// PtyPeer: a pseudo-terminal standing in for a serial line, and the device
// at its far end. The port (or the direct reader it is measured against)
// opens the slave; the benchmark plays the device through the master.
//
// The terminal hands bytes over asynchronously, so each step that needs them
// to have arrived polls until they have (false after a few seconds).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>

namespace serial_bench {

class PtyPeer {
public:
    PtyPeer()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slave_path = ::ptsname(m_master);
    }
    ~PtyPeer()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool ready() const { return !m_slave_path.empty(); }
    const std::string& slave_path() const { return m_slave_path; }
    // The slave's terminal settings (the master reads and sets them).
    termios slave_settings() const
    {
        termios settings {};
        ::tcgetattr(m_master, &settings);
        return settings;
    }
    void set_slave_settings(const termios& settings) const { ::tcsetattr(m_master, TCSANOW, &settings); }

    // The device sends count bytes.
    bool send(const char* bytes, size_t count) const
    {
        size_t done = 0;
        return until_deadline([&] {
            ssize_t written = ::write(m_master, bytes + done, count - done);
            if (written > 0)
                done += static_cast<size_t>(written);
            else
                wait_for(POLLOUT);
            return done == count;
        });
    }
    // The device takes count bytes of what the slave sent.
    bool receive(size_t count) const
    {
        char chunk[4096];
        size_t done = 0;
        return until_deadline([&] {
            ssize_t got = ::read(m_master, chunk, std::min(sizeof chunk, count - done));
            if (got > 0)
                done += static_cast<size_t>(got);
            else
                wait_for(POLLIN);
            return done == count;
        });
    }
    // Drops what the slave has sent (the port's flow characters).
    void discard() const
    {
        char chunk[256];
        while (::read(m_master, chunk, sizeof chunk) > 0) {
        }
    }
    // Waits until count bytes wait to be read at slave, an open descriptor
    // of this terminal's slave.
    bool wait_until_waiting(int slave, size_t count) const
    {
        return until_deadline([&] {
            int waiting = 0;
            ::ioctl(slave, FIONREAD, &waiting);
            if (static_cast<size_t>(waiting) >= count)
                return true;
            ::sched_yield();
            return false;
        });
    }

private:
    template <typename Step>
    static bool until_deadline(Step step)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!step())
            if (std::chrono::steady_clock::now() > deadline)
                return false;
        return true;
    }
    void wait_for(short event) const
    {
        pollfd wait {m_master, event, 0};
        ::poll(&wait, 1, 10);
    }

    int m_master = -1;
    std::string m_slave_path;
};

} // namespace serial_bench
