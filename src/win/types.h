// Basic types of the Windows-3.x-style system layer.
//
// Handles are 16-bit and never 0 when valid; HHOOK is 32-bit. WPARAM is 16-bit.
// LPARAM and LRESULT are pointer-wide so that a pointer fits, but everything the
// layer packs into a long parameter uses the low 32 bits exactly as Windows 3.x
// packs it (see MAKELONG and the message headers).
#pragma once

#include <cstddef>
#include <cstdint>

namespace win {

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint16_t;
using BOOL = int16_t;
using LONG = int32_t;

using HANDLE = uint16_t;
using HWND = uint16_t;
using HINSTANCE = uint16_t;
using HMODULE = uint16_t;
using HFONT = uint16_t;
using HGDIOBJ = uint16_t;
using HDC = uint16_t;
using HCURSOR = uint16_t;
using HICON = uint16_t;
using HGLOBAL = uint16_t;
using HRSRC = uint16_t;
using HFILE = int16_t;
using HHOOK = uint32_t;

using WPARAM = uint16_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

// A procedure address as GetProcAddress returns it; callers cast it to the
// procedure's real type.
using FARPROC = void (*)();

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr LPARAM MAKELONG(WORD low, WORD high)
{
    return static_cast<LPARAM>(static_cast<int32_t>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16)));
}
constexpr WORD MAKEWORD(BYTE low, BYTE high) { return static_cast<WORD>(low | (high << 8)); }

// Resource names and GetProcAddress accept an ordinal in place of a name:
// a "pointer" whose value fits in 16 bits.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<uintptr_t>(name) >> 16) == 0; }

} // namespace win
