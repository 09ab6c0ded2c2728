#pragma once

// ChangeOrder made by the factory of a menu leaf and selected as the menu
// selects it, in dungeon type 31; floor starts through the driver.
//
//   Play({3, 2, 1, 0});
//   StartFloor(6);

#include <array>
#include <cstdint>
#include <vector>

#include "hack/hack_factory.h"
#include "hacks/reproduce/change_order.h"
#include "support/hack_pass.h"

namespace sim {

class ChangeOrderTest : public HackPassTest {
protected:
    static constexpr std::uint8_t kDungeonType = 31;
    using Choices = std::array<std::int32_t, 4>;

    ChangeOrderTest() : HackPassTest(kDungeonType, 5) {}

    hacks::VeyraHackChangeOrder& Play(const Choices& choices) {
        const auto [first, second, third, fourth] = choices;
        return static_cast<hacks::VeyraHackChangeOrder&>(
            Select(hack::MakeFactory<hacks::VeyraHackChangeOrder>(first, second, third, fourth)));
    }
    // The next floor of the dungeon type through the driver.
    std::vector<Write> StartFloor(std::uint16_t floor, std::uint8_t type = kDungeonType) {
        OnFloor(type, floor, 0);
        return DriverTick();
    }
};

}  // namespace sim
