// The mapping of a device control block onto terminal settings, checked on
// plain termios records (a pseudo-terminal would report every line as
// eight bits without parity).
#include "win/user/comm/CommTermios.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace win;

DCB block(UINT baud, BYTE data_bits, BYTE parity, BYTE stop_bits)
{
    DCB dcb {};
    dcb.BaudRate = baud;
    dcb.ByteSize = data_bits;
    dcb.Parity = parity;
    dcb.StopBits = stop_bits;
    dcb.fBinary = 1;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    return dcb;
}

// Settings as a terminal starts: canonical, echoing, translating.
termios cooked()
{
    termios settings {};
    settings.c_iflag = ICRNL | IXON | IMAXBEL | BRKINT;
    settings.c_oflag = OPOST | ONLCR;
    settings.c_lflag = ICANON | ECHO | ECHOE | ISIG | IEXTEN;
    settings.c_cflag = CS7 | PARENB | HUPCL;
    settings.c_cc[VMIN] = 4;
    settings.c_cc[VTIME] = 5;
    cfsetispeed(&settings, B38400);
    cfsetospeed(&settings, B38400);
    return settings;
}

struct FormatCase {
    const char* name;
    DCB dcb;
    tcflag_t cflag; // of CSIZE | PARENB | PARODD | CMSPAR | CSTOPB
    speed_t speed;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class LineFormatTest : public testing::TestWithParam<FormatCase> { };

TEST_P(LineFormatTest, SetsSizeParityStopBitsAndSpeed)
{
    const FormatCase& c = GetParam();
    termios settings = cooked();
    ASSERT_EQ(comm::apply_dcb(c.dcb, settings), 0);
    EXPECT_EQ(settings.c_cflag & (CSIZE | PARENB | PARODD | CMSPAR | CSTOPB), c.cflag);
    EXPECT_EQ(cfgetospeed(&settings), c.speed);
    EXPECT_EQ(cfgetispeed(&settings), c.speed);
    EXPECT_TRUE(settings.c_cflag & CREAD);
    EXPECT_TRUE(settings.c_cflag & CLOCAL);
    EXPECT_TRUE(settings.c_cflag & HUPCL) << "what the block does not govern is kept";
}

INSTANTIATE_TEST_SUITE_P(Formats, LineFormatTest, testing::Values(
    FormatCase {"8N1", block(9600, 8, NOPARITY, ONESTOPBIT), CS8, B9600},
    FormatCase {"7E2", block(2400, 7, EVENPARITY, TWOSTOPBITS), CS7 | PARENB | CSTOPB, B2400},
    FormatCase {"7O1", block(110, 7, ODDPARITY, ONESTOPBIT), CS7 | PARENB | PARODD, B110},
    FormatCase {"6M1", block(19200, 6, MARKPARITY, ONESTOPBIT), CS6 | PARENB | PARODD | CMSPAR, B19200},
    FormatCase {"8S1", block(38400, 8, SPACEPARITY, ONESTOPBIT), CS8 | PARENB | CMSPAR, B38400},
    FormatCase {"5N15", block(300, 5, NOPARITY, ONE5STOPBITS), CS5 | CSTOPB, B300},
    FormatCase {"index", block(CBR_1200, 8, NOPARITY, ONESTOPBIT), CS8, B1200},
    FormatCase {"rate57600", block(57600, 8, NOPARITY, ONESTOPBIT), CS8, B57600}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(CommTermiosTest, AlwaysRaw)
{
    termios settings = cooked();
    ASSERT_EQ(comm::apply_dcb(block(9600, 8, NOPARITY, ONESTOPBIT), settings), 0);
    EXPECT_EQ(settings.c_iflag & (ICRNL | IXON | IXOFF | IMAXBEL | BRKINT | INPCK), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ECHOE | ISIG | IEXTEN), 0u);
    EXPECT_EQ(settings.c_cc[VMIN], 1); // with O_NONBLOCK: EAGAIN without data, 0 at hang-up
    EXPECT_EQ(settings.c_cc[VTIME], 0);
}

TEST(CommTermiosTest, FlowControlAndParityCheckFlags)
{
    struct Case {
        bool out_x, in_x, cts, rts_flow, check_parity;
        tcflag_t iflag;
        bool crtscts;
    };
    const Case cases[] = {
        {true, false, false, false, false, IXON, false},
        {false, true, false, false, false, IXOFF, false},
        {true, true, false, false, true, IXON | IXOFF | INPCK, false},
        {false, false, true, false, false, 0, true},
        {false, false, false, true, false, 0, true},
    };
    for (const Case& c : cases) {
        DCB dcb = block(9600, 7, EVENPARITY, ONESTOPBIT);
        dcb.fOutX = c.out_x;
        dcb.fInX = c.in_x;
        dcb.fOutxCtsFlow = c.cts;
        dcb.fRtsflow = c.rts_flow;
        dcb.fParity = c.check_parity;
        dcb.XonChar = 0x01;
        dcb.XoffChar = 0x02;
        termios settings = cooked();
        ASSERT_EQ(comm::apply_dcb(dcb, settings), 0);
        EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | INPCK), c.iflag);
        EXPECT_EQ((settings.c_cflag & CRTSCTS) != 0, c.crtscts);
        EXPECT_EQ(settings.c_cc[VSTART], 0x01);
        EXPECT_EQ(settings.c_cc[VSTOP], 0x02);
    }
}

TEST(CommTermiosTest, WithoutParityNothingIsChecked)
{
    DCB dcb = block(9600, 8, NOPARITY, ONESTOPBIT);
    dcb.fParity = 1;
    termios settings = cooked();
    ASSERT_EQ(comm::apply_dcb(dcb, settings), 0);
    EXPECT_EQ(settings.c_iflag & INPCK, 0u);
}

TEST(CommTermiosTest, SettingsTheLineCannotHaveAreRefusedAndChangeNothing)
{
    struct Case {
        const char* name;
        DCB dcb;
        int16_t error;
    };
    DCB same_characters = block(9600, 8, NOPARITY, ONESTOPBIT);
    same_characters.fInX = 1;
    same_characters.XoffChar = same_characters.XonChar;
    const Case cases[] = {
        {"four bits", block(9600, 4, NOPARITY, ONESTOPBIT), IE_BYTESIZE},
        {"nine bits", block(9600, 9, NOPARITY, ONESTOPBIT), IE_BYTESIZE},
        {"rate without a speed", block(14400, 8, NOPARITY, ONESTOPBIT), IE_BAUDRATE},
        {"zero rate", block(0, 8, NOPARITY, ONESTOPBIT), IE_BAUDRATE},
        {"index without a speed", block(CBR_56000, 8, NOPARITY, ONESTOPBIT), IE_BAUDRATE},
        {"parity code", block(9600, 8, 5, ONESTOPBIT), IE_DEFAULT},
        {"stop bit code", block(9600, 8, NOPARITY, 3), IE_DEFAULT},
        {"two stop bits with five", block(9600, 5, NOPARITY, TWOSTOPBITS), IE_DEFAULT},
        {"one and a half with eight", block(9600, 8, NOPARITY, ONE5STOPBITS), IE_DEFAULT},
        {"XON equal to XOFF", same_characters, IE_DEFAULT},
    };
    for (const Case& c : cases) {
        termios settings = cooked();
        termios before = settings;
        EXPECT_EQ(comm::apply_dcb(c.dcb, settings), c.error) << c.name;
        EXPECT_EQ(std::memcmp(&settings, &before, sizeof settings), 0) << c.name;
    }
}

} // namespace
