// Fuzzes BuildCommDCB with arbitrary mode texts. An accepted text must give
// a block within its ranges, whose canonical mode text reads back to the same
// block, and which the termios mapping either takes or refuses without
// change; a refused text must leave the block zeroed.
#include "win/user/comm/CommTermios.h"
#include "win/windows.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace win;

[[noreturn]] void fail() { std::abort(); }

std::string canonical_mode(const DCB& dcb)
{
    static const char kParity[] = {'n', 'o', 'e', 'm', 's'};
    static const char* const kStop[] = {"1", "1.5", "2"};
    // A rate of two digits gets a leading zero, which keeps it from reading
    // as a MODE abbreviation ("96" is 9600, "096" is 96).
    std::string rate = (dcb.BaudRate >= 10 && dcb.BaudRate < 100 ? "0" : "") + std::to_string(dcb.BaudRate);
    std::string mode = "COM" + std::to_string(dcb.Id + 1) + ":" + rate + ","
        + kParity[dcb.Parity] + "," + std::to_string(dcb.ByteSize) + "," + kStop[dcb.StopBits];
    if (dcb.fOutX)
        mode += ",x";
    else if (dcb.fOutxCtsFlow)
        mode += ",p";
    return mode;
}

void check_accepted(const DCB& dcb)
{
    if (dcb.Id > 8 || dcb.BaudRate == 0 || dcb.ByteSize < 4 || dcb.ByteSize > 8 || dcb.Parity > SPACEPARITY
        || dcb.StopBits > TWOSTOPBITS || !dcb.fBinary || dcb.fOutX != dcb.fInX || dcb.fNull)
        fail();
    DCB again;
    std::memset(&again, 0x55, sizeof again);
    if (BuildCommDCB(canonical_mode(dcb).c_str(), &again) != 0 || std::memcmp(&again, &dcb, sizeof dcb) != 0)
        fail();
    termios settings {};
    termios before = settings;
    int16_t result = comm::apply_dcb(dcb, settings);
    if (result != 0 && std::memcmp(&settings, &before, sizeof settings) != 0)
        fail();
    if (result == 0 && cfgetospeed(&settings) != comm::speed_of(dcb.BaudRate))
        fail();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string mode(reinterpret_cast<const char*>(data), size); // cut at the first NUL by the parser
    DCB dcb;
    std::memset(&dcb, 0xAA, sizeof dcb);
    if (BuildCommDCB(mode.c_str(), &dcb) == 0) {
        check_accepted(dcb);
    } else {
        DCB zero {};
        if (std::memcmp(&dcb, &zero, sizeof dcb) != 0)
            fail();
    }
    return 0;
}
