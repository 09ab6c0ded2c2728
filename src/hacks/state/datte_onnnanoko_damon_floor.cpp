// The DatteOnnnanokoDamon hack's floor-start patches and statuses, and its
// new-turn seal effects and staff kinds.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/data_array.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_message_effect_routine.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/state/datte_onnnanoko_damon.h"
#include "hacks/state/datte_onnnanoko_damon_rows.h"

namespace hacks {

namespace {

namespace datte = datte_onnnanoko_damon_rows;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;

// At two bytes for a full-width character and one for the plain space, the text takes 16 x 2 + 1 =
// 33 bytes, equal to kRiceBallTextLength. The three full-width spaces at the end are part of that
// count, so new wording needs its padding counted again.
constexpr game::SiteText kDatteRiceBallText{datte::kRiceBallTextAt, datte::kRiceBallTextLength,
                                       "おにぎりに なってしまった！　　　"};
constexpr const char* kDatteLickMessage = "ベロベロ攻撃!!";

// The game's max HP quartered, within the least and most.
void QuarterDatteMaxHp(MonsterStatusAll& status) {
    // The division drops the remainder: 90 gives 22, 10 gives 2 and is raised to 4, 400 gives 100
    // and is cut to 50. The explicit 16-bit type is needed because std::clamp takes three
    // arguments of one type, and the bare quotient would be an int.
    const std::uint16_t quarter = status.Status()[Rec::kMaxHp] / datte::kHpDivisor;
    status.Status().Set(Rec::kMaxHp, std::clamp(quarter, datte::kLeastHp, datte::kMostHp));
}

// What every status gets: experience doubled, attacks by the factor, defence fixed.
void StrengthenDatteStatus(MonsterStatusAll& status, double attackFactor) {
    // Both attack values take the same factor, so 100 becomes 130 at 1.3, with kStatusCap as the
    // limit. Defence is overwritten rather than scaled, so its loaded value has no effect.
    status.MultiplyAttack(attackFactor, datte::kStatusCap);
    status.MultiplyAttack2(attackFactor, datte::kStatusCap);
    status.Status().Set(Rec::kDefence, datte::kDefence);
    status.MultiplyExp(datte::kExpFactor, datte::kStatusCap);
}

// The rule decides what value means: hit points, an item kind, a routine number or a byte. Only
// kDrop reads rate.
void ApplyDatteStatusRow(MonsterStatusAll& status, const datte::StatusRow& row) {
    switch (row.rule) {
    // Written after the quartering and not clamped, which is how monster 200 can have 1 HP
    // although kLeastHp is 4.
    case datte::StatusRule::kMaxHp: status.Status().Set(Rec::kMaxHp, row.value); break;
    case datte::StatusRule::kDrop: status.SetDropItem(row.value, row.rate); break;
    case datte::StatusRule::kRoutine16: status.SetRoutine16(row.value); break;
    case datte::StatusRule::kByte29: status.Status().Set(Rec::kByte29, static_cast<std::uint8_t>(row.value)); break;
    }
}

}  // namespace

void VeyraHackDatteOnnnanokoDamon::Cds1Veyra() {
    SetGameSeqC72D4To500();
    // Uses the same cap of 0 that ObjConvertVeyra applies to the hero's strength, so both follow
    // one constant.
    game::PatchChr2BBC1(datte::kStrengthCap);
}

void VeyraHackDatteOnnnanokoDamon::Cds1Item() {
    game::PatchItem83021(datte::kItem83021First, datte::kItem83021Second);
    game::PatchCampBraceletSwapPrompt(datte::kCampSwapPromptOn);
    game::ApplySwitch(datte::kItemValueRuns, game::Switch::kOn);
}

void VeyraHackDatteOnnnanokoDamon::Cds1Map() {
    if (hack::IsFloorNumberEqual(datte::kFirstFloor)) {
        std::array<std::uint16_t, datte::kCountWords> words{};
        // Every word is first set to the keep marker and then one is replaced. Left at their
        // initial zeros, the other seven would no longer say that the game's counts are kept.
        words.fill(game::kKeepRowWord);
        words[datte::kSecondPairFirstWord] = datte::kFirstFloorPairWord;
        const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
        game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), words);
    }
    // From here on the edits apply on every floor, unlike the count words above, which are written
    // on floor 1 only.
    game::SetSection1WeightRows(datte::kCategoryWeights);
    game::FillSectionRows(game::kSection5, game::RowCountIndex::kSection5, datte::kSection5RowWidth,
                          datte::kSection5Fields);
}

void VeyraHackDatteOnnnanokoDamon::Cds1MonsterSetting() {
    // The range includes both ends: floors 1 and 2 get byte 0, and floor 3 onwards gets 1.
    const bool quiet = hack::IsFloorNumberInRange(datte::kFirstFloor, datte::kQuietLastFloor);
    game::SetFloorByte15BC(quiet ? datte::kQuietFloorByte : datte::kFloorByte);
}

void VeyraHackDatteOnnnanokoDamon::Cds1MonsterStatus() {
    MonsterStatusAll status;
    for (const int id : game::GetEnemyMonsterIds()) {
        const game::Monster key(id);
        // Loading the pristine data each time keeps the factors from piling up. Starting from
        // values written at an earlier floor start, experience would double again on each floor.
        // It also refills the shared status object, so nothing carries over from the previous
        // monster.
        status.Load(key, game::DataSource::kPristine);
        QuarterDatteMaxHp(status);
        StrengthenDatteStatus(status, datte::kEnemyAttackFactor);
        // The rows come after the shared changes so that their values win. The search does not
        // stop at a match, so one id may have several rows.
        for (const datte::StatusRow& row : datte::kStatusRows) {
            if (row.monsterId == id) ApplyDatteStatusRow(status, row);
        }
        ChangeMonsterStatusAll(key, status);
    }
    // Runs after the enemy ids and loads pristine data again, so for a monster covered by both
    // loops this result replaces the first one, including anything from kStatusRows.
    for (const datte::FamilyRow& family : datte::kFamilies) {
        for (std::uint16_t level = 1; level <= datte::kLastLevel; ++level) {
            const game::Monster key(family.family, level);
            status.Load(key, game::DataSource::kPristine);
            // Only family 94 sets a level 1 value. Its 3 HP bypasses the clamp and lies below
            // kLeastHp; its levels 2 to 99 are quartered like the rest.
            if (level == 1 && family.levelOneHp != 0) {
                status.Status().Set(Rec::kMaxHp, family.levelOneHp);
            } else {
                QuarterDatteMaxHp(status);
            }
            StrengthenDatteStatus(status, family.attackFactor);
            ChangeMonsterStatusAll(key, status);
        }
    }
}

void VeyraHackDatteOnnnanokoDamon::Cds1MonsterAttack() {
    // The two bytes 0x00 0x93 hold the item kind with the high byte first: 0x93 is 147.
    game::ApplySwitch(datte::kRiceBallKind, game::Switch::kOn);
    game::WriteSiteTexts({&kDatteRiceBallText, 1});
    // Only the middle argument changes, to kind 129; KeepValue leaves the other two as the game
    // has them.
    game::PatchChr20CCE(game::KeepValue, datte::kThrownKind, game::KeepValue);
    const auto& c = datte::kChr243B2;
    game::PatchChr243B2(c[0], c[1], c[2], c[3]);
    Data::Array<std::uint32_t> conditions(static_cast<std::uint32_t>(datte::kLickConditions.size()));
    std::copy(datte::kLickConditions.begin(), datte::kLickConditions.end(), conditions.begin());
    // These four routine numbers are the ones Cds1MonsterStatus gives to monsters 268 to 271
    // through kRoutine16, so a number changed in one table must be changed in the other.
    for (const datte::LickRoutine& lick : datte::kLickRoutines) {
        // The same value fills all four value slots. It is a negative amount stored in 16 unsigned
        // bits, so -2 is passed as 65534.
        const Data::Array<game::ChainedValueRow> effects{
            game::ChainedValueRow(datte::kLickEffect, lick.value, lick.value, lick.value, lick.value)};
        game::WriteChrMessageEffectRoutine(lick.routine, kDatteLickMessage, effects, conditions,
                                           game::ChrRedirect::kNone, game::ChrAttackTarget::kSearch);
    }
}

void VeyraHackDatteOnnnanokoDamon::Cds3Veyra() {
    for (const datte::SealBonus& bonus : datte::kSealBonuses) {
        // The bonus is added to a fresh count, so it works even with no such seal equipped: seal
        // 51 acts as 2 with none and as 3 with one. Seal 83 gets one extra.
        game::ApplySealPatches(bonus.seal,
                               game::CountEquippedSeal(bonus.seal, game::SealedEquipment::kBoth) + bonus.extra);
    }
}

void VeyraHackDatteOnnnanokoDamon::Cds3MonsterAttack() {
    // Level 2 gets kinds 354 and 361, level 3 gets 381, 360 and 383. Kinds 381 and 383 are the
    // custom staffs registered in Init, so the level 3 list depends on that registration.
    const Data::Array<int> level2(std::vector<int>(datte::kLevel2Staffs.begin(), datte::kLevel2Staffs.end()));
    const Data::Array<int> level3(std::vector<int>(datte::kLevel3Staffs.begin(), datte::kLevel3Staffs.end()));
    game::PatchChr27525Random({game::KeepValue}, level2, level3);
}

}  // namespace hacks
