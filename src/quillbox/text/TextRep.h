// TextRep: the shared, reference-counted storage behind TextString.
//
// One allocation holds the header and then capacity + 1 characters (room for
// the terminating NUL). The static empty representation is never counted,
// written or freed; strings that never held characters all point to it.
// Internal to the text engine: only TextString and its tests include this.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillbox {

struct alignas(16) TextRep {
    int32_t refs;     // strings sharing this storage (1..); unused for the empty rep
    int16_t length;   // 0..capacity
    int16_t capacity; // 0..32767 characters, NUL not counted

    char* chars() noexcept { return reinterpret_cast<char*>(this) + sizeof(TextRep); }
    const char* chars() const noexcept { return reinterpret_cast<const char*>(this) + sizeof(TextRep); }
};

// The representation of every string that holds no storage of its own.
TextRep* empty_text_rep() noexcept;

// A new unshared representation of the given capacity, length 0. When memory
// runs out it reports "Failed to allocate memory (capacity)" and the failed
// assertion on stderr and aborts: running out of string memory is the one
// fatal condition of the library.
TextRep* allocate_text_rep(int16_t capacity);
void free_text_rep(TextRep* rep) noexcept;

// The allocation function behind allocate_text_rep (malloc by default).
// Tests replace it to exercise the failure path; returns the previous one.
using TextAllocateFunction = void* (*)(std::size_t bytes);
TextAllocateFunction set_text_allocate_function(TextAllocateFunction function) noexcept;

} // namespace quillbox
