#pragma once

// Ooikari or OoikariEasy selected as the menu selects it, in a dungeon whose
// block reaches the deep floors (type 16 unless told): floor starts and new
// turns through the driver, with scripted random draws. A case table runs
// each case for both classes:
//
//   for (const Variant variant : kVariants) {
//       Play(variant, 40);
//       ...
//   }

#include <cstdint>

#include "hacks/monster/ooikari.h"
#include "hacks/monster/ooikari_easy.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class OoikariTest : public MonsterHackTest {
protected:
    using Variant = hacks::ooikari::OoikariVariant;
    static constexpr Variant kOoikari = Variant::kOoikari;
    static constexpr Variant kEasy = Variant::kEasy;
    static constexpr Variant kVariants[] = {kOoikari, kEasy};

    // The class of `variant` selected on `floor` of a deep dungeon of `type`,
    // the floor turn counter at 10.
    hacks::VeyraHackOoikari& Play(Variant variant, std::uint16_t floor = 5, std::uint8_t type = 16) {
        return PlayIn(variant, DeepDungeonSpec(type), floor);
    }
    // The same in a dungeon whose block is `spec`.
    hacks::VeyraHackOoikari& PlayIn(Variant variant, const DungeonBlockSpec& spec, std::uint16_t floor) {
        if (variant == kEasy) return SelectIn<hacks::VeyraHackOoikariEasy>(spec, floor);
        return SelectIn<hacks::VeyraHackOoikari>(spec, floor);
    }
};

}  // namespace sim
