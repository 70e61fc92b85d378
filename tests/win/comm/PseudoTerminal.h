// A pseudo-terminal standing in for a serial line: the layer opens the slave
// as a COM port (mapped in the test prefix's [Ports]) and the test plays the
// device at the other end through the master.
//
// Bytes written to the master reach the slave a moment later (the kernel
// hands them over asynchronously), so the helpers that wait for data poll
// until it has come, with a generous deadline.
#pragma once

#include "support/TestPrefix.h"
#include "win/windows.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace testing_support {

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slave_path = ::ptsname(m_master);
    }
    ~PseudoTerminal() { close_master(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ready() const { return m_master >= 0 && !m_slave_path.empty(); }
    int master() const { return m_master; }
    const std::string& slave_path() const { return m_slave_path; }

    // The device sends bytes to the port.
    void send(const std::string& bytes) const
    {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t written = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (written > 0)
                done += static_cast<size_t>(written);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // What the port has sent, waiting until at least count bytes have come
    // (or a few seconds have passed); then whatever else is there.
    std::string receive(size_t count) const
    {
        std::string bytes;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (true) {
            char chunk[4096];
            ssize_t got = ::read(m_master, chunk, sizeof chunk);
            if (got > 0) {
                bytes.append(chunk, static_cast<size_t>(got));
                continue;
            }
            if (bytes.size() >= count || std::chrono::steady_clock::now() > deadline)
                return bytes;
            pollfd wait {m_master, POLLIN, 0};
            ::poll(&wait, 1, 10);
        }
    }
    // The slave's terminal settings, as the master reports them.
    termios slave_settings() const
    {
        termios settings {};
        ::tcgetattr(m_master, &settings);
        return settings;
    }
    void close_master()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    std::string m_slave_path;
};

// Maps ports to devices in the prefix's system.ini, e.g. {"COM1", path}.
inline void map_ports(const TestPrefix& prefix, std::initializer_list<std::pair<const char*, std::string>> ports)
{
    std::string text = "[Ports]\n";
    for (const auto& [name, device] : ports)
        text += std::string(name) + "=" + device + "\n";
    prefix.write_file("system.ini", text);
}

// Polls the port until at least count bytes wait in its receive queue (or a
// few seconds have passed); the number waiting.
inline unsigned wait_for_input(int16_t id, unsigned count)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    win::COMSTAT status {};
    while (true) {
        win::GetCommError(id, &status);
        if (status.cbInQue >= count || std::chrono::steady_clock::now() > deadline)
            return status.cbInQue;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace testing_support
