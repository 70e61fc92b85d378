// BuildCommDCB: a device control block from a mode text in the form of the
// MODE command, "COM1:96,n,8,1" or "com2: 9600, E, 7, 2, x".
//
// The text is read field by field from a view; nothing is copied and no
// device is touched. Any text not of the form gives -1 and a zeroed DCB.
#include "win/user/comm/comm.h"

#include "win/kernel/CaseFold.h"
#include "win/user/comm/PortNames.h"

#include <optional>
#include <string_view>

namespace win {
namespace {

constexpr char kXon = 0x11;
constexpr char kXoff = 0x13;

bool is_space(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

// The rate of a baud field: two digits are the MODE abbreviations, other
// digit strings are the rate itself (1..65535).
std::optional<UINT> parse_baud(std::string_view field)
{
    struct Abbreviation {
        std::string_view text;
        UINT rate;
    };
    static constexpr Abbreviation kAbbreviations[] = {
        {"11", 110}, {"15", 150}, {"30", 300}, {"60", 600}, {"12", 1200},
        {"24", 2400}, {"48", 4800}, {"96", 9600}, {"19", 19200},
    };
    for (const Abbreviation& entry : kAbbreviations)
        if (field == entry.text)
            return entry.rate;
    if (field.empty() || field.size() > 5)
        return std::nullopt;
    unsigned value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 0xFFFF)
        return std::nullopt;
    return static_cast<UINT>(value);
}

std::optional<BYTE> parse_parity(std::string_view field)
{
    if (field.empty())
        return EVENPARITY;
    if (field.size() != 1)
        return std::nullopt;
    switch (fold_upper(field[0])) {
    case 'N': return NOPARITY;
    case 'O': return ODDPARITY;
    case 'E': return EVENPARITY;
    case 'M': return MARKPARITY;
    case 'S': return SPACEPARITY;
    default: return std::nullopt;
    }
}

std::optional<BYTE> parse_data_bits(std::string_view field)
{
    if (field.empty())
        return BYTE {7};
    if (field.size() != 1 || field[0] < '4' || field[0] > '8')
        return std::nullopt;
    return static_cast<BYTE>(field[0] - '0');
}

std::optional<BYTE> parse_stop_bits(std::string_view field, UINT baud)
{
    if (field.empty())
        return baud == 110 ? TWOSTOPBITS : ONESTOPBIT;
    if (field == "1")
        return ONESTOPBIT;
    if (field == "1.5")
        return ONE5STOPBITS;
    if (field == "2")
        return TWOSTOPBITS;
    return std::nullopt;
}

// "COMn" followed by a colon or by blanks; the rest of the text is returned.
std::optional<std::string_view> take_port(std::string_view text, BYTE& id)
{
    text = trim(text);
    if (text.size() < 5)
        return std::nullopt;
    int number = comm::port_number(text.substr(0, 4));
    if (number == 0)
        return std::nullopt;
    text.remove_prefix(4);
    std::string_view rest = trim(text);
    if (!rest.empty() && rest.front() == ':')
        rest.remove_prefix(1);
    else if (rest.size() == text.size())
        return std::nullopt; // "COM1x...": no separator after the name
    id = static_cast<BYTE>(number - 1);
    return rest;
}

// The handshake field: x for XON/XOFF, p for the CTS/RTS pair (the one
// hardware handshake the driver has).
bool apply_handshake(std::string_view field, DCB& dcb)
{
    if (field.empty())
        return true;
    if (field.size() != 1)
        return false;
    switch (fold_upper(field[0])) {
    case 'X':
        dcb.fOutX = 1;
        dcb.fInX = 1;
        return true;
    case 'P':
        dcb.fOutxCtsFlow = 1;
        dcb.fRtsflow = 1;
        return true;
    default:
        return false;
    }
}

bool parse_mode(std::string_view text, DCB& dcb)
{
    BYTE id = 0;
    std::optional<std::string_view> rest = take_port(text, id);
    if (!rest)
        return false;
    std::string_view fields[5];
    size_t count = 0;
    std::string_view remaining = *rest;
    while (true) {
        if (count == 5)
            return false; // a sixth field
        size_t comma = remaining.find(',');
        fields[count++] = trim(remaining.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        remaining.remove_prefix(comma + 1);
    }
    std::optional<UINT> baud = parse_baud(fields[0]);
    std::optional<BYTE> parity = parse_parity(fields[1]);
    std::optional<BYTE> data_bits = parse_data_bits(fields[2]);
    std::optional<BYTE> stop_bits = baud ? parse_stop_bits(fields[3], *baud) : std::nullopt;
    if (!baud || !parity || !data_bits || !stop_bits)
        return false;
    dcb.Id = id;
    dcb.BaudRate = *baud;
    dcb.Parity = *parity;
    dcb.ByteSize = *data_bits;
    dcb.StopBits = *stop_bits;
    dcb.fBinary = 1;
    dcb.fParity = *parity != NOPARITY;
    dcb.XonChar = kXon;
    dcb.XoffChar = kXoff;
    return apply_handshake(fields[4], dcb);
}

} // namespace

int16_t BuildCommDCB(LPCSTR mode, DCB* dcb)
{
    if (!dcb)
        return -1;
    *dcb = DCB {};
    if (!mode || !parse_mode(mode, *dcb)) {
        *dcb = DCB {};
        return -1;
    }
    return 0;
}

} // namespace win
