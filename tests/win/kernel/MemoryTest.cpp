// Global memory and procedure instances: handles, lock counts, and calls with
// stale or invalid handles that must find nothing.
#include "win/windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

TEST(GlobalMemoryTest, AllocLockWriteUnlockFree)
{
    const int before = win::global_blocks_in_use();
    for (win::UINT flags : {win::GMEM_FIXED, win::GMEM_MOVEABLE, win::GHND, win::UINT(win::GMEM_MOVEABLE | win::GMEM_DDESHARE)}) {
        SCOPED_TRACE(flags);
        win::HGLOBAL memory = win::GlobalAlloc(flags, 100);
        ASSERT_NE(memory, 0);
        EXPECT_EQ(win::global_blocks_in_use(), before + 1);
        EXPECT_EQ(win::GlobalSize(memory), 100u);
        auto* bytes = static_cast<unsigned char*>(win::GlobalLock(memory));
        ASSERT_NE(bytes, nullptr);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(bytes[i], 0) << "blocks start zeroed";
        std::memcpy(bytes, "text", 5);
        EXPECT_EQ(win::GlobalUnlock(memory), win::FALSE);
        EXPECT_STREQ(static_cast<char*>(win::GlobalLock(memory)), "text") << "the same block after relocking";
        win::GlobalUnlock(memory);
        EXPECT_EQ(win::GlobalFree(memory), 0);
        EXPECT_EQ(win::global_blocks_in_use(), before);
    }
}

TEST(GlobalMemoryTest, LockCountsAndLockedBlocksStay)
{
    win::HGLOBAL memory = win::GlobalAlloc(win::GHND, 8);
    ASSERT_NE(memory, 0);
    EXPECT_EQ(win::GlobalUnlock(memory), win::FALSE) << "not locked";
    void* first = win::GlobalLock(memory);
    EXPECT_EQ(win::GlobalLock(memory), first);
    EXPECT_EQ(win::GlobalFree(memory), memory) << "a locked block is not freed";
    EXPECT_EQ(win::GlobalSize(memory), 8u);
    EXPECT_NE(win::GlobalUnlock(memory), win::FALSE) << "still locked once";
    EXPECT_EQ(win::GlobalUnlock(memory), win::FALSE);
    EXPECT_EQ(win::GlobalFree(memory), 0);
}

TEST(GlobalMemoryTest, StaleAndInvalidHandlesFindNothing)
{
    win::HGLOBAL memory = win::GlobalAlloc(win::GHND, 16);
    ASSERT_NE(memory, 0);
    ASSERT_EQ(win::GlobalFree(memory), 0);
    for (win::HGLOBAL bad : {memory, win::HGLOBAL(0)}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(win::GlobalLock(bad), nullptr);
        EXPECT_EQ(win::GlobalUnlock(bad), win::FALSE);
        EXPECT_EQ(win::GlobalSize(bad), 0u);
        EXPECT_EQ(win::GlobalFree(bad), bad);
    }
    win::HGLOBAL next = win::GlobalAlloc(win::GHND, 16);
    EXPECT_NE(next, memory) << "a freed handle is not handed out again at once";
    win::GlobalFree(next);
}

TEST(GlobalMemoryTest, SizesAtTheLimits)
{
    win::HGLOBAL empty = win::GlobalAlloc(win::GHND, 0);
    ASSERT_NE(empty, 0);
    EXPECT_EQ(win::GlobalSize(empty), 0u);
    EXPECT_NE(win::GlobalLock(empty), nullptr);
    win::GlobalUnlock(empty);
    win::GlobalFree(empty);
    const int before = win::global_blocks_in_use();
    EXPECT_EQ(win::GlobalAlloc(win::GHND, 0xFFFFFFFF), 0);
    EXPECT_EQ(win::GlobalAlloc(win::GHND, 0x01000000), 0);
    EXPECT_EQ(win::global_blocks_in_use(), before);
}

TEST(GlobalMemoryTest, HandlesAreDistinctAndNeverZero)
{
    std::set<win::HGLOBAL> handles;
    for (int i = 0; i < 1000; ++i) {
        win::HGLOBAL memory = win::GlobalAlloc(win::GMEM_MOVEABLE, 1);
        ASSERT_NE(memory, 0);
        ASSERT_TRUE(handles.insert(memory).second);
    }
    for (win::HGLOBAL memory : handles)
        EXPECT_EQ(win::GlobalFree(memory), 0);
}

void procedure_one() {}
void procedure_two() {}

TEST(ProcInstanceTest, IdentityButCounted)
{
    const int before = win::proc_instances_in_use();
    win::FARPROC one = win::MakeProcInstance(procedure_one, 0x100);
    win::FARPROC again = win::MakeProcInstance(procedure_one, 0x100);
    win::FARPROC two = win::MakeProcInstance(procedure_two, 0x100);
    EXPECT_EQ(one, &procedure_one);
    EXPECT_EQ(again, &procedure_one);
    EXPECT_EQ(two, &procedure_two);
    EXPECT_EQ(win::proc_instances_in_use(), before + 3);
    win::FreeProcInstance(one);
    win::FreeProcInstance(two);
    win::FreeProcInstance(two); // already freed: nothing happens
    EXPECT_EQ(win::proc_instances_in_use(), before + 1);
    win::FreeProcInstance(again);
    EXPECT_EQ(win::proc_instances_in_use(), before);
    EXPECT_EQ(win::MakeProcInstance(nullptr, 0x100), nullptr);
    win::FreeProcInstance(nullptr);
    EXPECT_EQ(win::proc_instances_in_use(), before);
    win::UnlockSegment(0xFFFF);
}

} // namespace
