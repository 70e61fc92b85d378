// The communications functions against a pseudo-terminal mapped as COM1.
#include "win/comm/PseudoTerminal.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/ioctl.h>

#include <chrono>
#include <string>

namespace {

using namespace win;
using testing_support::map_ports;
using testing_support::PseudoTerminal;
using testing_support::wait_for_input;

class CommPortTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_line.ready());
        map_ports(m_prefix, {{"COM1", m_line.slave_path()}});
    }
    void TearDown() override
    {
        for (int16_t id = 0; id < 9; ++id)
            CloseComm(id);
    }

    int16_t open_port(UINT in_queue = 1024, UINT out_queue = 1024)
    {
        int16_t id = OpenComm("COM1", in_queue, out_queue);
        EXPECT_EQ(id, 0);
        return id;
    }
    // Applies the port's settings changed by change.
    template<typename Change>
    int16_t set_state(int16_t id, Change change)
    {
        DCB dcb {};
        EXPECT_EQ(GetCommState(id, &dcb), 0);
        change(dcb);
        return SetCommState(&dcb);
    }
    std::string read_all(int16_t id, unsigned expected)
    {
        wait_for_input(id, expected);
        char buffer[8192];
        int16_t got = ReadComm(id, buffer, sizeof buffer);
        return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
    }

    testing_support::TestPrefix m_prefix;
    PseudoTerminal m_line;
};

TEST_F(CommPortTest, OpenWriteReadClose)
{
    int16_t id = open_port();
    EXPECT_EQ(WriteComm(id, "hello\r\n", 7), 7);
    EXPECT_EQ(m_line.receive(7), "hello\r\n") << "raw: no newline translation";
    m_line.send("line one\nline two\n");
    EXPECT_EQ(read_all(id, 18), "line one\nline two\n") << "raw: no echo, no line editing";
    EXPECT_EQ(CloseComm(id), 0);
    EXPECT_EQ(CloseComm(id), IE_NOPEN);
    EXPECT_EQ(OpenComm("com1", 16, 16), 0) << "a closed port opens again; names ignore case";
}

TEST_F(CommPortTest, OpenSetsEightBitsNoParityOneStopBitRaw)
{
    int16_t id = open_port();
    DCB dcb {};
    ASSERT_EQ(GetCommState(id, &dcb), 0);
    EXPECT_EQ(dcb.Id, 0);
    EXPECT_EQ(+dcb.BaudRate, 9600);
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, NOPARITY);
    EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
    termios settings = m_line.slave_settings();
    EXPECT_EQ(cfgetospeed(&settings), B9600);
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF), 0u);
}

TEST_F(CommPortTest, ReadingNeverWaits)
{
    int16_t id = open_port();
    char buffer[16];
    EXPECT_EQ(ReadComm(id, buffer, sizeof buffer), 0);
    COMSTAT status {1, 1, 1};
    EXPECT_EQ(GetCommError(id, &status), 0u);
    EXPECT_EQ(+status.cbInQue, 0);
    EXPECT_EQ(+status.cbOutQue, 0);
}

TEST_F(CommPortTest, NulBytesAreDroppedOnlyWithNullSet)
{
    int16_t id = open_port();
    m_line.send(std::string("a\0b\0\0c", 6));
    EXPECT_EQ(read_all(id, 6), std::string("a\0b\0\0c", 6)) << "binary by default: every byte arrives";
    ASSERT_EQ(set_state(id, [](DCB& dcb) { dcb.fNull = 1; }), 0);
    m_line.send(std::string("\0x\0y\0", 5));
    m_line.send("z");
    EXPECT_EQ(read_all(id, 3), "xyz");
}

TEST_F(CommPortTest, XonXoffBecomeTerminalFlowControl)
{
    int16_t id = open_port();
    ASSERT_EQ(set_state(id, [](DCB& dcb) {
        dcb.fOutX = 1;
        dcb.fInX = 1;
        dcb.XonChar = 0x11;
        dcb.XoffChar = 0x13;
        dcb.BaudRate = 19200;
    }), 0);
    termios settings = m_line.slave_settings();
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | IXANY), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_EQ(settings.c_cc[VSTART], 0x11);
    EXPECT_EQ(settings.c_cc[VSTOP], 0x13);
    EXPECT_EQ(cfgetospeed(&settings), B19200);

    ASSERT_EQ(set_state(id, [](DCB& dcb) { dcb.fOutX = 0; }), 0);
    EXPECT_EQ(m_line.slave_settings().c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXOFF));
}

TEST_F(CommPortTest, ReceiveQueueSendsXoffAtItsLimitAndXonWhenRead)
{
    int16_t id = open_port(16);
    ASSERT_EQ(set_state(id, [](DCB& dcb) {
        dcb.fInX = 1;
        dcb.XoffLim = 4; // XOFF once fewer than 4 of the 16 bytes are free
        dcb.XonLim = 4;  // XON once no more than 4 wait
    }), 0);
    m_line.send("0123456789");
    EXPECT_EQ(wait_for_input(id, 10), 10u);
    EXPECT_EQ(m_line.receive(0), "") << "12 bytes free: no XOFF yet";
    m_line.send("abcd");
    EXPECT_EQ(wait_for_input(id, 14), 14u);
    EXPECT_EQ(m_line.receive(1), "\x13");
    COMSTAT status {};
    GetCommError(id, &status);
    EXPECT_TRUE(status.status & CSTF_XOFFSENT);

    char buffer[16];
    EXPECT_EQ(ReadComm(id, buffer, 9), 9);
    EXPECT_EQ(m_line.receive(0), "") << "5 still waiting";
    EXPECT_EQ(ReadComm(id, buffer, 1), 1);
    EXPECT_EQ(m_line.receive(1), "\x11");
    GetCommError(id, &status);
    EXPECT_FALSE(status.status & CSTF_XOFFSENT);
}

TEST_F(CommPortTest, WhatDoesNotFitTheReceiveQueueWaitsInTheDriver)
{
    int16_t id = open_port(8);
    m_line.send("0123456789ABCDEF!!");
    EXPECT_EQ(wait_for_input(id, 8), 8u);
    std::string received;
    char buffer[64];
    for (int round = 0; round < 1000 && received.size() < 18; ++round) {
        wait_for_input(id, 1);
        int16_t got = ReadComm(id, buffer, sizeof buffer);
        ASSERT_GE(got, 0);
        ASSERT_LE(got, 8);
        received.append(buffer, static_cast<size_t>(got));
    }
    EXPECT_EQ(received, "0123456789ABCDEF!!");
}

TEST_F(CommPortTest, WithoutBinaryTheEndCharacterEndsTheData)
{
    int16_t id = open_port();
    ASSERT_EQ(set_state(id, [](DCB& dcb) {
        dcb.fBinary = 0;
        dcb.EofChar = 0x1A;
    }), 0);
    m_line.send("before\x1A" "after");
    EXPECT_EQ(read_all(id, 6), "before");
    COMSTAT status {};
    GetCommError(id, &status);
    EXPECT_TRUE(status.status & CSTF_EOF);
    m_line.send("more");
    EXPECT_EQ(read_all(id, 1), "");
    EXPECT_EQ(FlushComm(id, COMM_RECEIVE_QUEUE), 0);
    m_line.send("again");
    EXPECT_EQ(read_all(id, 5), "again");
}

// The filters within one chunk from the device: NUL bytes dropped with
// fNull (never taken for the end character, even when that is NUL), and
// without fBinary the end character ending the data.
TEST_F(CommPortTest, InputFiltersWithinOneChunk)
{
    struct Case {
        const char* name;
        bool null, binary;
        char eof;
        std::string sent, expected;
        bool ended;
    };
    const Case cases[] = {
        {"nul-dropped-before-end", true, false, '\x1A', std::string("a\0b\0\0c\x1A", 7), "abc", true},
        {"dropped-nul-never-ends", true, false, '\0', std::string("\0a\0\0b\0", 6), "ab", false},
        {"nul-as-end", false, false, '\0', std::string("ab\0", 3), "ab", true},
        {"end-first", true, false, '\x1A', "\x1A", "", true},
        {"binary-keeps-all", false, true, '\x1A', std::string("a\x1A\0b", 4), std::string("a\x1A\0b", 4), false},
    };
    int16_t id = open_port();
    for (const Case& c : cases) {
        ASSERT_EQ(set_state(id, [&](DCB& dcb) {
            dcb.fNull = c.null;
            dcb.fBinary = c.binary;
            dcb.EofChar = c.eof;
        }), 0) << c.name;
        m_line.send(c.sent);
        COMSTAT status {};
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do
            GetCommError(id, &status);
        while ((status.cbInQue < c.expected.size() || (c.ended && !(status.status & CSTF_EOF))) &&
               std::chrono::steady_clock::now() < deadline);
        EXPECT_EQ(read_all(id, 0), c.expected) << c.name;
        EXPECT_EQ((status.status & CSTF_EOF) != 0, c.ended) << c.name;
        ASSERT_EQ(FlushComm(id, COMM_RECEIVE_QUEUE), 0);
    }
}

TEST_F(CommPortTest, TheTransmitQueueTakesNoMoreThanItsSize)
{
    int16_t id = open_port(64, 8);
    EXPECT_EQ(WriteComm(id, "0123456789", 10), -8);
    COMSTAT status {};
    EXPECT_EQ(GetCommError(id, &status), CE_TXFULL);
    EXPECT_EQ(GetCommError(id, &status), 0u) << "taking the errors clears them";
    EXPECT_EQ(m_line.receive(8), "01234567");
    EXPECT_EQ(WriteComm(id, "", 0), 0);
    EXPECT_EQ(WriteComm(id, nullptr, 5), 0);
}

// Once the device has taken what was written, the whole transmit queue is
// free again: each write finds room for all of its bytes.
TEST_F(CommPortTest, TheTransmitQueueEmptiesAsTheDeviceTakesTheBytes)
{
    int16_t id = open_port(64, 8);
    for (const char* text : {"01234567", "89abcdef", "ghijklmn"}) {
        EXPECT_EQ(WriteComm(id, text, 8), 8) << text;
        EXPECT_EQ(m_line.receive(8), text);
        COMSTAT status {};
        EXPECT_EQ(GetCommError(id, &status), 0u) << text;
        EXPECT_EQ(+status.cbOutQue, 0) << text;
    }
}

TEST_F(CommPortTest, AnErrorPendingMakesTheReadCountNegative)
{
    int16_t id = open_port(64, 2);
    WriteComm(id, "xyz", 3); // CE_TXFULL pending
    m_line.send("ab");
    wait_for_input(id, 2);
    // GetCommError above took the error; make another one.
    WriteComm(id, "xyz", 3);
    char buffer[8];
    EXPECT_EQ(ReadComm(id, buffer, sizeof buffer), -2);
    EXPECT_EQ(std::string(buffer, 2), "ab");
}

TEST_F(CommPortTest, FlushingTheReceiveQueueDropsWhatWaits)
{
    int16_t id = open_port();
    m_line.send("stale");
    wait_for_input(id, 5);
    EXPECT_EQ(FlushComm(id, COMM_RECEIVE_QUEUE), 0);
    EXPECT_EQ(FlushComm(id, COMM_TRANSMIT_QUEUE), 0);
    EXPECT_EQ(FlushComm(id, 2), IE_BADID);
    m_line.send("fresh");
    EXPECT_EQ(read_all(id, 5), "fresh");
}

TEST_F(CommPortTest, AHungUpLineReportsAnIoError)
{
    int16_t id = open_port();
    m_line.close_master();
    COMSTAT status {};
    EXPECT_TRUE(GetCommError(id, &status) & CE_IOE);
    char buffer[4];
    EXPECT_EQ(ReadComm(id, buffer, sizeof buffer), 0);
}

TEST_F(CommPortTest, SettingsThePortCannotTakeAreRefusedAndTheOldOnesKept)
{
    int16_t id = open_port();
    EXPECT_EQ(set_state(id, [](DCB& dcb) { dcb.ByteSize = 4; }), IE_BYTESIZE);
    EXPECT_EQ(set_state(id, [](DCB& dcb) { dcb.BaudRate = 14400; }), IE_BAUDRATE);
    DCB dcb {};
    GetCommState(id, &dcb);
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(+dcb.BaudRate, 9600);
    termios settings = m_line.slave_settings();
    EXPECT_EQ(cfgetospeed(&settings), B9600);
}

TEST_F(CommPortTest, FunctionsOnPortsThatAreNotOpen)
{
    DCB dcb {};
    dcb.Id = 0;
    char buffer[4];
    COMSTAT status {1, 2, 3};
    EXPECT_EQ(SetCommState(&dcb), IE_NOPEN);
    EXPECT_EQ(GetCommState(0, &dcb), IE_NOPEN);
    EXPECT_EQ(ReadComm(0, buffer, 4), IE_NOPEN);
    EXPECT_EQ(WriteComm(0, "x", 1), IE_NOPEN);
    EXPECT_EQ(FlushComm(0, 0), IE_NOPEN);
    EXPECT_EQ(CloseComm(0), IE_NOPEN);
    EXPECT_EQ(GetCommError(0, &status), CE_MODE);
    EXPECT_EQ(+status.cbInQue, 0);
    for (int16_t id : {int16_t(-1), int16_t(9), int16_t(255), int16_t(-32768)}) {
        EXPECT_EQ(ReadComm(id, buffer, 4), IE_BADID);
        EXPECT_EQ(CloseComm(id), IE_BADID);
        EXPECT_EQ(GetCommError(id, nullptr), CE_MODE);
    }
    dcb.Id = 200;
    EXPECT_EQ(SetCommState(&dcb), IE_BADID);
    EXPECT_EQ(SetCommState(nullptr), IE_DEFAULT);
}

// ---- Exclusive use -----------------------------------------------------------

TEST_F(CommPortTest, APortOpenHereCannotBeOpenedAgain)
{
    open_port();
    EXPECT_EQ(OpenComm("COM1", 64, 64), IE_OPEN);
    // The same device under another name is still the same device.
    map_ports(m_prefix, {{"COM1", m_line.slave_path()}, {"COM2", m_line.slave_path()}});
    EXPECT_EQ(OpenComm("COM2", 64, 64), IE_OPEN);
}

TEST_F(CommPortTest, APortLockedByAnotherProgramIsRefused)
{
    int other = ::open(m_line.slave_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(OpenComm("COM1", 64, 64), IE_OPEN);
    ::close(other);
    EXPECT_EQ(OpenComm("COM1", 64, 64), 0);
}

TEST_F(CommPortTest, AnOpenPortIsExclusiveToOtherOpens)
{
    open_port();
    int other = ::open(m_line.slave_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (other < 0) {
        EXPECT_EQ(errno, EBUSY); // TIOCEXCL keeps out everyone without privilege
        return;
    }
    int exclusive = 0;
    EXPECT_EQ(::ioctl(other, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    ::close(other);
}

} // namespace
