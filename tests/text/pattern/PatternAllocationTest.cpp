// Ordinary searches allocate nothing: the matcher's frames live inside it and
// the memo is only set up once a search has backtracked past its budget. The
// global allocation functions of this test program count while a test asks.
#include "text/pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

int g_counting = 0;
long g_allocations = 0;

void* counted_allocation(std::size_t size)
{
    if (g_counting)
        ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return counted_allocation(size); }
void* operator new[](std::size_t size) { return counted_allocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using quillbox::Pattern;
using pattern_test::subject;

long allocations_during(const auto& work)
{
    g_allocations = 0;
    g_counting = 1;
    work();
    g_counting = 0;
    return g_allocations;
}

TEST(PatternAllocation, OrdinarySearchesAllocateNothing)
{
    const char* patterns[] = {"[A-Za-z0-9_]+", "x@[0-9]+@", "b.*d", "\\.@.*@", "-?[0-9].*", "a?b*c+$", "^[^\\\\:]+$"};
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "name.tar.gz x12 board -3.5 abcc\n";
    for (const char* p : patterns) {
        Pattern pattern(p);
        long allocations = allocations_during([&] {
            pattern.search(subject(text), 0);
            pattern.search(subject(text), 100);
            pattern.reverse_search(subject(text), -1);
            pattern.count(subject(text), 0);
        });
        EXPECT_EQ(allocations, 0) << p;
    }
}

TEST(PatternAllocation, PathologicalSearchSetsUpItsMemo)
{
    // Proves that the counting works: this search does allocate its memo.
    Pattern pattern("a*a*a*a*b");
    std::string text = std::string(3000, 'a') + "cb";
    long allocations = allocations_during([&] { pattern.search(subject(text), 0); });
    EXPECT_GT(allocations, 0);
}

} // namespace
