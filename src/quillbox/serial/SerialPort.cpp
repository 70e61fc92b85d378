#include "quillbox/serial/SerialPort.h"

#include "quillbox/frame/ModuleInitialisers.h"
#include "win/windows.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace quillbox {
namespace {

constexpr const char* kErrorCaption = "DArizid Error";
constexpr char kXon = 0x11;
constexpr char kXoff = 0x13;

// Shown before the export returns, owned by the window with the focus.
void show_error(const char* text, const char* caption)
{
    win::MessageBox(win::GetFocus(), text, caption, win::MB_OK | win::MB_ICONEXCLAMATION);
}

win::BYTE parity_code(int16_t parity)
{
    switch (parity) {
    case 0: return win::NOPARITY;
    case 1: return win::ODDPARITY;
    default: return win::EVENPARITY;
    }
}

} // namespace

constinit ModuleObject<SerialPort> g_serial_port;

void construct_serial_port()
{
    g_serial_port.construct();
}

void destroy_serial_port()
{
    g_serial_port.destroy();
}

SerialPort::~SerialPort()
{
    close();
}

// The mode text names the port and the character format; 24 and n stand in
// for the rate and parity, which the caller's values replace afterwards.
bool SerialPort::build_dcb(const TextString& port, int16_t data_bits, int16_t stop_bits)
{
    TextString mode(port);
    mode.append(":24,n,");
    mode.append(TextString(data_bits));
    mode.append(",");
    mode.append(TextString(stop_bits));
    return win::BuildCommDCB(mode.c_str(), &m_dcb) == 0;
}

// XON/XOFF both ways, NUL bytes dropped on receipt, the limits at half the
// receive queue, not binary; the rest stays as BuildCommDCB left it.
void SerialPort::complete_dcb(win::UINT in_queue)
{
    m_dcb.fOutX = 1;
    m_dcb.fInX = 1;
    m_dcb.XonChar = kXon;
    m_dcb.XoffChar = kXoff;
    m_dcb.fNull = 1;
    m_dcb.XonLim = static_cast<win::UINT>(in_queue / 2);
    m_dcb.XoffLim = static_cast<win::UINT>(in_queue / 2);
    m_dcb.fBinary = 0;
    m_dcb.Id = static_cast<win::BYTE>(m_id & 0xFF);
}

int16_t SerialPort::open(const TextString& port, int16_t baud_rate, int16_t data_bits, int16_t stop_bits,
                         int16_t parity, int16_t in_queue, int16_t out_queue)
{
    close();
    if (!build_dcb(port, data_bits, stop_bits)) {
        show_error("Error building DCB", kErrorCaption);
        return 0;
    }
    m_dcb.BaudRate = static_cast<win::UINT>(baud_rate);
    m_dcb.Parity = parity_code(parity);
    auto in_size = static_cast<win::UINT>(in_queue);
    m_id = win::OpenComm(port.c_str(), in_size, static_cast<win::UINT>(out_queue));
    if (m_id < 0) {
        TextString caption(kErrorCaption);
        caption.append(TextString(m_id));
        show_error("Error Opening CommPort", caption.c_str());
        return 0;
    }
    m_open = 1;
    win::FlushComm(m_id, win::COMM_TRANSMIT_QUEUE);
    win::FlushComm(m_id, win::COMM_RECEIVE_QUEUE);
    complete_dcb(in_size);
    if (win::SetCommState(&m_dcb) != 0) {
        show_error("Error setting CommState", kErrorCaption);
        return 0;
    }
    return 1;
}

int16_t SerialPort::write(const char* text)
{
    // Copied into the storage of the last write, which it reuses.
    m_write_text.assign(text);
    if (!m_open)
        return 0;
    return win::WriteComm(m_id, m_write_text.c_str(), m_write_text.length());
}

const TextString& SerialPort::read()
{
    // Emptied in place, so that one allocation serves every read.
    m_read_result.assign(nullptr, 0);
    if (!m_open)
        return m_read_result;
    win::GetCommError(m_id, &m_status);
    auto wanted = static_cast<int16_t>(std::min<unsigned>(kReadSize, m_status.cbInQue));
    int16_t got = win::ReadComm(m_id, m_read_buffer, wanted);
    // A negative count tells of a device error after that many bytes were
    // taken from the queue; they are the caller's data all the same.
    if (got < 0)
        got = static_cast<int16_t>(std::min<int>(-got, wanted));
    if (got >= 1) {
        m_read_buffer[got] = '\0';
        m_read_result.assign(m_read_buffer, got);
    }
    return m_read_result;
}

// What the caller wrote last is sent before the port closes: the transmit
// queue is given the time its bytes take at the port's rate (ten bits a
// byte, a quarter second more, five seconds at most, for a line held
// stopped by the other side), and only what is left then is discarded.
void SerialPort::drain_transmit_queue()
{
    using Clock = std::chrono::steady_clock;
    win::COMSTAT status {};
    win::GetCommError(m_id, &status);
    unsigned rate = m_dcb.BaudRate >= 50 && m_dcb.BaudRate < 0xFF00 ? m_dcb.BaudRate : 9600;
    auto needed = std::chrono::milliseconds(status.cbOutQue * 10000LL / rate + 250);
    Clock::time_point deadline = Clock::now() + std::min<Clock::duration>(needed, std::chrono::seconds(5));
    while (status.cbOutQue > 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        win::GetCommError(m_id, &status);
    }
    // Flushing an empty queue is not harmless: a pseudo-terminal would drop
    // bytes still on their way to the other side.
    if (status.cbOutQue > 0)
        win::FlushComm(m_id, win::COMM_TRANSMIT_QUEUE);
}

void SerialPort::close()
{
    if (!m_open)
        return;
    drain_transmit_queue();
    win::FlushComm(m_id, win::COMM_RECEIVE_QUEUE);
    win::CloseComm(m_id);
    m_open = 0;
}

} // namespace quillbox
