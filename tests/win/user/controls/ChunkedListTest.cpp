// The chunked sequence against std::vector, across chunk splits and merges.
#include "win/user/controls/ChunkedList.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using win::controls::ChunkedList;

namespace {

std::vector<int> contents(const ChunkedList<int>& list)
{
    std::vector<int> out;
    list.for_each([&](size_t, int value) { out.push_back(value); });
    return out;
}

} // namespace

TEST(ChunkedList, RandomInsertsAndErasesMatchAVector)
{
    std::mt19937 random(11);
    ChunkedList<int> list;
    std::vector<int> reference;
    for (int step = 0; step < 20000; ++step) {
        const bool erase = !reference.empty() && random() % 3 == 0;
        if (erase) {
            const size_t at = random() % reference.size();
            list.erase(at);
            reference.erase(reference.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            const size_t at = random() % (reference.size() + 1);
            list.insert(at, step);
            reference.insert(reference.begin() + static_cast<std::ptrdiff_t>(at), step);
        }
        ASSERT_EQ(list.size(), reference.size());
        if (step % 997 == 0) {
            ASSERT_EQ(contents(list), reference) << "at step " << step;
        }
    }
    EXPECT_EQ(contents(list), reference);
    for (size_t i = 0; i < reference.size(); i += 37)
        EXPECT_EQ(list[i], reference[i]);
}

TEST(ChunkedList, IndexedAccessBackwardsAfterForwards)
{
    ChunkedList<int> list;
    for (int i = 0; i < 3000; ++i)
        list.insert(static_cast<size_t>(i), i);
    for (size_t i = 0; i < 3000; ++i)
        ASSERT_EQ(list[i], static_cast<int>(i));
    for (size_t i = 3000; i-- > 0;)
        ASSERT_EQ(list[i], static_cast<int>(i));
}

TEST(ChunkedList, UpperBoundGoesAfterEqualElements)
{
    ChunkedList<int> list;
    for (int i = 0; i < 2000; ++i)
        list.insert(list.size(), i / 4);
    const auto less = [](int a, int b) { return a < b; };
    EXPECT_EQ(list.upper_bound(-1, less), 0u);
    EXPECT_EQ(list.upper_bound(0, less), 4u);
    EXPECT_EQ(list.upper_bound(200, less), 804u);
    EXPECT_EQ(list.upper_bound(499, less), 2000u);
    EXPECT_EQ(ChunkedList<int>().upper_bound(3, less), 0u);
}

TEST(ChunkedList, FindFromStopsAtTheFirstMatch)
{
    ChunkedList<int> list;
    for (int i = 0; i < 1500; ++i)
        list.insert(list.size(), i % 700);
    const auto is_five = [](size_t, int v) { return v == 5; };
    EXPECT_EQ(list.find_from(0, is_five), 5u);
    EXPECT_EQ(list.find_from(6, is_five), 705u);
    EXPECT_EQ(list.find_from(1406, is_five), 1500u);
    EXPECT_EQ(list.find_from(5000, is_five), 1500u);
}
