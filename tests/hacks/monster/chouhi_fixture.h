#pragma once

// ChouhiHard or ChouhiHard2 selected as the menu selects it, in dungeon type
// 22 with a block that reaches floor 99: floor starts and new turns through
// the driver, with scripted random draws. A case table runs each case for
// both classes:
//
//   for (const Variant variant : kVariants) {
//       Play(variant, 24);
//       ...
//   }

#include <cstdint>

#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class ChouhiTest : public MonsterHackTest {
protected:
    enum class Variant : std::uint8_t { kHard, kHard2 };
    static constexpr Variant kHard = Variant::kHard;
    static constexpr Variant kHard2 = Variant::kHard2;
    static constexpr Variant kVariants[] = {kHard, kHard2};

    // The class of `variant` selected on `floor`, the floor turn counter at 10.
    hacks::VeyraHackChouhiHard& Play(Variant variant, std::uint16_t floor = 5) {
        const DungeonBlockSpec spec = DeepDungeonSpec(game::kDungeonChouhi);
        if (variant == kHard2) return SelectIn<hacks::VeyraHackChouhiHard2>(spec, floor);
        return SelectIn<hacks::VeyraHackChouhiHard>(spec, floor);
    }
    hacks::VeyraHackChouhiHard2& PlayHard2(std::uint16_t floor = 5) {
        return static_cast<hacks::VeyraHackChouhiHard2&>(Play(kHard2, floor));
    }
};

}  // namespace sim
