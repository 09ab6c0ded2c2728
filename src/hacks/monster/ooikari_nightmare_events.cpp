// OoikariNightmareMPX's hero rules, its bells and its misfortunes: the hero
// feels a misfortune in its own record's pass on the tick after the draw,
// the equipped weapon and shield (later records) on the tick of the draw.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/floor/turn_counters.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "hacks/common/misfortune_wards.h"
#include "hacks/common/object_hooks.h"
#include "hacks/monster/ooikari_nightmare_mpx.h"

namespace hacks {

namespace nightmare_events {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using Mask = game::WriteBackMask;
using EventState = VeyraHackOoikariNightmareMPX::EventState;

// ---- The hero's rules.

constexpr std::uint16_t kGitanDeathFloor = 10;
constexpr std::uint32_t kNightmarePlayTimeLimit = 432000;
// On current floor 1 at its first turns, or on arriving there, an adventure begins.
constexpr std::uint16_t kFirstFloor = 1;
// Compared with "at most", so floor turns 0 and 1 both count as the start.
constexpr std::uint16_t kAdventureStartTurns = 1;
constexpr std::string_view kAdventureText = "OoikariNightmareMPX";

// From these total turns on every tick draws a misfortune; afterwards the
// count goes back to them or starts over, by even chances.
constexpr std::uint32_t kMisfortuneTurns = 500;
// Back at 1, the count has 499 turns to go before the next draw; back at 500, the next pass draws
// again.
constexpr std::uint16_t kCountStartsOver = 1;
constexpr std::uint32_t kEvenOutOf = 256;
constexpr std::uint32_t kEvenChance = 128;

// Draws below 256 and takes 0 to 127 as true, which is half of the range.
bool EvenChance() { return game::GetRandomBelow(kEvenOutOf) < kEvenChance; }

// ---- The misfortunes, numbered from 1 in row order.

enum class Misfortune : std::int32_t {
    // Zero, the same value as EventState::event when no misfortune is due. That is why the
    // numbering of the others starts at 1.
    kNone,
    kExplosion,
    kDamage,
    kMissing,
    kSlow,
    kSealed,
    kLevelLoss,
    kSleep,
    kStrengthLoss,
    kFullnessLoss,
    kEquipmentLoss,
    kEverythingLoss,
};

// Row i belongs to the enumerator i + 1, so rows and enumerators must be moved together. The
// weights add up to 34: a row of 3 comes out 3 times in 34, the last one 6 times in 34. The
// numbers in the texts are plain text and have to be kept in step with the constants below.
constexpr MisfortuneRow kEvents[] = {
    {3, "ケルナが爆発した。"},
    {3, "50のダメージを受けた。"},
    {2, "からぶり状態(100T)になった。"},
    {3, "鈍足状態(100T)になった。"},
    {2, "封印状態(100T)になった。"},
    {3, "レベルが下がった。"},
    {3, "睡眠状態(10T)になった。"},
    {3, "ちからが10下がった。"},
    {3, "満腹度が200下がった。"},
    {3, "装備品の修正値が1下がった。"},
    {6, "レベル、ちから、装備品の修正値が1下がった。"},
};
constexpr std::size_t kEventCount = std::size(kEvents);
// Stops the build when a row or an enumerator is added on one side alone. It compares counts, so
// two swapped rows would still pass.
static_assert(kEventCount == static_cast<std::size_t>(Misfortune::kEverythingLoss));
constexpr auto kEventWeights = MisfortuneWeights(kEvents);

// ---- The bells.

constexpr MisfortuneBell kBells[] = {
    {400, "遠くで不気味な鐘の音が鳴った。"},
    {425, "遠くで鐘が二回鳴った。"},
    {450, "遠くで鐘が三回鳴った。"},
    {475, "遠くで鐘が四回鳴った。"},
    {500, "遠くで鐘が何回も鳴り、死んだような静けさの中へ消えていった。", 2000},
};

// ---- Wards.

namespace wards = misfortune_wards;

// Flags are passed only for sleep, strength and fullness; the other callers leave them at 0.
bool WardedOff(EventState& state, const MisfortuneWard& ward, std::uint8_t heroFlags = 0) {
    return MisfortuneWardedOff(state.lines, ward, heroFlags);
}

// ---- The misfortunes on the hero.

constexpr std::uint8_t kExplosionBit = 0x08;
constexpr auto kExplosionCounter = CharaRecord::StatusCounterAt(404);
constexpr std::uint16_t kExplosionValue = 513;

// The damage from a current floor on, and how often its message is shown again.
struct DamageStep {
    // The step holds from this floor up to the next entry's floor.
    std::uint16_t fromFloor;
    int damage;
    // Counts extra showings: the draw itself has already pushed the message once.
    int repeats;
};
// Must stay in rising floor order, since the last match wins, and must begin at floor 0 so that
// each floor has an entry. Each message tells of 50 damage, and the showings add up to the real
// amount: 50 is one message, 100 two, 150 three.
constexpr DamageStep kDamageSteps[] = {{0, 50, 0}, {40, 100, 1}, {70, 150, 2}};
// The lower bound for the damage: a hero with 30 HP who takes 50 is left with 1, so this
// misfortune does not kill.
constexpr int kLowestHp = 1;

// Shared by the missing, slow and sealed states, whose texts all say 100T.
constexpr std::uint16_t kStatusTurns = 100;
constexpr auto kSlowCounter = CharaRecord::StatusCounterAt(418);
constexpr auto kSpeedWord = CharaRecord::kSpeeds[1];
constexpr std::uint16_t kSlowSpeed = 1;
constexpr std::uint16_t kSleepTurns = 10;
constexpr int kStrengthLoss = 10;
constexpr int kFullnessLoss = 200;
// One, two or three levels.
constexpr std::array<std::uint32_t, 3> kLevelLossWeights{7, 2, 1};

// Stops at level 1; the hero's block is written either way.
Mask LoseLevels(game::ObjView hero, int count) {
    // A hero at level 2 who is to lose three levels loses one, and the next LevelDown returns 0
    // and ends the loop.
    for (int k = 0; k < count; ++k) {
        if (game::LevelDown(hero) == 0) break;
    }
    return WriteBack::kCharaBlock;
}

// Handles the hero's share of a misfortune and returns the mask to write back. A returned 0 means
// that nothing was changed; some warded cases still return the hero's block, which then goes back
// with its old values.
Mask ApplyToHero(EventState& state, game::ObjView hero, Misfortune misfortune) {
    const std::uint8_t flags = hero[CharaRecord::kFlagByte101];
    switch (misfortune) {
    case Misfortune::kExplosion:
        // Joined by OR, so that the other states kept in the same byte survive.
        hero.Set(CharaRecord::kFlagByte102, hero[CharaRecord::kFlagByte102] | kExplosionBit);
        hero.Set(kExplosionCounter, kExplosionValue);
        return WriteBack::kCharaBlock;
    case Misfortune::kDamage: {
        const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
        // Set to the first entry beforehand, so the pointer is valid whatever the loop finds.
        const DamageStep* step = &kDamageSteps[0];
        for (const DamageStep& from : kDamageSteps) {
            // Goes on after a match: floor 55 matches the entries 0 and 40 but not 70, which gives
            // 100 damage and one repeat.
            if (floor >= from.fromFloor) step = &from;
        }
        for (int k = 0; k < step->repeats; ++k) state.PushEventMessage();
        LowerFieldToAtLeast(hero, CharaRecord::kHp, step->damage, kLowestHp);
        return WriteBack::kCharaBlock;
    }
    case Misfortune::kMissing:
        hero.Set(CharaRecord::kMissCounter, kStatusTurns);
        return WriteBack::kCharaBlock;
    case Misfortune::kSlow:
        hero.Set(kSlowCounter, kStatusTurns);
        // The counter and the speed word are set together: one holds how long, the other how slow.
        hero.Set(kSpeedWord, kSlowSpeed);
        return WriteBack::kCharaBlock;
    case Misfortune::kSealed:
        hero.Set(CharaRecord::kSealedCounter, kStatusTurns);
        return WriteBack::kCharaBlock;
    case Misfortune::kLevelLoss:
        if (WardedOff(state, wards::kLevel)) return 0;
        // The index runs from 0 to 2, hence the + 1. With weights 7, 2 and 1 the hero loses one
        // level 7 times in 10, two levels twice and three once.
        return LoseLevels(hero, game::ChooseWeightedIndex(kLevelLossWeights) + 1);
    case Misfortune::kSleep:
        if (!WardedOff(state, wards::kSleep, flags)) hero.Set(CharaRecord::kSleepCounter, kSleepTurns);
        return WriteBack::kCharaBlock;
    case Misfortune::kStrengthLoss:
        if (WardedOff(state, wards::kStrength, flags)) return 0;
        LowerFieldToAtLeast(hero, CharaRecord::kStrength, kStrengthLoss, 0);
        return WriteBack::kCharaBlock;
    case Misfortune::kFullnessLoss:
        if (!WardedOff(state, wards::kFullness, flags)) LowerFieldToAtLeast(hero, CharaRecord::kFullness, kFullnessLoss, 0);
        return WriteBack::kCharaBlock;
    // Max strength and level each have their own ward, so one can be held off while the other
    // falls. The weapon and the shield lose theirs in ApplyToEquipment, when their own records
    // come by.
    case Misfortune::kEverythingLoss: {
        Mask mask = 0;
        if (!WardedOff(state, wards::kMaxStrength)) {
            LowerFieldToAtLeast(hero, CharaRecord::kMaxStrength, 1, 0);
            mask = WriteBack::kCharaBlock;
        }
        // Replacing the mask loses nothing, as LoseLevels returns the same bit that the strength
        // part sets.
        if (!WardedOff(state, wards::kLevel)) mask = LoseLevels(hero, 1);
        return mask;
    }
    case Misfortune::kNone:
    // Has no effect on the hero's record; Apply sends the item records to ApplyToEquipment
    // instead.
    case Misfortune::kEquipmentLoss:
        return 0;
    }
    return 0;
}

// ---- The misfortunes on the equipped weapon and shield.

// One number lower, while it stays above minus the item's base strength.
Mask LowerUnlessWarded(EventState& state, game::ObjView item, const MisfortuneWard& ward) {
    if (WardedOff(state, ward)) return 0;
    const std::int32_t number = item[ItemRecord::kNumber];
    // With a base strength of 5 a number of -4 still drops to -5, and at -5 it stays. The base is
    // widened to a signed type before the minus, so the comparison is made between signed values.
    if (number <= -std::int32_t{item[ItemRecord::kBaseStrength]}) return 0;
    game::SetItemNumber(item, number - 1);
    return WriteBack::kWholeRecord;
}

// Called for item records in general; the address tells whether this one is in the weapon or the
// shield slot. Other items match neither and return 0.
Mask ApplyToEquipment(EventState& state, game::ObjView item, game::GameAddress address) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    constexpr auto kWeaponSlot = static_cast<std::size_t>(game::EquipSlot::kWeapon);
    constexpr auto kShieldSlot = static_cast<std::size_t>(game::EquipSlot::kShield);
    Mask mask = 0;
    if (address == s.equippedItems[kWeaponSlot]) mask |= LowerUnlessWarded(state, item, wards::kWeapon);
    if (address == s.equippedItems[kShieldSlot]) mask |= LowerUnlessWarded(state, item, wards::kShield);
    return mask;
}

}  // namespace
}  // namespace nightmare_events

void VeyraHackOoikariNightmareMPX::EventState::RingBells() {
    using namespace nightmare_events;
    const auto totalTurns = static_cast<std::int32_t>(game::TheGameSnapshot().totalTurns);
    // Gets both the count of the last call and the present one, so a bell can be judged by the
    // turns passed between them. The wait is handed in as a function and runs through the
    // context's SleepMs.
    RingMisfortuneBells(kBells, lastTotalTurns, totalTurns, lines, BellClears::kAllLines,
                        [](std::uint32_t ms) { hack::TheHackContext().SleepMs(ms); });
    // Stored after ringing; stored before, both counts would be equal and no span would be left to
    // judge.
    lastTotalTurns = totalTurns;
}

void VeyraHackOoikariNightmareMPX::EventState::PushEventMessage() {
    // Reads the current event, so it must be set to 1 or more before the call.
    PushMisfortuneMessage(lines, nightmare_events::kEvents, event);
}

VeyraHackOoikariNightmareMPX::Mask VeyraHackOoikariNightmareMPX::EventState::Apply(ObjView obj, ObjExtView,
                                                                                   GameAddress objAddress) {
    using namespace nightmare_events;
    // Leaves early on ticks without a misfortune, which keeps the pass over all records short.
    if (event == 0) return 0;
    const auto misfortune = static_cast<Misfortune>(event);
    // The hero returns here, so the equipment test below sees other records only.
    if (game::IsHeroRecord(obj)) return ApplyToHero(*this, obj, misfortune);
    const bool onEquipment =
        misfortune == Misfortune::kEquipmentLoss || misfortune == Misfortune::kEverythingLoss;
    if (onEquipment && game::IsItemObject(obj)) return ApplyToEquipment(*this, obj, objAddress);
    return 0;
}

VeyraHackOoikariNightmareMPX::Mask VeyraHackOoikariNightmareMPX::ObjConvertAll(ObjView obj, ObjExtView ext,
                                                                               GameAddress objAddress) {
    return eventState.Apply(obj, ext, objAddress);
}

VeyraHackOoikariNightmareMPX::Mask VeyraHackOoikariNightmareMPX::ObjConvertVeyra(ObjView obj, ObjExtView,
                                                                                 GameAddress) {
    using namespace nightmare_events;
    game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    // Both conditions are needed: no Gitan above floor 10 has no effect, and from floor 10 on an
    // empty purse kills.
    if (obj[CharaRecord::kGitan] == 0 && s.currentFloor >= kGitanDeathFloor) mask = game::KillHero(obj);
    mask |= game::KillHeroAfterPlayTime(kNightmarePlayTimeLimit, obj);

    hack::HackContext& context = hack::TheHackContext();
    if (s.currentFloor == kFirstFloor && (s.floorTurns <= kAdventureStartTurns || context.floor != kFirstFloor)) {
        // Comes before the bells, so that a new adventure does not start with the turn count, the
        // event or the lines of the last one.
        eventState = EventState{};
        context.SetInfoText(std::string(kAdventureText));
    }
    eventState.RingBells();
    // Ends the previous misfortune after its one round of records. Left standing, it would strike
    // again on each tick.
    eventState.event = 0;
    if (s.totalTurns >= kMisfortuneTurns) {
        // The weighted index starts at 0 and the enumeration at 1: index 0 becomes the explosion,
        // index 10 the loss of everything.
        eventState.event = game::ChooseWeightedIndex(kEventWeights) + 1;
        // Has to follow the line that sets the event, and comes after the bells, so the message of
        // turn 500 is pushed behind the last bell's.
        eventState.PushEventMessage();
        game::SetAdventureCounter(EvenChance() ? kMisfortuneTurns : kCountStartsOver);
    }
    ResetNedayashi();
    return mask;
}

}  // namespace hacks
