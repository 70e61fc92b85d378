// Mode texts: what BuildCommDCB makes of the forms of the MODE command, and
// that every text of another form is refused with a zeroed block.
#include "win/windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace win;

struct ModeCase {
    const char* mode;
    BYTE id;
    UINT baud;
    BYTE parity;
    BYTE data_bits;
    BYTE stop_bits;
    bool xon_xoff;
    bool hardware;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << '"' << c.mode << '"'; }

class AcceptedModeTest : public testing::TestWithParam<ModeCase> { };

TEST_P(AcceptedModeTest, FillsTheBlock)
{
    const ModeCase& c = GetParam();
    DCB dcb;
    std::memset(&dcb, 0xAA, sizeof dcb); // what was there before must not show through
    ASSERT_EQ(BuildCommDCB(c.mode, &dcb), 0);
    EXPECT_EQ(dcb.Id, c.id);
    EXPECT_EQ(+dcb.BaudRate, c.baud);
    EXPECT_EQ(dcb.Parity, c.parity);
    EXPECT_EQ(dcb.ByteSize, c.data_bits);
    EXPECT_EQ(dcb.StopBits, c.stop_bits);
    EXPECT_EQ(dcb.fOutX, c.xon_xoff);
    EXPECT_EQ(dcb.fInX, c.xon_xoff);
    EXPECT_EQ(dcb.fOutxCtsFlow, c.hardware);
    EXPECT_EQ(dcb.fRtsflow, c.hardware);
    EXPECT_EQ(dcb.fBinary, 1);
    EXPECT_EQ(dcb.fParity, c.parity != NOPARITY);
    EXPECT_EQ(dcb.fNull, 0);
    EXPECT_EQ(dcb.XonChar, 0x11);
    EXPECT_EQ(dcb.XoffChar, 0x13);
    EXPECT_EQ(+dcb.RlsTimeout, 0);
    EXPECT_EQ(dcb.EofChar, 0);
    EXPECT_EQ(+dcb.TxDelay, 0);
}

INSTANTIATE_TEST_SUITE_P(ModeTexts, AcceptedModeTest, testing::Values(
    ModeCase {"COM1:24,n,8,1", 0, 2400, NOPARITY, 8, ONESTOPBIT, false, false},
    ModeCase {"COM1:9600,N,8,1", 0, 9600, NOPARITY, 8, ONESTOPBIT, false, false},
    ModeCase {"COM2:96,e,7,2,x", 1, 9600, EVENPARITY, 7, TWOSTOPBITS, true, false},
    ModeCase {"com3:19,o,8,1,P", 2, 19200, ODDPARITY, 8, ONESTOPBIT, false, true},
    ModeCase {"COM4: 12 , m , 7 , 1", 3, 1200, MARKPARITY, 7, ONESTOPBIT, false, false},
    ModeCase {"COM9 48,s,6,1", 8, 4800, SPACEPARITY, 6, ONESTOPBIT, false, false},
    ModeCase {"COM1:11,n,8,2", 0, 110, NOPARITY, 8, TWOSTOPBITS, false, false},
    ModeCase {"COM1:15,n,5,1.5", 0, 150, NOPARITY, 5, ONE5STOPBITS, false, false},
    ModeCase {"COM1:30,n,4,1", 0, 300, NOPARITY, 4, ONESTOPBIT, false, false},
    ModeCase {"COM1:60,n,8,1,", 0, 600, NOPARITY, 8, ONESTOPBIT, false, false},
    ModeCase {"COM1:38400,n,8,1,x", 0, 38400, NOPARITY, 8, ONESTOPBIT, true, false},
    ModeCase {"COM1:14400,n,8,1", 0, 14400, NOPARITY, 8, ONESTOPBIT, false, false},
    // Omitted fields take the defaults of MODE: even parity, 7 bits, 1 stop
    // bit, 2 at 110 baud.
    ModeCase {"COM1:96", 0, 9600, EVENPARITY, 7, ONESTOPBIT, false, false},
    ModeCase {"COM1:110,,8", 0, 110, EVENPARITY, 8, TWOSTOPBITS, false, false},
    ModeCase {"COM2:2400,n,,,x", 1, 2400, NOPARITY, 7, ONESTOPBIT, true, false}));

class RefusedModeTest : public testing::TestWithParam<const char*> { };

TEST_P(RefusedModeTest, LeavesAZeroedBlock)
{
    DCB dcb;
    std::memset(&dcb, 0xAA, sizeof dcb);
    EXPECT_EQ(BuildCommDCB(GetParam(), &dcb), -1);
    DCB zero {};
    EXPECT_EQ(std::memcmp(&dcb, &zero, sizeof dcb), 0);
}

INSTANTIATE_TEST_SUITE_P(ModeTexts, RefusedModeTest, testing::Values(
    "", "COM1", "COM1:", "COM1:,n,8,1", "COM1:24,n,9,1", "COM1:24,n,3,1", "COM1:24,n,0,1",
    "COM1:24,n,8,3", "COM1:24,n,8,0", "COM1:24,n,8,1.6", "COM1:24,q,8,1", "COM1:24,no,8,1",
    "COM1:24,n,8,1,z", "COM1:24,n,8,1,x,1", "COM1:0,n,8,1", "COM1:65536,n,8,1",
    "COM1:-96,n,8,1", "COM1:9a,n,8,1", "COM1:96,n,8,1 junk", "COM1;96,n,8,1",
    "COM196,n,8,1", "COM0:96,n,8,1", "COM10:96,n,8,1", "LPT1:96,n,8,1", "AUX:96,n,8,1",
    "/dev/ttyS0:96,n,8,1", "COM1::96,n,8,1", "COM1:96,n,8,1:24,n,8,1",
    "COM1:96,e,7,2:24,n,8,1", ":24,n,8,1"));

TEST(BuildCommDcbTest, NullTextOrBlockIsRefused)
{
    DCB dcb {};
    EXPECT_EQ(BuildCommDCB(nullptr, &dcb), -1);
    EXPECT_EQ(BuildCommDCB("COM1:96,n,8,1", nullptr), -1);
}

TEST(BuildCommDcbTest, LongTextsAreRefusedWholeNotCut)
{
    std::string padded = "COM1:96,n,8,1" + std::string(100000, ' ');
    DCB dcb {};
    EXPECT_EQ(BuildCommDCB(padded.c_str(), &dcb), 0); // trailing blanks are only blanks
    std::string long_field = "COM1:96,n,8,1," + std::string(100000, 'x');
    EXPECT_EQ(BuildCommDCB(long_field.c_str(), &dcb), -1);
}

} // namespace
