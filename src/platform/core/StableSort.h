#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Kept by the caller between sorts, so that sorting allocates nothing once warm.
template <class T>
using StableSortScratch = std::vector<std::pair<T, std::size_t>>;

// Sorts `items` by `less`, keeping equal items in their order, as std::stable_sort does but
// without the buffer std::stable_sort takes from the heap on every call: ties are broken by
// position, through `scratch`.
template <class T, class Less>
void StableSort(std::vector<T>& items, StableSortScratch<T>& scratch, Less less) {
    scratch.clear();
    for (std::size_t i = 0; i < items.size(); ++i) scratch.emplace_back(items[i], i);
    std::sort(scratch.begin(), scratch.end(), [&less](const auto& a, const auto& b) {
        if (less(a.first, b.first)) return true;
        if (less(b.first, a.first)) return false;
        return a.second < b.second;
    });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(scratch[i].first);
}

}  // namespace engine
