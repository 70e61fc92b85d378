#include "win/user/comm/PortNames.h"

#include "win/kernel/CaseFold.h"
#include "win/kernel/kernel.h"

namespace win::comm {

int port_number(std::string_view name)
{
    if (name.size() != 4 || !equal_ignoring_case(name.substr(0, 3), "COM"))
        return 0;
    char digit = name[3];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

std::string device_of_port(int number)
{
    if (number < 1 || number > kPortCount)
        return {};
    std::string key = "COM" + std::to_string(number);
    std::string device(trim_blanks(system_setting("Ports", key)));
    // A relative mapping would depend on the current directory of the
    // moment; only a full host path names a device.
    if (device.empty() || device.front() != '/')
        return {};
    return device;
}

} // namespace win::comm
