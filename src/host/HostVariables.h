// The variable store of the library as a host program reaches it: through
// the exports QBGETSTRINGVAR and QBSETSTRINGVAR of QUILLBOX.DLL, loaded and
// looked up through the loader like any other host would.
//
// The object holds one reference on the library for as long as it lives.
// Texts read are copied at once: the store's own texts change when the
// variable is set again.
#pragma once

#include "host/LibraryLoader.h"

#include <cstdint>
#include <string>

namespace host {

class HostVariables {
public:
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
    LibraryLoader m_library;
    exports::QBGETSTRINGVAR::Function m_get = nullptr;
    exports::QBSETSTRINGVAR::Function m_set = nullptr;
};

} // namespace host
