#include "host/LibraryLoader.h"

#include "win/windows.h"

namespace host {

LibraryLoader::~LibraryLoader()
{
    if (loaded())
        win::FreeLibrary(m_library);
}

bool LibraryLoader::load(std::string& error)
{
    if (loaded())
        return true;
    m_library = win::LoadLibrary("QUILLBOX.DLL");
    if (loaded())
        return true;
    error = "cannot load QUILLBOX.DLL (error " + std::to_string(m_library) + "): libquillbox.so is not on the module path";
    return false;
}

win::FARPROC LibraryLoader::address(const char* name) const
{
    return loaded() ? win::GetProcAddress(m_library, name) : nullptr;
}

} // namespace host
