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
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class ChaoticMpTest : public MonsterHackTest {
protected:
    static constexpr std::uint8_t kDungeonType = 16;

    ChaoticMpTest() : MonsterHackTest(2, 5) {}

    // The hack selected in a dungeon of type 16 built from `spec` (the
    // synthetic type-16 block when none is given), on floor 1.
    hacks::VeyraHackChaoticMP& Play(std::optional<DungeonBlockSpec> spec = std::nullopt) {
        UseDungeon(spec ? *spec : DeepDungeonSpec(kDungeonType));
        Dungeon().Enter(1);
        Tick();
        return Select<hacks::VeyraHackChaoticMP>();
    }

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
};

}  // namespace sim
