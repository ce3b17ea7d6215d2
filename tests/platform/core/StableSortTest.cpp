/*
 * Sorts pseudo-random lists with the engine's StableSort and with std::stable_sort and expects the
 * same result, item by item.
 */
#include "platform/core/StableSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
using Item = std::pair<int, int>;  // key, then where it started

// The start index in the second member tells equal keys apart, so a swapped tie fails the
// comparison. The fixed seed gives the same lists on every run.
std::vector<Item> Items(int count, int keys) {
    std::vector<Item> items;
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        items.emplace_back(static_cast<int>(seed >> 16) % keys, i);
    }
    return items;
}
}  // namespace

TEST(StableSort, OrdersAsStdStableSortWithTiesKeptInPlace) {
    engine::StableSortScratch<Item> scratch;  // shared, as a caller keeps it: larger lists before smaller
    const auto byKey = [](const Item& a, const Item& b) { return a.first < b.first; };
    struct Case {
        int count, keys;
    };
    // With a single key, as in {17, 1}, the list must come back in its starting order.
    for (auto c : {Case{200, 3}, Case{50, 50}, Case{17, 1}, Case{1, 1}, Case{0, 1}, Case{300, 40}}) {
        std::vector<Item> items = Items(c.count, c.keys), expected = items;
        std::stable_sort(expected.begin(), expected.end(), byKey);
        engine::StableSort(items, scratch, byKey);
        EXPECT_EQ(items, expected) << c.count << " items, " << c.keys << " keys";
    }
}
