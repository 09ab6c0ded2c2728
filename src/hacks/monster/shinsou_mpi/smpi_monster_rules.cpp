/*
 * Changes a monster record as it is converted and reports through a write-back mask which parts
 * were touched. ObjConvertMonsterCommon reads the floor, the turn change and the level once, runs
 * the species row, the counter rule and the per-tick rules in that order, and ORs their masks;
 * ObjConvertMonsterHard adds ApplyDeepFloorRule at the end. The SelectByDifficulty functions serve
 * the species table, which calls back here to turn a row's experience numbers into one value.
 */
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_turn_rules.h"
#include "hacks/monster/shinsou_mpi/smpi_species_table.h"

namespace hacks::shinsou_mpi {

// Named apart from the family's other files, which share one unity batch.
namespace monster_rules {

namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

// Status counter at index 21. DeepFloorCounter only forces it when it is already running, so 0 and
// 65535 are both left alone.
constexpr game::ObjField<std::uint16_t> kCounter442 = CharaRecord::kStatusCounters[21];
// Both the value written and the sign that it has been written: once the counter holds 65535,
// DeepFloorCounter does nothing more to it.
constexpr std::uint16_t kCounterRunsOut = 65535;

// The deep-floor counter starts on this current floor.
constexpr std::uint16_t CounterFloorOf(SmpiVariant variant) {
    // On floor 60 the counter rule runs for Hard and 106F (51) but not yet for Normal (67) or Easy
    // (94).
    if (IsEasyVariant(variant)) return 94;
    return IsHardVariant(variant) ? 51 : 67;
}

// Shared by the species 120 rule and ApplyDeepFloorRule. The 94 that Easy gets in CounterFloorOf
// is a separate literal, so changing one does not move the other.
constexpr std::uint16_t kDeepFloor = 94;
constexpr std::uint8_t kSpecialVariant = 1;

// Picks at most one rule by species and returns its mask, or 0 when the species has no rule or its
// conditions fail. Conditions on turn, level and floor are tested here, except for species 108,
// whose rule receives the level and no turn flag.
WriteBackMask PerTickRules(game::ObjView r, std::uint16_t level, std::uint16_t floor, bool newTurn,
                           game::GameAddress address) {
    const std::uint8_t variantByte = r[CharaRecord::kTierByte498];
    switch (r[CharaRecord::kSpecies]) {
    case 76: return newTurn ? Family76TurnRule(r, level, floor) : 0;
    case 83:
        // All four conditions must hold: a new turn, level 3, floor 66 or deeper, and a held item
        // whose address is not zero. Floor 66 is also where the second level 3 band of this
        // species begins in the table, so the two numbers belong together.
        if (!newTurn || level != 3 || floor < 66 || game::GetCharaHeldItemAddress(r).IsZero()) return 0;
        return SpeedUnlessSet(r, 8);
    // Not tied to a new turn, so it is evaluated on every call as long as byte +498 equals 1. That
    // byte is read after the species row has run.
    case 89: return variantByte == kSpecialVariant ? SpeedUnlessSet(r, 2) : 0;
    case 108: return Family108Rule(r, level);
    case 115: return newTurn && level == 4 ? Family115TurnRule(r) : 0;
    case 120: return newTurn && level == 3 && floor >= kDeepFloor ? Family120TurnRule(r, address) : 0;
    default: return 0;
    }
}

WriteBackMask DeepFloorCounter(game::ObjView r, SmpiVariant variant, std::uint16_t floor, bool newTurn) {
    const std::uint16_t counter = r[kCounter442];
    // Zero is skipped so that the rule never starts a counter that is not running; 65535 is
    // skipped so that a record already handled is not written again. On Normal at floor 67, a
    // counter of 12 becomes 65535 at the next new turn, and later calls return 0 for as long as it
    // keeps that value.
    if (!newTurn || floor < CounterFloorOf(variant) || counter == 0 || counter == kCounterRunsOut) return 0;
    r.Set(kCounter442, kCounterRunsOut);
    return WriteBack::kMainFields;
}

}  // namespace

}  // namespace monster_rules

int SelectByDifficulty(SmpiVariant variant, int normal, int easy, int hardRare, int hardUsual) {
    // The draw happens on each Hard or 106F call, even when both hard values are equal, so every
    // call uses up one random number. Draws 0 to 6 give hardUsual, a chance of 7 in 8.
    if (IsHardVariant(variant)) return game::GetRandomBelow(8) < 7 ? hardUsual : hardRare;
    return IsEasyVariant(variant) ? easy : normal;
}

// Easy shares the normal value, and so does the rare Hard draw. With normal 1500 and hard 200,
// Hard gives 200 on draws 0 to 6 and 1500 on draw 7.
int SelectByDifficulty2(SmpiVariant variant, int normal, int hard) {
    return SelectByDifficulty(variant, normal, normal, normal, hard);
}

// Only Easy gets a value of its own beside the usual Hard one; the rare Hard draw falls back to
// normal.
int SelectByDifficulty3(SmpiVariant variant, int normal, int easy, int hard) {
    return SelectByDifficulty(variant, normal, easy, normal, hard);
}

game::WriteBackMask ObjConvertMonsterCommon(game::ObjView record, game::ObjExtView ext, game::GameAddress address,
                                            SmpiVariant variant) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    const bool newTurn = hack::TurnCounterChanged();
    // Taken before the species row runs, so the per-tick rules work with the level the monster had
    // on entry even if the row changes the record.
    const std::uint16_t level = monster_rows::RuleLevel(record);
    // The row goes first so that the later rules act on a record that already carries its row's
    // values.
    game::WriteBackMask mask = RunSpeciesFirstVisit(record, ext, floor, variant);
    mask |= monster_rules::DeepFloorCounter(record, variant, floor, newTurn);
    return mask | monster_rules::PerTickRules(record, level, floor, newTurn, address);
}

game::WriteBackMask ApplyDeepFloorRule(game::ObjView record, game::ObjExtView ext) {
    // The floor is tested first, so the turn query is skipped above floor 94.
    // ObjConvertMonsterHard gets here after the common hook has already asked the same question,
    // so the rule depends on the query giving the same answer twice within one call.
    if (game::TheGameSnapshot().currentFloor < monster_rules::kDeepFloor || !hack::TurnCounterChanged()) return 0;
    const std::uint16_t species = record[game::CharaRecord::kSpecies];
    // Both species are exempt at every level, since only the species number is checked. Species
    // 120 has its own rule from the same floor in PerTickRules, but only at level 3.
    if (species == 120 || species == 101) return 0;
    return game::SetCharaFlag99ByType(game::kCharaWakes, record, ext);
}

game::WriteBackMask ObjConvertMonsterHard(game::ObjView record, game::ObjExtView ext, game::GameAddress address,
                                          SmpiVariant variant) {
    // The common hook must finish first, because the deep-floor rule is meant to act on the record
    // after the species row. The two masks are joined so that neither set of changes is lost.
    const game::WriteBackMask mask = ObjConvertMonsterCommon(record, ext, address, variant);
    return mask | ApplyDeepFloorRule(record, ext);
}

}  // namespace hacks::shinsou_mpi
