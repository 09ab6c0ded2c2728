/*
 * Adjusts items as they are seen, then applies seal recipes that build weapons and shields step by
 * step from kinds 1 and 46. The item hook limits and refills the box, prepares new staffs and
 * lowers tagged equipment before it tries the recipes, and gathers the results in one write-back
 * mask. A second item hook turns certain gitan piles into grass. The remaining hooks provide the
 * starting box and staff and fill the pop tables with the base kinds the recipes start from.
 */
#include "hacks/synthesis/special_synthesis_plus3.h"

#include <array>
#include <cstdint>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/synthesis/synthesis_recipes.h"

namespace hacks {

namespace plus3_items {

namespace {

using game::ItemRecord;

constexpr std::uint16_t kPerikanBox = 546;
constexpr std::uint16_t kBoxGaugeCap = 10;
constexpr std::uint16_t kRefillFloorStep = 10;
constexpr std::uint16_t kCautionStaff = 371;
constexpr std::uint32_t kStaffChargeChoices = 5;
constexpr std::int32_t kFewestStaffCharges = 3;

}  // namespace

bool CapPerikanBox(game::ObjView box, TenthFloorRefill refill) {
    if (box[ItemRecord::kKind] != kPerikanBox) return false;
    bool write = false;
    // The gauge is looked at only when the maximum is too high: 12 of 15 becomes 10 of 10, and 7
    // of 15 becomes 7 of 10.
    if (box[ItemRecord::kGaugeMax] > kBoxGaugeCap) {
        box.Set(ItemRecord::kGaugeMax, kBoxGaugeCap);
        if (box[ItemRecord::kGauge] > kBoxGaugeCap) box.Set(ItemRecord::kGauge, kBoxGaugeCap);
        write = true;
    }
    // The floor-start test keeps this to the beginning of the floor; without it the box would fill
    // up again on later calls while the player stays on floor 10 or 20.
    if (refill == TenthFloorRefill::kRefilled && game::TheGameSnapshot().currentFloor % kRefillFloorStep == 0 &&
        hack::IsFloorStart()) {
        box.Set(ItemRecord::kGaugeMax, kBoxGaugeCap);
        box.Set(ItemRecord::kGauge, kBoxGaugeCap);
        write = true;
    }
    return write;
}

// Does not check that the staff is new, so the caller must; otherwise the charges would be drawn
// again on later calls. It reports nothing either, and the caller has to request the write-back.
void ChargeNewStaff(game::ObjView staff, StaffBlessing blessing) {
    if (staff[ItemRecord::kKind] != kCautionStaff) return;
    // The draw is 0 to 4, so the charges run from 3 to 7.
    game::SetItemNumber(staff, static_cast<std::int32_t>(game::GetRandomBelow(kStaffChargeChoices)) +
                                   kFewestStaffCharges);
    if (blessing == StaffBlessing::kBlessed && (staff[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) == 0) {
        game::SetBlessCurseState(staff, game::BlessCurse::kBlessed);
    }
}

}  // namespace plus3_items

namespace plus3_rows {

namespace sr = synthesis_recipes;

// Recipes can follow on from each other through their Kind conditions: eight of seal 8 make kind
// 38, and seal 49 on that makes kind 74. A kind listed twice in Uniform has a double share, so
// {15, 15, 40} gives 15 two times in three.
constexpr sr::Recipe kWeapons[] = {
    {sr::Seal(38).Kind(1), sr::Uniform({2, 13, 39})},
    {sr::Seal(39).Kind(1), sr::Uniform({3, 14, 25})},
    {sr::Seal(51).Kind(1), sr::Uniform({34, 27, 24})},
    {sr::Seal(47).Kind(1), sr::Uniform({8, 23, 7})},
    {sr::Seal(48).Kind(1), sr::Uniform({5, 22, 31})},
    {sr::Seal(37, 5).Kind(3), sr::Uniform({15, 15, 40})},
    {sr::Lead({{23}, {37}, {19}, {17}, {12, 11}}).Kind(3), 6},
    {sr::Each({15, 44}).Kind(6), 16},
    {sr::Each({45, 51}), 37},
    {sr::Seal(40, 3), 11},
    {sr::Seal(51, 5), 17},
    {sr::Seal(37, 3).KindNot(3), sr::OneInThree(19, 4)},
    {sr::Each({42, 44, 32}), 36},
    {sr::Each({37, 19}, 2), 10},
    {sr::Seal(13, 2), 28},
    {sr::Each({23, 19, 5, 6, 8}), 12},
    {sr::Seal(8, 8), 38},
    {sr::Seal(49).Kind(38), 74},
    {sr::Each({7, 23, 19, 20, 5, 16, 6, 17}), 18},
};
static_assert(std::size(kWeapons) == 19);

// The longest chains start at kind 46: seal 90 can give 51, three of seal 56 turn that into 72,
// and eight of seal 76 turn 72 into 207. Another runs from 46 through 48 and 50 to 60.
constexpr sr::Recipe kShields[] = {
    {sr::Seal(82).Kind(46), sr::Uniform({55, 58, 64})},
    {sr::Seal(83).Kind(46), sr::Uniform({48, 71, 69})},
    {sr::Seal(67).Kind(46), sr::Uniform({52, 45, 61})},
    {sr::Seal(90).Kind(46), sr::Uniform({66, 51, 65})},
    {sr::Seal(56, 3).Kind(51), 72},
    {sr::Sum(62, 63).Each({94, 88, 86, 80}).Kind(48), 50},
    {sr::Seal(76, 8).Kind(72), 207},
    {sr::Each({93, 89, 64, 90, 53, 66}).Sum(62, 63).Seal(54).Kind(72), 68},
    {sr::Seal(73).Kind(50), 60},
    {sr::Lead({{58}, {74}, {70}}).Kind(61), 53},
    {sr::Seal(95), sr::Uniform({56, 75, 57})},
    {sr::Seal(69, 2), 67},
    {sr::Seal(81, 3), sr::Uniform({49, 49, 58})},
    {sr::Each({88, 87, 82, 83, 84}), 63},
    {sr::Lead({{63, 62}, {84}, {59}}), 59},
    {sr::Lead({{86}, {85}, {87}}), 73},
    {sr::Lead({{86}, {81}, {84}, {55}}), 54},
};
static_assert(std::size(kShields) == 17);

// A shield that becomes a scroll keeps its seal slots as they are.
constexpr sr::RecipeTable kRecipes{kWeapons, kShields, sr::RecipeFinish::kSealsThenIdentified};

// Weapons and shields with a price tag seen at a floor start.
constexpr std::uint8_t kPriceTagged = game::ItemRecord::kPlaceState80;
// A tagged item with a number of 2 or more gets 0 or 1 instead; one at 1, 0 or below keeps its
// number.
constexpr std::int32_t kTaggedNumberAtLeast = 2;
constexpr std::uint32_t kTaggedNumberChoices = 2;

// 10,000-gitan piles.
constexpr std::int32_t kGrassPileAmount = 10000;
constexpr std::array<std::uint16_t, 4> kPileGrasses{167, 170, 178, 182};
// GetRandom() & this picks the grass.
constexpr int kPileGrassIndexMask = static_cast<int>(kPileGrasses.size()) - 1;

// Kind, then number: for the staff the number is its charges.
constexpr IdentifiedItem kStartingItems[] = {{546, 0}, {371, 5}};

// Item tables.
constexpr std::uint16_t kClub = 1;
constexpr std::uint16_t kBronzeShield = 46;
constexpr std::uint16_t kAddedPopNumber = 100;
constexpr std::uint16_t kCautionStaff = 371;
constexpr ItemPopRow ChangedToStaff(std::uint16_t bracelet) {
    return item_pop_rows::ChangeKind(kAllItemTables, bracelet, kCautionStaff);
}
// Eight kinds are turned into the staff, and the last two rows then set the staff's own pop
// number, 80 in the floor tables and 120 in the shop tables.
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::AddOnAllFloors(0, kClub, kAddedPopNumber),
    item_pop_rows::AddOnAllFloors(15, kClub, kAddedPopNumber),
    item_pop_rows::AddOnAllFloors(16, kClub, kAddedPopNumber),
    item_pop_rows::AddOnAllFloors(1, kBronzeShield, kAddedPopNumber),
    item_pop_rows::AddOnAllFloors(15, kBronzeShield, kAddedPopNumber),
    item_pop_rows::AddOnAllFloors(17, kBronzeShield, kAddedPopNumber),
    ChangedToStaff(105),
    ChangedToStaff(99),
    ChangedToStaff(103),
    ChangedToStaff(108),
    ChangedToStaff(97),
    ChangedToStaff(84),
    ChangedToStaff(98),
    ChangedToStaff(100),
    item_pop_rows::PopNumber<110>(kFloorItemTables, 157),
    item_pop_rows::Remove(kAllItemTables, 205),
    item_pop_rows::Remove(kAllItemTables, 207),
    item_pop_rows::PopNumber<10>(kFloorItemTables, 196),
    item_pop_rows::PopNumber<15>(kShopItemTables, 196),
    item_pop_rows::PopNumber<60>(kAllItemTables, 202),
    item_pop_rows::PopNumber<80>(kFloorItemTables, kCautionStaff),
    item_pop_rows::PopNumber<120>(kShopItemTables, kCautionStaff),
};

}  // namespace plus3_rows

VeyraHackSpecialSynthesisPlus3::Mask VeyraHackSpecialSynthesisPlus3::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                    GameAddress objAddress) {
    using game::ItemRecord;
    namespace rows = plus3_rows;
    Mask mask = 0;
    // Runs before the new-item test, because the refill has to reach a box the player has carried
    // for many floors.
    if (plus3_items::CapPerikanBox(obj, plus3_items::TenthFloorRefill::kRefilled)) {
        mask = game::WriteBack::kWholeRecord;
    }
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        const std::uint16_t kind = obj[ItemRecord::kKind];
        // Inside the new-item test, so a staff is not charged again whenever it is looked at.
        plus3_items::ChargeNewStaff(obj, plus3_items::StaffBlessing::kBlessed);
        if (hack::IsWeaponOrShieldKind(kind) && obj[ItemRecord::kPlaceState] == rows::kPriceTagged &&
            game::GetItemNumber(obj) >= rows::kTaggedNumberAtLeast && hack::IsFloorStart()) {
            game::SetItemNumber(obj, static_cast<std::int32_t>(game::GetRandomBelow(rows::kTaggedNumberChoices)));
        }
        mask = game::WriteBack::kWholeRecord;
    }
    // Tried for old items too, since seals arrive after an item is first seen. The tagged number
    // is settled before this point.
    if (synthesis_recipes::ApplyRecipes(obj, objAddress, rows::kRecipes)) mask = game::WriteBack::kWholeRecord;
    return mask;
}

VeyraHackSpecialSynthesisPlus3::Mask VeyraHackSpecialSynthesisPlus3::ObjConvertItemTagged8(ObjView obj, ObjExtView,
                                                                                           GameAddress) {
    using game::ItemRecord;
    namespace rows = plus3_rows;
    // The amount must match exactly: a pile of 9,999 stays gitan.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) ||
        obj[ItemRecord::kKind] != game::ItemKind::kGitanPile || obj[ItemRecord::kNumber] != rows::kGrassPileAmount) {
        return 0;
    }
    // Masking gives 0 to 3 even for a negative random value, so the index stays inside the list.
    const auto pick = static_cast<std::size_t>(game::GetRandom() & rows::kPileGrassIndexMask);
    const std::uint16_t grass = rows::kPileGrasses[pick];
    // If the kind change reports failure, nothing is written back.
    return game::ChangeItemKind(obj, grass) ? game::WriteBack::kWholeRecord : 0;
}

int VeyraHackSpecialSynthesisPlus3::AddHaveItem() { return AddIdentifiedItems(plus3_rows::kStartingItems); }

void VeyraHackSpecialSynthesisPlus3::SetItemPopControlData() {
    // Weapons and shields are taken out first; the edits then put back kinds 1 and 46 alone. In
    // the other order the added rows would be lost.
    SetItemPopDataWithoutWeaponsAndShields(itemPop);
    ApplyItemPopEdits(itemPop, plus3_rows::kItemEdits);
}

}  // namespace hacks
