// Storage of TextString: allocation, the static empty representation and the
// fatal out-of-memory path.
#include "quillbox/text/TextRep.h"

#include <cstdio>
#include <cstdlib>

namespace quillbox {

namespace {

// Constant-initialised, so strings constructed during static initialisation
// of any translation unit already find it.
struct EmptyRepStorage {
    TextRep rep;
    char nul;
};
// chars() finds the text at sizeof(TextRep) past the header, so padding before nul would make the
// empty text read the wrong byte.
static_assert(offsetof(EmptyRepStorage, nul) == sizeof(TextRep));
constinit EmptyRepStorage g_empty_rep = {{1, 0, 0}, '\0'};

void* allocate_with_malloc(std::size_t bytes)
{
    return std::malloc(bytes);
}

constinit TextAllocateFunction g_allocate = &allocate_with_malloc;

// Reports the capacity in characters, not the bytes requested. The flush comes first because abort
// need not flush streams.
[[noreturn]] void fail_allocation(int16_t capacity)
{
    std::fprintf(stderr, "Failed to allocate memory (%d)\n", static_cast<int>(capacity));
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", "adata", "str", 144);
    std::fflush(stderr);
    std::abort();
}

} // namespace

TextRep* empty_text_rep() noexcept
{
    return &g_empty_rep.rep;
}

TextRep* allocate_text_rep(int16_t capacity)
{
    // Clamped before the cast to size_t, where a negative capacity would become a huge size.
    if (capacity < 0)
        capacity = 0;
    // The header takes 16 bytes by its alignment, so capacity 10 asks for 16 + 10 + 1 = 27.
    void* memory = g_allocate(sizeof(TextRep) + static_cast<std::size_t>(capacity) + 1);
    if (!memory)
        fail_allocation(capacity);
    auto* rep = static_cast<TextRep*>(memory);
    rep->refs = 1;
    rep->length = 0;
    rep->capacity = capacity;
    rep->chars()[0] = '\0';
    return rep;
}

void free_text_rep(TextRep* rep) noexcept
{
    // Ignores refs: the caller must hold the last reference.
    if (rep != empty_text_rep())
        std::free(rep);
}

TextAllocateFunction set_text_allocate_function(TextAllocateFunction function) noexcept
{
    TextAllocateFunction previous = g_allocate;
    // Null restores malloc. A replacement's memory must suit std::free, which free_text_rep uses
    // regardless.
    g_allocate = function ? function : &allocate_with_malloc;
    return previous;
}

} // namespace quillbox
