#pragma once

// The appearance-table rows that OverKill and OverKillHard share: item edits
// that run in a set of dungeon types, the bracelets both take out, the
// custom rings both add, and the thief pelicans and パオパ王ーン both add to
// the monsters.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_types.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks::over_kill_pops {

inline constexpr game::DungeonSet kEveryType = game::DungeonSet::Range(0, 63);
// Every type but those.
constexpr game::DungeonSet TypesBut(game::DungeonSet types) {
    game::DungeonSet set = kEveryType;
    for (unsigned type = 0; type < 64; ++type) {
        if (types.Has(static_cast<std::uint8_t>(type))) set = set.Without(static_cast<std::uint8_t>(type));
    }
    return set;
}

// Item edits that run in a set of dungeon types.
struct TypedItemEdits {
    game::DungeonSet types;
    std::span<const ItemPopRow> rows;
};
// Each list whose types hold the snapshot's dungeon type, in order.
void ApplyTypedItemEdits(hack::ItemPopControl& items, std::span<const TypedItemEdits> steps);

// Each kind removed from every table.
template <std::size_t N>
constexpr std::array<ItemPopRow, N> RemovedEverywhere(const std::uint16_t (&kinds)[N]) {
    std::array<ItemPopRow, N> rows{};
    for (std::size_t k = 0; k < N; ++k) rows[k] = item_pop_rows::Remove(kAllItemTables, kinds[k]);
    return rows;
}

// Bracelets 81-101, 104-107 and 109 (102, 103 and 108 stay).
inline constexpr std::uint16_t kTakenBracelets[] = {81, 82, 83, 84, 85, 86,  87,  88,  89,  90,  91,  92,  93,
                                                    94, 95, 96, 97, 98, 99, 100, 101, 104, 105, 106, 107, 109};
inline constexpr auto kTakenBraceletRows = RemovedEverywhere(kTakenBracelets);

// The custom rings 111-119, in order, on all floors of the bracelet table
// and its shops, each with pop number Pop in the three.
inline constexpr std::uint16_t kFirstRing = 111;
inline constexpr std::size_t kRingCount = 9;
inline constexpr int kBraceletTables = 108;
template <std::uint16_t Pop>
constexpr std::array<ItemPopRow, kRingCount> RingRows() {
    std::array<ItemPopRow, kRingCount> rows{};
    for (std::size_t k = 0; k < kRingCount; ++k) {
        rows[k] = item_pop_rows::AddToGroup(kBraceletTables, static_cast<std::uint16_t>(kFirstRing + k), 1,
                                            hack::kLastFloorOfAll, {Pop, Pop, Pop});
    }
    return rows;
}
// The rings as the ring types take them.
inline constexpr auto kRingRows = RingRows<20>();

// Dungeon types whose tables take the rings.
inline constexpr game::DungeonSet kRingTypes{
    game::kDungeonHakuja,       game::kDungeonUraHakuja,      game::kDungeonGachinkoManpokei,
    game::kDungeonManpoNoKeiken, game::kDungeonMumyouJigoku,   game::kDungeonKarakuriHakuja,
    game::kDungeonIttidannketu, game::kDungeonFightIppatsu};

// 身代わりの腕輪 and パコレプキンの腕輪 in every type.
inline constexpr ItemPopRow kKeptBraceletRows[] = {
    item_pop_rows::PopNumber<20>(kAllItemTables, 108),
    item_pop_rows::PopNumber<20>(kAllItemTables, 103),
};

// 怪盗ペリカン３世 on floors 31-35 and パオパ王ーン from floor 91, then the
// pelicans of levels 1-3 at pop number 5 or more.
void AddPelicanAndPaopaoPops(hack::MonsterPopControl& monsters);

}  // namespace hacks::over_kill_pops
