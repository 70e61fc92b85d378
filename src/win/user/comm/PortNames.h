// Names of the communications ports and the host devices they stand for.
//
// A port is named "COM1" to "COM9" (case ignored), nothing more; its id is the
// number less one. Each port reaches a host device only through its entry in
// [Ports] of system.ini, so no text a caller passes is ever used as a path.
#pragma once

#include <string>
#include <string_view>

namespace win::comm {

constexpr int kPortCount = 9;

// The number (1..9) of a name "COMn", or 0 when the name has any other form.
int port_number(std::string_view name);
// The host device of port number (1..9) from [Ports], or empty when the port
// has no mapping or its mapping is not an absolute path.
std::string device_of_port(int number);

} // namespace win::comm
