// The serial port's exports against a pseudo-terminal mapped as COM1 and
// COM2: the settings they give the port, what they send and receive, the
// one-port rule and what they do without a port.
#include "frame/LibraryFixture.h"
#include "quillbox/serial/SerialPort.h"
#include "win/comm/PseudoTerminal.h"

#include <string>

namespace {

using testing_support::map_ports;
using testing_support::PseudoTerminal;
using testing_support::wait_for_input;

class SerialPortTest : public LibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_line.ready());
        ASSERT_TRUE(m_second_line.ready());
        map_ports(m_prefix, {{"COM1", m_line.slave_path()}, {"COM2", m_second_line.slave_path()}});
        LibraryTest::SetUp();
    }

    static int16_t open(const char* port = "COM1", int16_t parity = 0, int16_t data_bits = 8, int16_t stop_bits = 1,
                        int16_t in_queue = 4096)
    {
        return QBCOMOPEN(port, 9600, data_bits, stop_bits, parity, in_queue, 1024);
    }
    static win::DCB port_state()
    {
        win::DCB dcb {};
        EXPECT_EQ(win::GetCommState(quillbox::g_serial_port->id(), &dcb), 0);
        return dcb;
    }
    // Waits until count bytes wait at the port, then reads once.
    static std::string read_when(unsigned count)
    {
        wait_for_input(quillbox::g_serial_port->id(), count);
        return QBCOMREAD();
    }

    testing_support::TestPrefix m_prefix;
    PseudoTerminal m_line;
    PseudoTerminal m_second_line;
};

TEST_F(SerialPortTest, OpeningGivesXonXoffBothWaysAndLimitsAtHalfTheQueue)
{
    ASSERT_EQ(QBCOMOPEN("COM2", 9600, 8, 1, 0, 1024, 512), 1);
    win::DCB dcb = port_state();
    EXPECT_EQ(dcb.Id, 1);
    EXPECT_EQ(+dcb.BaudRate, 9600);
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, win::NOPARITY);
    EXPECT_EQ(dcb.StopBits, win::ONESTOPBIT);
    EXPECT_EQ(+dcb.XonLim, 512);
    EXPECT_EQ(+dcb.XoffLim, 512);
    EXPECT_EQ(dcb.fOutX, 1);
    EXPECT_EQ(dcb.fInX, 1);
    EXPECT_EQ(dcb.XonChar, 0x11);
    EXPECT_EQ(dcb.XoffChar, 0x13);
    EXPECT_EQ(dcb.fNull, 1);
    EXPECT_EQ(dcb.fBinary, 0);
    termios settings = m_second_line.slave_settings();
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_EQ(cfgetospeed(&settings), B9600);
}

TEST_F(SerialPortTest, ParityDataBitsAndStopBits)
{
    struct Case {
        int16_t parity, data_bits, stop_bits;
        win::BYTE dcb_parity, byte_size, dcb_stop_bits;
    };
    const Case cases[] = {
        {0, 8, 1, win::NOPARITY, 8, win::ONESTOPBIT},
        {1, 7, 2, win::ODDPARITY, 7, win::TWOSTOPBITS},
        {2, 7, 1, win::EVENPARITY, 7, win::ONESTOPBIT},
        {5, 8, 1, win::EVENPARITY, 8, win::ONESTOPBIT},
        {-1, 6, 1, win::EVENPARITY, 6, win::ONESTOPBIT},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(open("COM1", c.parity, c.data_bits, c.stop_bits), 1) << c.parity;
        win::DCB dcb = port_state();
        EXPECT_EQ(dcb.Parity, c.dcb_parity) << c.parity;
        EXPECT_EQ(dcb.ByteSize, c.byte_size) << c.parity;
        EXPECT_EQ(dcb.StopBits, c.dcb_stop_bits) << c.parity;
    }
}

TEST_F(SerialPortTest, TheBaudRateIsTakenBitForBit)
{
    // 38400 does not fit a signed 16-bit integer; it arrives as -27136.
    ASSERT_EQ(QBCOMOPEN("COM1", static_cast<int16_t>(38400), 8, 1, 0, 1024, 1024), 1);
    EXPECT_EQ(+port_state().BaudRate, 38400);
    termios settings = m_line.slave_settings();
    EXPECT_EQ(cfgetospeed(&settings), B38400);
}

TEST_F(SerialPortTest, WritesTextsAndReadsWhatHasArrived)
{
    ASSERT_EQ(open(), 1);
    QBCOMWRITE("ATZ\r");
    EXPECT_EQ(m_line.receive(4), "ATZ\r");
    EXPECT_STREQ(QBCOMREAD(), "") << "nothing waiting";
    m_line.send("OK\r\n");
    EXPECT_EQ(read_when(4), "OK\r\n");
    EXPECT_STREQ(QBCOMREAD(), "");
}

TEST_F(SerialPortTest, AReadReturnsAtMost1024Bytes)
{
    ASSERT_EQ(open(), 1);
    std::string message;
    for (int i = 0; i < 3000; ++i)
        message += static_cast<char>('a' + i % 26);
    m_line.send(message);
    wait_for_input(quillbox::g_serial_port->id(), 3000);
    std::string first = QBCOMREAD();
    std::string second = QBCOMREAD();
    std::string rest = QBCOMREAD();
    EXPECT_EQ(first.size(), 1024u);
    EXPECT_EQ(second.size(), 1024u);
    EXPECT_EQ(first + second + rest, message);
}

TEST_F(SerialPortTest, ReceivedNulBytesNeverShow)
{
    ASSERT_EQ(open(), 1);
    m_line.send(std::string("\0A\0\0B\0", 6));
    m_line.send("C");
    EXPECT_EQ(read_when(3), "ABC");
}

TEST_F(SerialPortTest, OpeningAnotherPortClosesTheFirst)
{
    ASSERT_EQ(open("COM1"), 1);
    ASSERT_EQ(open("COM2"), 1);
    EXPECT_EQ(win::OpenComm("COM1", 16, 16), 0) << "COM1 is free again";
    EXPECT_EQ(win::CloseComm(0), 0);
    ASSERT_EQ(open("COM9"), 0) << "no mapping";
    EXPECT_FALSE(quillbox::g_serial_port->is_open());
    EXPECT_EQ(win::OpenComm("COM2", 16, 16), 1) << "a failed open still closed the port before it";
    EXPECT_EQ(win::CloseComm(1), 0);
}

TEST_F(SerialPortTest, SettingsTheDriverRefusesLeaveThePortOpen)
{
    ASSERT_EQ(open("COM1", 0, 4), 0);
    EXPECT_TRUE(quillbox::g_serial_port->is_open());
    QBCOMWRITE("still here");
    EXPECT_EQ(m_line.receive(10), "still here");
    EXPECT_EQ(QBCOMCLOSE(), 1);
    EXPECT_FALSE(quillbox::g_serial_port->is_open());
    EXPECT_EQ(win::OpenComm("COM1", 16, 16), 0);
    win::CloseComm(0);
}

TEST_F(SerialPortTest, BadSettingsOpenNothing)
{
    for (int16_t data_bits : {0, 3, 9, -8}) {
        EXPECT_EQ(open("COM1", 0, data_bits), 0) << data_bits;
        EXPECT_FALSE(quillbox::g_serial_port->is_open());
    }
    EXPECT_EQ(open("COM1", 0, 8, 3), 0);
    for (const char* port : {"", "COM1:96,n,8,1", "/dev/ptmx", "COM1,"})
        EXPECT_EQ(open(port), 0) << port;
    EXPECT_EQ(QBCOMOPEN(nullptr, 9600, 8, 1, 0, 64, 64), 0);
    EXPECT_FALSE(quillbox::g_serial_port->is_open());
}

// Writing and reading without an open port do nothing: the write sends
// nothing anywhere and the read gives the empty text.
TEST_F(SerialPortTest, WithoutAPortWritingAndReadingDoNothing)
{
    EXPECT_EQ(QBCOMWRITE("lost"), 0);
    EXPECT_STREQ(QBCOMREAD(), "");
    EXPECT_EQ(QBCOMCLOSE(), 1);
    ASSERT_EQ(open(), 1);
    QBCOMCLOSE();
    EXPECT_EQ(QBCOMWRITE("after close"), 0);
    EXPECT_STREQ(QBCOMREAD(), "");
    EXPECT_EQ(m_line.receive(0), "");
    EXPECT_EQ(QBCOMWRITE(nullptr), 0);
}

TEST_F(SerialPortTest, ClosingDiscardsWhatWaits)
{
    ASSERT_EQ(open(), 1);
    m_line.send("unread");
    wait_for_input(quillbox::g_serial_port->id(), 6);
    EXPECT_EQ(QBCOMCLOSE(), 1);
    ASSERT_EQ(open(), 1);
    EXPECT_STREQ(QBCOMREAD(), "");
}

// Closing right after a write must not throw the text away.
TEST_F(SerialPortTest, ClosingRightAfterWritingStillSendsTheText)
{
    ASSERT_EQ(open(), 1);
    QBCOMWRITE("ATH0\r");
    EXPECT_EQ(QBCOMCLOSE(), 1);
    EXPECT_EQ(m_line.receive(5), "ATH0\r");
}

// Bytes already taken from the line are the caller's even when the line
// hangs up in the same read.
TEST_F(SerialPortTest, BytesReceivedBeforeAHangUpAreStillRead)
{
    ASSERT_EQ(open(), 1);
    m_line.send("last words");
    ASSERT_EQ(wait_for_input(quillbox::g_serial_port->id(), 10), 10u);
    m_line.close_master();
    EXPECT_STREQ(QBCOMREAD(), "last words");
    EXPECT_STREQ(QBCOMREAD(), "");
}

TEST_F(SerialPortTest, UnloadingClosesAPortLeftOpen)
{
    ASSERT_EQ(open(), 1);
    WEP(0);
    EXPECT_EQ(win::OpenComm("COM1", 16, 16), 0);
    win::CloseComm(0);
    quillbox::construct_module_objects();
}

} // namespace
