#pragma once

// Arrays of rows joined into one table, for fillers built from shared parts.
//
//   constexpr auto kRows = hacks::JoinArrays(kCommonRows, std::to_array<ItemPopRow>({...}));

#include <algorithm>
#include <array>
#include <cstddef>

namespace hacks {

// The parts' rows one after the other.
template <typename Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> JoinArrays(const std::array<Row, N>&... parts) {
    std::array<Row, (N + ...)> rows{};
    auto at = rows.begin();
    ((at = std::ranges::copy(parts, at).out), ...);
    return rows;
}

}  // namespace hacks
