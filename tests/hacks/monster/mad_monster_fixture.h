#pragma once

// MadMonster or MadMonster2 selected as the menu selects it, in a dungeon
// whose block reaches the deep floors (type 16 unless told): floor starts
// and new turns through the driver, with scripted random draws. A case
// table runs each case for both classes:
//
//   for (const Variant variant : kVariants) {
//       Play(variant, 40);
//       ...
//   }

#include <cstdint>
#include <string>

#include "hacks/monster/mad_monster.h"
#include "hacks/monster/mad_monster2.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class MadMonsterTest : public MonsterHackTest {
protected:
    using Variant = hacks::mad_monster::MadVariant;
    static constexpr Variant kMad = Variant::kMadMonster;
    static constexpr Variant kMad2 = Variant::kMadMonster2;
    static constexpr Variant kVariants[] = {kMad, kMad2};

    static std::string NameOf(Variant variant) { return variant == kMad ? "MadMonster" : "MadMonster2"; }

    // The class of `variant` selected on `floor` of a deep dungeon of `type`,
    // the floor turn counter at 10.
    hacks::VeyraHackMadMonster& Play(Variant variant, std::uint16_t floor = 5, std::uint8_t type = 16) {
        return PlayIn(variant, DeepDungeonSpec(type), floor);
    }
    // The same in a dungeon whose block is `spec`.
    hacks::VeyraHackMadMonster& PlayIn(Variant variant, const DungeonBlockSpec& spec, std::uint16_t floor) {
        if (variant == kMad2) return SelectIn<hacks::VeyraHackMadMonster2>(spec, floor);
        return SelectIn<hacks::VeyraHackMadMonster>(spec, floor);
    }
};

}  // namespace sim
