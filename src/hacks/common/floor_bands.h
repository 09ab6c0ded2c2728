#pragma once

// Values chosen by the floor number, as rows of data for the floor-start
// hooks:
//
//   constexpr FloorStep kRooms[] = {{10, 9}, {50, 6}, {0xFFFF, 4}};
//   ValueOnFloor(kRooms, floor);                 // 9 up to floor 10, ...
//   constexpr FloorBand kBytes[] = {{{13, 14}, 1}, {{29, 30}, 20}};
//   ValueOnFloor(kBytes, floor, 5);              // 5 on the other floors

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "game/data/dungeon_data.h"

namespace hacks {

// A step of a ladder: its value up to its last floor.
struct FloorStep {
    std::uint16_t last;
    std::uint16_t value;
};
// The value of the first step whose last floor is at or above the floor;
// past the last step, that step's.
constexpr std::uint16_t ValueOnFloor(std::span<const FloorStep> steps, std::uint16_t floor) {
    for (const FloorStep& step : steps) {
        if (floor <= step.last) return step.value;
    }
    return steps.back().value;
}

// A value on a range of floors.
template <typename T>
struct FloorBandOf {
    game::FloorRange floors;
    T value;
};
using FloorBand = FloorBandOf<std::uint16_t>;
// The value of the first band that holds the floor, else `otherwise`.
template <typename T>
constexpr T ValueOnFloor(std::span<const FloorBandOf<T>> bands, std::uint16_t floor,
                         std::type_identity_t<T> otherwise) {
    for (const FloorBandOf<T>& band : bands) {
        if (band.floors.Holds(floor)) return band.value;
    }
    return otherwise;
}
template <typename T, std::size_t N>
constexpr T ValueOnFloor(const FloorBandOf<T> (&bands)[N], std::uint16_t floor, std::type_identity_t<T> otherwise) {
    return ValueOnFloor(std::span<const FloorBandOf<T>>(bands), floor, otherwise);
}

// One of the ranges holds the floor.
constexpr bool OnAnyOf(std::span<const game::FloorRange> ranges, std::uint16_t floor) {
    for (const game::FloorRange& range : ranges) {
        if (range.Holds(floor)) return true;
    }
    return false;
}

// A value drawn on a range of floors (a map-variant pick).
struct FloorDraw {
    game::FloorRange floors;
    std::uint16_t (*draw)();
};
// The draw of the first band that holds the floor, else `otherwise` (nothing
// drawn).
inline std::uint16_t DrawOnFloor(std::span<const FloorDraw> bands, std::uint16_t floor, std::uint16_t otherwise) {
    for (const FloorDraw& band : bands) {
        if (band.floors.Holds(floor)) return band.draw();
    }
    return otherwise;
}

}  // namespace hacks
