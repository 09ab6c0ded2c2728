#pragma once

// Rows of data that list the item kinds they apply to.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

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

// Kinds first to last.
struct KindRun {
    std::uint16_t first;
    std::uint16_t last;
};

// The kinds of the runs in order; N must be their count.
template <std::size_t N>
consteval std::array<std::uint16_t, N> KindsOf(std::initializer_list<KindRun> runs) {
    std::array<std::uint16_t, N> kinds{};
    std::size_t n = 0;
    for (const KindRun& run : runs) {
        for (std::uint16_t kind = run.first; kind <= run.last; ++kind) kinds.at(n++) = kind;
    }
    if (n != N) throw "a kind list of another count";
    return kinds;
}

}  // namespace hacks
