/*
 * Runs a timed game built around seals. The hero hook applies the time limit; the item hook
 * changes records in two stages, one for new or changed items and one on each change of the turn
 * counter. The two setup hooks fill the item tables and the synthesis rows from the constants
 * here, so tuning is mostly a matter of editing those tables.
 */
#include "hacks/limit/mix_time_attack.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

namespace mix_time_attack_rows {

using game::ItemRecord;
using game::TokushuGouseiRow;

// At 60 units a second, 306000 units are 5100 seconds, or 85 minutes.
constexpr LimitRule kLimit{LimitCounter::kPlayTime, 306000, LimitOutcome::kEndRun};

constexpr std::uint16_t kFuumaShield = 50;
constexpr std::uint8_t kReturnSeal = 65;
constexpr std::uint32_t kReturnSealOdds = 128;
// A weapon's seal 32 becomes 2, and a 3 is added.
constexpr std::uint8_t kBackSeal = 32;
constexpr std::uint8_t kBackSealBecomes = 2;
constexpr std::uint8_t kAddedSeal = 3;
// Kinds whose +450 bit 0x20 is cleared on every turn.
constexpr std::array<std::uint16_t, 7> kBit20Kinds{20, 22, 23, 25, 26, 61, 72};

constexpr std::uint16_t kDebugShield = 76;
// The shield table of the floors, the normal shop and the shield shop.
using item_pop_tables::kShieldFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kShieldShop;
// Kind 50 gets its number in the floor item tables, while kind 76 is added to three shield tables
// from floor 1 to the last floor.
constexpr std::array<ItemPopRow, 4> kItemPopRows{
    item_pop_rows::PopNumber<1>(kFloorItemTables, kFuumaShield),
    item_pop_rows::Add(kShieldFloorTable, kDebugShield, 1, hack::kLastFloorOfAll, 1),
    item_pop_rows::Add(kNormalShop, kDebugShield, 1, hack::kLastFloorOfAll, 1),
    item_pop_rows::Add(kShieldShop, kDebugShield, 1, hack::kLastFloorOfAll, 1),
};

constexpr std::uint32_t kHeld = TokushuGouseiRow::kInMonsters;
// Adds the extra-slot flag; the row of material 215 uses it.
constexpr std::uint32_t kHeldRaisingCapacity = TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kExtraSlot;
// Adds the pot flag, so that the row of material 569 is marked for pots as well as monsters.
constexpr std::uint32_t kHeldOrInPot = TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kInPots;
using Seals = std::array<std::uint16_t, 3>;
// Seal lists shorter than three are filled up with zeros: {45, 45} becomes 45, 45, 0, and {}
// becomes three zeros, as for a material that has no shield seals.
constexpr TokushuGouseiRow Row(std::uint32_t flags, std::uint16_t material, Seals weapon, Seals shield) {
    return {flags, material, weapon, shield, 0};
}
// The size has to follow the number of rows: one row too many does not compile, but one too few
// leaves an all-zero row at the end.
constexpr std::array<TokushuGouseiRow, 18> kSynthesisRows{{
    Row(kHeld, 84, {3}, {}),
    Row(kHeld, 100, {35}, {84}),
    Row(kHeld, 108, {45, 45}, {84, 84}),
    Row(kHeld, 175, {46}, {89}),
    Row(kHeld, 168, {8}, {}),
    Row(kHeld, 159, {5}, {90}),
    Row(kHeld, 208, {7}, {61}),
    Row(kHeld, 217, {19}, {95}),
    Row(kHeld, 210, {12}, {63}),
    Row(kHeld, 221, {17}, {95}),
    Row(kHeld, 222, {2}, {}),
    Row(kHeldRaisingCapacity, 215, {153}, {153}),
    Row(kHeld, 367, {6}, {83, 83}),
    Row(kHeld, 372, {23}, {58}),
    Row(kHeld, 368, {1}, {}),
    Row(kHeld, 132, {3}, {}),
    Row(kHeld, 150, {16}, {57}),
    Row(kHeldOrInPot, 569, {45}, {84}),
}};

}  // namespace mix_time_attack_rows

VeyraHackMixTimeAttack::Mask VeyraHackMixTimeAttack::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return ApplyLimit(mix_time_attack_rows::kLimit, obj);
}

VeyraHackMixTimeAttack::Mask VeyraHackMixTimeAttack::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = mix_time_attack_rows;
    using game::ItemRecord;
    Mask mask = 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // Runs for a new or changed item, so the chance of the extra seal is not drawn again on every
    // tick.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // The kind is tested first, so other items use up no random draw.
        if (kind == rows::kFuumaShield && game::ByteDrawBelow(rows::kReturnSealOdds)) {
            game::AddSealIfRoom(obj, rows::kReturnSeal);
            game::RebuildSealBits(obj);
        }
        // Set for each item that enters this branch, whether or not it gained a seal.
        mask = game::WriteBack::kWholeRecord;
    }
    // Returns the mask and not 0, since the first stage may already have changed the record.
    if (!hack::TurnCounterChanged()) return mask;
    // The mask is raised when the clearing reports a change, so items whose bit is already clear
    // cause no write.
    if (std::ranges::find(rows::kBit20Kinds, kind) != rows::kBit20Kinds.end() && game::ClearItemBit20Of450(obj)) {
        mask = game::WriteBack::kWholeRecord;
    }
    // The added seal depends on a replacement having taken place, so a weapon without seal 32 does
    // not gain a 3 each turn. With seals 32 and 5, the result is 2, 5 and 3 if there is room;
    // without room the 2 still stands.
    if (game::IsWeaponKind(kind) && game::ReplaceFirstSeal(obj, rows::kBackSeal, rows::kBackSealBecomes)) {
        game::AddSealIfRoom(obj, rows::kAddedSeal);
        // The seal bits are rebuilt after both edits, so that they match the final list of seals.
        game::RebuildSealBits(obj);
        mask = game::WriteBack::kWholeRecord;
    }
    return mask;
}

void VeyraHackMixTimeAttack::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, mix_time_attack_rows::kItemPopRows);
}

void VeyraHackMixTimeAttack::InitTokushuGouseiTable() {
    namespace rows = mix_time_attack_rows;
    // Replaces the rows held so far with a fresh copy of the constant table, so calling it again
    // does not pile up duplicates.
    tokushuGouseiRows_ = game::TokushuGouseiRows(
            std::vector<game::TokushuGouseiRow>(rows::kSynthesisRows.begin(), rows::kSynthesisRows.end()));
}

}  // namespace hacks
