/*
 * Changes monster records by floor, turns spent there and byte draws, for both GoQuick and
 * GoQuickChaos+. GoQuick picks at most one change per call. GoQuickChaos+ sends the record through
 * three stages in a fixed order: lingering monsters and guards, then chaos monsters from a table,
 * then a change of routines by species. The mark byte at +498 links them, since stages two and
 * three test it to see what was done before. Methods return a write-back mask, 0 where nothing is
 * to be written. Two item kinds are handled separately at the end.
 */
#include "hacks/limit/go_quick.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/limit/go_quick_chaos.h"

namespace hacks {

namespace go_quick_rows {

using game::CharaChangeMode;
using game::CharaRecord;
using game::ObjField;
using game::WriteBack;

// Species 76-131 but these are left alone.
constexpr std::uint16_t kFirstSpecies = 76;
constexpr std::uint16_t kLastSpecies = 131;
// These codes lie inside the range but are refused by IsGoQuickSpecies. Only GoQuick uses the
// list; the chaos table has its own row for species 123.
constexpr std::uint16_t kLeftSpecies[] = {89, 91, 94, 95, 97, 104, 116, 123, 124, 125, 126, 127, 130};

constexpr CharaChangeMode kRoutineModes[] = {
    CharaChangeMode::kRoutine466,
    CharaChangeMode::kRoutines468To472,
    CharaChangeMode::kRoutine476From16,
};
enum class Drop : std::uint8_t { kKept, kDropped };
// The routines of the monster (the three modes in order); true when one changed the record.
bool ApplyRoutinesOf(game::ObjView obj, int monsterId, Drop drop = Drop::kKept) {
    bool changed = false;
    for (const CharaChangeMode mode : kRoutineModes) {
        // The |= evaluates its right side even when changed is already true, so all three modes
        // run. A short-circuiting || would skip the later ones.
        changed |= drop == Drop::kDropped ? game::ApplyMonsterToCharaAndDropItem(obj, monsterId, mode)
                                          : game::ApplyMonsterToChara(obj, monsterId, mode);
    }
    return changed;
}

constexpr int kKangarooLevel3 = 264;  // デビルカンガルー
constexpr int kGuard = 170;           // 盗賊番
constexpr std::uint16_t kLingerLevel = 3;
constexpr std::uint8_t kLingerColour = 152;
constexpr ObjField<std::uint8_t> kLevelLow = game::LowByte(CharaRecord::kLevel);
constexpr ObjField<std::uint8_t> kLevelHigh{355};
// The colour code +497 and the mark +498 as one word.
constexpr ObjField<std::uint16_t> kColourAndMark{497};
constexpr ObjField<std::uint16_t> kWord342{342};
constexpr ObjField<std::uint8_t> kMark = CharaRecord::kTierByte498;

// Floors on which nothing changes; the floor pairs with their own rule.
bool IsQuietFloor(std::uint16_t floor) { return floor < 5 || floor == 8 || floor == 9; }
bool IsHakujaPairFloor(std::uint16_t floor) { return floor == 15 || floor == 16; }
bool IsMeienPairFloor(std::uint16_t floor) { return floor == 23 || floor == 24; }
// In both hacks only a monster whose creation level is 0 may become a guard.
bool IsPlainAtCreation(game::ConstObjView obj) { return obj[CharaRecord::kLevelAtCreation] == 0; }

// ---- GoQuick.
constexpr std::uint16_t kPairTurns = 300;
constexpr std::uint16_t kDeepFloor = 50;
constexpr std::uint16_t kDeepBase = 100;
constexpr std::uint16_t kBase = 300;
constexpr std::uint16_t kGuardStep = 200;
constexpr std::uint16_t kLastStep = 500;
constexpr std::uint32_t kHalf = 128;
constexpr std::uint32_t kMostly = 192;
constexpr std::uint32_t kGuardOdds = 170;

// The routines go in first; level 3 and the colour follow, so nothing the routine calls write can
// replace them.
void Linger(game::ObjView obj) {
    ApplyRoutinesOf(obj, kKangarooLevel3);
    obj.Set(CharaRecord::kLevel, kLingerLevel);
    obj.Set(CharaRecord::kByte497, kLingerColour);
}
// The held item is set after the full change, with a null item and HeldMark::kNone. ChaosGuard
// uses the item-dropping call instead.
void BecomeGuard(game::ObjView obj) {
    game::ApplyMonsterToChara(obj, kGuard, CharaChangeMode::kFull);
    game::SetCharaHeldItem(nullptr, game::HeldMark::kNone, 0, obj);
}

// Both bounds are included: 76 and 131 pass, 75 and 132 do not, and 89 is in range but refused by
// the list.
bool IsGoQuickSpecies(std::uint16_t species) {
    return species >= kFirstSpecies && species <= kLastSpecies &&
           std::find(std::begin(kLeftSpecies), std::end(kLeftSpecies), species) == std::end(kLeftSpecies);
}

// ---- GoQuickChaos+ stage 1.
constexpr std::uint16_t kChaosPairTurns = 250;
constexpr std::uint16_t kChaosLateFloor = 40;
constexpr std::uint16_t kChaosFirstLateException = 47;
constexpr std::uint16_t kChaosLastLateException = 49;
struct ChaosThresholds {
    std::uint16_t linger;
    std::uint16_t guard;
};
// Waits in floor turns, first for lingering, then for a guard. Floor 40 uses this pair, floor 41
// the shorter one, floors 47 to 49 this one again, and floor 50 the shorter one.
constexpr ChaosThresholds kChaosEarly{250, 500};
constexpr ChaosThresholds kChaosLate{100, 300};
constexpr std::uint32_t kChaosGuardFrom = 64;
constexpr std::uint16_t kNeverGuard = 92;
constexpr std::uint32_t kDodoroFrom = 170;
constexpr int kDodoro = 239;
constexpr int kNigiriMotojime = 208;
constexpr std::uint32_t kGuardEnhance = game::EnhanceFlag::kUnmarked | game::EnhanceFlag::kSpeedUp;
constexpr std::uint16_t kGuardLevel = 4;
// Two bytes in one word: 1432 is 5 * 256 + 152, which puts colour 152 at +497 and the stage-one
// mark 5 at +498. The guard's 1395 is 5 * 256 + 115. Another colour must keep the 5 in the high
// byte, or a later stage could take the monster up.
constexpr std::uint16_t kLingerColourAndMark = 1432;
constexpr std::uint16_t kGuardColourAndMark = 1395;
constexpr std::uint16_t kHeldCounter = 0xFFFF;
// Monsters of the stage-1 changes carry this mark and are left by stages 2 and 3.
constexpr std::uint8_t kStageOneMark = 5;

void ChaosLinger(game::ObjView obj) {
    ApplyRoutinesOf(obj, kKangarooLevel3);
    obj.Set(CharaRecord::kLevel, kLingerLevel);
    obj.Set(kColourAndMark, kLingerColourAndMark);
}
// Builds the guard in layers: full change, routines, enhancement, then single fields. Level,
// colour, mark and counter come last so that nothing the earlier calls write can replace them.
void ChaosGuard(game::ObjView obj) {
    game::ApplyMonsterToCharaAndDropItem(obj, kGuard, CharaChangeMode::kFull);
    // A draw below 170 takes the routines of 208, a higher one those of 239.
    const int routinesOf = game::ByteDrawBelow(kDodoroFrom) ? kNigiriMotojime : kDodoro;
    ApplyRoutinesOf(obj, routinesOf, Drop::kDropped);
    game::EnhanceCharaByFlags(obj, kGuardEnhance);
    obj.Set(CharaRecord::kLevel, kGuardLevel);
    obj.Set(kColourAndMark, kGuardColourAndMark);
    obj.Set(CharaRecord::kAngerCounter, kHeldCounter);
}

// Floors 15, 16, 23 and 24 have a single threshold of 250 turns and give no guard; the other
// floors use a pair of thresholds.
game::WriteBackMask ChaosStageOne(game::ObjView obj) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.currentFloor;
    const std::uint16_t turns = snapshot.floorTurns;
    if (IsQuietFloor(floor)) return 0;
    if (IsHakujaPairFloor(floor) || IsMeienPairFloor(floor)) {
        if (turns < kChaosPairTurns || !game::ByteDrawBelow(kHalf)) return 0;
        ChaosLinger(obj);
        return WriteBack::kMainFields;
    }
    const bool early =
        floor <= kChaosLateFloor || (floor >= kChaosFirstLateException && floor <= kChaosLastLateException);
    const ChaosThresholds& at = early ? kChaosEarly : kChaosLate;
    // The longer wait is tested first, because turns that reach it also reach the linger
    // threshold.
    if (turns >= at.guard) {
        // A draw below 64, or species 92, gives a lingering monster. Otherwise a guard is due, and
        // a monster with a nonzero creation level is left unchanged, whereas GoQuick would make it
        // linger.
        if (!game::ByteDrawBelow(kChaosGuardFrom) && obj[CharaRecord::kSpecies] != kNeverGuard) {
            if (!IsPlainAtCreation(obj)) return 0;
            ChaosGuard(obj);
        } else {
            ChaosLinger(obj);
        }
        return WriteBack::kMainFields;
    }
    if (turns < at.linger || !game::ByteDrawBelow(kHalf)) return 0;
    ChaosLinger(obj);
    return WriteBack::kMainFields;
}

// ---- GoQuickChaos+ stage 2: the chaos monsters.
enum class Chance : std::uint8_t { kAlways, kHalf };
// 投げゲオドロ or ゲオドロ by a draw after the values.
enum class Then : std::uint8_t { kPlain, kRoutinesOf174, kThrower, kGeodoroDraw, kMarkLevel };
// Species and level select the row; the other fields say how the monster is changed. An empty
// status skips the status step and counts as success.
struct ChaosRow {
    std::uint16_t species;
    std::uint16_t level;
    Chance chance;
    std::optional<game::CharaStatusValues> status;
    game::FixedCharaName name;
    Then then = Then::kPlain;
};
constexpr game::CharaStatusValues Values(std::uint16_t hp, std::uint16_t attack, std::uint16_t defence,
                                         std::uint16_t speed, std::uint16_t exp) {
    return {.maxHp = hp, .attack = attack, .defence = defence, .speed = speed, .exp = exp};
}
using Name = game::FixedCharaName;
// Each species and level pair occurs once. ChaosStageTwo stops at the first match, so a second row
// for the same pair would not be reached.
constexpr ChaosRow kChaosRows[] = {
    {98, 3, Chance::kHalf, Values(50, 35, 10, 2, 300), Name("ハニードラゴン"), Then::kRoutinesOf174},
    {99, 1, Chance::kAlways, Values(50, 14, 8, 3, 80), Name("ノロージョ様")},
    {99, 2, Chance::kAlways, Values(70, 24, 10, 3, 300), Name("ノロージョの姉様")},
    {99, 3, Chance::kAlways, Values(100, 27, 15, 3, 500), Name("ノロージョの母様")},
    {102, 2, Chance::kAlways, Values(90, 0, 20, 2, 200), Name("投げゲオドロ"), Then::kGeodoroDraw},
    {102, 3, Chance::kHalf, std::nullopt, Name("投げオドロ"), Then::kThrower},
    {103, 3, Chance::kHalf, Values(50, 35, 10, 2, 300), Name("ハニちんたら"), Then::kRoutinesOf174},
    {111, 1, Chance::kAlways, Values(39, 18, 8, 2, 40), Name("エンジェルウッホ"), Then::kMarkLevel},
    {111, 2, Chance::kAlways, Values(80, 25, 12, 2, 420), Name("エンジェルウホホ"), Then::kMarkLevel},
    {111, 3, Chance::kAlways, Values(120, 37, 15, 2, 4200), Name("エンジェルウホーン"), Then::kMarkLevel},
    {112, 3, Chance::kHalf, std::nullopt, Name("投げやだん"), Then::kThrower},
    {123, 4, Chance::kAlways, Values(80, 20, 18, 6, 500), Name("怪盗ペリカン４世")},
};
constexpr game::FixedCharaName kGeodoroName{"ゲオドロ"};
constexpr std::uint16_t kGeodoroLevel = 3;
constexpr std::uint32_t kThrowerFrom = 128;
constexpr int kKunekuneHoney = 174;
constexpr std::uint16_t kHoneyWord342 = 338;
constexpr std::uint16_t kThrowerWord342 = 342;
constexpr std::uint8_t kChaosColour = 158;
constexpr std::uint8_t kThrowerMark = 3;
constexpr std::uint8_t kGeodoroThrowerMark = 2;

// The mark opens stage three to the monster, so it must be neither 0 nor 5; the callers pass 1 to
// 3. For species 102 and 111 it also stores the level that stage three sets again.
void MarkChaos(game::ObjView obj, std::uint8_t mark, std::uint16_t word342) {
    obj.Set(kMark, mark);
    obj.Set(kWord342, word342);
    obj.Set(CharaRecord::kByte497, kChaosColour);
}

game::WriteBackMask ApplyChaosRow(game::ObjView obj, const ChaosRow& row) {
    // The chance is drawn before anything is written, so a failed draw leaves the record
    // untouched.
    if (row.chance == Chance::kHalf && !game::ByteDrawBelow(kHalf)) return 0;
    const bool valued = !row.status || game::SetCharaStatusMarked(obj, *row.status);
    // Handled ahead of the valued test: when SetCharaStatusMarked returns false, these rows lose
    // only the name and still get mark, word and colour. For the other rows false ends the call
    // with 0.
    if (row.then == Then::kMarkLevel) {
        if (valued) game::WriteCharaNameText(obj, row.name);
        MarkChaos(obj, static_cast<std::uint8_t>(row.level), kHoneyWord342);
        return WriteBack::kMainFields;
    }
    if (!valued) return 0;
    switch (row.then) {
        case Then::kPlain:
            game::WriteCharaNameText(obj, row.name);
            break;
        case Then::kRoutinesOf174:
            game::WriteCharaNameText(obj, row.name);
            ApplyRoutinesOf(obj, kKunekuneHoney);
            obj.Set(kWord342, kHoneyWord342);
            obj.Set(CharaRecord::kByte497, kChaosColour);
            break;
        case Then::kThrower:
            game::WriteCharaNameText(obj, row.name);
            MarkChaos(obj, kThrowerMark, kThrowerWord342);
            break;
        case Then::kGeodoroDraw:
            // A draw of 128 or above gives the thrower with mark 2. Below that the monster gets
            // the other name and level 3, without a call to MarkChaos.
            if (!game::ByteDrawBelow(kThrowerFrom)) {
                game::WriteCharaNameText(obj, row.name);
                MarkChaos(obj, kGeodoroThrowerMark, kThrowerWord342);
            } else {
                game::WriteCharaNameText(obj, kGeodoroName);
                obj.Set(CharaRecord::kLevel, kGeodoroLevel);
            }
            break;
        // Already returned above; the case keeps the switch complete over Then.
        case Then::kMarkLevel:
            break;
    }
    return WriteBack::kMainFields;
}

game::WriteBackMask ChaosStageTwo(game::ObjView obj) {
    // A nonzero mark stops a row from being applied on top of an earlier change, including one
    // that stage one made in this same call.
    if (!game::IsCharaChanged(obj) || obj[kMark] != 0) return 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    const std::uint16_t level = obj[CharaRecord::kLevel];
    for (const ChaosRow& row : kChaosRows) {
        if (row.species == species && row.level == level) return ApplyChaosRow(obj, row);
    }
    return 0;
}

// ---- GoQuickChaos+ stage 3: the chaos monsters change their routines every tick.
constexpr std::uint16_t kGeodoro = 102;
constexpr std::uint16_t kAngel = 111;
constexpr std::uint16_t kYadan = 112;
constexpr std::uint32_t kAngryOdds = 192;
constexpr int kTigerUhoho = 266;
constexpr int kOdoro = 238;
constexpr std::uint8_t kOdoroLevel = 3;
constexpr int kPetitPhoenix = 282;
constexpr int kTigerUhho = 265;
constexpr std::uint16_t kYadanLevel = 3;
constexpr int kTigerUhorn = 267;
constexpr int kShioyadan = 270;

void SetLevelBytes(game::ObjView obj, std::uint8_t level) {
    obj.Set(kLevelLow, level);
    obj.Set(kLevelHigh, 0);
}

// Has no IsCharaChanged test, unlike the stages before it. Where it does nothing it returns the
// incoming mask, so that their changes are still written back.
game::WriteBackMask ChaosStageThree(game::ObjView obj, std::uint16_t levelAtStart, game::WriteBackMask result) {
    const std::uint8_t mark = obj[kMark];
    if (mark == 0 || mark == kStageOneMark) return result;
    // A nonzero anger counter raises the bound from 128 to 192 for species 102 and 112; species
    // 111 draws against 128 either way.
    const std::uint32_t odds = obj[CharaRecord::kAngerCounter] != 0 ? kAngryOdds : kHalf;
    switch (obj[CharaRecord::kSpecies]) {
        case kGeodoro:
            if (game::ByteDrawBelow(odds)) {
                ApplyRoutinesOf(obj, kTigerUhoho);
                // The mark restores the level: a thrower marked 2 goes back to level 2 here after
                // the other branch has set it to 3.
                obj.Set(kLevelLow, mark);
            } else {
                ApplyRoutinesOf(obj, kOdoro);
                obj.Set(kLevelLow, kOdoroLevel);
            }
            obj.Set(kLevelHigh, 0);
            return result | WriteBack::kMainFields;
        case kAngel:
            if (game::ByteDrawBelow(kHalf)) {
                ApplyRoutinesOf(obj, kPetitPhoenix);
            } else {
                ApplyRoutinesOf(obj, kTigerUhho);
                SetLevelBytes(obj, mark);
            }
            return result | WriteBack::kMainFields;
        case kYadan:
            // Tests the level from before stage one, so a level written during this call has no
            // influence.
            if (levelAtStart != kYadanLevel) return result;
            ApplyRoutinesOf(obj, game::ByteDrawBelow(odds) ? kTigerUhorn : kShioyadan);
            return result | WriteBack::kMainFields;
        default:
            return result;
    }
}

// ---- GoQuickChaos+ bracelets.
constexpr std::uint16_t kPakorepukin = 103;
// An item kind, like 103 above; the same numbers in the chaos table are monster species.
constexpr std::uint16_t kThief = 99;
constexpr std::uint16_t kCurseFloorStep = 5;
constexpr std::uint16_t kMostDurability = 8;

}  // namespace go_quick_rows

// The special floors are tested before the general thresholds, and the first case that applies
// decides the change.
VeyraHackGoQuick::Mask VeyraHackGoQuick::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = go_quick_rows;
    using game::CharaRecord;
    if (!game::IsCharaChanged(obj) || !rows::IsGoQuickSpecies(obj[CharaRecord::kSpecies])) return 0;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.currentFloor;
    const std::uint16_t turns = snapshot.floorTurns;
    if (rows::IsQuietFloor(floor)) return 0;
    if (rows::IsHakujaPairFloor(floor)) {
        if (turns < rows::kPairTurns || !game::ByteDrawBelow(rows::kHalf)) return 0;
        rows::ApplyRoutinesOf(obj, rows::kKangarooLevel3);
        // Gives level 1 or 2, where Linger would set 3.
        rows::SetLevelBytes(obj, game::GetRandomBelow(2) == 1 ? 2 : 1);
        obj.Set(CharaRecord::kByte497, rows::kLingerColour);
        return game::WriteBack::kMainFields;
    }
    if (rows::IsMeienPairFloor(floor)) {
        if (turns < rows::kPairTurns || !game::ByteDrawBelow(rows::kHalf)) return 0;
        rows::Linger(obj);
        return game::WriteBack::kMainFields;
    }
    // Floors below 50 use 300, 500 and 800 turns, floors from 50 on 100, 300 and 600. The tests
    // run from the longest wait down, since 800 turns would pass the shorter ones too.
    const std::uint32_t base = floor >= rows::kDeepFloor ? rows::kDeepBase : rows::kBase;
    if (turns >= base + rows::kLastStep) {
        // A draw of 192 or above leaves the monster alone. Below that, a second draw below 170
        // makes a plain monster a guard, and the rest linger.
        if (!game::ByteDrawBelow(rows::kMostly)) return 0;
        if (game::ByteDrawBelow(rows::kGuardOdds) && rows::IsPlainAtCreation(obj)) {
            rows::BecomeGuard(obj);
        } else {
            rows::Linger(obj);
        }
        return game::WriteBack::kMainFields;
    }
    if (turns >= base + rows::kGuardStep) {
        // One draw decides here and a change always follows: guard for a plain monster with a draw
        // below 192, otherwise lingering.
        if (game::ByteDrawBelow(rows::kMostly) && rows::IsPlainAtCreation(obj)) {
            rows::BecomeGuard(obj);
        } else {
            rows::Linger(obj);
        }
        return game::WriteBack::kMainFields;
    }
    // The turn test comes first, so no byte is drawn before the wait is over.
    if (turns >= base && game::ByteDrawBelow(rows::kHalf)) {
        rows::Linger(obj);
        return game::WriteBack::kMainFields;
    }
    return 0;
}

VeyraHackGoQuickChaos::Mask VeyraHackGoQuickChaos::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = go_quick_rows;
    // Read before the stages run, because they may overwrite the level.
    const std::uint16_t levelAtStart = obj[game::CharaRecord::kLevel];
    Mask result = 0;
    // The plain-enemy test applies to stage one only; stage two makes its own checks. The later
    // masks are added to this one, so no stage's write-back is lost.
    if (game::IsCharaChanged(obj) && game::IsPlainEnemyMonster(obj)) result = rows::ChaosStageOne(obj);
    result |= rows::ChaosStageTwo(obj);
    return rows::ChaosStageThree(obj, levelAtStart, result);
}

VeyraHackGoQuickChaos::Mask VeyraHackGoQuickChaos::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = go_quick_rows;
    using game::ItemRecord;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind != rows::kPakorepukin && kind != rows::kThief) return 0;
    Mask result = 0;
    // Only kind 103 is cursed, on floors divisible by 5 such as 5 and 10, and only at floor start.
    if (kind == rows::kPakorepukin && game::TheGameSnapshot().currentFloor % rows::kCurseFloorStep == 0 &&
        hack::IsFloorStart()) {
        const std::uint8_t flags = obj[ItemRecord::kFlags];
        // Blessed is cleared as cursed is set, so the item cannot end up with both flags. An item
        // already in that state is not written again.
        const std::uint8_t cursed = (flags & ~ItemRecord::kFlagBlessed) | ItemRecord::kFlagCursed;
        if (cursed != flags) {
            obj.Set(ItemRecord::kFlags, cursed);
            result = game::WriteBack::kWholeRecord;
        }
    }
    // Durability 12 becomes 8, while 8 or less stays. Returning here drops nothing from a curse
    // set above, as both use the whole-record mask.
    if (obj[ItemRecord::kDurability] > rows::kMostDurability) {
        obj.Set(ItemRecord::kDurability, rows::kMostDurability);
        return game::WriteBack::kWholeRecord;
    }
    return result;
}

}  // namespace hacks
