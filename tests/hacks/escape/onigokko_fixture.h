#pragma once

// Onigokko selected as the menu selects it on a floor of a deep block of a dungeon type, run through the driver
// and the per-object pass; the hero, items and monsters at hand, and the game's bytes.
//
//   class MyTest : public sim::OnigokkoTest {};
//   StartIn(15, 70);
//   EXPECT_TRUE(AlreadyInGame([] { game::PatchMainFF79(6); }));

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/game_data_block.h"
#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "hacks/escape/onigokko.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/hero_inventory.h"
#include "support/synthetic_resource.h"

namespace sim {

class OnigokkoTest : public HakujaHackTest<hacks::VeyraHackOnigokko> {
protected:
    using Bytes = std::vector<std::uint8_t>;

    OnigokkoTest() { PlayIn(15, 10); }

    // Onigokko selected on `floor` of a deep block of dungeon type `type`.
    hacks::VeyraHackOnigokko& PlayIn(std::uint8_t type, std::uint16_t floor = 10, std::uint16_t turns = 10) {
        return PlayOn(DeepDungeonSpec(type), floor, turns);
    }
    hacks::VeyraHackOnigokko& PlayOn(const DungeonBlockSpec& spec, std::uint16_t floor = 10, std::uint16_t turns = 10) {
        playedType_ = spec.type;
        return SelectIn<hacks::VeyraHackOnigokko>(spec, floor, turns);
    }
    // A floor start on floor number `number` of dungeon type `type` (the driver's own type 1 has no block of its
    // own), the count words set to markers first; `entered` runs before the tick.
    void StartIn(std::uint8_t type, std::uint16_t number, const std::function<void()>& entered = {}) {
        if (type == kBlocklessType) {
            game.EnterDungeon(type, std::min(number, kDeepLastFloor));
        } else {
            if (type != playedType_) PlayIn(type);
            Dungeon().Enter(std::min(number, kDeepLastFloor));
        }
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), number);
        SetCountWords(kMarkers);
        if (entered) entered();
        SetTurns(0);
        Tick();
        DriverTick();
    }
    // Whether `writes` find the master block as they would leave it.
    bool AlreadyInGame(const std::function<void()>& writes) {
        const auto size = static_cast<std::uint32_t>(game::GameDataBlockSize());
        const Bytes before = Mem().Bytes(game.DataBlock(), size);
        Run(writes);
        return Mem().Bytes(game.DataBlock(), size) == before;
    }

    static constexpr std::uint8_t kBlocklessType = 1;
    const std::vector<std::uint16_t> kMarkers{101, 102, 103, 104, 105, 106, 107, 108};

private:
    std::uint8_t playedType_ = 0;
};

}  // namespace sim
