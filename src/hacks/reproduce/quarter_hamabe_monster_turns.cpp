// The QuarterHamabe chain's monsters on a new turn: the rules of each class
// by monster id (routine switching, self-healing, the shine birds' attack by
// their number, the devils' cure, the big thieves' loot) and QHFrightNight's
// rules for every monster.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/monster_turn_rules.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

// Named apart from the other files of the unity batch.
namespace quarter_hamabe_monster_turns {
namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

enum class TurnRule : std::uint8_t {
    kGazeRoutine,      // routine word 466 of 235 or 177 by a draw; the anger counter ended
    kFoleyColours,     // colour and routine word 476 by the turn, in cycles of ten
    kRabbitRoutine,    // routine word 466 and speed of monster 2 or 178
    kShineBirdAttack,  // attack by the number of monsters 282 on the floor
    kSelfHealing,      // each cured state strengthens the monster and heals it
    kDevilCure,        // every state cured, the anger counter too
    kBigThiefLoot,     // the loot of a fled thief becomes an onigiri
};

enum class TurnFloors : std::uint8_t { kAny, k76To99, k90To99, kOutside1To75 };

// The shallow floors 1-75, tested as (C - 1) <= 74 so that floor 0 is none.
constexpr bool IsShallowFloor(std::uint16_t floor) { return static_cast<std::uint16_t>(floor - 1) <= 74; }

constexpr bool InTurnFloors(TurnFloors floors, std::uint16_t floor) {
    switch (floors) {
        case TurnFloors::k76To99: return floor >= 76 && floor <= 99;
        case TurnFloors::k90To99: return floor >= 90 && floor <= 99;
        case TurnFloors::kOutside1To75: return !IsShallowFloor(floor);
        case TurnFloors::kAny: break;
    }
    return true;
}

struct HealingSteps {
    std::uint16_t attack = 0;
    std::uint16_t defence = 0;
};

struct TurnRow {
    std::uint32_t monsterId = 0;
    TurnRule rule = TurnRule::kGazeRoutine;
    TurnFloors floors = TurnFloors::kAny;
    // Self-healing's steps on floors 1-75 and on the others.
    HealingSteps shallow{};
    HealingSteps deep{};
};

constexpr TurnRow Rule(std::uint32_t id, TurnRule rule, TurnFloors floors = TurnFloors::kAny) {
    return {.monsterId = id, .rule = rule, .floors = floors};
}
constexpr TurnRow Healing(std::uint32_t id, TurnFloors floors, HealingSteps shallow, HealingSteps deep) {
    return {.monsterId = id, .rule = TurnRule::kSelfHealing, .floors = floors, .shallow = shallow, .deep = deep};
}
constexpr TurnRow Healing(std::uint32_t id, TurnFloors floors, HealingSteps steps) {
    return Healing(id, floors, steps, steps);
}

// How self-healing stores its grown values.
enum class HealingCap : std::uint8_t {
    kAt999,
    // Through SetCharaAttack and its kin: a value with bit 15 set is 0x7FFF.
    kSaturated,
};

struct TurnRuleSet {
    std::span<const TurnRow> rows;
    HealingCap cap = HealingCap::kAt999;
};

using enum TurnRule;
using enum TurnFloors;

// clang-format off
constexpr TurnRow kQuarterHamabeTurnRows[] = {
    Rule(177, kGazeRoutine, k90To99),
    Rule(297, kFoleyColours, k76To99),
    Healing(325, k76To99, {10, 5}),
};
constexpr TurnRow kQuarterHamabeHardTurnRows[] = {
    Rule(177, kGazeRoutine, k90To99),
    Rule(295, kFoleyColours, k76To99),
    Rule(296, kFoleyColours, k76To99),
    Rule(297, kFoleyColours, k76To99),
    Rule(305, kRabbitRoutine),
    Rule(306, kRabbitRoutine),
    Rule(307, kRabbitRoutine),
    Healing(325, k76To99, {20, 5}),
    Rule(346, kBigThiefLoot),
};
constexpr TurnRow kFrightNightTurnRows[] = {
    Rule(177, kGazeRoutine, k90To99),
    Rule(282, kShineBirdAttack, kOutside1To75),
    Rule(295, kFoleyColours, k76To99),
    Rule(296, kFoleyColours, k76To99),
    Rule(297, kFoleyColours, k76To99),
    Rule(326, kRabbitRoutine),
    Rule(327, kRabbitRoutine),
    Rule(328, kRabbitRoutine),
    Healing(323, kAny, {5, 0}),
    Healing(324, kAny, {10, 0}),
    Healing(325, kAny, {15, 5}, {30, 10}),
    Rule(342, kDevilCure, kOutside1To75),
    Rule(346, kBigThiefLoot),
};
// clang-format on

constexpr TurnRuleSet kQuarterHamabeTurnRules{kQuarterHamabeTurnRows};
constexpr TurnRuleSet kQuarterHamabeHardTurnRules{kQuarterHamabeHardTurnRows};
constexpr TurnRuleSet kFrightNightTurnRules{kFrightNightTurnRows, HealingCap::kSaturated};

// Monster ids of the rules.
constexpr std::uint32_t kShineBirdId = 282;
constexpr int kGazeOwnRoutine = 177;
constexpr int kGazeRareRoutine = 235;
constexpr std::uint32_t kGazeRareChance = 64;
constexpr int kFoleyOwnRoutine = 297;
constexpr int kFoleyOtherRoutine = 311;
constexpr std::uint8_t kFoleyOwnColour = 141;
constexpr std::uint8_t kFoleyOtherColour = 149;
constexpr int kRabbitFastRoutine = 2;
constexpr int kRabbitOwnRoutine = 178;
constexpr std::uint32_t kRabbitFastChance = 32;
constexpr std::uint8_t kRabbitWard = 74;
constexpr std::uint16_t kHealingCap = 999;
// The family whose +99 bit 0x02 stays on floors 90-99.
constexpr std::uint16_t kDeepFlagKeptFamily = 101;

// What the rules of one call know besides the record.
struct TurnFacts {
    std::uint16_t currentFloor = 0;
    std::uint16_t floorTurns = 0;
    // Monsters 282 on the floor; counted once for the turn's pass when asked.
    VeyraHackQHFrightNight::TurnCount* shineBirds = nullptr;
    game::GameAddress address{};
};

TurnFacts FactsOfTurn(VeyraHackQHFrightNight::TurnCount* shineBirds, game::GameAddress address) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    return {.currentFloor = s.currentFloor, .floorTurns = s.floorTurns, .shineBirds = shineBirds, .address = address};
}

WriteBackMask GazeRoutine(game::ObjView r) {
    const int routine = game::GetRandomBelow(256) < kGazeRareChance ? kGazeRareRoutine : kGazeOwnRoutine;
    game::ApplyMonsterToChara(r, routine, CharaChangeMode::kRoutine466);
    if (r[CharaRecord::kAngerCounter] > 1) r.Set(CharaRecord::kAngerCounter, 1);
    return WriteBack::kMainFields;
}

WriteBackMask FoleyColours(game::ObjView r, const TurnFacts& facts) {
    const bool other = (static_cast<int>(facts.floorTurns) - 1) % 10 > 5;
    r.Set(CharaRecord::kByte497, other ? kFoleyOtherColour : kFoleyOwnColour);
    game::ApplyMonsterToChara(r, other ? kFoleyOtherRoutine : kFoleyOwnRoutine, CharaChangeMode::kRoutine476From16);
    return WriteBack::kMainFields;
}

WriteBackMask RabbitRoutine(game::ObjView r) {
    const bool fast = game::CountEquippedSeal(kRabbitWard, game::SealedEquipment::kBoth) == 0 &&
                      game::GetRandomBelow(256) < kRabbitFastChance;
    game::ApplyMonsterToChara(r, fast ? kRabbitFastRoutine : kRabbitOwnRoutine, CharaChangeMode::kRoutine466);
    game::SetCharaSpeed(r, fast ? 4 : 2);
    return WriteBack::kMainFields;
}

// The count of the turn's pass: kept while the records met come in table
// order on the same floor turn, counted again otherwise.
int ShineBirdsOnFloor(const TurnFacts& facts) {
    VeyraHackQHFrightNight::TurnCount* const kept = facts.shineBirds;
    if (kept == nullptr) return game::CountMonstersOfTypeOnFloor(kShineBirdId);
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint32_t index = game::ObjRecordIndexAt(facts.address).value_or(0);
    const bool same = kept->counted && kept->floor == s.currentFloor && kept->floorTurns == s.floorTurns &&
                      kept->totalTurns == s.totalTurns && index > kept->lastRecord;
    if (!same) {
        *kept = {.floor = s.currentFloor,
                 .floorTurns = s.floorTurns,
                 .totalTurns = s.totalTurns,
                 .count = game::CountMonstersOfTypeOnFloor(kShineBirdId),
                 .counted = true};
    }
    kept->lastRecord = index;
    return kept->count;
}

WriteBackMask ShineBirdAttack(game::ObjView r, const TurnFacts& facts) {
    const int attack = 10 * (ShineBirdsOnFloor(facts) + 6);
    if (r[CharaRecord::kStrength] != attack) r.Set(CharaRecord::kStrength, attack);
    return WriteBack::kMainFields;
}

std::uint16_t GrownValue(std::uint16_t value, int growth, HealingCap cap) {
    const int grown = value + growth;
    if (cap == HealingCap::kAt999) return static_cast<std::uint16_t>(std::min<int>(grown, kHealingCap));
    return static_cast<std::uint16_t>(std::min<int>(grown, 0xFFFF));
}

WriteBackMask SelfHealing(game::ObjView r, const TurnRow& row, const TurnFacts& facts, HealingCap cap) {
    const int cured = game::CureCharaStatus(r);
    if (cured == 0) return 0;
    const HealingSteps& steps = IsShallowFloor(facts.currentFloor) ? row.shallow : row.deep;
    const std::uint16_t attack = GrownValue(r[CharaRecord::kStrength], cured * steps.attack, cap);
    const std::uint16_t baseAttack = GrownValue(r[CharaRecord::kMaxStrength], cured * steps.attack, cap);
    const std::uint16_t defence = GrownValue(r[CharaRecord::kDefence], cured * steps.defence, cap);
    game::SetCharaAttack(r, attack);
    game::SetCharaBaseAttack(r, baseAttack);
    game::SetCharaDefence(r, defence);
    r.Set(CharaRecord::kHp, r[CharaRecord::kMaxHp]);
    return WriteBack::kMainFields;
}

WriteBackMask ApplyTurnRow(const TurnRow& row, HealingCap cap, game::ObjView r, const TurnFacts& facts) {
    switch (row.rule) {
        case kGazeRoutine: return GazeRoutine(r);
        case kFoleyColours: return FoleyColours(r, facts);
        case kRabbitRoutine: return RabbitRoutine(r);
        case kShineBirdAttack: return ShineBirdAttack(r, facts);
        case kSelfHealing: return SelfHealing(r, row, facts, cap);
        case kDevilCure: return game::CureCharaStatus(r, game::AngerCure::kEnded) != 0 ? WriteBack::kMainFields : 0;
        case kBigThiefLoot: return BigThiefLootTurnRule(r);
    }
    return 0;
}

WriteBackMask ApplyTurnRules(const TurnRuleSet& set, game::ObjView r, const TurnFacts& facts) {
    const std::uint32_t id = game::MonsterIdOfFamilyLevel(r[CharaRecord::kSpecies], r[CharaRecord::kLevel]);
    const auto row = std::ranges::find(set.rows, id, &TurnRow::monsterId);
    if (row == set.rows.end() || !InTurnFloors(row->floors, facts.currentFloor)) return 0;
    return ApplyTurnRow(*row, set.cap, r, facts);
}

// QHFrightNight's rules for every monster, after its id's.
constexpr auto kFrightNightByte405 = game::LowByte(CharaRecord::kWord405);
constexpr std::uint8_t kByte405Highest = 5;
constexpr std::uint8_t kByte405Lowered = 4;
constexpr std::uint16_t kMissCounterHighest = 20;
constexpr std::uint16_t kMissCounterLowered = 19;

WriteBackMask FrightNightEveryTurn(game::ObjView r, game::ObjExtView ext, const TurnFacts& facts) {
    WriteBackMask mask = 0;
    if (facts.currentFloor >= 90 && facts.currentFloor <= 99 && r[CharaRecord::kSpecies] != kDeepFlagKeptFamily) {
        mask |= game::SetCharaFlag99ByType(game::kCharaWakes, r, ext);
    }
    if (r[kFrightNightByte405] > kByte405Highest) {
        r.Set(kFrightNightByte405, kByte405Lowered);
        mask |= WriteBack::kMainFields;
    }
    if (r[CharaRecord::kMissCounter] > kMissCounterHighest) {
        r.Set(CharaRecord::kMissCounter, kMissCounterLowered);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace
}  // namespace quarter_hamabe_monster_turns

hack::VeyraHack::Mask VeyraHackQuarterHamabe::MonsterNewTurnRules(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace quarter_hamabe_monster_turns;
    return ApplyTurnRules(kQuarterHamabeTurnRules, obj, FactsOfTurn(nullptr, objAddress));
}

hack::VeyraHack::Mask VeyraHackQuarterHamabeHard::MonsterNewTurnRules(ObjView obj, ObjExtView,
                                                                      GameAddress objAddress) {
    using namespace quarter_hamabe_monster_turns;
    return ApplyTurnRules(kQuarterHamabeHardTurnRules, obj, FactsOfTurn(nullptr, objAddress));
}

hack::VeyraHack::Mask VeyraHackQHFrightNight::MonsterNewTurnRules(ObjView obj, ObjExtView ext,
                                                                  GameAddress objAddress) {
    using namespace quarter_hamabe_monster_turns;
    const TurnFacts facts = FactsOfTurn(&shineBirdCount, objAddress);
    const Mask mask = ApplyTurnRules(kFrightNightTurnRules, obj, facts);
    return mask | FrightNightEveryTurn(obj, ext, facts);
}

}  // namespace hacks
