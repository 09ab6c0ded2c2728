#pragma once

// IttidannketuHard or IttidannketuVeryHard selected as the menu selects it,
// in dungeon type 31 with a block that reaches floor 99: floor starts and
// new turns through the driver, with scripted random draws. A case table
// runs each case for both classes:
//
//   for (const Variant variant : kVariants) {
//       Play(variant, 20);
//       StartFloor(21);
//       ...
//   }

#include <cstdint>

#include "hacks/monster/ittidannketu.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class IttidannketuTest : public MonsterHackTest {
protected:
    using Variant = hacks::ittidannketu::IttidannketuVariant;
    static constexpr Variant kHard = Variant::kHard;
    static constexpr Variant kVeryHard = Variant::kVeryHard;
    static constexpr Variant kVariants[] = {kHard, kVeryHard};

    // The class of `variant` selected on `floor`, the floor turn counter at 10.
    hack::VeyraHack& Play(Variant variant, std::uint16_t floor = 5) {
        const DungeonBlockSpec spec = DeepDungeonSpec(game::kDungeonIttidannketu);
        if (variant == kVeryHard) return SelectIn<hacks::VeyraHackIttidannketuVeryHard>(spec, floor);
        return SelectIn<hacks::VeyraHackIttidannketuHard>(spec, floor);
    }
    hacks::VeyraHackIttidannketuHard& PlayHard(std::uint16_t floor = 5) {
        return static_cast<hacks::VeyraHackIttidannketuHard&>(Play(kHard, floor));
    }
    hacks::VeyraHackIttidannketuVeryHard& PlayVeryHard(std::uint16_t floor = 5) {
        return static_cast<hacks::VeyraHackIttidannketuVeryHard&>(Play(kVeryHard, floor));
    }
};

}  // namespace sim
