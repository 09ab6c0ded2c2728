#pragma once

// One of the QuarterHamabe chain selected as the menu selects it, in a
// dungeon whose block reaches the deep floors (type 16 unless told): floor
// starts and new turns through the driver, with scripted random draws. A case
// table runs a case for each class:
//
//   for (const Chain hack : kChain) {
//       hacks::VeyraHackQuarterHamabe& selected = Play(hack, 40);
//       ...
//   }

#include <cstdint>
#include <string>

#include "hacks/reproduce/quarter_hamabe.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class QuarterHamabeTest : public MonsterHackTest {
protected:
    enum class Chain : std::uint8_t { kQuarterHamabe, kHard, kFrightNight };
    static constexpr Chain kChain[] = {Chain::kQuarterHamabe, Chain::kHard, Chain::kFrightNight};
    // The class's name in a trace.
    static std::string ChainName(Chain hack) {
        switch (hack) {
            case Chain::kHard: return "Hard";
            case Chain::kFrightNight: return "FrightNight";
            case Chain::kQuarterHamabe: break;
        }
        return "QuarterHamabe";
    }

    // The class selected on `floor` of a deep dungeon of `type`, the floor
    // turn counter at 10.
    hacks::VeyraHackQuarterHamabe& Play(Chain hack, std::uint16_t floor = 5, std::uint8_t type = 16) {
        return PlayIn(hack, DeepDungeonSpec(type), floor);
    }
    // The same in a dungeon whose block is `spec`.
    hacks::VeyraHackQuarterHamabe& PlayIn(Chain hack, const DungeonBlockSpec& spec, std::uint16_t floor) {
        switch (hack) {
            case Chain::kHard: return SelectIn<hacks::VeyraHackQuarterHamabeHard>(spec, floor);
            case Chain::kFrightNight: return SelectIn<hacks::VeyraHackQHFrightNight>(spec, floor);
            case Chain::kQuarterHamabe: break;
        }
        return SelectIn<hacks::VeyraHackQuarterHamabe>(spec, floor);
    }
};

}  // namespace sim
