// The layout of a module's compiled resources, as the resource compiler
// writes them and ResourceDirectory reads them. Little-endian throughout.
//
//   magic "QBRS" (4 bytes), WORD version (1), WORD entry count,
//   entry count x { WORD type, WORD id, DWORD offset, DWORD size },
//   then the resources' bytes; offsets count from the first magic byte.
//
// The name table (type 15) maps names to numbers, each entry being
//   WORD entry length (counting itself), WORD type, WORD number | 0x8000,
//   type name (NUL-terminated, empty for a numbered type), name (NUL-terminated);
// a zero length word ends the table.
#pragma once

#include <cstddef>
#include <cstdint>

namespace win::resource_format {

constexpr char kMagic[4] = {'Q', 'B', 'R', 'S'};
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderSize = 8;
constexpr size_t kEntrySize = 12;
constexpr uint16_t kTypeDialog = 5;
constexpr uint16_t kTypeNameTable = 15;
constexpr uint16_t kNameTableId = 1;        // the number under which the name table is stored
constexpr uint16_t kNumberedFlag = 0x8000;  // marks a number in a name table entry

} // namespace win::resource_format
