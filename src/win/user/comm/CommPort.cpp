#include "win/user/comm/CommPort.h"

#include "win/user/comm/CommTermios.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace win::comm {
namespace {

// How much one call reads from the device at most, so that a peer that
// never stops sending cannot keep a call from returning.
constexpr size_t kChunk = 4096;
constexpr int kMostChunksPerCall = 16;

DCB default_dcb(BYTE id)
{
    DCB dcb {};
    dcb.Id = id;
    dcb.BaudRate = 9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = 1;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    return dcb;
}

int16_t open_error(int error)
{
    switch (error) {
    case EBUSY: return IE_OPEN;
    case ENOMEM: return IE_MEMORY;
    default: return IE_HARDWARE;
    }
}

} // namespace

std::unique_ptr<CommPort> CommPort::open(const std::string& device, BYTE id, UINT in_queue, UINT out_queue,
                                         int16_t& error)
{
    // Only a character device is opened at all: a mapping to a regular file
    // or a pipe is refused before anything is done to it.
    struct stat info {};
    if (::stat(device.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) {
        error = IE_HARDWARE;
        return nullptr;
    }
    int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = open_error(errno);
        return nullptr;
    }
    termios settings {};
    if (!::isatty(fd) || ::tcgetattr(fd, &settings) != 0) {
        ::close(fd);
        error = IE_HARDWARE;
        return nullptr;
    }
    // The lock keeps out every program that locks too (and this process's
    // other opens); TIOCEXCL keeps out every other open but a privileged one.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? IE_OPEN : IE_HARDWARE;
        ::close(fd);
        return nullptr;
    }
    ::ioctl(fd, TIOCEXCL);
    std::unique_ptr<CommPort> port(new CommPort(fd, in_queue, out_queue));
    port->m_dcb = default_dcb(id);
    port->apply(port->m_dcb);
    error = 0;
    return port;
}

CommPort::CommPort(int fd, UINT in_queue, UINT out_queue)
    : m_fd(fd), m_input(in_queue), m_output_size(out_queue)
{
    m_output_bound = driver_output_pending(); // what another program left unsent
}

CommPort::~CommPort()
{
    if (m_xoff_sent)
        send_flow_character(TCION); // never leave the other side stopped
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
}

int16_t CommPort::apply(const DCB& dcb)
{
    termios previous {};
    if (::tcgetattr(m_fd, &previous) != 0)
        return IE_HARDWARE;
    termios wanted = previous;
    if (int16_t error = apply_dcb(dcb, wanted))
        return error;
    if (::tcsetattr(m_fd, TCSANOW, &wanted) != 0)
        return IE_DEFAULT;
    // A driver that cannot run at the rate substitutes another one; the
    // port then keeps what it had. (The character format is not compared:
    // a pseudo-terminal carries every byte whole and reports 8 bits.)
    termios applied {};
    if (::tcgetattr(m_fd, &applied) != 0 || cfgetospeed(&applied) != cfgetospeed(&wanted)) {
        ::tcsetattr(m_fd, TCSANOW, &previous);
        return IE_BAUDRATE;
    }
    m_dcb = dcb;
    set_modem_lines();
    if (m_xoff_sent && !m_dcb.fInX) {
        send_flow_character(TCION);
        m_xoff_sent = false;
    }
    return 0;
}

int16_t CommPort::read(BYTE* buffer, int16_t count)
{
    if (!buffer || count <= 0)
        return 0;
    // When the queue already holds count bytes, they are the ones returned
    // whatever the device has besides; asking it would cost a system call
    // and change nothing (a hang-up shows at the next call that asks).
    if (m_input.size() < static_cast<size_t>(count))
        fill_receive_queue();
    auto taken = static_cast<int16_t>(m_input.pop(buffer, static_cast<size_t>(count)));
    update_input_flow();
    return m_errors ? static_cast<int16_t>(-taken) : taken;
}

int16_t CommPort::write(const BYTE* buffer, int16_t count)
{
    if (!buffer || count <= 0)
        return 0;
    // While even the bound on what the driver holds leaves room for every
    // byte, the exact count would not change the result.
    size_t pending = m_output_bound + static_cast<size_t>(count) <= m_output_size ? m_output_bound : output_pending();
    size_t room = m_output_size > pending ? m_output_size - pending : 0;
    size_t wanted = std::min(room, static_cast<size_t>(count));
    ssize_t written = 0;
    if (wanted > 0) {
        do
            written = ::write(m_fd, buffer, wanted);
        while (written < 0 && errno == EINTR);
        if (written < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                m_errors |= CE_IOE;
            written = 0;
        }
        m_output_bound += static_cast<size_t>(written);
    }
    if (written < count) {
        m_errors |= CE_TXFULL;
        return static_cast<int16_t>(-written);
    }
    return static_cast<int16_t>(written);
}

UINT CommPort::take_errors(COMSTAT* status)
{
    fill_receive_queue();
    if (status) {
        status->status = static_cast<BYTE>((m_xoff_sent ? CSTF_XOFFSENT : 0) | (m_end_of_data ? CSTF_EOF : 0));
        status->cbInQue = static_cast<UINT>(m_input.size());
        status->cbOutQue = static_cast<UINT>(std::min<size_t>(output_pending(), 0xFFFF));
    }
    UINT errors = m_errors;
    m_errors = 0;
    return errors;
}

int16_t CommPort::flush(int16_t queue)
{
    if (queue == COMM_TRANSMIT_QUEUE) {
        ::tcflush(m_fd, TCOFLUSH);
        m_output_bound = 0;
        return 0;
    }
    if (queue == COMM_RECEIVE_QUEUE) {
        ::tcflush(m_fd, TCIFLUSH);
        m_input.clear();
        m_end_of_data = false;
        update_input_flow();
        return 0;
    }
    return IE_BADID;
}

void CommPort::fill_receive_queue()
{
    BYTE chunk[kChunk];
    for (int round = 0; round < kMostChunksPerCall; ++round) {
        // After the end of the data everything is read and dropped, so the
        // driver's buffer never fills up behind it.
        size_t room = m_end_of_data ? kChunk : std::min(m_input.free(), kChunk);
        if (room == 0)
            break;
        ssize_t got = ::read(m_fd, chunk, room);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                m_errors |= CE_IOE;
            break;
        }
        if (got == 0) {
            m_errors |= CE_IOE; // end of file: the line has hung up
            break;
        }
        accept(chunk, static_cast<size_t>(got));
        if (static_cast<size_t>(got) < room)
            break; // the driver has nothing more for now
    }
    update_input_flow();
}

void CommPort::accept(const BYTE* bytes, size_t count)
{
    if (m_end_of_data)
        return;
    const BYTE* end = bytes + count;
    if (const BYTE* eof = find_end_of_data(bytes, count)) {
        end = eof;
        m_end_of_data = true;
    }
    // The runs between dropped NUL bytes go to the queue whole.
    while (bytes < end) {
        auto* nul = m_dcb.fNull ? static_cast<const BYTE*>(std::memchr(bytes, 0, static_cast<size_t>(end - bytes))) : nullptr;
        const BYTE* run_end = nul ? nul : end;
        auto run = static_cast<size_t>(run_end - bytes);
        if (m_input.push(bytes, run) < run)
            m_errors |= CE_RXOVER;
        bytes = nul ? nul + 1 : end;
    }
}

const BYTE* CommPort::find_end_of_data(const BYTE* bytes, size_t count) const
{
    auto eof = static_cast<BYTE>(m_dcb.EofChar);
    // A NUL dropped by fNull never gets as far as ending the data.
    if (m_dcb.fBinary || (m_dcb.fNull && eof == 0))
        return nullptr;
    return static_cast<const BYTE*>(std::memchr(bytes, eof, count));
}

void CommPort::update_input_flow()
{
    if (!m_dcb.fInX)
        return;
    if (!m_xoff_sent && m_input.free() < m_dcb.XoffLim) {
        send_flow_character(TCIOFF);
        m_xoff_sent = true;
    } else if (m_xoff_sent && m_input.size() <= m_dcb.XonLim) {
        send_flow_character(TCION);
        m_xoff_sent = false;
    }
}

void CommPort::send_flow_character(int action)
{
    ::tcflow(m_fd, action);
    ++m_output_bound; // a driver may count the character as output
}

void CommPort::set_modem_lines()
{
    // Pseudo-terminals have no modem lines; their refusal changes nothing.
    int dtr = TIOCM_DTR;
    ::ioctl(m_fd, m_dcb.fDtrDisable ? TIOCMBIC : TIOCMBIS, &dtr);
    if (!(m_dcb.fOutxCtsFlow || m_dcb.fRtsflow)) {
        int rts = TIOCM_RTS;
        ::ioctl(m_fd, m_dcb.fRtsDisable ? TIOCMBIC : TIOCMBIS, &rts);
    }
}

size_t CommPort::output_pending()
{
    if (m_output_bound != 0)
        m_output_bound = driver_output_pending();
    return m_output_bound;
}

size_t CommPort::driver_output_pending() const
{
    int pending = 0;
    if (::ioctl(m_fd, TIOCOUTQ, &pending) != 0 || pending < 0)
        return 0;
    return static_cast<size_t>(pending);
}

} // namespace win::comm
