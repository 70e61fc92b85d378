// Communications services of the system layer: serial ports on termios.
//
// A port is named COM1 to COM9; [Ports] of system.ini maps each name to a
// host device ("COM1=/dev/ttyS0"). Its communications id is the port number
// less one (COM1 = 0). A name of another form, or one without a mapping, is
// refused with IE_BADID and never used as a path. A port is opened for this
// process alone (TIOCEXCL and an exclusive flock), so a port that another
// program holds is refused with IE_OPEN.
//
// The receive queue is the layer's own, of the size OpenComm was given: it is
// filled from the device at every GetCommError and at every ReadComm that
// asks for more bytes than it holds, after the input filters of the DCB
// (fNull drops NUL bytes; without fBinary, EofChar ends the data). With fInX
// the layer sends XoffChar once fewer than XoffLim bytes of the queue are
// free and XonChar once no more than XonLim bytes are waiting; the driver's
// own IXOFF guards its buffer beneath. The transmit queue is the driver's
// buffer, allowed to hold as many bytes as OpenComm was given.
// Nothing ever blocks: ReadComm takes what is waiting, WriteComm what fits.
//
// Results are those of Windows 3.x: OpenComm an id or an IE_ code; the other
// functions 0 or a count on success and a negative value on failure, except
// GetCommError, which returns CE_ flags (CE_MODE for an id that is no open
// port).
#pragma once

#include "win/types.h"

namespace win {

// ---- Device control block ----------------------------------------------------
// The 25-byte DCB of Windows 3.x.
constexpr BYTE NOPARITY = 0;
constexpr BYTE ODDPARITY = 1;
constexpr BYTE EVENPARITY = 2;
constexpr BYTE MARKPARITY = 3;
constexpr BYTE SPACEPARITY = 4;

constexpr BYTE ONESTOPBIT = 0;
constexpr BYTE ONE5STOPBITS = 1; // with 5 data bits only
constexpr BYTE TWOSTOPBITS = 2;  // with 6 to 8 data bits

// Baud rates as indexes; any other BaudRate value is the rate itself.
constexpr UINT CBR_110 = 0xFF10;
constexpr UINT CBR_300 = 0xFF11;
constexpr UINT CBR_600 = 0xFF12;
constexpr UINT CBR_1200 = 0xFF13;
constexpr UINT CBR_2400 = 0xFF14;
constexpr UINT CBR_4800 = 0xFF15;
constexpr UINT CBR_9600 = 0xFF16;
constexpr UINT CBR_14400 = 0xFF17;
constexpr UINT CBR_19200 = 0xFF18;
constexpr UINT CBR_38400 = 0xFF1B;
constexpr UINT CBR_56000 = 0xFF1F;
constexpr UINT CBR_128000 = 0xFF23;
constexpr UINT CBR_256000 = 0xFF27;

#pragma pack(push, 1)
struct DCB {
    BYTE Id;             // communications id of the port
    UINT BaudRate;       // a rate, or a CBR_ index
    BYTE ByteSize;       // 4..8 bits (the driver takes 5..8)
    BYTE Parity;         // NOPARITY .. SPACEPARITY
    BYTE StopBits;       // ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS
    UINT RlsTimeout;     // kept, not used
    UINT CtsTimeout;     // kept, not used
    UINT DsrTimeout;     // kept, not used
    UINT fBinary : 1;    // clear: EofChar ends the received data
    UINT fRtsDisable : 1;
    UINT fParity : 1;    // check the parity of received bytes (INPCK)
    UINT fOutxCtsFlow : 1; // CTS/RTS handshake (CRTSCTS)
    UINT fOutxDsrFlow : 1; // kept; the driver has no DSR handshake
    UINT fDummy : 2;
    UINT fDtrDisable : 1;
    UINT fOutX : 1;      // XON/XOFF on output (IXON)
    UINT fInX : 1;       // XON/XOFF on input (IXOFF and the queue limits)
    UINT fPeChar : 1;    // kept, not used
    UINT fNull : 1;      // drop received NUL bytes
    UINT fChEvt : 1;     // kept, not used
    UINT fDtrflow : 1;   // kept; the driver has no DTR handshake
    UINT fRtsflow : 1;   // CTS/RTS handshake (CRTSCTS)
    UINT fDummy2 : 1;
    char XonChar;
    char XoffChar;
    UINT XonLim;         // XON once no more than this many bytes wait
    UINT XoffLim;        // XOFF once fewer than this many bytes are free
    char PeChar;
    char EofChar;
    char EvtChar;
    UINT TxDelay;        // kept, not used
};

// ---- Status -------------------------------------------------------------------
constexpr BYTE CSTF_CTSHOLD = 0x01;
constexpr BYTE CSTF_DSRHOLD = 0x02;
constexpr BYTE CSTF_RLSDHOLD = 0x04;
constexpr BYTE CSTF_XOFFHOLD = 0x08;
constexpr BYTE CSTF_XOFFSENT = 0x10; // the layer has sent XoffChar
constexpr BYTE CSTF_EOF = 0x20;      // EofChar arrived (fBinary clear)
constexpr BYTE CSTF_TXIM = 0x40;

struct COMSTAT {
    BYTE status;   // CSTF_ flags
    UINT cbInQue;  // bytes waiting in the receive queue
    UINT cbOutQue; // bytes not yet sent
};
#pragma pack(pop)

static_assert(sizeof(DCB) == 25, "the DCB keeps its Windows 3.x layout");
static_assert(sizeof(COMSTAT) == 5, "the COMSTAT keeps its Windows 3.x layout");

// ---- Codes -----------------------------------------------------------------------
constexpr int16_t IE_BADID = -1;    // no such port, or no mapping for it
constexpr int16_t IE_OPEN = -2;     // already open, here or in another program
constexpr int16_t IE_NOPEN = -3;    // not open
constexpr int16_t IE_MEMORY = -4;
constexpr int16_t IE_DEFAULT = -5;  // settings the driver cannot take
constexpr int16_t IE_HARDWARE = -10; // the device is missing or is no terminal
constexpr int16_t IE_BYTESIZE = -11;
constexpr int16_t IE_BAUDRATE = -12;

constexpr UINT CE_RXOVER = 0x0001;
constexpr UINT CE_OVERRUN = 0x0002;
constexpr UINT CE_RXPARITY = 0x0004;
constexpr UINT CE_FRAME = 0x0008;
constexpr UINT CE_BREAK = 0x0010;
constexpr UINT CE_CTSTO = 0x0020;
constexpr UINT CE_DSRTO = 0x0040;
constexpr UINT CE_RLSDTO = 0x0080;
constexpr UINT CE_TXFULL = 0x0100; // WriteComm had more than the queue could take
constexpr UINT CE_PTO = 0x0200;
constexpr UINT CE_IOE = 0x0400;    // the device failed a read or write (hung up)
constexpr UINT CE_DNS = 0x0800;
constexpr UINT CE_OOP = 0x1000;
constexpr UINT CE_MODE = 0x8000;   // the id is no open port

// FlushComm queues.
constexpr int16_t COMM_TRANSMIT_QUEUE = 0;
constexpr int16_t COMM_RECEIVE_QUEUE = 1;

// ---- Functions ---------------------------------------------------------------------
// Opens "COM1".."COM9" (case ignored) with a receive queue of in_queue and a
// transmit queue of out_queue bytes, set to 9600 baud, 8 data bits, no
// parity, 1 stop bit, no flow control. The id, or IE_BADID (bad or unmapped
// name, a mapping that is not an absolute path), IE_OPEN (open already, or
// held by another program), IE_HARDWARE (no such device, not a terminal).
int16_t OpenComm(LPCSTR name, UINT in_queue, UINT out_queue);
// Fills dcb (zeroed first) from a mode text in the form of the MODE command:
//   COMn:baud[,parity[,data[,stop[,handshake]]]]
// A space may stand for the colon, and spaces may surround each field. baud
// is the rate or its first two digits (11 110, 15 150, 30 300, 60 600,
// 12 1200, 24 2400, 48 4800, 96 9600, 19 19200); parity n, o, e, m or s;
// data 4 to 8; stop 1, 1.5 or 2; handshake x (XON/XOFF) or p (CTS/RTS). An
// empty or missing field takes the MODE defaults: even parity, 7 data bits,
// 1 stop bit (2 at 110 baud), no handshake. fBinary is set, fParity too when
// there is parity. 0 on success, -1 when the text is not of that form (dcb
// is then left zeroed). Touches no device.
int16_t BuildCommDCB(LPCSTR mode, DCB* dcb);
// Applies dcb to the open port dcb->Id. 0, or IE_BADID / IE_NOPEN,
// IE_BYTESIZE, IE_BAUDRATE, IE_DEFAULT (settings the driver cannot take or
// did not keep; the port then keeps its previous settings).
int16_t SetCommState(const DCB* dcb);
// The DCB last applied to the port. 0, or IE_BADID / IE_NOPEN.
int16_t GetCommState(int16_t id, DCB* dcb);
// Copies up to count waiting bytes into buffer. The number copied; its
// negative when an error is pending (GetCommError tells and clears it);
// IE_BADID / IE_NOPEN for a bad id.
int16_t ReadComm(int16_t id, void* buffer, int16_t count);
// Queues as many of count bytes as the transmit queue has room for. The
// number queued; its negative (and CE_TXFULL) when not all fitted.
int16_t WriteComm(int16_t id, const void* buffer, int16_t count);
// The pending CE_ flags, which it clears; fills status (may be null).
UINT GetCommError(int16_t id, COMSTAT* status);
// Discards the transmit (0) or receive (1) queue. 0, or a negative code.
int16_t FlushComm(int16_t id, int16_t queue);
// Closes the port. 0, or IE_BADID / IE_NOPEN.
int16_t CloseComm(int16_t id);

} // namespace win
