// CommPort: one open serial port: its device, its settings and its queues.
//
// The device is held for this process alone (an exclusive flock and
// TIOCEXCL) until the object is destroyed. Every operation returns at once:
// the device is read and written without waiting, and what it cannot take
// now is left to the caller (see comm.h for the results).
#pragma once

#include "win/user/comm/ReceiveQueue.h"
#include "win/user/comm/comm.h"

#include <memory>
#include <string>

namespace win::comm {

class CommPort {
public:
    // Opens device for port id with queues of the given sizes, set to
    // 9600 baud, 8 data bits, no parity, one stop bit, no flow control.
    // Null with error set to the IE_ code when that fails.
    static std::unique_ptr<CommPort> open(const std::string& device, BYTE id, UINT in_queue, UINT out_queue,
                                          int16_t& error);
    ~CommPort();
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;

    int16_t apply(const DCB& dcb);
    const DCB& state() const { return m_dcb; }

    int16_t read(BYTE* buffer, int16_t count);
    int16_t write(const BYTE* buffer, int16_t count);
    UINT take_errors(COMSTAT* status);
    int16_t flush(int16_t queue);

private:
    CommPort(int fd, UINT in_queue, UINT out_queue);

    // Moves what the device has received into the receive queue, as far as
    // there is room, through the input filters.
    void fill_receive_queue();
    // Passes received bytes through the input filters into the queue.
    void accept(const BYTE* bytes, size_t count);
    // Where EofChar ends the data among bytes (without fBinary); null when
    // it does not.
    const BYTE* find_end_of_data(const BYTE* bytes, size_t count) const;
    // Sends XOFF or XON when the receive queue passes its limits.
    void update_input_flow();
    void send_flow_character(int action);
    void set_modem_lines();
    // The bytes the driver has yet to send; output_pending() asks the
    // driver only when something may be pending.
    size_t output_pending();
    size_t driver_output_pending() const;

    int m_fd;
    DCB m_dcb {};
    ReceiveQueue m_input;
    UINT m_output_size;
    // No fewer bytes than the driver has yet to send: its count only falls by
    // itself and rises only by what this port writes, so while this is 0 the
    // driver need not be asked.
    size_t m_output_bound = 0;
    UINT m_errors = 0;         // CE_ flags not yet taken
    bool m_xoff_sent = false;
    bool m_end_of_data = false; // EofChar arrived; input is ignored until a flush
};

} // namespace win::comm
