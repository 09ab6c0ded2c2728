/*
 * Builds floors around one thrown stone kind: other stones are changed into it, floor items are
 * limited to two categories and the normal shop gets its own stock. The floor-start methods write
 * the item weights and a map layout that alternates on a cycle of five floors. The table methods
 * start from the default monster and item tables and edit them, so their steps depend on order.
 * The item hook then keeps bracelets refreshed and the stone's selling price fixed.
 */
#include "hacks/reproduce/fuumaseki_throw.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace {

constexpr std::uint16_t kFuumasekiKeep = game::kKeepRowWord;
// A bracelet kind left as it is.
constexpr std::uint16_t kFuumasekiUnrefreshedBracelet = 109;

// Only stones and cannon balls (category 4) and gitan (12).
constexpr std::array<std::uint16_t, 15> kFuumasekiCategoryWeights{0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0};
constexpr std::array<std::uint16_t, 13> kFuumasekiSection5Row{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Eight consecutive words from +350: +354 becomes 10, +356 becomes 3, and +362 and +364 become 5.
constexpr std::array<std::uint16_t, 8> kFuumasekiCountWords{kFuumasekiKeep, kFuumasekiKeep, 10, 3,
                                                            kFuumasekiKeep, kFuumasekiKeep, 5,  5};
// Floor numbers of remainder 1 modulo 5 take the default section-3 row.
constexpr std::uint16_t kFuumasekiFloorCycle = 5;
// Floors 1, 6, 11 and so on start a cycle.
constexpr std::uint16_t kFuumasekiCycleStart = 1;
// Section-4 words 0 and 8 on cycle-start floors and on the others.
constexpr std::array<std::uint16_t, 17> kFuumasekiSection4Row{0, 3, 1, 4, 4, 0, 2, 2, 6, 4, 0, 16, 0, 0, 2, 2, 0};
constexpr std::size_t kFuumasekiSection4Ninth = 8;
constexpr std::uint16_t kFuumasekiCycleStartFirst = 31;
constexpr std::uint16_t kFuumasekiCycleStartNinth = 0;

constexpr int kFuumasekiLeftOutMonsters[] = {
    252,  // ひまガッパ
    253,  // いやすぎガッパ
    254,  // たまらんガッパ
    203,  // しろがねマムル
    204,  // おうごんマムル
};

// Both kinds turn into the same one, in all item tables.
constexpr ItemPopRow kFuumasekiStones[] = {
    item_pop_rows::ChangeKind(kAllItemTables, 145, VeyraHackFuumasekiThrow::kFuumaseki),  // 大砲の弾
    item_pop_rows::ChangeKind(kAllItemTables, 142, VeyraHackFuumasekiThrow::kFuumaseki),  // デブータの石
};
// The normal shop's pop type, emptied and refilled.
using item_pop_tables::kNormalShop;
constexpr ItemTableRow kFuumasekiShopRows[] = {
    {388, 100},  // 保存の壺
    {392, 50},   // 回復の壺
    {148, 100},  // 大きなおにぎり
    {202, 30},   // おはらいの巻物
    {87, 20},    // 遠投の腕輪
    {89, 10},    // 透視の腕輪
    {106, 10},   // よくみえの腕輪
    {95, 20},    // 百発百中の腕輪
    {94, 20},    // まがりの腕輪
};
constexpr ItemTableRows kFuumasekiShop[] = {{kNormalShop, kFuumasekiShopRows}};
constexpr std::uint16_t kFuumasekiEveryItem = 0;

}  // namespace

VeyraHackFuumasekiThrow::Mask VeyraHackFuumasekiThrow::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    // The kind test comes first and short-circuits, so the excepted bracelet never reaches the
    // refresh.
    bool changed = kind != kFuumasekiUnrefreshedBracelet && game::RefreshRingDurability(obj);
    // Set's result serves as the sign of a change, so a stone that needs no new price does not by
    // itself cause a write-back.
    if (kind == kFuumaseki && obj.Set(game::ItemRecord::kSellPrice, kFuumasekiSellPrice)) changed = true;
    return changed ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackFuumasekiThrow::Cds1Item() {
    ClearBlessCurseChances();
    game::SetSection1WeightRows(kFuumasekiCategoryWeights);
    game::FillSection5Rows(kFuumasekiSection5Row);
}

void VeyraHackFuumasekiThrow::Cds1Map() {
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), kFuumasekiCountWords);
    // Floor 11 leaves remainder 1 and starts a cycle; floor 10 leaves 0 and does not.
    const bool cycleStart = game::TheGameSnapshot().floorIndex % kFuumasekiFloorCycle == kFuumasekiCycleStart;
    // Called in both cases, so the section-3 rows are chosen anew on each call instead of staying
    // as an earlier floor left them.
    game::RestoreSection3Rows(cycleStart ? game::RowSource::kDefault : game::RowSource::kFloorsOwn);
    std::array<std::uint16_t, 17> row = kFuumasekiSection4Row;
    if (cycleStart) {
        // Word 0 goes from 0 to 31 and word 8 from 6 to 0; the other fifteen are the same on all
        // floors.
        row[0] = kFuumasekiCycleStartFirst;
        row[kFuumasekiSection4Ninth] = kFuumasekiCycleStartNinth;
    }
    game::FillSection4Rows(row);
}

void VeyraHackFuumasekiThrow::SetMonsterPopControlData() {
    // The defaults are loaded first, as the removals below act on the filled table.
    SetMonsterPopDataDefault(monsterPop);
    for (const int type : kFuumasekiLeftOutMonsters) monsterPop.Remove(game::Monster(type));
}

void VeyraHackFuumasekiThrow::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    itemPop.forceEmpty.fill(true);
    // Needs the default entries in place, since it changes the kind of existing ones.
    ApplyItemPopEdits(itemPop, kFuumasekiStones);
    // Stands between the defaults and the new stock: earlier, there would be nothing to empty;
    // later, it would take the new rows out as well.
    itemPop.Remove(kNormalShop, kFuumasekiEveryItem);
    AppendItemTables(itemPop, kFuumasekiShop);
}

}  // namespace hacks
