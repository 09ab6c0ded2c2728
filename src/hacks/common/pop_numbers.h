#pragma once

// The pop-number functions that hacks hand to the pop controls' ChangePopNum:
// each maps an entry's current pop number x to its new one.
//
//   monsterPop.ChangePopNum(game::Monster(123, 1), hacks::PopNumAtLeast<5>);
//
// Percent, times and at-least-one never answer 0, so every entry keeps some
// weight; plus, minus and times-wrapping wrap modulo 65536.

#include <cstdint>

namespace hacks {

// N, whatever x; 0 keeps the entry without weight.
template <std::uint16_t N>
constexpr std::uint16_t PopNumFixed(std::uint16_t) {
    return N;
}

// The larger of x and N.
template <std::uint16_t N>
    requires(N > 0)
constexpr std::uint16_t PopNumAtLeast(std::uint16_t x) {
    return x > N ? x : N;
}

// x; 1 for 0.
constexpr std::uint16_t PopNumAtLeastOne(std::uint16_t x) { return x == 0 ? 1 : x; }

// x * P / 100 in 32 bits, truncated to 16 bits; 1 for 0.
template <std::int32_t P>
    requires(P > 0)
constexpr std::uint16_t PopNumPercent(std::uint16_t x) {
    return PopNumAtLeastOne(static_cast<std::uint16_t>(std::int32_t{x} * P / 100));
}

// x * K modulo 65536; 1 for 0.
template <std::uint32_t K>
    requires(K > 0)
constexpr std::uint16_t PopNumTimes(std::uint16_t x) {
    return PopNumAtLeastOne(static_cast<std::uint16_t>(std::uint32_t{x} * K));
}

// x * K modulo 65536, 0 included.
template <std::uint32_t K>
constexpr std::uint16_t PopNumTimesWrapping(std::uint16_t x) {
    return static_cast<std::uint16_t>(std::uint32_t{x} * K);
}

// x / D, truncated (D = 2 is a right shift); 0 included.
template <std::uint16_t D>
    requires(D > 0)
constexpr std::uint16_t PopNumDividedBy(std::uint16_t x) {
    return static_cast<std::uint16_t>(x / D);
}

// x + N modulo 65536.
template <std::uint16_t N>
constexpr std::uint16_t PopNumPlus(std::uint16_t x) {
    return static_cast<std::uint16_t>(x + N);
}

// x - N modulo 65536: below N it wraps to a large weight.
template <std::uint16_t N>
constexpr std::uint16_t PopNumMinus(std::uint16_t x) {
    return static_cast<std::uint16_t>(x - N);
}

}  // namespace hacks
