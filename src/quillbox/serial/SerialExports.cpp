// The serial port's exports: every text argument is copied at once, and the
// read result stays valid until the next QBCOMREAD.
#include "quillbox.h"
#include "quillbox/serial/SerialPort.h"

using quillbox::g_serial_port;
using quillbox::TextString;

extern "C" int16_t QBCOMOPEN(const char* port, int16_t baud_rate, int16_t data_bits, int16_t stop_bits, int16_t parity,
                             int16_t in_queue, int16_t out_queue)
{
    return g_serial_port->open(TextString(port), baud_rate, data_bits, stop_bits, parity, in_queue, out_queue);
}

extern "C" int16_t QBCOMWRITE(const char* text)
{
    return g_serial_port->write(text);
}

extern "C" const char* QBCOMREAD(void)
{
    return g_serial_port->read().c_str();
}

extern "C" int16_t QBCOMCLOSE(void)
{
    g_serial_port->close();
    return 1;
}
