#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>

#include "_common/network/ByteMemoryPool.h"

namespace {

using MemPool::ByteMemoryPool;

std::span<unsigned char> take(ByteMemoryPool& pool, std::size_t size) {
    return {static_cast<unsigned char*>(pool.GetMemory(size)), size};
}

bool isFilledWith(std::span<unsigned char> bytes, unsigned char value) {
    return std::ranges::count(bytes, value) == std::ssize(bytes);
}

TEST(ByteMemoryPoolTest, RandomUseNeverOverlapsAndReusesWhatWasFreed) {
    ByteMemoryPool pool(1000, 16, 512, true);
    std::mt19937 random(7);
    std::span<unsigned char> slots[64];
    for (int step = 0; step < 20'000; ++step) {
        const auto slot = static_cast<unsigned char>(random() % std::size(slots));
        if (slots[slot].empty()) {
            slots[slot] = take(pool, 1 + random() % 700);
            std::ranges::fill(slots[slot], slot);
        } else {
            ASSERT_TRUE(isFilledWith(slots[slot], slot)) << "step " << step;
            pool.FreeMemory(slots[slot].data(), slots[slot].size());
            slots[slot] = {};
        }
    }
    // What is still held may have been written over by a later allocation too.
    for (unsigned char slot = 0; slot < std::size(slots); ++slot) {
        ASSERT_TRUE(isFilledWith(slots[slot], slot)) << "slot " << int{slot};
        pool.FreeMemory(slots[slot].data(), slots[slot].size());
    }
    EXPECT_EQ(pool.GetUsedSize(), 0u);
    EXPECT_EQ(pool.GetAllocationCount(), 0u);
    EXPECT_LT(pool.GetTotalSize(), 2 * std::size(slots) * 700);
}

TEST(ByteMemoryPoolTest, RoundsToChunksMarksMemoryAndGrowsOnlyWhenFull) {
    ByteMemoryPool pool(60, 16, 100, true);
    const auto first = take(pool, 17);
    const auto second = take(pool, 17);
    EXPECT_TRUE(isFilledWith(first, 0xFF));
    EXPECT_EQ(pool.GetFreeSize(), 0u);

    pool.FreeMemory(first.data(), 17);
    pool.FreeMemory(second.data(), 17);
    EXPECT_TRUE(isFilledWith(first, 0xAA));
    EXPECT_EQ(pool.GetMemory(64), first.data());

    pool.GetMemory(1);
    EXPECT_EQ(pool.GetTotalSize(), 64u + 112u);
}

TEST(ByteMemoryPoolTest, FreeingWhatItDoesNotHoldChangesNothing) {
    ByteMemoryPool pool(128, 16, 128, true);
    const auto held = take(pool, 40);
    const auto freed = take(pool, 16);
    pool.FreeMemory(freed.data(), 16);
    unsigned char foreign = 0;

    for (unsigned char* pointer : {&foreign, &held[1], &held[16], freed.data()}) pool.FreeMemory(pointer, 16);

    EXPECT_EQ(pool.GetUsedSize(), 48u);
    EXPECT_EQ(pool.GetAllocationCount(), 1u);
    EXPECT_TRUE(isFilledWith(held, 0xFF));
    EXPECT_TRUE(pool.IsValidPointer(&held[16]));
    EXPECT_FALSE(pool.IsValidPointer(&held[1]));
}

}  // namespace
