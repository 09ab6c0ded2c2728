#pragma once

// The Readjustment pair selected as the menu selects it, in a dungeon of the
// given type whose block reaches the deep floors: floor starts and new turns
// through the driver, with scripted random draws.
//
//   auto& hack = Play<hacks::VeyraHackReadjustmentHard>(game::kDungeonGinneko, 30);
//   StartFloor(31);

#include <cstdint>
#include <vector>

#include "game/data/higi.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/reproduce/readjustment.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class ReadjustmentTest : public MonsterHackTest {
protected:
    using Readjustment = hacks::VeyraHackReadjustment;
    using Hard = hacks::VeyraHackReadjustmentHard;

    // The four dungeon types the pair plays.
    static constexpr std::uint8_t kReadjustedTypes[] = {15, 16, 17, 22};

    // `Hack` selected on `floor` of dungeon `type`, the floor turn counter at `turns`.
    template <typename Hack>
    Hack& Play(std::uint8_t type, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Hack>(DeepDungeonSpec(type), floor, turns);
    }
    // The hero knows these techniques and no other.
    void LearnTechniques(const std::vector<std::uint16_t>& ids) {
        game::HigiFlags flags{};
        for (const std::uint16_t id : ids) game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kSet);
        Mem().SetBytes(game::kHigiFlags.address, std::vector<std::uint8_t>(flags.begin(), flags.end()));
    }
};

}  // namespace sim
