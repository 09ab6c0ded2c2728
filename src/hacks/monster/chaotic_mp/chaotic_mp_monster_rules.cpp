// ChaoticMP+'s monster hook: the first visit by the family's rows
// (chaotic_mp_monster_rows.cpp) with the statuses scaled by floor, then on
// every call the rage of event 6 and of deep floors, the deep-floor
// recovery and the per-turn rules of five families.

#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_turn_rules.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"
#include "hacks/monster/chaotic_mp/chaotic_mp_monster_rows.h"

namespace hacks {

// Named apart from the category's other files, which share one unity batch.
namespace cmp_monster_rules {
namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

// Floors 1-20 halve the HP; 21-99 raise HP by F / 2 and the attacks and
// defence by F / 3, except for families 73 and 89; 94-99 speed x 1.5.
constexpr std::uint16_t kLastHalvedFloor = 20;
constexpr std::uint16_t kLastRaisedFloor = 99;
constexpr std::uint16_t kFirstFastFloor = 94;
constexpr std::uint16_t kUnraisedFamilies[] = {73, 89};

struct ScaledStatus {
    std::uint16_t maxHp;
    int attack;
    int attack2;
    int defence;
    int speed;

    game::CharaStatusValues Values(int experience) const {
        return {.maxHp = maxHp,
                .attack = static_cast<std::uint16_t>(attack),
                .defence = static_cast<std::uint16_t>(defence),
                .speed = static_cast<std::uint16_t>(speed),
                .exp = static_cast<std::uint16_t>(experience)};
    }
};

ScaledStatus ScaleForFloor(game::ConstObjView r, ScaledStatus s) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    const std::uint16_t family = r[CharaRecord::kSpecies];
    const bool unraised = family == kUnraisedFamilies[0] || family == kUnraisedFamilies[1];
    if (floor >= 1 && floor <= kLastHalvedFloor) {
        s.maxHp = static_cast<std::uint16_t>(s.maxHp / 2);
    } else if (floor > kLastHalvedFloor && floor <= kLastRaisedFloor && !unraised) {
        s.maxHp = static_cast<std::uint16_t>(s.maxHp + floor / 2);
        s.attack += floor / 3;
        s.attack2 += floor / 3;
        s.defence += floor / 3;
    }
    if (floor >= kFirstFastFloor && floor <= kLastRaisedFloor) s.speed = s.speed * 3 / 2;
    return s;
}

// Rage: event 6 once per slot that holds it, and a chance on these floor numbers.
constexpr std::int32_t kRageEvent = 6;
constexpr std::uint16_t kFirstRageFloor = 81;
constexpr std::uint16_t kLastRageFloor = 99;
constexpr std::uint32_t kRageChance = 1;
constexpr std::uint16_t kEnraged = 100;
constexpr game::ObjField<std::uint16_t> kRage442 = CharaRecord::kAngerCounter;

// Recovery: from this current floor, on a changed turn, the sure-hit bit and
// a chance per running status counter to end it.
constexpr std::uint16_t kFirstRecoveryFloor = 81;
constexpr std::uint8_t kSureHitBit = 0x20;
constexpr std::uint32_t kRecoveryChance = 52;
constexpr std::array kRecoveryCounters{CharaRecord::kSealedCounter, CharaRecord::kParalysisCounter,
                                       CharaRecord::kConfusionCounter, CharaRecord::StatusCounterAt(410),
                                       CharaRecord::kInvisibleCounter};

constexpr std::uint32_t kChanceRange = 256;

WriteBackMask Recover(game::ObjView r) {
    WriteBackMask mask = 0;
    const std::uint8_t flags = r[CharaRecord::kFlagByte102];
    if ((flags & kSureHitBit) == 0) {
        r.Set(CharaRecord::kFlagByte102, flags | kSureHitBit);
        mask = WriteBack::kMainFields;
    }
    return mask | game::EndStatusCountersAtRandom(r, kRecoveryCounters, kRecoveryChance);
}

// Family 83 at level 3 holding an item: speed 6 on current floors 1-80, 8 on 81-99.
WriteBackMask Family83TurnRule(game::ObjView r, std::uint16_t floor) {
    if (game::GetCharaHeldItemAddress(r).IsZero()) return 0;
    if (floor >= 1 && floor <= 80) return SpeedUnlessSet(r, 6);
    if (floor >= 81 && floor <= 99) return SpeedUnlessSet(r, 8);
    return 0;
}

WriteBackMask FamilyRules(game::ObjView r, std::uint16_t level, std::uint16_t floor, bool newTurn,
                          game::GameAddress address) {
    switch (r[CharaRecord::kSpecies]) {
    case 76: return newTurn ? Family76TurnRule(r, level, floor) : 0;
    case 83: return newTurn && level == 3 ? Family83TurnRule(r, floor) : 0;
    case 108: return Family108Rule(r, level);
    case 115: return newTurn && level == 4 ? Family115TurnRule(r) : 0;
    case 120: return newTurn && level == 3 && floor >= kFirstFastFloor ? Family120TurnRule(r, address) : 0;
    default: return 0;
    }
}

}  // namespace
}  // namespace cmp_monster_rules

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    using namespace cmp_monster_rules;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.currentFloor;
    const bool newTurn = hack::TurnCounterChanged();
    const std::uint16_t level = monster_rows::RuleLevel(obj);

    Mask mask = chaotic_mp::RunMonsterFirstVisit(*this, obj, ext, floor);
    if (game::IsCharaChanged(obj)) {
        const std::uint16_t floorNumber = snapshot.floorIndex;
        if (floorNumber >= kFirstRageFloor && floorNumber <= kLastRageFloor &&
            game::GetRandomBelow(kChanceRange) < kRageChance) {
            obj.Set(kRage442, kEnraged);
            mask |= WriteBack::kMainFields;
        }
        if (ConsumeEvent(kRageEvent, 0)) {
            obj.Set(kRage442, kEnraged);
            mask |= WriteBack::kMainFields;
        }
    }
    if (newTurn && floor >= kFirstRecoveryFloor) mask |= Recover(obj);
    return mask | FamilyRules(obj, level, floor, newTurn, objAddress);
}

bool VeyraHackChaoticMP::SetMonsterStatus_(ObjView obj, std::uint16_t maxHp, int attack, int defence, int speed,
                                           int experience) {
    const cmp_monster_rules::ScaledStatus s = cmp_monster_rules::ScaleForFloor(obj, {maxHp, attack, 0, defence, speed});
    return game::SetCharaStatusMarked(obj, s.Values(experience));
}

bool VeyraHackChaoticMP::SetMonsterStatusWithAttack2_(ObjView obj, std::uint16_t maxHp, int attack, int attack2,
                                                      int defence, int speed, int experience) {
    const cmp_monster_rules::ScaledStatus s =
        cmp_monster_rules::ScaleForFloor(obj, {maxHp, attack, attack2, defence, speed});
    return game::SetCharaStatusWithAttack2Marked(obj, s.Values(experience), static_cast<std::uint16_t>(s.attack2));
}

}  // namespace hacks
