#pragma once

#include <algorithm>
#include <ranges>

namespace game {

// True when `value` is one of `values`.
template <std::ranges::input_range Values, typename T>
constexpr bool IsListed(const Values& values, const T& value) {
    return std::ranges::find(values, value) != std::ranges::end(values);
}

}  // namespace game
