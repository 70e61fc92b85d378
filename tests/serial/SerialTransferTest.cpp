// A mebibyte each way at once through the serial port's exports, over a
// pseudo-terminal whose far end the test plays as a device that honours
// XON/XOFF: every byte must arrive, in order, except the NUL bytes the port
// drops on receipt. Neither stream holds XON or XOFF, which the line takes
// as flow control, nor NUL on the way out, which a text cannot carry.
#include "frame/LibraryFixture.h"
#include "win/comm/PseudoTerminal.h"

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

using testing_support::map_ports;
using testing_support::PseudoTerminal;
using Clock = std::chrono::steady_clock;

constexpr size_t kTransferSize = 1024 * 1024;
constexpr char kXon = 0x11;
constexpr char kXoff = 0x13;
constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kQuiet = std::chrono::seconds(3); // a line this long idle has stalled

// count bytes cycling through every value a stream may hold, in a stride
// that puts each next to many others; with_nul adds a NUL every 97 bytes.
std::string line_data(size_t count, bool with_nul)
{
    std::string allowed;
    for (int value = 1; value < 256; ++value)
        if (value != kXon && value != kXoff)
            allowed += static_cast<char>(value);
    std::string data(count, ' ');
    for (size_t i = 0; i < count; ++i)
        data[i] = with_nul && i % 97 == 0 ? '\0' : allowed[(i * 37) % allowed.size()];
    return data;
}

std::string without_nul(std::string text)
{
    std::erase(text, '\0');
    return text;
}

// Where two texts first differ, for a message that does not print them.
std::string first_difference(const std::string& got, const std::string& expected)
{
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    return "got " + std::to_string(got.size()) + " bytes of " + std::to_string(expected.size()) +
           ", first difference at " + std::to_string(at);
}

// The far end of the line: sends its data while the port has not stopped
// it with XOFF, and keeps what the port sends apart from the flow
// characters.
class Device {
public:
    Device(int master, std::string data) : m_master(master), m_data(std::move(data)) {}

    void run(size_t expected, const std::atomic<bool>& abandon)
    {
        while (!abandon && (m_sent < m_data.size() || m_received.size() < expected)) {
            bool sending = !m_stopped && m_sent < m_data.size();
            pollfd wait {m_master, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
            ::poll(&wait, 1, 10);
            receive();
            if (!m_stopped && m_sent < m_data.size())
                send();
        }
    }

    const std::string& received() const { return m_received; }
    size_t sent() const { return m_sent; }
    int xoffs() const { return m_xoffs; }

private:
    void receive()
    {
        char chunk[4096];
        ssize_t got;
        while ((got = ::read(m_master, chunk, sizeof chunk)) > 0)
            for (char byte : std::string_view(chunk, static_cast<size_t>(got))) {
                if (byte == kXoff) {
                    m_stopped = true;
                    ++m_xoffs;
                } else if (byte == kXon) {
                    m_stopped = false;
                } else {
                    m_received += byte;
                }
            }
    }
    void send()
    {
        ssize_t written = ::write(m_master, m_data.data() + m_sent, std::min<size_t>(4096, m_data.size() - m_sent));
        if (written > 0)
            m_sent += static_cast<size_t>(written);
    }

    int m_master;
    std::string m_data;
    size_t m_sent = 0;
    std::string m_received;
    bool m_stopped = false;
    int m_xoffs = 0;
};

class SerialTransferTest : public LibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_line.ready());
        map_ports(m_prefix, {{"COM1", m_line.slave_path()}});
        LibraryTest::SetUp();
    }

    testing_support::TestPrefix m_prefix;
    PseudoTerminal m_line;
};

TEST_F(SerialTransferTest, AMebibyteEachWayArrivesWholeButForTheNulBytes)
{
    const std::string outgoing = line_data(kTransferSize, false);
    const std::string incoming = line_data(kTransferSize, true);
    ASSERT_EQ(QBCOMOPEN("COM1", static_cast<int16_t>(38400), 8, 1, 0, 4096, 4096), 1);

    Device device(m_line.master(), incoming);
    std::atomic<bool> abandon = false;
    std::thread far_end([&] { device.run(outgoing.size(), abandon); });

    // The host: writes 1024-byte texts, offering again what did not fit, and
    // reads what has come, until both streams are through.
    const std::string expected = without_nul(incoming);
    std::string received;
    size_t written = 0;
    Clock::time_point deadline = Clock::now() + kPatience;
    Clock::time_point last_moved = Clock::now();
    while ((written < outgoing.size() || received.size() < expected.size()) && Clock::now() < deadline &&
           Clock::now() - last_moved < kQuiet) {
        size_t queued = 0;
        if (written < outgoing.size()) {
            std::string piece = outgoing.substr(written, 1024);
            int16_t result = QBCOMWRITE(piece.c_str());
            queued = static_cast<size_t>(result < 0 ? -result : result);
            written += queued;
        }
        std::string got = QBCOMREAD();
        received += got;
        if (queued > 0 || !got.empty())
            last_moved = Clock::now();
        else
            std::this_thread::yield();
    }
    // The last bytes written may still be on their way to the device.
    while (device.received().size() < outgoing.size() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    abandon = true;
    far_end.join();

    EXPECT_EQ(written, outgoing.size());
    EXPECT_TRUE(received == expected) << "port: " << first_difference(received, expected);
    EXPECT_TRUE(device.received() == outgoing) << "device: " << first_difference(device.received(), outgoing);
    EXPECT_EQ(device.sent(), incoming.size());
    EXPECT_GT(device.xoffs(), 0) << "a stream far larger than the receive queue must have been held back";
    EXPECT_EQ(QBCOMCLOSE(), 1);
}

} // namespace
