// SerialPort: the one serial port of the library, shared by every caller.
//
// It opens a port by name with given settings and XON/XOFF flow control both
// ways, writes texts to it and reads what has arrived, never waiting. Errors
// while opening are shown in message boxes; reading and writing report
// nothing. With no port open, writing sends nothing and reading gives the
// empty text.
#pragma once

#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>

namespace quillbox {

class SerialPort {
public:
    static constexpr int16_t kReadSize = 1024; // most bytes one read returns

    SerialPort() = default;
    ~SerialPort(); // closes a port left open
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // 1 when the port is open and configured, 0 otherwise (after a message
    // box). Parity: 0 none, 1 odd, anything else even.
    int16_t open(const TextString& port, int16_t baud_rate, int16_t data_bits, int16_t stop_bits, int16_t parity,
                 int16_t in_queue, int16_t out_queue);
    // Copies text (null: empty) and sends it: what WriteComm said (bytes
    // queued, negative when not all fitted); 0 with no port open.
    int16_t write(const char* text);
    // Up to kReadSize bytes of what is waiting, as text (empty when nothing
    // is). Valid until the next read.
    const TextString& read();
    // Lets the transmit queue empty (for as long as its bytes take), drops
    // what is still in it and what was received, and closes the port.
    void close();

    bool is_open() const { return m_open != 0; }
    int16_t id() const { return m_id; }
    const win::DCB& dcb() const { return m_dcb; }

private:
    bool build_dcb(const TextString& port, int16_t data_bits, int16_t stop_bits);
    void complete_dcb(win::UINT in_queue);
    void drain_transmit_queue();

    win::DCB m_dcb {};
    win::COMSTAT m_status {};
    int16_t m_id = -1;              // from OpenComm; negative when it failed
    char m_read_buffer[kReadSize + 1] {};
    int16_t m_open = 0;
    TextString m_read_result;
    TextString m_write_text;
};

extern ModuleObject<SerialPort> g_serial_port;

} // namespace quillbox
