#include "host/HostVariables.h"

#include <cstdlib>

namespace host {

bool HostVariables::load(std::string& error)
{
    if (loaded())
        return true;
    if (!m_library.load(error))
        return false;
    m_get = m_library.function<exports::QBGETSTRINGVAR>();
    m_set = m_library.function<exports::QBSETSTRINGVAR>();
    if (!loaded()) {
        error = "QUILLBOX.DLL has no QBGETSTRINGVAR or QBSETSTRINGVAR";
        return false;
    }
    return true;
}

std::string HostVariables::get(const char* name) const
{
    if (!m_get)
        return {};
    const char* value = m_get(name);
    return value ? value : "";
}

void HostVariables::set(const char* name, const std::string& value) const
{
    if (m_set)
        m_set(name, value.c_str());
}

int32_t HostVariables::get_long(const char* name) const
{
    return static_cast<int32_t>(std::strtol(get(name).c_str(), nullptr, 10));
}

void HostVariables::set_long(const char* name, int64_t value) const
{
    set(name, std::to_string(value));
}

} // namespace host
