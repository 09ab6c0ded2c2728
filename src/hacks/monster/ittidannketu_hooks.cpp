// The Ittidannketu hacks' custom items, per-object hooks, floor-start item,
// trap, map and monster-setting hooks, and special synthesis.

#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/monster/ittidannketu.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace ittidannketu_hooks {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;
using monster_rows::Token;

// Stands in the word lists below for a word that is to keep its value, so a row can change one
// word and leave its neighbours alone.
constexpr std::uint16_t K = game::kKeepRowWord;

// ---- First visit of a monster: one edit by its type.

// The edit applies on current floors lo to hi; floor 0 counts as deeper
// than any other.
struct TypeRule {
    std::uint16_t type;
    Token edit;
    std::uint16_t floorLo = 0;
    std::uint16_t floorHi = 0xFFFF;

    // Floor 0 is turned into 0xFFFF before the comparison. A rule with an open upper end, such as
    // type 267's from 94, therefore applies on floor 0, while type 239's rule for 47 to 99 does
    // not. A rule left at the default floors applies everywhere.
    constexpr bool OnFloor(std::uint16_t currentFloor) const {
        const std::uint16_t floor = currentFloor == 0 ? 0xFFFF : currentFloor;
        return floorLo <= floor && floor <= floorHi;
    }
};

constexpr auto kAngerCounter = CharaRecord::kAngerCounter;
// ApplyMonsterToChara's mode: type 238's special routine.
constexpr std::uint16_t kSpecialRoutineMode = 13;

constexpr TypeRule kHardRules[] = {{222, monster_rows::Speed(3)}};

// FirstVisit applies each row whose type and floors fit, so two rows of one type would both take
// effect. Types 166 to 168 get an item only if they hold none, while type 204's edit asks for the
// opposite, a monster that already holds something.
constexpr TypeRule kVeryHardRules[] = {
    {166, monster_rows::Hold(225).IfHoldsNothing().Chance(64)},
    {167, monster_rows::Hold(108).IfHoldsNothing().Chance(64)},
    {168, monster_rows::Hold(53).IfHoldsNothing().Chance(64)},
    {204, monster_rows::Hold(569).IfHolding()},
    {216, monster_rows::SetBits(CharaRecord::kFlagByte101, 0x01)},
    {239, monster_rows::ApStar(238, kSpecialRoutineMode).Chance(128), 47, 99},
    {267, monster_rows::W(kAngerCounter, 0xFFFF), 94},
    {298, monster_rows::SetBits(CharaRecord::kFlagByte103, 0x04)},
    {299, monster_rows::SetBits(CharaRecord::kFlagByte103, 0x04)},
    {300, monster_rows::SetBits(CharaRecord::kFlagByte103, 0x04)},
};

// An unmarked monster gets its type's edit and the mark; a marked one: 0.
WriteBackMask FirstVisit(std::span<const TypeRule> rules, game::ObjView obj, game::ObjExtView ext) {
    // The mark makes the edit a one-time matter; without this test the chance rolls of the rules
    // would be repeated on every visit.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const std::uint16_t level = obj[CharaRecord::kLevel];
    // The rules are keyed by type number, whereas the record holds species and level, so the
    // number is looked up from the two first.
    const auto type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], level);
    const std::uint16_t currentFloor = game::TheGameSnapshot().currentFloor;
    WriteBackMask mask = 0;
    for (const TypeRule& rule : rules) {
        if (rule.type != type || !rule.OnFloor(currentFloor)) continue;
        // The edit sees the floor as the game has it, with 0 still 0; the change to 0xFFFF happens
        // only inside OnFloor.
        const monster_rows::Visit visit{.level = level,
                                        .variantByte = obj[CharaRecord::kTierByte498],
                                        .currentFloor = currentFloor,
                                        .column = monster_rows::kNormalColumn};
        monster_rows::PlainStatus status;
        // The single edit is handed over as a list of one, with a new status for each rule. The
        // masks are joined so that no changed part of the record is missed in the write-back.
        mask |= monster_rows::ApplyEdits(std::span(&rule.edit, 1), obj, ext, visit, status);
    }
    // The mark is set even when no rule fitted. A type 267 first met on floor 50 is marked without
    // its edit, since that rule begins at floor 94.
    return mask | game::AppendCharaNameText(obj, "", true);
}

// ---- Every new turn.

constexpr auto kInvincible = CharaRecord::kInvincibleCounter;
constexpr auto kLetPass = CharaRecord::kLetPassCounter;
constexpr auto kInvisible = CharaRecord::kInvisibleCounter;
constexpr auto kStaggering = CharaRecord::kStaggerCounter;
constexpr std::uint16_t kInvincibleCap = 16;
constexpr std::uint16_t kInvincibleCut = 15;
constexpr std::uint16_t kStrengthCap = 99;
constexpr game::FloorRange kDeepFloors{47, 99};
constexpr game::FloorRange kCounterResetFloors{21, 99};
constexpr std::uint8_t kNewTurnBit = 0x20;
constexpr std::uint32_t kCounterResetChance = 64;

// Each of the three corrections writes only when its value is off, so a companion in order returns
// 0 and causes no write-back.
WriteBackMask CorrectCompanion(game::ObjView obj, const game::GameSnapshot& s) {
    WriteBackMask mask = 0;
    // A counter of 17 or more falls to 15, one below the cap; 16 and less stay as they are.
    if (obj[kInvincible] > kInvincibleCap) {
        obj.Set(kInvincible, kInvincibleCut);
        mask |= WriteBack::kMainFields;
    }
    if (obj[CharaRecord::kEffectiveCounter] != 0xFFFF) {
        obj.Set(CharaRecord::kEffectiveCounter, 0xFFFF);
        mask |= WriteBack::kMainFields;
    }
    // Works only while the floor's turn count is 0 or 1: strength 120 with a maximum of 80 then
    // drops to 80. With a maximum of 99 or more nothing is cut, and strength raised later on the
    // floor is left alone.
    if (kDeepFloors.Holds(s.currentFloor) && s.floorTurns <= 1 && obj[CharaRecord::kStrength] >= kStrengthCap &&
        obj[CharaRecord::kMaxStrength] < kStrengthCap) {
        obj.Set(CharaRecord::kStrength, obj[CharaRecord::kMaxStrength]);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

WriteBackMask CorrectMonster(game::ObjView obj, const game::GameSnapshot& s) {
    WriteBackMask mask = 0;
    // The test before the write keeps a monster whose bit is already set from being written back
    // on each new turn.
    if ((obj[CharaRecord::kFlagByte102] & kNewTurnBit) == 0) {
        obj.Set(CharaRecord::kFlagByte102, obj[CharaRecord::kFlagByte102] | kNewTurnBit);
        mask |= WriteBack::kMainFields;
    }
    // The roll stands last, so a random number is drawn only for a monster that passes the other
    // tests; it then succeeds in 64 of 256 cases, one in four. The let-pass counter must be
    // running together with at least one of the other two.
    if (kCounterResetFloors.Holds(s.currentFloor) && obj[kLetPass] >= 2 &&
        (obj[kInvisible] >= 2 || obj[kStaggering] >= 2) && game::GetRandomBelow(256) < kCounterResetChance) {
        // All three counters go to 1 together. At 1 they fail the tests for 2 or more, so the
        // reset does not come again until the counters have been raised anew.
        obj.Set(kInvisible, 1);
        obj.Set(kStaggering, 1);
        obj.Set(kLetPass, 1);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

// ---- Items.

constexpr std::uint16_t kLightScroll = 192;
constexpr std::uint16_t kEarthScroll = 204;
constexpr std::uint16_t kProtectionStaff = 358;
constexpr std::uint32_t kBlessChance = 32;
constexpr std::int32_t kFewestCharges = 3;
constexpr std::uint32_t kChargeSpread = 2;

WriteBackMask BlessAtFloorStart(game::ObjView item) {
    // The tests run in this order, so the roll, 32 of 256 or one in eight, is made only for an
    // item in place state 80 at the floor start.
    if (item[ItemRecord::kPlaceState] != ItemRecord::kPlaceState80 || !hack::IsFloorStart() ||
        game::GetRandomBelow(256) >= kBlessChance) {
        return 0;
    }
    const std::uint8_t flags = item[ItemRecord::kFlags];
    // The cursed bit is cleared in the same write that sets the blessed one, so the item does not
    // come out as both.
    if ((flags & ItemRecord::kFlagBlessed) == 0) {
        item.Set(ItemRecord::kFlags, (flags & ~ItemRecord::kFlagCursed) | ItemRecord::kFlagBlessed);
    }
    return WriteBack::kWholeRecord;
}

// ---- Floor start.

constexpr std::array<std::uint16_t, 15> kCategoryWeights{15, 15, 5, 5, 9, 20, 30, 30, 0, 60, 20, 0, 20, 0, 0};
constexpr std::array<std::uint16_t, 13> kSection5Row{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Kinds 25 and 26 (the arrow traps): their trap-data field 10.
constexpr std::uint16_t kArrowTraps[] = {25, 26};
constexpr std::uint16_t kArrowTrapValue = 1;


// The dungeon state's floor-count words: the third by floor, the fifth to
// the eighth on the deep floors.
constexpr std::size_t kCountWord = 2;
constexpr FloorBand kCountWordBands[] = {{{1, 20}, 5}};
constexpr std::uint16_t kCountWordElsewhere = 4;
// The fourth word is 5 on every floor, and Cds1Map always fills in the third. Floor 10 gives K, K,
// 5, 5, K, K, K, K and floor 75 gives K, K, 4, 5, 15, 6, 25, 1.
constexpr std::array<std::uint16_t, 8> kCountWords{K, K, K, 5, K, K, K, K};
constexpr game::FloorRange kLateFloors{70, 99};
constexpr std::array<std::uint16_t, 4> kLateCountWords{15, 6, 25, 1};
constexpr std::size_t kFirstLateCountWord = 4;

constexpr FloorBand kSection4Bands[] = {{{1, 69}, 8}};
constexpr std::uint16_t kSection4Elsewhere = 6;

constexpr int kFloorTurnThreshold = 1501;
constexpr int kSecondFloorTurnThreshold = 1300;
constexpr int kThirdFloorTurnThreshold = 1500;

// The bands overlap, as floor 80 lies in all three, and are listed from the deepest start down;
// keep that order when adding one. Floors 1 to 24 lie in none and take the value 1.
constexpr FloorBand kFloorByte15C2Bands[] = {{{71, 9999}, 17}, {{36, 9999}, 15}, {{25, 9999}, 10}};
constexpr std::uint16_t kFloorByte15C2Elsewhere = 1;

// ---- Special synthesis.

constexpr std::uint32_t kInMonsters = game::TokushuGouseiRow::kInMonsters;
constexpr game::TokushuGouseiRow kSealRows[] = {
    {kInMonsters, 569, {45, 0, 0}, {84, 0, 0}, 0},
    {kInMonsters, 175, {46, 0, 0}, {89, 0, 0}, 0},
};
constexpr std::uint16_t kTunnelStaff = 368;
constexpr std::uint16_t kPickaxe = 8;

}  // namespace
}  // namespace ittidannketu_hooks

void ittidannketu::SetCategoryWeights() { game::SetSection1WeightRows(ittidannketu_hooks::kCategoryWeights); }

game::WriteBackMask VeyraHackIttidannketuHard::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return ittidannketu_hooks::FirstVisit(ittidannketu_hooks::kHardRules, obj, ext);
}

void VeyraHackIttidannketuHard::Cds1Item() { ittidannketu::SetCategoryWeights(); }

int VeyraHackIttidannketuVeryHard::Init() {
    static constexpr ItemRegistrationRow kItems[] = {
        {MakeItem<items::OriginalItemStaffMuteki>, 358},
        {MakeItem<items::OriginalItemStaffSuimin>, 385},
    };
    RegisterItems(*this, kItems);
    AddOriginalTrap(MakeFakeStairs({}), 24, 1, hack::kToLastFloor);
    return 0;
}

// The hero is tested at each call and not just on arrival, so spending the last gitan on floor 47
// kills him as surely as arriving there with none. The floor is compared as it stands, so floor 0
// does not count as deep here, unlike in TypeRule.
game::WriteBackMask VeyraHackIttidannketuVeryHard::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    constexpr std::uint16_t kPennilessDeathFloor = 47;
    if (game::TheGameSnapshot().currentFloor < kPennilessDeathFloor || obj[game::CharaRecord::kGitan] != 0) return 0;
    return game::KillHero(obj);
}

game::WriteBackMask VeyraHackIttidannketuVeryHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace ittidannketu_hooks;
    // Without this guard the staff's charges would be drawn anew on every visit, and a used staff
    // would fill up again.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    switch (obj[ItemRecord::kKind]) {
        case kLightScroll:
        case kEarthScroll: return BlessAtFloorStart(obj);
        case kProtectionStaff:
            // The random part is 0 or 1, so the staff gets 3 or 4 charges.
            game::SetItemNumber(obj, static_cast<std::int32_t>(game::GetRandomBelow(kChargeSpread)) + kFewestCharges);
            return WriteBack::kWholeRecord;
        default: return 0;
    }
}

game::WriteBackMask VeyraHackIttidannketuVeryHard::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace ittidannketu_hooks;
    // The first-visit edit does not wait for a new turn, and its mask is returned on both paths;
    // otherwise the change would not be reported for write-back.
    WriteBackMask mask = FirstVisit(kVeryHardRules, obj, ext);
    if (!hack::TurnCounterChanged()) return mask;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Species 5 to 10 are handled as companions, so the cuts of invincibility and strength touch
    // only them, and the turn bit and the counter reset only the others.
    return mask | (game::IsSpecies5To10(obj) ? CorrectCompanion(obj, s) : CorrectMonster(obj, s));
}

void VeyraHackIttidannketuVeryHard::Cds1Trap() {
    using namespace ittidannketu_hooks;
    for (const std::uint16_t kind : kArrowTraps) {
        game::SetTrapDataField(kind, static_cast<std::uint16_t>(game::TrapData::kValue5.Offset()), kArrowTrapValue);
    }
}

void VeyraHackIttidannketuVeryHard::Cds1Item() {
    using namespace ittidannketu_hooks;
    // Hard's hook ends after this call; the writes that follow are VeryHard's own.
    ittidannketu::SetCategoryWeights();
    game::FillSection5Rows(kSection5Row);
    game::WriteGameByteList(game::DataOffsets{0x7A63A}, {25});
    // Only the third operand changes; the first two are passed as values to keep.
    game::PatchItem77DE0(game::KeepValue, game::KeepValue, 100);
    game::PatchItem83021(50, 40);
    game::WriteGameByteList(game::DataOffsets{0x9532, 0x9538}, {1, 1});
}

void VeyraHackIttidannketuVeryHard::Cds1Map() {
    using namespace ittidannketu_hooks;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    std::array<std::uint16_t, 8> words = kCountWords;
    words[kCountWord] = ValueOnFloor(kCountWordBands, floor, kCountWordElsewhere);
    // The four late words go in from the fifth on and end exactly at the eighth; a longer
    // kLateCountWords would write past the array.
    if (kLateFloors.Holds(floor)) std::ranges::copy(kLateCountWords, words.begin() + kFirstLateCountWord);
    game::WriteDungeonStateWords350(words);

    std::array<std::uint16_t, 17> section4;
    // With keep in all seventeen words, only the first one changes: 8 on floors 1 to 69 and 6
    // elsewhere.
    section4.fill(K);
    section4[0] = ValueOnFloor(kSection4Bands, floor, kSection4Elsewhere);
    game::FillSection4Rows(section4);
    game::SetFloorTurnThresholds(kFloorTurnThreshold, kSecondFloorTurnThreshold, kThirdFloorTurnThreshold);
}

void VeyraHackIttidannketuVeryHard::Cds1MonsterSetting() {
    using namespace ittidannketu_hooks;
    game::SetFloorByte15C2(
        ValueOnFloor(kFloorByte15C2Bands, game::TheGameSnapshot().floorIndex, kFloorByte15C2Elsewhere));
}

void VeyraHackIttidannketuVeryHard::InitTokushuGouseiTable() {
    using namespace ittidannketu_hooks;
    // The rows replace what the table held, whereas the entry below is appended to its list.
    tokushuGouseiRows_ =
        game::TokushuGouseiRows(std::vector<game::TokushuGouseiRow>(std::begin(kSealRows), std::end(kSealRows)));
    game::TokushuGouseiEntry entry;
    entry.Reset(game::TokushuGouseiEntry::kInMonsters);
    // The two ingredients are separate conditions, a weapon and an item of kind 368; the action
    // then sets the kind to 8.
    entry.AddCondition(game::IsWeaponItem, {});
    entry.AddCondition(game::ItemKindInList, {kTunnelStaff});
    entry.SetAction(game::SetKindAndValue, {kPickaxe});
    tokushuGouseiEntries_.push_back(entry);
}

}  // namespace hacks
