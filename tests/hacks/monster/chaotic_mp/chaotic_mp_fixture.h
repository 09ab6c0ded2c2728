#pragma once

// ChaoticMP+ selected as the menu selects it, in a dungeon of type 16 whose
// block holds the test's own rows: floor starts and new turns through the
// driver, a scripted random source, and the block's sections read back.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"
#include "support/custom_dungeon.h"
#include "support/hack_pass.h"
#include "support/synthetic_resource.h"

namespace sim {

class ChaoticMpTest : public HackPassTest {
protected:
    static constexpr std::uint8_t kDungeonType = 16;

    // The hack selected in a dungeon of type 16 built from `spec` (the
    // synthetic type-16 block when none is given), on floor 1.
    hacks::VeyraHackChaoticMP& Play(std::optional<DungeonBlockSpec> spec = std::nullopt) {
        dungeon_.reset();
        dungeon_.emplace(game, spec ? *spec : DeepDungeonSpec(kDungeonType));
        dungeon_->Enter(1);
        Tick();
        return Select<hacks::VeyraHackChaoticMP>();
    }

    // A floor start on `floor` through the driver, with `draws` as the
    // random source's first answers.
    std::vector<Write> StartFloor(std::uint16_t floor, const std::vector<int>& draws = {}) {
        dungeon_->Enter(floor);
        SetTurns(0);
        Tick();
        return DriverTick(draws);
    }
    // A new turn on the floor the game is on, through the driver.
    std::vector<Write> NewTurn(std::uint16_t turns, const std::vector<int>& draws = {}) {
        SetTurns(turns);
        return DriverTick(draws);
    }

    CustomDungeon& Dungeon() { return *dungeon_; }

    // Items the item rules have met already (their kind stamped), so a pass
    // draws nothing for them.
    void StampItems(std::initializer_list<std::uint32_t> indices) {
        for (const std::uint32_t index : indices) {
            const game::GameAddress record = game.Record(index);
            const std::uint16_t kind = Mem().U16(record + game::ItemRecord::kKind.Offset());
            Mem().SetU16(record + game::ItemRecord::kKindStamp.Offset(), kind);
            Mem().SetU16(record + game::ItemRecord::kKindStampCopy.Offset(), kind);
        }
    }

private:
    std::optional<CustomDungeon> dungeon_;
};

}  // namespace sim
