#pragma once

// Labyrinth selected as the menu selects it on a deep block of the given
// dungeon type, with the dungeon state's count words and the hack's tables at
// hand.
//
//   Play(18, 49);
//   StartFloor(49, {3});
//   EXPECT_EQ(Taurus().nameColour, 185);

#include <cstdint>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "hacks/floor/labyrinth.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class LabyrinthTest : public MonsterHackTest {
protected:
    using Labyrinth = hacks::VeyraHackLabyrinth;
    static constexpr int kTaurusId = 344;

    Labyrinth& Play(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10) {
        return SelectIn<Labyrinth>(DeepDungeonSpec(type), floor, turns);
    }
    Labyrinth& Hack() { return Selected<Labyrinth>(); }

    const game::MonsterStatusAll& StoredStatus(int monsterId) {
        return Hack().monsterStatus.Statuses().at(game::Monster(monsterId));
    }
    const game::MonsterStatusAll& Taurus() { return StoredStatus(kTaurusId); }

    std::vector<std::uint16_t> CountWords() {
        std::vector<std::uint16_t> words;
        for (std::size_t k = 0; k < game::DungeonStateRecord::kWords350.kCount; ++k) {
            words.push_back(Mem().U16(game.Record(game::ObjTable::kDungeonStateRecord) +
                                      game::DungeonStateRecord::kWords350[k].Offset()));
        }
        return words;
    }
    void SetCountWords(std::uint16_t value) {
        for (std::size_t k = 0; k < game::DungeonStateRecord::kWords350.kCount; ++k) {
            Mem().SetU16(game.Record(game::ObjTable::kDungeonStateRecord) +
                             game::DungeonStateRecord::kWords350[k].Offset(),
                         value);
        }
    }
    void EmptyInventory() {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
            Mem().Set(inventory + game::HeroInventoryRecord::kItems[slot], std::uint32_t{0});
        }
    }
    // The pop numbers of the kind's entries in the table, summed.
    std::uint32_t PopOf(int table, std::uint16_t kind) {
        std::uint32_t sum = 0;
        for (const std::vector<std::uint16_t>& entry : ItemEntries(table)) {
            if (entry[0] == kind) sum += entry[1];
        }
        return sum;
    }
    // {kind, pop number} of every entry of the item table, in order.
    std::vector<std::vector<std::uint16_t>> ItemEntries(int table) {
        std::vector<std::vector<std::uint16_t>> entries;
        const hack::PopTable* rows = Hack().itemPop.GetTable(table);
        if (rows == nullptr) return entries;
        for (const hack::PopData& entry : *rows) {
            entries.push_back({entry.id, entry.popNumber});
        }
        return entries;
    }
};

}  // namespace sim
