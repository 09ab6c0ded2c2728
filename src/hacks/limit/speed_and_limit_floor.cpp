// SpeedAndLimit's floor start: the strength cap in the script, the item
// weights and chances, the deep floors' generation values, the enemy
// statuses, and the trap and item tables.

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/records/data_array.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/limit/speed_and_limit.h"

namespace hacks {

namespace speed_rows {

constexpr std::uint16_t K = game::kKeepRowWord;

// Every section-5 row: the normal shop alone.
constexpr std::array<std::uint16_t, 13> kShopRow{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Dungeon type 16: blessing chance out of 256 and curse chance in percent,
// by item category 0 to 14.
constexpr std::array<std::uint8_t, 30> kBlessCurseChances{
    10, 10,  // weapons
    10, 10,  // shields
    5,  5,   // bracelets
    5,  5,   // arrows
    5,  5,   // stones
    5,  5,   // rice balls
    5,  5,   // grass
    5,  0,   // scrolls
    0,  0,   // technique books
    5,  5,   // staffs
    0,  0,   // pots
    0,  0,   // Ereki boxes
    0,  0,   // gitan
    0,  0,   // traps
    0,  0,   // circuits
};

// The count-pair words by floor number; other floors keep the game's.
struct CountWordsRow {
    game::FloorRange floors;
    std::array<std::uint16_t, 8> words;
};
constexpr CountWordsRow kCountWords[] = {
    {{99, 99}, {K, K, 0, 0, 25, 0, K, K}},
    {{94, 98}, {K, K, 0, 0, 20, 0, K, K}},
};

// Floor numbers whose section-3 rows are the hack's; the others take the
// floor's own.
constexpr game::FloorRange kDeepFloors{94, 99};
constexpr std::array<std::uint16_t, 17> kDeepSection3Row{200, 0, 0, 0, 10, 10, 10, 10, 3, 3, 0, 0, 0, 0, 10, 4, 4};

// Section-4 value 1: on the first floors, and on the others.
constexpr game::FloorRange kFirstFloors{1, 5};
constexpr std::array<std::uint16_t, 17> kFirstFloorsSection4Row{K, 9, K, K, K, K, K, K, K, K, K, K, K, K, K, K, K};
constexpr std::array<std::uint16_t, 17> kSection4Row{K, 6, K, K, K, K, K, K, K, K, K, K, K, K, K, K, K};

// On the deep floors enemies drop nothing and never sleep, but おうごんマムル
// keeps its sleep bytes.
constexpr int kGoldenMamul = 204;
constexpr hack::StatusDrop kNoDrop{0, 0};
// A byte of the CHR module that every floor start clears.
constexpr game::DataOffset kClearedChrByte{0x37090};

// The floors the stairs flag is cleared on (a new run).
constexpr game::FloorRange kRunFloors{1, 98};

// Trap kinds 37 (呪いのワナ) and 17 (転び石) leave the floors from 75 on,
// where 17 comes back alone at pop number 50.
constexpr std::uint16_t kLateTrapsFirstFloor = 75;
constexpr std::array<std::uint16_t, 2> kLateRemovedTraps{37, 17};
constexpr TrapRow kLateTraps[] = {{17, kLateTrapsFirstFloor, hack::kLastFloorOfAll, 50}};

constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::Remove(kAllItemTables, 17),          // にぎりへんげの剣
    item_pop_rows::ChangeKind(kAllItemTables, 63, 59),  // 身かわしの盾 to トドの盾
    item_pop_rows::ChangeKind(kAllItemTables, 75, 59),  // どんぶりの盾 to トドの盾
    item_pop_rows::PopNumber<100>(kFloorItemTables, 66),  // うろこの盾
    item_pop_rows::PopNumber<50>(kShopItemTables, 66),
    item_pop_rows::Remove(kAllItemTables, 198),    // モンスターハウスの巻物
    item_pop_rows::Remove(kAllItemTables, 215),    // 白紙の巻物
    item_pop_rows::Remove(kAllItemTables, 225),    // 転写の巻物
    item_pop_rows::Remove(kFloorItemTables, 200),  // ねだやしの巻物
    item_pop_rows::Remove(kAllItemTables, 401),    // 祝福の壺
    item_pop_rows::Remove(kAllItemTables, 390),    // 強化の壺
    item_pop_rows::Remove(kFloorItemTables, 391),  // 識別の壺
    item_pop_rows::Remove(kFloorItemTables, 397),  // 合成の壺
};

}  // namespace speed_rows

void VeyraHackSpeedAndLimit::OnFloorStart() {
    if (hack::IsFloorNumberInRange(speed_rows::kRunFloors.first, speed_rows::kRunFloors.last)) stairsGiven = 0;
}

void VeyraHackSpeedAndLimit::Cds1Veyra() {
    game::PatchChr2BBC1(StrengthCapOnFloor(game::TheGameSnapshot().currentFloor));
}

void VeyraHackSpeedAndLimit::Cds1Item() {
    ClearItemWeight12();
    game::FillSection5Rows(speed_rows::kShopRow);
    if (game::TheGameSnapshot().dungeonType != game::kDungeonUraHakuja) return;
    const auto& chances = speed_rows::kBlessCurseChances;
    game::WriteDungeonStateBytes158E(
        Data::Array<std::uint8_t>(std::vector<std::uint8_t>(chances.begin(), chances.end())));
}

void VeyraHackSpeedAndLimit::Cds1Map() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    for (const speed_rows::CountWordsRow& row : speed_rows::kCountWords) {
        if (!row.floors.Holds(floor)) continue;
        const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
        game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), row.words);
        break;
    }
    if (speed_rows::kDeepFloors.Holds(floor)) {
        game::FillSection3Rows(speed_rows::kDeepSection3Row);
    } else {
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
    }
    game::FillSection4Rows(speed_rows::kFirstFloors.Holds(floor) ? speed_rows::kFirstFloorsSection4Row
                                                                 : speed_rows::kSection4Row);
}

void VeyraHackSpeedAndLimit::Cds1MonsterStatus() {
    const bool deep = hack::IsFloorNumberInRange(speed_rows::kDeepFloors.first, speed_rows::kDeepFloors.last);
    game::MonsterStatusAll status;
    for (const int id : game::GetEnemyMonsterIds()) {
        const game::Monster key(id);
        status.Load(key, game::DataSource::kPristine);
        if (deep) {
            status.SetDropItem(speed_rows::kNoDrop.item, speed_rows::kNoDrop.rate);
            if (id != speed_rows::kGoldenMamul) hack::SetSleepBytes(status, hack::kAllFF);
        }
        ChangeMonsterStatusAll(key, status);
    }
    game::WriteGameByteList(game::DataOffsets{speed_rows::kClearedChrByte}, {0});
}

void VeyraHackSpeedAndLimit::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : speed_rows::kLateRemovedTraps) {
        trapPop.RemoveFromFloor(speed_rows::kLateTrapsFirstFloor, hack::kLastFloorOfAll, kind);
    }
    AppendTrapRows(trapPop, speed_rows::kLateTraps);
}

void VeyraHackSpeedAndLimit::SetItemPopControlData() { SetItemPopDataEdited(itemPop, speed_rows::kItemEdits); }

}  // namespace hacks
