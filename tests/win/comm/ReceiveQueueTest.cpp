// The receive queue against a std::deque of the same capacity, through
// pushes and pops of every size around it, so that runs start, end and
// wrap at each place in the ring.
#include "win/user/comm/ReceiveQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

using win::comm::ReceiveQueue;

TEST(ReceiveQueueTest, BehavesAsABoundedFifoWhereverTheRunsWrap)
{
    constexpr size_t kCapacity = 7;
    ReceiveQueue queue(kCapacity);
    std::deque<uint8_t> reference;
    uint8_t next = 0;
    for (size_t push_size = 0; push_size <= kCapacity + 2; ++push_size) {
        for (size_t pop_size = 0; pop_size <= kCapacity + 2; ++pop_size) {
            std::vector<uint8_t> bytes(push_size);
            for (uint8_t& byte : bytes)
                byte = next++;
            size_t fits = std::min(push_size, kCapacity - reference.size());
            ASSERT_EQ(queue.push(bytes.data(), bytes.size()), fits) << push_size << "/" << pop_size;
            reference.insert(reference.end(), bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(fits));

            std::vector<uint8_t> out(pop_size);
            size_t moved = std::min(pop_size, reference.size());
            ASSERT_EQ(queue.pop(out.data(), out.size()), moved) << push_size << "/" << pop_size;
            std::vector<uint8_t> expected(reference.begin(), reference.begin() + static_cast<ptrdiff_t>(moved));
            reference.erase(reference.begin(), reference.begin() + static_cast<ptrdiff_t>(moved));
            out.resize(moved);
            ASSERT_EQ(out, expected) << push_size << "/" << pop_size;
            ASSERT_EQ(queue.size(), reference.size());
            ASSERT_EQ(queue.free(), kCapacity - reference.size());
        }
    }
}

TEST(ReceiveQueueTest, AQueueOfNoBytesTakesNothing)
{
    ReceiveQueue queue(0);
    const uint8_t byte = 'x';
    EXPECT_EQ(queue.push(&byte, 1), 0u);
    uint8_t out = 0;
    EXPECT_EQ(queue.pop(&out, 1), 0u);
}

} // namespace
