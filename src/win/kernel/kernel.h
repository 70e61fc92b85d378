// KERNEL services of the system layer: the prefix, the profile, DOS paths and
// file functions, modules, global memory and procedure instances.
//
// Every function takes DOS-style paths ("C:\\DATA\\FILE.TXT", "..\\X", "FILE")
// and maps them onto host directories through the drives of the prefix.
#pragma once

#include "win/types.h"

#include <string>
#include <string_view>

namespace win {

// ---- The prefix -------------------------------------------------------------
// All configuration lives in one folder: $QUILLBOX_PREFIX, default ~/.quillbox.
// It is created with a default system.ini and an empty win.ini on first use.

// The prefix folder as a host path (no trailing slash). Creates it on first use.
// A prefix that cannot be created or written is reported once on standard
// error, and the layer runs on its built-in settings.
std::string prefix_directory();
// Why the prefix cannot be used ("the prefix /proc/nope cannot be created:
// No such file or directory"), after preparing it; empty when it can. A host
// that asks reports it itself: the layer then says nothing.
std::string prefix_problem();
// Makes the layer use another prefix from now on (tests, --prefix). Drops every
// cached setting and resets the DOS namespace (drives, current directories).
void set_prefix_directory(std::string_view host_path);
// A value of system.ini ("Drives", "Ports", "Display", "Modules", "Help"),
// or fallback when the section or key is missing. The file's values overlay
// built-in defaults (the [Drives], [Ports] and [Display] values of the default
// file), so a key that the file lacks, or a missing, unreadable or damaged
// file, still reads as its default; an empty value ("Z=") switches a default
// off. An edited system.ini takes effect at the next call.
std::string system_setting(std::string_view section, std::string_view key, std::string_view fallback = {});
// Whether system.ini itself holds the key (a built-in default does not count).
bool system_setting_written(std::string_view section, std::string_view key);

// ---- The profile (win.ini) and private profiles ------------------------------
// Windows semantics: sections and keys ignore case; a missing key gives the
// default; a null key lists the section's keys (each NUL-terminated, the list
// ending in an extra NUL); a null section lists the sections the same way.
// The result is the number of characters copied, not counting the final NUL.
// A write replaces the file atomically; a null value deletes the key, a null
// key deletes the section. A value enclosed in matching quotes loses them.
// A list that does not fit is cut and still ends in two NULs (result size - 2).
// GetProfileInt reads leading digits after an optional sign in 16-bit
// arithmetic ("102abc" = 102, "-2" = 0xFFFE, "abc" or "" = 0); only a missing
// key gives the default. A write is refused (FALSE, nothing written) when the
// text could not be read back as written: a line break anywhere, "]" in the
// section, "=" in the key, or a key starting with ";" or "[".
int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, int16_t size);
UINT GetProfileInt(LPCSTR section, LPCSTR key, int16_t default_value);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
// The same on another INI file. A file name without a drive or directory is
// looked up in the prefix folder, as Windows looks it up in its own directory.
int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, int16_t size, LPCSTR file);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int16_t default_value, LPCSTR file);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// ---- DOS paths ----------------------------------------------------------------
// Drive letters map to host directories through [Drives] of system.ini
// (default C = <prefix>/drive_c, Z = /). Each drive has a current directory,
// and there is a current drive (initially C:, at its root).

// Host names are UTF-8; DOS paths are code page 1252, and every host entry
// has a DOS name: its own when it is a valid 8.3 name, else a short alias
// such as LONGNA~1.TXT (the rules: ShortName.h).
//
// The host path of a DOS path, relative names resolved against the current
// drive and directory. Each component is looked up exactly first, then by a
// scan of its directory ignoring case, as a DOS name (an alias finds its long
// name) and as a long name; a component that does not exist keeps the case
// it was given, spelt in UTF-8 (so a file created there keeps its name).
// Empty when the drive is not mapped or the path is malformed.
std::string dos_to_host_path(std::string_view dos_path);
// The DOS path of a host path under a mapped drive (Z: maps "/" unless the
// prefix switches it off), its existing components under their DOS names,
// missing ones under their long names; empty when none maps it or a missing
// component has no 1252 spelling.
std::string host_to_dos_path(std::string_view host_path);
// The full DOS form of a path ("C:\\DIR\\FILE"), upper-cased drive letter,
// "." and ".." folded. Empty when malformed or on an unmapped drive.
std::string dos_full_path(std::string_view dos_path);

// The C run time's directory functions on the DOS namespace.
// Drives are numbered 1 = A, 2 = B, 3 = C ...
int _getdrive();
int _chdrive(int drive);                          // 0 on success, -1 for an unmapped drive
char* _getdcwd(int drive, char* buffer, int size); // "C:\\DIR"; 0 = the current drive; null on error
                                                   // (also for a null buffer: nothing is allocated)
int _chdir(const char* dos_path);                 // 0 on success, -1 when not a directory

// First-match file search: attributes as DOS gives them.
constexpr BYTE _A_NORMAL = 0x00;
constexpr BYTE _A_RDONLY = 0x01;
constexpr BYTE _A_HIDDEN = 0x02;
constexpr BYTE _A_SYSTEM = 0x04;
constexpr BYTE _A_SUBDIR = 0x10;
constexpr BYTE _A_ARCH = 0x20;

struct find_t {
    BYTE attrib;        // of the file found
    WORD wr_time;
    WORD wr_date;
    DWORD size;
    char name[13];      // the DOS name: 8.3 as found on disk, or the alias
    // The rest of the search, owned by the layer.
    void* search_state;
};
// Finds the first file matching a DOS wildcard path ("C:\\DATA\\*.DB"), names
// compared ignoring case; directories only when _A_SUBDIR is asked for, hidden
// entries (host names starting with ".") only with _A_HIDDEN. Every entry is
// found under its DOS name; the pattern may match it or the long name.
// Matches come in name order, "." and ".." first in a directory other than a root.
// 0 when found; 3 when the directory cannot be searched, 18 when nothing (more)
// matches. A search ends by itself after its last match; _dos_findclose ends it
// early. Wildcard rules: see DosWildcard.h.
unsigned _dos_findfirst(const char* dos_pattern, unsigned attributes, find_t* found);
unsigned _dos_findnext(find_t* found);
void _dos_findclose(find_t* found);

// ---- File functions ---------------------------------------------------------------
constexpr HFILE HFILE_ERROR = -1;
constexpr int16_t OF_READ = 0x0000;
constexpr int16_t OF_WRITE = 0x0001;
constexpr int16_t OF_READWRITE = 0x0002;
constexpr int16_t OF_SHARE_COMPAT = 0x0000;
constexpr int16_t OF_SHARE_EXCLUSIVE = 0x0010;
constexpr int16_t OF_SHARE_DENY_WRITE = 0x0020;
constexpr int16_t OF_SHARE_DENY_READ = 0x0030;
constexpr int16_t OF_SHARE_DENY_NONE = 0x0040;
constexpr int16_t FILE_BEGIN = 0;
constexpr int16_t FILE_CURRENT = 1;
constexpr int16_t FILE_END = 2;

// Handles are 5 and up. _lread is served from a 64 KiB buffer; writes go to the
// file at once. A full read or write of 65535 bytes is indistinguishable from
// the error value, as on Windows.
HFILE _lopen(LPCSTR dos_path, int16_t mode);
HFILE _lcreat(LPCSTR dos_path, int16_t attribute); // creates or truncates
LONG _llseek(HFILE file, LONG offset, int16_t origin); // new position, or -1
UINT _lread(HFILE file, void* buffer, UINT count);     // bytes read, or 0xFFFF on error
UINT _lwrite(HFILE file, const void* buffer, UINT count); // bytes written, or 0xFFFF
HFILE _lclose(HFILE file);                             // 0, or HFILE_ERROR

// ---- Modules --------------------------------------------------------------------------
// One entry of a module's export table.
struct ExportEntry {
    const char* name;
    WORD ordinal;
    FARPROC address;
};

// What a shared object tells the layer about itself when it is loaded.
struct ModuleImage {
    const char* module_name;      // "QUILLBOX", "CTL3DV2"
    const ExportEntry* exports;
    size_t export_count;
    const BYTE* resources;        // compiled resources, or null
    size_t resources_size;
};

// LoadLibrary maps "NAME.DLL" (any directory in front is ignored) to the shared
// object lib<name>.so on [Modules] Path (default: the folder of the layer
// itself). Result: a handle above 32, or an error code of 32 or less (2 when
// the module is not found, 11 when it is not one of ours).
HINSTANCE LoadLibrary(LPCSTR name);
void FreeLibrary(HINSTANCE module);
// By name, or by ordinal through MAKEINTRESOURCE. Null when there is none.
FARPROC GetProcAddress(HINSTANCE module, LPCSTR name_or_ordinal);
HMODULE GetModuleHandle(LPCSTR name);
// The number of references the layer holds on a module (0 when unknown).
int module_usage(HINSTANCE module);

// Called by a shared object's load-time entry: the module becomes known under
// its name with one reference, and its handle is returned.
HINSTANCE register_module(const ModuleImage& image);
// Called by its unload-time entry.
void unregister_module(HINSTANCE module);
// The module's compiled resources (null when it has none or is unknown).
const ModuleImage* module_image(HINSTANCE module);

// ---- Global memory and procedure instances -----------------------------------------
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes); // 0 on failure
void* GlobalLock(HGLOBAL memory);             // null for an invalid handle
BOOL GlobalUnlock(HGLOBAL memory);            // nonzero while still locked
HGLOBAL GlobalFree(HGLOBAL memory);           // 0 on success, the handle on failure (also while locked)
DWORD GlobalSize(HGLOBAL memory);             // the size asked for; blocks hold at most 16 MiB - 64 KiB
// The number of blocks currently allocated (tests check that calls free theirs).
int global_blocks_in_use();

// Procedure instances: identity on a flat address space, but counted so that
// tests can see every instance freed again.
FARPROC MakeProcInstance(FARPROC procedure, HINSTANCE instance);
void FreeProcInstance(FARPROC procedure);
int proc_instances_in_use();

void UnlockSegment(UINT segment);

} // namespace win
