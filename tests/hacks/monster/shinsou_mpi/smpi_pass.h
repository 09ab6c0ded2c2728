#pragma once

// The ShinsouMPI family on the hack scaffold: dungeon type 16 with the 99
// floors of type 23, so that floor starts reach the deep bands.

#include <cstdint>
#include <utility>
#include <vector>

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "support/custom_dungeon.h"
#include "support/hack_pass.h"
#include "support/synthetic_resource.h"
#include "smpi_variants.h"

namespace sim {

class SmpiPass : public SmpiSelecting<HackPassTest> {
protected:
    using Normal = hacks::VeyraHackShinsouMPI;
    using Easy = hacks::VeyraHackShinsouMPIEasy;
    using Hard = hacks::VeyraHackShinsouMPIHard;
    using H106F = hacks::VeyraHackSMPIH106F;
    static constexpr std::uint8_t kDungeonType = 16;

    SmpiPass() : SmpiPass(DeepDungeonSpec(kDungeonType)) {}
    // A dungeon of the test's own (its type is the spec's).
    explicit SmpiPass(DungeonBlockSpec spec) : SmpiSelecting(kDungeonType, 1), dungeon{game, std::move(spec)} {}

    // Enters the floor and ticks once at `turns`.
    void OnFloor(std::uint16_t floor, std::uint16_t turns = 10) {
        dungeon.Enter(floor);
        SetTurns(turns);
        Tick();
    }
    // A floor start on `floor` through the driver, with the draws given.
    void StartFloor(std::uint16_t floor, const std::vector<int>& draws = {}) {
        OnFloor(floor, 0);
        DriverTick(draws);
    }

    CustomDungeon dungeon;
};

}  // namespace sim
