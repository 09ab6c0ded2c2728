// TorareteTamaruka: the floor settings, the tenfold shop prices, the
// thieves' statuses and appearance rows, and the tables without トドの盾.

#include "hacks/item/torarete_tamaruka.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace torarete_rows {

// ---- Cds1Map. 0xFFFF keeps the game's value.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
// Starts at 0, so an index of 0 also counts among the first floors.
constexpr game::FloorRange kFirstFloors{0, 3};
// Words 2 and 3 are the ones that differ: 3 on the first floors and 1 on the others. The rest keep
// the game's values.
constexpr std::array<std::uint16_t, 8> kCountWords{kKeep, kKeep, 1, 1, kKeep, kKeep, kKeep, kKeep};
constexpr std::array<std::uint16_t, 8> kFirstFloorsCountWords{kKeep, kKeep, 3, 3, kKeep, kKeep, kKeep, kKeep};
constexpr std::uint16_t kRowWidth = 32;
// Sets entry 0 to 12 and clears entries 2 and 5, on all floors alike.
constexpr std::array<std::uint16_t, 17> kSection4Row{12,    kKeep, 0,     kKeep, kKeep, 0,     kKeep, kKeep, kKeep,
                                                     kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep};

// ---- ObjConvertItem: shop goods cost ten times their price.
constexpr std::uint32_t kPriceFactor = 10;

// ---- ObjConvertMonster: the thieves' statuses by species and level.
constexpr SpeciesStatusRow kThiefStatuses[] = {
    {76, 1, {22, 0, 10, 3, 10}},    {76, 2, {50, 0, 20, 3, 50}},    {76, 3, {100, 40, 40, 3, 300}},
    {83, 1, {25, 0, 9, 3, 12}},     {83, 2, {60, 0, 15, 3, 78}},    {83, 3, {80, 0, 25, 3, 200}},
    {123, 1, {28, 10, 13, 3, 15}},  {123, 2, {50, 20, 15, 3, 30}},  {123, 3, {75, 20, 20, 5, 70}},
    {123, 4, {80, 30, 42, 5, 500}},
};
// The thieves' counter +442, at every level.
constexpr std::uint16_t kThiefCounter = 0xFFFF;

// Compares the species alone, so a thief at a level without a status row still counts as one.
bool IsThief(std::uint16_t species) {
    return std::ranges::any_of(kThiefStatuses, [&](const SpeciesStatusRow& row) { return row.species == species; });
}

// ---- Appearance tables.
// トドの盾.
constexpr ItemPopRow kItemEdits[] = {item_pop_rows::Remove(kAllItemTables, 59)};
// A family's rows over the dungeon, in place of its own unless it keeps them.
constexpr std::uint16_t kKeepsOwnRows = 0;
// The span points at one of the constexpr arrays below, which live as long as the program.
struct FamilyRows {
    std::uint16_t replacedFamily;
    std::span<const MonsterPopRow> rows;
};
// Monster, first floor, last floor and amount. The ranges follow on without a gap, from floor 4 to
// 99.
constexpr MonsterPopRow kGamaraRows[] = {{171, 4, 16, 10}, {172, 17, 30, 10}, {173, 31, 99, 10}};
// Monster 304 has two rows, so that floors 47 to 49 get 20 instead of the usual 2.
constexpr MonsterPopRow kPelicanRows[] = {
    {301, 7, 11, 2}, {302, 12, 19, 2}, {303, 20, 46, 2}, {304, 47, 49, 20}, {304, 50, 99, 2}};
constexpr MonsterPopRow kTodoRows[] = {{190, 5, 21, 5}, {191, 22, 40, 5}, {192, 41, 99, 5}};
// Species 76 and 123 lose their own rows before the new ones go in; the last family keeps its own
// and gains these on top.
constexpr FamilyRows kFamilyRows[] = {{76, kGamaraRows}, {123, kPelicanRows}, {kKeepsOwnRows, kTodoRows}};

}  // namespace torarete_rows

VeyraHackTorareteTamaruka::Mask VeyraHackTorareteTamaruka::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    // The price is multiplied in place, so a second pass would make it a hundredfold. The check
    // for a new or changed item guards against that, and the other two limit it to goods in that
    // place state at a floor start.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) ||
        obj[ItemRecord::kPlaceState] != ItemRecord::kPlaceState80 || !hack::IsFloorStart()) {
        return 0;
    }
    game::MultiplyBuyPrice(obj, torarete_rows::kPriceFactor);
    return game::WriteBack::kWholeRecord;
}

VeyraHackTorareteTamaruka::Mask VeyraHackTorareteTamaruka::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = torarete_rows;
    if (!game::IsCharaChanged(obj)) return 0;
    // A null row means no status is listed for this species and level, and the monster keeps its
    // own.
    if (const SpeciesStatusRow* row = FindSpeciesStatusRow(rows::kThiefStatuses, obj)) {
        game::SetCharaStatusMarked(obj, row->status);
    }
    // Stands outside the row test, so the counter is set even for a thief level that
    // kThiefStatuses does not list.
    if (rows::IsThief(obj[game::CharaRecord::kSpecies])) obj.Set(game::CharaRecord::kAngerCounter, rows::kThiefCounter);
    // Reached by each changed monster, thief or not, and its result is the mask that gets
    // returned.
    return game::AppendCharaNameText(obj, "", true);
}

void VeyraHackTorareteTamaruka::Cds1Map() {
    namespace rows = torarete_rows;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    const bool first = rows::kFirstFloors.Holds(game::TheGameSnapshot().floorIndex);
    // Written for both cases, so words 2 and 3 go back to 1 once the first floors are left behind.
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(),
                          first ? rows::kFirstFloorsCountWords : rows::kCountWords);
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kRowWidth, rows::kSection4Row);
}

void VeyraHackTorareteTamaruka::SetItemPopControlData() { SetItemPopDataEdited(itemPop, torarete_rows::kItemEdits); }

void VeyraHackTorareteTamaruka::SetMonsterPopControlData() {
    namespace rows = torarete_rows;
    // The default rows must be in place first, as the loop removes from them and appends to them.
    SetMonsterPopDataDefault(monsterPop);
    for (const rows::FamilyRows& family : rows::kFamilyRows) {
        // Has to come before the append, or it would take out the family's new rows together with
        // the old.
        if (family.replacedFamily != rows::kKeepsOwnRows) monsterPop.Remove(game::Monster(family.replacedFamily, 0));
        AppendMonsterRows(monsterPop, family.rows);
    }
}

}  // namespace hacks
