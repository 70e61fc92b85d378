#include "win/user/comm/CommTermios.h"

namespace win::comm {
namespace {

struct Speed {
    unsigned rate;
    UINT index; // CBR_ value, 0 when the rate has none
    speed_t speed;
};

constexpr Speed kSpeeds[] = {
    {50, 0, B50}, {75, 0, B75}, {110, CBR_110, B110}, {134, 0, B134}, {150, 0, B150},
    {200, 0, B200}, {300, CBR_300, B300}, {600, CBR_600, B600}, {1200, CBR_1200, B1200},
    {1800, 0, B1800}, {2400, CBR_2400, B2400}, {4800, CBR_4800, B4800}, {9600, CBR_9600, B9600},
    {19200, CBR_19200, B19200}, {38400, CBR_38400, B38400}, {57600, 0, B57600},
};

tcflag_t size_flag(BYTE byte_size)
{
    switch (byte_size) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

// The stop bits a line of byte_size bits can have: one and a half only with
// five bits (the line sends that for CSTOPB), two only with more.
bool stop_bits_fit(BYTE stop_bits, BYTE byte_size)
{
    switch (stop_bits) {
    case ONESTOPBIT: return true;
    case ONE5STOPBITS: return byte_size == 5;
    case TWOSTOPBITS: return byte_size > 5;
    default: return false;
    }
}

void make_raw(termios& settings)
{
    settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | INLCR | IGNCR
                                               | ICRNL | IXON | IXOFF | IXANY | IMAXBEL);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ECHOE | ECHOK | ICANON | ISIG | IEXTEN | NOFLSH | TOSTOP);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
}

} // namespace

speed_t speed_of(UINT baud_rate)
{
    for (const Speed& entry : kSpeeds)
        if (baud_rate == entry.rate || (entry.index != 0 && baud_rate == entry.index))
            return entry.speed;
    return B0;
}

int16_t apply_dcb(const DCB& dcb, termios& settings)
{
    speed_t speed = speed_of(dcb.BaudRate);
    if (speed == B0)
        return IE_BAUDRATE;
    if (dcb.ByteSize < 5 || dcb.ByteSize > 8)
        return IE_BYTESIZE;
    if (dcb.Parity > SPACEPARITY || !stop_bits_fit(dcb.StopBits, dcb.ByteSize))
        return IE_DEFAULT;
    // One character cannot both stop and restart the other side.
    if ((dcb.fOutX || dcb.fInX) && dcb.XonChar == dcb.XoffChar)
        return IE_DEFAULT;

    termios result = settings;
    make_raw(result);
    result.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    result.c_cflag |= size_flag(dcb.ByteSize) | CREAD | CLOCAL;
    if (dcb.Parity != NOPARITY)
        result.c_cflag |= PARENB;
    if (dcb.Parity == ODDPARITY || dcb.Parity == MARKPARITY)
        result.c_cflag |= PARODD;
    if (dcb.Parity == MARKPARITY || dcb.Parity == SPACEPARITY)
        result.c_cflag |= CMSPAR;
    if (dcb.StopBits != ONESTOPBIT)
        result.c_cflag |= CSTOPB;
    if (dcb.fOutxCtsFlow || dcb.fRtsflow)
        result.c_cflag |= CRTSCTS;
    if (dcb.fParity && dcb.Parity != NOPARITY)
        result.c_iflag |= INPCK;
    if (dcb.fOutX)
        result.c_iflag |= IXON;
    if (dcb.fInX)
        result.c_iflag |= IXOFF;
    result.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar);
    result.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar);
    cfsetispeed(&result, speed);
    cfsetospeed(&result, speed);
    settings = result;
    return 0;
}

} // namespace win::comm
