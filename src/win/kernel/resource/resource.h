// Resources of a module: FindResource, LoadResource, LockResource,
// FreeResource and SizeofResource on the compiled resources that a module
// hands over in its ModuleImage (see win/kernel/kernel.h), and the dialog
// template parser (DialogTemplate.h).
//
// A name or type is either a string or MAKEINTRESOURCE(number); a string of
// the form "#123" means the number 123, as in Windows. A string name is looked
// up in the module's name table (resource type 15), ignoring case. The bytes of
// a resource are the module's own read-only bytes; they stay valid while the
// module is registered. Handles are 16-bit and never 0 when valid.
#pragma once

#include "win/types.h"
#include "win/kernel/resource/DialogTemplate.h"

#include <span>

namespace win {

constexpr WORD kResourceTypeDialog = 5;
constexpr WORD kResourceTypeNameTable = 15;
inline const LPCSTR RT_DIALOG = MAKEINTRESOURCE(kResourceTypeDialog);
inline const LPCSTR RT_NAMETABLE = MAKEINTRESOURCE(kResourceTypeNameTable);

// The resource of the given name and type in instance, or 0 when the module
// is unknown, has no resources, or has no such resource. Null name or type: 0.
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
// A handle to the resource's bytes, or 0 when resource is not a valid result
// of FindResource for instance. Loading a resource twice gives the same handle
// and counts; FreeResource releases one count.
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
// The resource's bytes, or null for an invalid or freed handle, or when the
// module has been unregistered since.
const void* LockResource(HGLOBAL loaded);
// Releases one count of LoadResource. FALSE (0) on success, TRUE for an
// invalid handle, as Windows reports it.
BOOL FreeResource(HGLOBAL loaded);
// The size of the resource in bytes, 0 for an invalid handle.
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);

// The bytes of a resource without the load/lock/free steps (empty when there
// is none). Valid while the module stays registered.
std::span<const BYTE> find_resource_bytes(HINSTANCE instance, LPCSTR name, LPCSTR type);

} // namespace win
