// The communications functions over the table of open ports. A port's id is
// its number less one, so an id names a slot of the table directly.
#include "win/user/comm/comm.h"

#include "win/user/comm/CommPort.h"
#include "win/user/comm/PortNames.h"

#include <memory>

namespace win {
namespace {

struct PortTable {
    std::unique_ptr<comm::CommPort> ports[comm::kPortCount];
};

// Never destroyed: a module's unload entry may still close its port.
PortTable& table()
{
    static auto* ports = new PortTable;
    return *ports;
}

bool valid_id(int16_t id) { return id >= 0 && id < comm::kPortCount; }

// The open port of id, or null with error set to IE_BADID or IE_NOPEN.
comm::CommPort* find_port(int16_t id, int16_t& error)
{
    if (!valid_id(id)) {
        error = IE_BADID;
        return nullptr;
    }
    comm::CommPort* port = table().ports[id].get();
    error = port ? 0 : IE_NOPEN;
    return port;
}

} // namespace

int16_t OpenComm(LPCSTR name, UINT in_queue, UINT out_queue)
{
    int number = name ? comm::port_number(name) : 0;
    if (number == 0)
        return IE_BADID;
    auto id = static_cast<int16_t>(number - 1);
    if (table().ports[id])
        return IE_OPEN;
    std::string device = comm::device_of_port(number);
    if (device.empty())
        return IE_BADID;
    int16_t error = 0;
    table().ports[id] = comm::CommPort::open(device, static_cast<BYTE>(id), in_queue, out_queue, error);
    return table().ports[id] ? id : error;
}

int16_t SetCommState(const DCB* dcb)
{
    if (!dcb)
        return IE_DEFAULT;
    int16_t error = 0;
    comm::CommPort* port = find_port(static_cast<int16_t>(dcb->Id), error);
    return port ? port->apply(*dcb) : error;
}

int16_t GetCommState(int16_t id, DCB* dcb)
{
    int16_t error = 0;
    comm::CommPort* port = find_port(id, error);
    if (!port)
        return error;
    if (dcb)
        *dcb = port->state();
    return 0;
}

int16_t ReadComm(int16_t id, void* buffer, int16_t count)
{
    int16_t error = 0;
    comm::CommPort* port = find_port(id, error);
    return port ? port->read(static_cast<BYTE*>(buffer), count) : error;
}

int16_t WriteComm(int16_t id, const void* buffer, int16_t count)
{
    int16_t error = 0;
    comm::CommPort* port = find_port(id, error);
    return port ? port->write(static_cast<const BYTE*>(buffer), count) : error;
}

UINT GetCommError(int16_t id, COMSTAT* status)
{
    int16_t error = 0;
    comm::CommPort* port = find_port(id, error);
    if (!port) {
        if (status)
            *status = COMSTAT {};
        return CE_MODE;
    }
    return port->take_errors(status);
}

int16_t FlushComm(int16_t id, int16_t queue)
{
    int16_t error = 0;
    comm::CommPort* port = find_port(id, error);
    return port ? port->flush(queue) : error;
}

int16_t CloseComm(int16_t id)
{
    int16_t error = 0;
    if (!find_port(id, error))
        return error;
    table().ports[id].reset();
    return 0;
}

} // namespace win
