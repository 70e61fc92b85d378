// How a device control block maps onto the terminal settings of a port.
//
//   BaudRate            the speed (a rate or a CBR_ index; no other rates)
//   ByteSize 5..8       CS5..CS8 (4 has no counterpart: IE_BYTESIZE)
//   Parity              PARENB, PARODD; mark and space add CMSPAR
//   StopBits            CSTOPB for two, and for one and a half with 5 bits
//   fParity             INPCK: received bytes are checked
//   fOutX / fInX        IXON / IXOFF with VSTART = XonChar, VSTOP = XoffChar
//   fOutxCtsFlow, fRtsflow  CRTSCTS
// Always raw: no line editing, echo, signals or newline translation, CREAD
// and CLOCAL. VMIN = 1 and VTIME = 0: the port is opened non-blocking, so a
// read without data fails with EAGAIN and a read of 0 bytes means the line
// has hung up (with VMIN = 0 both would read 0). fBinary, fNull and
// the XON/XOFF limits act on the layer's receive queue, not here.
#pragma once

#include "win/user/comm/comm.h"

#include <termios.h>

namespace win::comm {

// The speed of a BaudRate value, or B0 when the driver has none for it.
speed_t speed_of(UINT baud_rate);
// Changes settings to what dcb asks for, keeping what it does not govern.
// 0, or IE_BAUDRATE, IE_BYTESIZE, IE_DEFAULT (parity, stop bits or XON/XOFF
// characters the line cannot have); settings are then unchanged.
int16_t apply_dcb(const DCB& dcb, termios& settings);

} // namespace win::comm
