#pragma once

// Rows of data that list the item kinds they apply to.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace hacks {

// The first row whose `kinds` hold the kind; null for none and for kind 0,
// which pads the lists.
template <typename Row, std::size_t N>
const Row* RowListingKind(const Row (&rows)[N], std::uint16_t kind) {
    if (kind == 0) return nullptr;
    const auto listed = [kind](const Row& row) { return std::ranges::find(row.kinds, kind) != row.kinds.end(); };
    const auto row = std::ranges::find_if(rows, listed);
    return row != std::end(rows) ? &*row : nullptr;
}

}  // namespace hacks
