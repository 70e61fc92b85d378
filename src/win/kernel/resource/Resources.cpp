// FindResource and its companions over the modules' compiled resources.
//
// Found and loaded resources are kept in one table of records, one per
// (module, type, number), so finding the same resource twice gives the same
// HRSRC, and LoadResource counts on the record. HRSRC and HGLOBAL values come
// from two different ranges so that one is never taken for the other. Records
// keep offsets, not pointers: every access asks the module table again, so a
// handle of a module that has gone away finds nothing.
#include "win/kernel/resource/resource.h"

#include "win/kernel/kernel.h"
#include "win/kernel/resource/ResourceDirectory.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace win {
namespace {

constexpr WORD kFirstFound = 0x4000;
constexpr WORD kFirstLoaded = 0x8000;
constexpr size_t kMaxRecords = 0x4000;

struct ResourceRecord {
    HINSTANCE instance;
    WORD type;
    WORD id;
    int loads;
};

std::vector<ResourceRecord>& records()
{
    static auto* table = new std::vector<ResourceRecord>;
    return *table;
}

// A name or type as a number: MAKEINTRESOURCE(n) or "#n". Nullopt for a
// real string; 0 for null or a malformed "#".
std::optional<WORD> number_in(LPCSTR name)
{
    if (IS_INTRESOURCE(name))
        return static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    if (name[0] != '#')
        return std::nullopt;
    std::string_view digits(name + 1);
    unsigned value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value > 0xFFFF)
        return WORD {0};
    return static_cast<WORD>(value);
}

ResourceDirectory directory_of(HINSTANCE instance)
{
    const ModuleImage* image = module_image(instance);
    if (!image || !image->resources)
        return ResourceDirectory({});
    return ResourceDirectory({image->resources, image->resources_size});
}

ResourceRecord* record_at(WORD handle, WORD first)
{
    auto& table = records();
    if (handle < first || handle - first >= static_cast<int>(table.size()))
        return nullptr;
    return &table[handle - first];
}

std::span<const BYTE> bytes_of(const ResourceRecord& record)
{
    ResourceDirectory directory = directory_of(record.instance);
    auto index = directory.find(record.type, record.id);
    if (!index)
        return {};
    return directory.bytes_of(directory.entry(*index));
}

HRSRC handle_for(HINSTANCE instance, WORD type, WORD id)
{
    auto& table = records();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].instance == instance && table[i].type == type && table[i].id == id)
            return static_cast<HRSRC>(kFirstFound + i);
    if (table.size() >= kMaxRecords)
        return 0;
    table.push_back({instance, type, id, 0});
    return static_cast<HRSRC>(kFirstFound + table.size() - 1);
}

// The (type, number) of a resource, or nullopt when there is none.
std::optional<ResourceEntry> locate(HINSTANCE instance, LPCSTR name, LPCSTR type)
{
    if (!name || !type)
        return std::nullopt;
    ResourceDirectory directory = directory_of(instance);
    if (!directory.valid())
        return std::nullopt;
    // Every resource of ours has a numbered type; a type given by name finds none.
    std::optional<WORD> type_number = number_in(type);
    if (!type_number || *type_number == 0)
        return std::nullopt;
    std::optional<WORD> id = number_in(name);
    if (!id)
        id = directory.number_of(name, *type_number);
    if (!id || *id == 0)
        return std::nullopt;
    auto index = directory.find(*type_number, *id);
    if (!index)
        return std::nullopt;
    return directory.entry(*index);
}

} // namespace

HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type)
{
    std::optional<ResourceEntry> entry = locate(instance, name, type);
    return entry ? handle_for(instance, entry->type, entry->id) : HRSRC {0};
}

HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource)
{
    ResourceRecord* record = record_at(resource, kFirstFound);
    if (!record || record->instance != instance || !module_image(instance))
        return 0;
    ++record->loads;
    return static_cast<HGLOBAL>(kFirstLoaded + (resource - kFirstFound));
}

const void* LockResource(HGLOBAL loaded)
{
    ResourceRecord* record = record_at(loaded, kFirstLoaded);
    if (!record || record->loads <= 0)
        return nullptr;
    std::span<const BYTE> bytes = bytes_of(*record);
    return bytes.empty() ? nullptr : bytes.data();
}

BOOL FreeResource(HGLOBAL loaded)
{
    ResourceRecord* record = record_at(loaded, kFirstLoaded);
    if (!record || record->loads <= 0)
        return TRUE;
    --record->loads;
    return FALSE;
}

DWORD SizeofResource(HINSTANCE instance, HRSRC resource)
{
    ResourceRecord* record = record_at(resource, kFirstFound);
    if (!record || record->instance != instance)
        return 0;
    return static_cast<DWORD>(bytes_of(*record).size());
}

std::span<const BYTE> find_resource_bytes(HINSTANCE instance, LPCSTR name, LPCSTR type)
{
    std::optional<ResourceEntry> entry = locate(instance, name, type);
    if (!entry)
        return {};
    return directory_of(instance).bytes_of(*entry);
}

} // namespace win
