// The variable store of the library as a host program reaches it: through
// the exports QBGETSTRINGVAR and QBSETSTRINGVAR of QUILLBOX.DLL, loaded with
// LoadLibrary and looked up with GetProcAddress like any other host would.
//
// The object holds one reference on the library for as long as it lives.
// Texts read are copied at once: the store's own texts change when the
// variable is set again.
#pragma once

#include "win/types.h"

#include <cstdint>
#include <string>

namespace host {

class HostVariables {
public:
    HostVariables() = default;
    ~HostVariables();
    HostVariables(const HostVariables&) = delete;
    HostVariables& operator=(const HostVariables&) = delete;

    // Loads the library and finds both exports; false with a message when
    // it cannot. Calling it again once loaded does nothing.
    bool load(std::string& error);
    bool loaded() const { return m_get && m_set; }

    // Before a successful load: "" and nothing set.
    std::string get(const char* name) const;
    void set(const char* name, const std::string& value) const;
    // As the library reads numbers: leading blanks, a sign, digits (0 for none).
    int32_t get_long(const char* name) const;
    void set_long(const char* name, int64_t value) const;

private:
    using GetFunction = const char* (*)(const char*);
    using SetFunction = void (*)(const char*, const char*);

    win::HINSTANCE m_library = 0;
    GetFunction m_get = nullptr;
    SetFunction m_set = nullptr;
};

} // namespace host
