// Helpers for the text engine's tests: counting allocations of string
// storage, so tests can show when characters are (not) copied.
#pragma once

#include "quillbox/text/TextRep.h"

#include <cstdlib>

namespace text_testing {

inline int g_allocations = 0;

inline void* counting_allocate(std::size_t bytes)
{
    ++g_allocations;
    return std::malloc(bytes);
}

// Counts the storage allocations made while it lives.
class AllocationCounter {
public:
    AllocationCounter()
        : m_previous(quillbox::set_text_allocate_function(&counting_allocate))
    {
        g_allocations = 0;
    }
    ~AllocationCounter() { quillbox::set_text_allocate_function(m_previous); }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    int count() const { return g_allocations; }

private:
    quillbox::TextAllocateFunction m_previous;
};

} // namespace text_testing
