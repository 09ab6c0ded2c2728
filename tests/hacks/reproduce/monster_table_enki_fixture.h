#pragma once

// EnkiMaten and the monster-table hacks selected as the menu selects them on
// a floor of a deep block of type 16 with room for every monster and trap
// row of a floor; the pristine block of type 18, whose tables they carry,
// may hold rows of the test's own.
//
//   class EnkiTables : public sim::MonsterTableTest<hacks::VeyraHackMonsterTableEnki> {};
//   Play(5, {}, sim::SarukiRows{{{1, 1, 7, 200, 1}}, {}});
//   StartFloor(2);
//   EXPECT_EQ(MonstersOn(2), (sim::PopWeights{{sim::TypeKey(200), 7}}));

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/data/dungeon_types.h"
#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

inline constexpr std::size_t kMonsterTableMonsterRows = 20;
inline constexpr std::size_t kMonsterTableTrapRows = 20;

// Room for every row of a floor; the item lists hold `items` ({weight, kind}
// by pop type) and filler the merge drops.
inline DungeonBlockSpec MonsterTablesBlock(const std::map<int, std::vector<PopEntrySpec>>& items = {}) {
    constexpr std::uint8_t kUnlistedFloor = 150;
    constexpr int kListRows = 20;
    constexpr std::uint16_t kFillerKind = 1000;
    DungeonBlockSpec spec = DeepDungeonSpec(game::kDungeonUraHakuja);
    spec.monsters.resize(kMonsterTableMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps.resize(kMonsterTableTrapRows, {kUnlistedFloor, 1, 1, 1});
    AddPaddedItemLists(spec, items, kListRows, kListRows, kFillerKind);
    return spec;
}

// Rows of type 18's pristine block.
struct SarukiRows {
    std::vector<MonsterRowSpec> monsters;
    std::vector<TrapRowSpec> traps;
};

// Type 18's pristine block with those rows.
inline DungeonBlockSpec SarukiBlock(const SarukiRows& rows) {
    DungeonBlockSpec saruki = DeepDungeonSpec(game::kDungeonSaruki);
    saruki.monsters = rows.monsters;
    saruki.traps = rows.traps;
    return saruki;
}

template <typename HackClass>
class MonsterTableHackTest : public MonsterHackTest {
protected:
    MonsterTableHackTest() : MonsterHackTest(game::kDungeonUraHakuja, 5) {}

    // The hack selected on `floor`; type 18's pristine monster and trap rows
    // are `saruki`'s when given (floor index k is floor k).
    HackClass& Play(std::uint16_t floor = 5, const std::map<int, std::vector<PopEntrySpec>>& items = {},
                    const std::optional<SarukiRows>& saruki = std::nullopt) {
        std::vector<DungeonBlockSpec> pristineOnly;
        if (saruki) pristineOnly.push_back(SarukiBlock(*saruki));
        UseDungeon(MonsterTablesBlock(items), pristineOnly);
        Dungeon().Enter(floor);
        SetTurns(10);
        Tick();
        return Select<HackClass>();
    }
    // Bytes +446, +448 and +450 after a floor start on `floor`; each held
    // kUnwrittenFloorByte before it.
    static constexpr std::uint8_t kUnwrittenFloorByte = 0x77;
    std::array<std::uint8_t, 3> FloorBytesAfterStart(std::uint16_t floor) {
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        constexpr std::array<game::ObjField<std::uint8_t>, 3> kFields{game::DungeonStateRecord::kFloorByte446,
                                                                      game::DungeonStateRecord::kFloorByte448,
                                                                      game::DungeonStateRecord::kFloorByte450};
        for (const auto field : kFields) Mem().Set(state + field, kUnwrittenFloorByte);
        StartFloor(floor);
        std::array<std::uint8_t, 3> bytes{};
        for (std::size_t k = 0; k < kFields.size(); ++k) bytes[k] = static_cast<std::uint8_t>(Mem().Get(state + kFields[k]));
        return bytes;
    }
};

template <typename HackClass>
using MonsterTableTest = WrittenPopRows<MonsterTableHackTest<HackClass>, kMonsterTableMonsterRows, kMonsterTableTrapRows>;

}  // namespace sim
