/*
 * Turns ordinary weapons and shields into two base kinds, 1 and 46, and lets seal recipes turn
 * those into other kinds. The item hook converts a new or changed item first and then tries the
 * recipe tables on it, so recipes tied to kind 1 or 46 can match the converted item. The pop table
 * hook supplies the same two kinds and filters the normal shop's default table down to them among
 * its weapons and shields.
 */
#include "hacks/synthesis/special_synthesis_plus.h"

#include <cstdint>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/synthesis/synthesis_recipes.h"

namespace hacks {

namespace special_synthesis_plus_rows {

namespace sr = synthesis_recipes;
using sr::Each;
using sr::EqualWeights;
using sr::Lead;
using sr::OneInThree;
using sr::Seal;
using sr::Weighted;

constexpr std::uint16_t kClub = 1;
constexpr std::uint16_t kBronzeShield = 46;

// The second numbers in a Weighted list are shares: 52 + 4 * 51 = 256 in the first row, so 13
// comes up slightly more often than the others. The kind 3 row uses shares of 3 instead, two for
// 15 and one for 40.
constexpr sr::Recipe kWeapons[] = {
    {Seal(38).Kind(1), Weighted({{13, 52}, {24, 51}, {31, 51}, {14, 51}, {7, 51}})},
    {Seal(39).Kind(1), Weighted({{2, 92}, {3, 92}, {5, 72}})},
    {Seal(51).Kind(1), EqualWeights({25, 22, 19, 34}, 64)},
    {Seal(47).Kind(1), Weighted({{27, 86}, {26, 85}, {23, 85}})},
    {Seal(48).Kind(1), Weighted({{8, 86}, {20, 85}, {39, 85}})},
    {Seal(37, 5).Kind(3), Weighted({{15, 2}, {40, 1}})},
    {Each({13, 17, 10, 46, 16}).Kind(5), 6},
    {Lead({{42}, {41}, {43}}), 36},
    {Lead({{32}, {19}}), 10},
    {Seal(37, 3).KindNot(3), OneInThree(19, 4)},
    {Each({51, 45}), 37},
    {Seal(40, 3), 11},
    {Seal(51, 5), 17},
    {Seal(52, 2), 28},
    {Each({2, 35}), 12},
};

// Some rows build on the result of another: seal 83 can turn kind 46 into 51, and three of seal 56
// then turn kind 51 into 72.
constexpr sr::Recipe kShields[] = {
    {Seal(83).Kind(46), Weighted({{48, 86}, {51, 85}, {61, 85}})},
    {Seal(67).Kind(46), Weighted({{55, 86}, {71, 85}, {57, 85}})},
    {Seal(90).Kind(46), Weighted({{68, 86}, {64, 85}, {65, 85}})},
    {Seal(95).Kind(46), EqualWeights({66, 56, 69, 52}, 64)},
    {Seal(93).Kind(46), 45},
    {Seal(55).Kind(46), 75},
    {Seal(56, 3).Kind(51), 72},
    {Each({61, 62, 63, 86, 88}).Kind(48), 50},
    {Lead({{86}, {85}, {87}}), 73},
    {Lead({{71}, {56}, {60}}), 53},
    {Lead({{88}, {80}}), 67},
    {Seal(69, 2), 59},
    {Seal(81, 3), OneInThree(58, 49)},
    {Each({60, 58}), 54},
    {Each({74, 57, 73}), 63},
};
// A row added or removed must be matched by a new count here, or the build stops.
static_assert(std::size(kWeapons) == 15 && std::size(kShields) == 15);

constexpr sr::RecipeTable kRecipes{kWeapons, kShields, sr::RecipeFinish::kSealsThenIdentified};

constexpr std::uint16_t kPopNumber = 100;
using item_pop_tables::kNormalShop;
constexpr ItemPopRow kItemRows[] = {
    item_pop_rows::AddOnAllFloors(0, kClub, kPopNumber),
    item_pop_rows::AddOnAllFloors(16, kClub, kPopNumber),
    item_pop_rows::AddOnAllFloors(1, kBronzeShield, kPopNumber),
    item_pop_rows::AddOnAllFloors(17, kBronzeShield, kPopNumber),
};
constexpr std::uint16_t kEveryItem = 0;

// The normal shop keeps clubs and bronze shields of the weapons and shields.
Data::Array<hack::PopData> KeepClubAndBronzeShield(hack::PopData& row) {
    // An empty result drops the row. Ids that are neither weapon nor shield fail both tests and
    // stay in the shop unchanged.
    if ((game::IsWeaponKind(row.id) && row.id != kClub) || (game::IsShieldKind(row.id) && row.id != kBronzeShield)) {
        return {};
    }
    return {row};
}

}  // namespace special_synthesis_plus_rows

VeyraHackSpecialSynthesisPlus::Mask VeyraHackSpecialSynthesisPlus::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                  GameAddress objAddress) {
    namespace rows = special_synthesis_plus_rows;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // Read before the conversion, so both branches judge the kind the item arrived with.
        const std::uint16_t kind = obj[game::ItemRecord::kKind];
        if (game::IsWeaponKind(kind) && !game::IsSpecialWeapon(kind)) {
            game::ChangeItemKind(obj, rows::kClub);
        } else if (game::IsShieldKind(kind) && !game::IsSpecialShield(kind)) {
            game::ChangeItemKind(obj, rows::kBronzeShield);
        }
        // Set for a new or changed item even when its kind stays, as with a special weapon.
        mask = game::WriteBack::kWholeRecord;
    }
    // Outside the new-item test, because seals are synthesized into items that were seen long
    // before. A failed match leaves the mask from above as it is.
    if (synthesis_recipes::ApplyRecipes(obj, objAddress, rows::kRecipes)) mask = game::WriteBack::kWholeRecord;
    return mask;
}

void VeyraHackSpecialSynthesisPlus::SetItemPopControlData() {
    namespace rows = special_synthesis_plus_rows;
    ResetItemPopData(itemPop);
    ApplyItemPopEdits(itemPop, rows::kItemRows);
    // The filter on the next line works on the rows loaded here, so the load has to come first.
    itemPop.LoadDefaultTable(game::TheGameSnapshot().dungeonType, rows::kNormalShop);
    itemPop.ReplaceEntries(rows::kNormalShop, rows::kEveryItem, rows::KeepClubAndBronzeShield);
}

}  // namespace hacks
