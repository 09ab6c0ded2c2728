// ChaoticMP+'s hero rules, every tick: the hero's floor events, the limits,
// the sure-hit state on the first floors, the status counters of the deep
// floors, the death without gitan and the bonus counter.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"
#include "hacks/monster/monsterplus/extreme_rules.h"

namespace hacks {

namespace cmp_hero {
namespace {

using game::CharaRecord;
using game::FloorRange;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::int32_t kStrengthDownEvent = 3;
constexpr std::int32_t kBadStatusEvent = 5;
constexpr std::int32_t kStrengthUpEvent = 10;
constexpr std::int32_t kNoHungerEvent = 14;
constexpr std::int32_t kSureHitEvent = 16;
// ConsumeEvent applies an event at its first use.
constexpr std::int32_t kUnused = 0;

// The last floor of a range that runs to every deeper floor.
constexpr std::uint16_t kNoLastFloor = std::numeric_limits<std::uint16_t>::max();
bool OnFloors(FloorRange floors) { return hack::IsFloorInRange(floors.first, floors.last); }

// --- Strength.
// Bit 0x04 of +101, the bracelet and the two seals guard the strength.
constexpr std::uint8_t kStrengthGuardBit = 0x04;
constexpr std::uint16_t kGuardBracelet = 107;
constexpr std::array<std::uint8_t, 2> kGuardSeals = {95, 66};
constexpr int kStrengthLoss = 2;
constexpr std::uint16_t kHighestStrength = 99;
// Chances are out of kChanceOutOf: a guarded hero keeps the strength, or
// gains twice, with one chance in two.
constexpr std::uint32_t kChanceOutOf = 256;
constexpr std::uint32_t kGuardChance = 128;

// One guard is enough, and more of them add nothing. A guard does not block a loss outright; it
// only opens the even chance drawn by LowerStrength and RaiseStrength.
bool IsStrengthGuarded(game::ConstObjView hero) {
    if ((hero[CharaRecord::kFlagByte101] & kStrengthGuardBit) != 0) return true;
    if (game::CountEquippedKind(kGuardBracelet, game::EquipSlots::kAll) != 0) return true;
    for (const std::uint8_t seal : kGuardSeals) {
        if (game::CountEquippedSealBoth(seal) != 0) return true;
    }
    return false;
}

// --- The bad status of event 5.
enum class Endless : std::uint8_t { kNever, kByChance };
enum class Duration : std::uint8_t { kTurns, kTurnsInHighByte };  // high byte: the turns, low byte 1
enum class Slowing : std::uint8_t { kNone, kSlows };

// One row of the draw: which counter is written, whether it may become endless, how the turns are
// encoded and whether the speed drops as well.
struct BadStatus {
    std::string_view name;
    game::ObjField<std::uint16_t> counter;
    Endless endless = Endless::kNever;
    Duration duration = Duration::kTurns;
    Slowing slowing = Slowing::kNone;
};
// By a draw of 5.
constexpr std::array<BadStatus, 5> kBadStatuses = {{
    {"からぶり", CharaRecord::kMissCounter},
    {"封印", CharaRecord::kSealedCounter},
    {"かなしばり", CharaRecord::kParalysisCounter, Endless::kByChance},
    {"鈍足", CharaRecord::StatusCounterAt(418), Endless::kByChance, Duration::kTurns, Slowing::kSlows},
    {"衰弱", CharaRecord::StatusCounterAt(404), Endless::kNever, Duration::kTurnsInHighByte},
}};
constexpr FloorRange kShortStatusFloors{81, 99};
constexpr int kShortStatusTurns = 10;
constexpr int kLongStatusTurns = 100;
constexpr FloorRange kEndlessStatusFloors{1, 80};
// Out of 256, so one chance in eight.
constexpr std::uint32_t kEndlessChance = 32;
constexpr std::uint16_t kEndless = 0xFFFF;
constexpr std::int16_t kSlowSpeed = 1;

// --- Limits.
constexpr std::uint16_t kMaxHpLimit = 450;
constexpr std::uint16_t kMaxStrengthLimit = 30;
constexpr int kLevelLimit = 75;
constexpr std::uint32_t kExperienceLimit = 2150000;
constexpr std::uint32_t kGitanLimit = 100000;

// --- Held events.
constexpr std::uint8_t kNoHungerBit = 0x02;
constexpr std::uint8_t kSureHitBit = 0x20;
constexpr std::int16_t kDoubleSpeed = 4;
constexpr game::StatusDesignator kNoHunger = game::BitDesignator(CharaRecord::kFlagByte101, kNoHungerBit);
constexpr game::StatusDesignator kSureHit = game::BitDesignator(CharaRecord::kFlagByte102, kSureHitBit);

// --- Changed turns.
constexpr FloorRange kSureHitFloors{1, 20};
constexpr FloorRange kEndlessSealFloors{51, kNoLastFloor};
constexpr FloorRange kRecoveryFloors{81, kNoLastFloor};
constexpr FloorRange kFasterRecoveryFloors{90, kNoLastFloor};
constexpr std::uint32_t kRecoveryChance = 16;
constexpr std::uint32_t kFasterRecoveryChance = 32;
// On changed turns from floor 81 these are handed to EndStatusCountersAtRandom together, with one
// shared chance value.
constexpr std::array<game::ObjField<std::uint16_t>, 5> kRecoveringCounters = {
    CharaRecord::kSealedCounter, CharaRecord::kParalysisCounter, CharaRecord::kConfusionCounter,
    CharaRecord::StatusCounterAt(410), CharaRecord::kInvisibleCounter};
constexpr std::uint16_t kSealCounterOffset = 400;
constexpr auto kSureHitCounter = CharaRecord::kFightCounter;
// From floor 94 a running bind is latched at 50 turns, with effect word 2 on.
constexpr FloorRange kLatchFloors{94, kNoLastFloor};
constexpr auto kBindCounter = CharaRecord::kParalysisCounter;
constexpr auto kBindLatch = CharaRecord::kPinnedCounter;
constexpr int kLatchedBindTurns = 50;
constexpr std::uint8_t kBindEffectWord = 2;
constexpr std::uint16_t kEffectOn = 0xFFFF;
constexpr std::uint16_t kEffectOff = 0;

// --- Death and bonus.
constexpr FloorRange kGitanlessDeathFloors{77, kNoLastFloor};
constexpr game::ObjField<std::uint8_t> kBonusByte{399};
constexpr std::uint8_t kBonusMark = 73;
constexpr std::int32_t kBonusPerMark = 146;

constexpr std::string_view kEventLine = " [Event]";

std::string EventLine(std::string_view text) { return std::string(kEventLine).append(text); }

WriteBackMask LowerStrength(game::ObjView hero, hack::VeyraHackSubWindowMessageControl& messages) {
    // The chance is drawn only for a guarded hero. When it saves the strength, the event is still
    // spent, because ConsumeEvent raised the use count before this call.
    if (IsStrengthGuarded(hero) && game::GetRandomBelow(kChanceOutOf) < kGuardChance) {
        messages.AddMessage(EventLine("しかし、ちからは下がらなかった"));
        return 0;
    }
    // The subtraction is done in int, so a maximum of 1 becomes -1 and is held at 0 instead of
    // wrapping in the unsigned field.
    hero.Set(CharaRecord::kMaxStrength, std::max(hero[CharaRecord::kMaxStrength] - kStrengthLoss, 0));
    messages.AddMessage(EventLine("ちからが2下がった"));
    return WriteBack::kCharaBlock;
}

WriteBackMask RaiseStrength(game::ObjView hero, hack::VeyraHackSubWindowMessageControl& messages) {
    int gain = 1;
    if (IsStrengthGuarded(hero) && game::GetRandomBelow(kChanceOutOf) < kGuardChance) gain = 2;
    for (const auto field : {CharaRecord::kStrength, CharaRecord::kMaxStrength}) {
        // The 99 here is not the last word on the maximum: ApplyLimits runs later in the same
        // ObjConvertVeyra call and passes the lower limit of 30 to CapHeroMaxStrength.
        hero.Set(field, std::min<int>(hero[field] + gain, kHighestStrength));
    }
    messages.AddMessage(EventLine("ちからが" + std::to_string(gain) + "上がった"));
    return WriteBack::kCharaBlock;
}

WriteBackMask GiveBadStatus(game::ObjView hero, hack::VeyraHackSubWindowMessageControl& messages) {
    // 10 turns on floors 81 to 99, 100 turns elsewhere.
    const int turns = OnFloors(kShortStatusFloors) ? kShortStatusTurns : kLongStatusTurns;
    // The draw is bounded by the table's size, so a new row joins it with an equal share and no
    // other change.
    const BadStatus& status = kBadStatuses[game::GetRandomBelow(kBadStatuses.size())];
    // The test order matters for the random draw: it happens only for a row marked kByChance on
    // floors 1 to 80.
    const bool endless = status.endless == Endless::kByChance && OnFloors(kEndlessStatusFloors) &&
                         game::GetRandomBelow(kChanceOutOf) < kEndlessChance;
    int value = endless ? kEndless : turns;
    // 10 turns become 10 * 256 + 1 = 2561 (0x0A01) and 100 become 25601 (0x6401), both within 16
    // bits. This replaces the value chosen above, so a row using it must stay Endless::kNever or
    // the endless marker would be lost.
    if (status.duration == Duration::kTurnsInHighByte) value = turns * 256 + 1;
    hero.Set(status.counter, value);
    if (status.slowing == Slowing::kSlows) game::SetCharaSpeed(hero, kSlowSpeed);
    const std::string length = endless ? "無限T" : std::to_string(turns) + "T";
    messages.AddMessage(EventLine(std::string(status.name) + "状態になった(" + length + ")"));
    return WriteBack::kCharaBlock;
}

// Runs on every call, after the one-time events, so that what they raised is limited in the same
// pass. Each step adds its own write-back bits to the mask.
WriteBackMask ApplyLimits(game::ObjView hero) {
    WriteBackMask mask = game::CapHeroMaxHp(hero, kMaxHpLimit) | game::CapHeroMaxStrength(hero, kMaxStrengthLimit);
    mask |= game::LevelDownWhileAbove(hero, kLevelLimit);
    // The limit itself also matches, so a hero standing at 2150000 reports the block on each call.
    if (hero[CharaRecord::kExperience] >= kExperienceLimit) {
        hero.Set(CharaRecord::kExperience, kExperienceLimit);
        mask |= WriteBack::kCharaBlock;
    }
    return mask | game::CapU32At132(hero, kGitanLimit);
}

// Shared by the held event 16, the changed turns on floors 1 to 20 and a running kSureHitCounter.
WriteBackMask SetSureHit(game::ObjView hero) {
    return game::SwitchStatusField(hero, game::StatusSwitch::kOn, nullptr, kSureHit);
}

WriteBackMask LatchBind(game::ObjView hero) {
    const WriteBackMask latch =
        game::LatchStatusCounter(hero, kBindCounter.Offset(), kBindLatch.Offset(), kLatchedBindTurns);
    // The effect word goes on only when the latch reports main fields, not on every pass with a
    // running bind.
    if ((latch & WriteBack::kMainFields) != 0) game::SetWorkEffectWord(kBindEffectWord, kEffectOn);
    // Once the bind has run out the word is switched off, and it is read first so that an already
    // cleared word is not written again.
    if (hero[kBindCounter] == 0 && game::WorkEffectWord(kBindEffectWord) != kEffectOff) {
        game::SetWorkEffectWord(kBindEffectWord, kEffectOff);
    }
    // Whatever bits the latch reported, the caller gets the whole block; changes to the effect
    // word add nothing to the mask.
    return latch != 0 ? WriteBack::kCharaBlock : 0;
}

// The rules here overlap by depth rather than exclude each other: floor 95 gets the seal cancel,
// the recovery at the faster chance and the bind latch, in that order.
WriteBackMask OnChangedTurn(game::ObjView hero) {
    WriteBackMask mask = 0;
    if (OnFloors(kSureHitFloors)) mask |= SetSureHit(hero);
    if (OnFloors(kEndlessSealFloors)) mask |= extreme::CancelCounter(hero, kSealCounterOffset);
    if (OnFloors(kRecoveryFloors)) {
        // Floors 81 to 89 use 16, floor 90 and deeper use 32.
        const std::uint32_t chance = OnFloors(kFasterRecoveryFloors) ? kFasterRecoveryChance : kRecoveryChance;
        mask |= game::EndStatusCountersAtRandom(hero, kRecoveringCounters, chance);
    }
    // This has no floor limit: a running counter renews the sure hit at any depth.
    if (hero[kSureHitCounter] != 0) mask |= SetSureHit(hero);
    if (OnFloors(kLatchFloors)) mask |= LatchBind(hero);
    return mask;
}

}  // namespace
}  // namespace cmp_hero

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace cmp_hero;
    Mask mask = 0;
    // Raising the use count makes each of these three events a one-time change although this
    // method runs every tick. A call takes one slot per code, so a code held twice is applied
    // again on the next call.
    if (ConsumeEvent(kStrengthDownEvent, kUnused)) mask |= LowerStrength(obj, eventMessages);
    if (ConsumeEvent(kStrengthUpEvent, kUnused)) mask |= RaiseStrength(obj, eventMessages);
    if (ConsumeEvent(kBadStatusEvent, kUnused)) mask |= GiveBadStatus(obj, eventMessages);
    mask |= ApplyLimits(obj);

    // Held events are asked for with HoldsEvent, which spends nothing, so the state is set again
    // on each call for as long as a slot keeps the code.
    if (HoldsEvent(kNoHungerEvent)) {
        mask |= game::SwitchStatusField(obj, game::StatusSwitch::kOn, nullptr, kNoHunger);
    }
    if (HoldsEvent(kSureHitEvent)) {
        mask |= SetSureHit(obj);
        // The speed waits until the floor has counted a turn, and is written only when it differs
        // from 4, which avoids a block write-back on every tick.
        if (game::TheGameSnapshot().floorTurns != 0 && obj[CharaRecord::kSpeeds[1]] != kDoubleSpeed) {
            game::SetCharaSpeed(obj, kDoubleSpeed);
            mask |= WriteBack::kCharaBlock;
        }
    }
    // Without this gate the random recovery would be rolled on every tick instead of once per
    // changed turn.
    if (hack::TurnCounterChanged()) mask |= OnChangedTurn(obj);

    if (OnFloors(kGitanlessDeathFloors) && obj[CharaRecord::kGitan] == 0) mask |= game::KillHero(obj);
    // The counter is first held at 2147483647 - 146 = 2147483501, so the added 146 can at most
    // reach the maximum. Clearing the word at 398 also wipes the mark in byte 399; otherwise the
    // next tick would count it again.
    if (obj[kBonusByte] == kBonusMark) {
        // Saturates rather than wraps.
        bonusCounter = std::min(bonusCounter, std::numeric_limits<std::int32_t>::max() - kBonusPerMark) + kBonusPerMark;
        obj.Set(CharaRecord::kWord398, 0);
        mask |= WriteBack::kWord398;
    }
    return mask;
}

}  // namespace hacks
