// The module table: every shared object of ours that is loaded, under its
// module name, with its export table, resources and reference count.
//
// A module registers itself from its load-time entry (register_module), so a
// module that the dynamic linker loaded with the program and one that
// LoadLibrary opened are known the same way. Handles are 16-bit, above 32, and
// never reused, so a handle of an unloaded module stays invalid.
#include "win/kernel/LayerFolder.h"
#include "win/kernel/kernel.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace win {
namespace {

constexpr HINSTANCE kFirstHandle = 0x0100;
constexpr HINSTANCE kErrorFileNotFound = 2;
constexpr HINSTANCE kErrorBadFormat = 11;

struct ModuleRecord {
    std::string name;       // upper case, no extension: "QUILLBOX"
    ModuleImage image {};
    int references = 0;
    void* dl_handle = nullptr; // set when LoadLibrary opened the shared object
    bool alive = false;
};

// Never destroyed: modules unregister from their own unload entries, which may
// run after this file's static objects would have been destroyed.
std::vector<ModuleRecord>& modules()
{
    static auto* table = new std::vector<ModuleRecord>;
    return *table;
}

ModuleRecord* find_record(HINSTANCE handle)
{
    auto& table = modules();
    if (handle < kFirstHandle || handle - kFirstHandle >= static_cast<int>(table.size()))
        return nullptr;
    ModuleRecord& record = table[handle - kFirstHandle];
    return record.alive ? &record : nullptr;
}

HINSTANCE find_by_name(const std::string& name)
{
    auto& table = modules();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].alive && table[i].name == name)
            return static_cast<HINSTANCE>(kFirstHandle + i);
    return 0;
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "C:\\WINDOWS\\CTL3DV2.DLL" -> "CTL3DV2"; empty when nothing is left.
std::string module_name_of(const char* file_name)
{
    std::string name = file_name ? file_name : "";
    auto slash = name.find_last_of("\\/:");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return upper(name);
}

bool is_file(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The shared object of a module on the module path, or empty.
std::string shared_object_for(const std::string& module_name)
{
    std::string file = "lib";
    for (char c : module_name)
        file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    file += ".so";
    std::string path = system_setting("Modules", "Path");
    if (path.empty())
        path = layer_folder();
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        std::string folder = path.substr(start, end - start);
        if (!folder.empty() && is_file(folder + "/" + file))
            return folder + "/" + file;
        start = end + 1;
    }
    return {};
}

} // namespace

HINSTANCE register_module(const ModuleImage& image)
{
    auto& table = modules();
    table.push_back({module_name_of(image.module_name), image, 1, nullptr, true});
    return static_cast<HINSTANCE>(kFirstHandle + table.size() - 1);
}

void unregister_module(HINSTANCE module)
{
    if (ModuleRecord* record = find_record(module)) {
        record->alive = false;
        record->references = 0;
    }
}

const ModuleImage* module_image(HINSTANCE module)
{
    ModuleRecord* record = find_record(module);
    return record ? &record->image : nullptr;
}

HINSTANCE LoadLibrary(LPCSTR name)
{
    std::string module = module_name_of(name);
    if (module.empty())
        return kErrorFileNotFound;
    if (HINSTANCE loaded = find_by_name(module)) {
        ++find_record(loaded)->references;
        return loaded;
    }
    std::string path = shared_object_for(module);
    if (path.empty())
        return kErrorFileNotFound;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return kErrorBadFormat;
    // Opening the object ran its load-time entry, which registered it.
    HINSTANCE loaded = find_by_name(module);
    if (!loaded) {
        dlclose(handle);
        return kErrorBadFormat;
    }
    find_record(loaded)->dl_handle = handle;
    return loaded;
}

void FreeLibrary(HINSTANCE module)
{
    ModuleRecord* record = find_record(module);
    if (!record || record->references <= 0)
        return;
    if (--record->references > 0 || !record->dl_handle)
        return;
    // Closing runs the module's unload entry, which unregisters it.
    void* handle = record->dl_handle;
    record->dl_handle = nullptr;
    dlclose(handle);
    unregister_module(module);
}

FARPROC GetProcAddress(HINSTANCE module, LPCSTR name_or_ordinal)
{
    ModuleRecord* record = find_record(module);
    if (!record || !name_or_ordinal)
        return nullptr;
    const bool by_ordinal = IS_INTRESOURCE(name_or_ordinal);
    const WORD ordinal = static_cast<WORD>(reinterpret_cast<uintptr_t>(name_or_ordinal));
    for (size_t i = 0; i < record->image.export_count; ++i) {
        const ExportEntry& entry = record->image.exports[i];
        if (by_ordinal ? entry.ordinal == ordinal : std::strcmp(entry.name, name_or_ordinal) == 0)
            return entry.address;
    }
    return nullptr;
}

HMODULE GetModuleHandle(LPCSTR name)
{
    return find_by_name(module_name_of(name));
}

int module_usage(HINSTANCE module)
{
    ModuleRecord* record = find_record(module);
    return record ? record->references : 0;
}

} // namespace win
