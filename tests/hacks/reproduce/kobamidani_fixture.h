#pragma once

// One of the Kobamidani pair selected as the menu selects it, in a dungeon of
// type 16 whose block reaches the deep floors: floor starts and new turns
// through the driver, with scripted random draws. A case table runs a case
// for each class:
//
//   for (const Pair hack : kPair) {
//       hacks::VeyraHackKobamidani& selected = Play(hack, 30);
//       ...
//   }

#include <cstdint>
#include <string>

#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class KobamidaniTest : public MonsterHackTest {
protected:
    enum class Pair : std::uint8_t { k100, k30 };
    static constexpr Pair kPair[] = {Pair::k100, Pair::k30};

    static std::string NameOf(Pair hack) { return hack == Pair::k30 ? "Kobamidani30" : "Kobamidani100"; }

    // The class selected on `floor`, the floor turn counter at `turns`.
    hacks::VeyraHackKobamidani& Play(Pair hack, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        const DungeonBlockSpec spec = DeepDungeonSpec(16);
        if (hack == Pair::k30) return SelectIn<hacks::VeyraHackKobamidani30>(spec, floor, turns);
        return SelectIn<hacks::VeyraHackKobamidani>(spec, floor, turns);
    }
};

}  // namespace sim
