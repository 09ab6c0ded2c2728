/*
 * Makes bracelets something to be made from a gold sword (kind 28) and a gold shield (kind 67).
 * The constexpr rows in gold_set_rows hold the data, and the overrides below hand them to shared
 * helpers. The item tables are filled first and then filtered, so that those two kinds stay as the
 * weapon and the shield and bracelets turn into staffs. Items pass through ObjConvertItem, which
 * runs the recipes on the two gold kinds after its box and staff steps.
 */
#include "hacks/synthesis/gold_set.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/synthesis/special_synthesis_plus3.h"
#include "hacks/synthesis/synthesis_recipes.h"

namespace hacks {

namespace gold_set_rows {

namespace sr = synthesis_recipes;

// The added rows, the table filter and the recipe check in ObjConvertItem share these two
// constants, so a changed kind moves all three together.
constexpr std::uint16_t kGoldSword = 28;
constexpr std::uint16_t kGoldShield = 67;

// The gold sword's rules.
constexpr sr::Recipe kWeapons[] = {
    {sr::Seal(40, 2), sr::Uniform({96, 84, 85})},
    {sr::Seal(45), sr::Uniform({90, 109})},
    {sr::Each({42, 44, 40}), sr::Uniform({84, 105})},
    {sr::Each({42, 51}), sr::Uniform({91, 92})},
    {sr::Each({42, 39}), sr::Uniform({100, 101})},
    {sr::Each({42, 48}), sr::Uniform({93, 109})},
    {sr::Each({44, 43}), 108},
    {sr::Each({44, 52}), 87},
    {sr::Each({44, 41}), 81},
    {sr::Sum(12, 11), 83},
    {sr::Seal(47, 2), 86},
    {sr::Seal(46), 101},
    {sr::Seal(38), 90},
    {sr::Seal(41), 104},
    {sr::Seal(52), sr::Uniform({87, 94, 95})},
    {sr::Seal(43), 88},
    {sr::Seal(49, 3), sr::Uniform({106, 89})},
    {sr::Seal(51, 3), sr::Uniform({91, 92})},
    {sr::Seal(48, 3), sr::Uniform({93, 82, 82})},
    {sr::Seal(37, 3), sr::Uniform({97, 81})},
    {sr::Sum(42, 44, 3), sr::Uniform({103, 99})},
};
// Stops the build when a row is lost or added without changing the count; the sword has one rule
// more than the shield.
static_assert(std::size(kWeapons) == 21);

// The gold shield's rules.
constexpr sr::Recipe kShields[] = {
    {sr::Seal(95, 2), sr::Uniform({107, 109})},
    {sr::Each({82, 83, 84}), sr::Uniform({100, 98})},
    {sr::Each({86, 93}), sr::Uniform({91, 92})},
    {sr::Each({86, 83}), sr::Uniform({100, 101})},
    {sr::Each({86, 90}), sr::Uniform({93, 109})},
    {sr::Each({88, 87}), 108},
    {sr::Each({88, 94}), 87},
    {sr::Each({88, 85}), 81},
    {sr::Sum(63, 62), 83},
    {sr::Seal(67, 2), 86},
    {sr::Seal(89), 101},
    {sr::Seal(82), 90},
    {sr::Seal(85), 104},
    {sr::Seal(94), sr::Uniform({87, 94, 95})},
    {sr::Seal(87), 88},
    {sr::Seal(91, 3), sr::Uniform({106, 89})},
    {sr::Seal(93, 3), sr::Uniform({91, 92})},
    {sr::Seal(90, 3), sr::Uniform({93, 82, 82})},
    {sr::Seal(81, 3), sr::Uniform({97, 81})},
    {sr::Sum(88, 86, 3), sr::Uniform({103, 99})},
};
// The last 18 rows give the same results in the same order as the last 18 of kWeapons, and only
// the seals on the left differ. A result changed in one table parts the two.
static_assert(std::size(kShields) == 20);

// The sword's rules go in first and the shield's second, under one finish for both.
constexpr sr::RecipeTable kRecipes{kWeapons, kShields, sr::RecipeFinish::kUnidentified};

// (maximum HP, attack, defence, speed, experience) of family 102 by level.
constexpr SpeciesStatusRow kMidoroFamily[] = {
    {102, 1, {60, 10, 15, 2, 50}},
    {102, 2, {100, 20, 20, 2, 100}},
    {102, 3, {135, 30, 25, 2, 200}},
    {102, 4, {145, 40, 30, 2, 400}},
};

constexpr IdentifiedItem kStartingItems[] = {{546, 0}};

// Item tables: the gold sword and shield alone, bracelets as staffs of 371.
constexpr std::uint16_t kAddedPopNumber = 100;
// Each gold item goes into two tables, 0 and 16 for the sword, 1 and 17 for the shield. Both are
// kinds that GoldEquipmentOnly lets through.
constexpr ItemPopRow kAddedRows[] = {
    item_pop_rows::AddOnAllFloors(0, kGoldSword, kAddedPopNumber),
    item_pop_rows::AddOnAllFloors(16, kGoldSword, kAddedPopNumber),
    item_pop_rows::AddOnAllFloors(1, kGoldShield, kAddedPopNumber),
    item_pop_rows::AddOnAllFloors(17, kGoldShield, kAddedPopNumber),
};
constexpr int kDefaultPopTypes[] = {15, 2, 21};
constexpr std::uint16_t kEveryItem = 0;
constexpr std::uint16_t kBraceletStaff = 371;
// Gives back the entries that take the place of the one passed in: an empty list drops it, a list
// of one keeps it. A weapon other than 28 or a shield other than 67 is dropped.
Data::Array<hack::PopData> GoldEquipmentOnly(hack::PopData& entry) {
    if (game::IsWeaponKind(entry.id) && entry.id != kGoldSword) return {};
    if (game::IsShieldKind(entry.id) && entry.id != kGoldShield) return {};
    // Only the id changes and the rest of the entry stays, so a table with several bracelets ends
    // up with several entries of 371.
    if (game::IsRingKind(entry.id)) entry.id = kBraceletStaff;
    return {entry};
}

constexpr std::uint16_t kHeavyRainTrap = 5;

}  // namespace gold_set_rows

VeyraHackGoldSet::Mask VeyraHackGoldSet::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using game::ItemRecord;
    namespace rows = gold_set_rows;
    // The steps below either leave the mask alone or set it to the whole record, so plain
    // assignment loses nothing from an earlier step.
    Mask mask = 0;
    // Stands outside the new-item test, so the cap is applied on each call and not just when the
    // box first appears.
    if (plus3_items::CapPerikanBox(obj, plus3_items::TenthFloorRefill::kNone)) mask = game::WriteBack::kWholeRecord;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        plus3_items::ChargeNewStaff(obj, plus3_items::StaffBlessing::kUntouched);
        mask = game::WriteBack::kWholeRecord;
    }
    // Read after the two steps above, so the recipes are chosen by the kind as it stands now.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if ((kind == rows::kGoldSword || kind == rows::kGoldShield) &&
        synthesis_recipes::ApplyRecipes(obj, objAddress, rows::kRecipes)) {
        mask = game::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackGoldSet::Mask VeyraHackGoldSet::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    const SpeciesStatusRow* row = FindSpeciesStatusRow(gold_set_rows::kMidoroFamily, obj);
    // SetCharaStatusMarked leaves the mark that this test looks for, so later calls do not write
    // the row over values that have changed since. A level 3 monster gets 135 HP, 30 attack, 25
    // defence, speed 2 and 200 experience once.
    if (row == nullptr || !game::IsCharaNameUnmarked(obj)) return 0;
    game::SetCharaStatusMarked(obj, row->status);
    return game::WriteBack::kMainFields;
}

int VeyraHackGoldSet::AddHaveItem() { return AddIdentifiedItems(gold_set_rows::kStartingItems); }

void VeyraHackGoldSet::SetItemPopControlData() {
    namespace rows = gold_set_rows;
    ResetItemPopData(itemPop);
    ApplyItemPopEdits(itemPop, rows::kAddedRows);
    for (const int popType : rows::kDefaultPopTypes) {
        itemPop.LoadDefaultTable(game::TheGameSnapshot().dungeonType, popType);
    }
    // Comes after the added rows and the three default tables, so that their entries are there to
    // be filtered.
    itemPop.ReplaceEntries(kAllItemTables, rows::kEveryItem, rows::GoldEquipmentOnly);
}

void VeyraHackGoldSet::SetTrapPopControlData() {
    SetTrapPopDataWithout17(trapPop);
    // Narrows the shared trap setup, so it has to follow it.
    trapPop.Remove(gold_set_rows::kHeavyRainTrap);
}

}  // namespace hacks
