// The library as a program of the host environment reaches it: QUILLBOX.DLL
// loaded through the system layer with LoadLibrary, its exports looked up
// with GetProcAddress, as any host would do it.
//
// This is the one place outside the library that loads it. An export is
// named by its generated type (host/ExportTypes.h), which carries the
// export's name and function type, so no caller writes a signature by hand:
//
//     host::LibraryLoader library;
//     if (library.load(error))
//         library.function<exports::QBSETSTRINGVAR>()("Name", "value");
//
// The object holds one reference on the library from a successful load for
// as long as it lives.
#pragma once

#include "host/ExportTypes.h"
#include "win/windows.h"

#include <concepts>
#include <string>

namespace host {

// A generated export type: its name and its C function type.
template <class T>
concept Export = requires {
    { T::kName } -> std::convertible_to<const char*>;
    typename T::Function;
};

class LibraryLoader {
public:
    LibraryLoader() = default;
    ~LibraryLoader();
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    // Loads the library; false with a message when it cannot be found.
    // Calling it again once loaded does nothing.
    bool load(std::string& error);
    bool loaded() const { return m_library > 32; }

    // The address of an export by name; null when it is not built or the
    // library is not loaded.
    win::FARPROC address(const char* name) const;

    // The typed address of an export; null as address() is.
    template <Export E> typename E::Function function() const
    {
        return reinterpret_cast<typename E::Function>(address(E::kName));
    }

private:
    win::HINSTANCE m_library = 0;
};

} // namespace host
