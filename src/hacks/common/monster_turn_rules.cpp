/*
 * Changes a monster's record buffer by rules tied to its family, level, floor or loot, and answers
 * which part must be written back. The rules test the present state first, mostly speed, HP, the
 * held item or the byte at +504, and several use that state as the mark that the work is done, so
 * repeated calls answer 0. Speed changes share SpeedsAre, and the big thief rule builds on the
 * plain one and acts on its answer. Nothing is written to the game from here: the caller has to
 * honour the returned mask.
 */
#include "hacks/common/monster_turn_rules.h"

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/snapshot/game_snapshot.h"

namespace hacks {

// Named apart from the other files of the unity batch.
namespace monster_turn_rules {
namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::uint8_t kSpecialVariant = 1;

bool SpeedsAre(game::ConstObjView r, std::uint16_t speed) {
    return r[CharaRecord::kSpeeds[0]] == speed && r[CharaRecord::kSpeeds[1]] == speed;
}

// Family 76 level 3 while it holds its first item: fastest speed and the
// routines of monster type 173.
constexpr int kType76Routines = 173;
// Speed 8 in both words doubles as the mark that the routines were taken, so later calls leave the
// record alone until something changes the speed.
WriteBackMask Hurry76(game::ObjView r) {
    if (SpeedsAre(r, 8)) return 0;
    game::SetCharaSpeed(r, 8);
    for (const CharaChangeMode mode :
         {CharaChangeMode::kRoutine474From14, CharaChangeMode::kRoutine466, CharaChangeMode::kRoutines468To472}) {
        game::ApplyMonsterToChara(r, kType76Routines, mode);
    }
    return WriteBack::kMainFields;
}

constexpr std::uint16_t kLootKind = 178;
constexpr std::uint8_t kLootFlags = 0x01;
constexpr std::uint8_t kFledWithLoot = 2;
struct ThiefRoutine {
    int type;
    CharaChangeMode mode;
};
// Applied in this order by BigThiefLootTurnRule; the last row takes its routine from another type
// than the rest.
constexpr ThiefRoutine kBigThiefRoutines[] = {{206, CharaChangeMode::kRoutine474From14},
                                              {206, CharaChangeMode::kRoutine476From16},
                                              {206, CharaChangeMode::kRoutine466},
                                              {206, CharaChangeMode::kRoutines468To472},
                                              {268, CharaChangeMode::kRoutine468}};

constexpr std::uint8_t kGhostByte60Held = 8;
constexpr std::uint8_t kGhostExtByte0Held = 17;

}  // namespace
}  // namespace monster_turn_rules

bool GhostHeldBack(game::ConstObjView record, game::ConstObjExtView ext) {
    using game::CharaRecord;
    using namespace monster_turn_rules;
    // The null test must come before byte 0 is read, since a nonzero extension address does not
    // prove that the view has data.
    return record[CharaRecord::kByte60] == kGhostByte60Held || record[CharaRecord::kExtAddress] == 0 ||
           ext.data() == nullptr || ext[game::ObjExtRecord::kByte0] == kGhostExtByte0Held;
}

game::WriteBackMask SpeedUnlessSet(game::ObjView record, std::int16_t speed) {
    // The speed words are unsigned, so the signed argument is cast before it is compared.
    if (monster_turn_rules::SpeedsAre(record, static_cast<std::uint16_t>(speed))) return 0;
    game::SetCharaSpeed(record, speed);
    return game::WriteBack::kMainFields;
}

game::WriteBackMask Family76TurnRule(game::ObjView r, std::uint16_t level, std::uint16_t currentFloor) {
    if (level == 1) {
        return r[game::CharaRecord::kPairByte504] == 0 ? game::SetCharaPair148On(r) : 0;
    }
    if (level != 3) return 0;
    const bool holdsFirst = r[game::CharaRecord::kHeldItems[0]] != 0;
    if (currentFloor <= 43) return holdsFirst ? monster_turn_rules::Hurry76(r) : 0;
    if (currentFloor <= 65) {
        if (!holdsFirst) return 0;
        game::SetCharaRoutineByIndex(r, 4);
        // kMainFields is added here because routine index 4 has already changed the record, even
        // when Hurry76 finds the speed at 8 and answers 0.
        return game::WriteBack::kMainFields | monster_turn_rules::Hurry76(r);
    }
    // From floor 66 on the held item no longer matters; the present routine word decides alone.
    if (r[game::CharaRecord::kRoutineWord478] != 2320) return 0;
    game::SetCharaRoutineByIndex(r, 4);
    return game::WriteBack::kMainFields;
}

game::WriteBackMask Family108Rule(game::ObjView record, std::uint16_t level) {
    if (level != 4 || record[game::CharaRecord::kTierByte498] != monster_turn_rules::kSpecialVariant) return 0;
    return SpeedUnlessSet(record, 2);
}

game::WriteBackMask Family115TurnRule(game::ObjView r, std::int16_t fastSpeed) {
    // The quarter is a whole-number division: with maximum HP 35 it is 8, so 7 HP is fast and 8 HP
    // is not.
    if (r[game::CharaRecord::kHp] < r[game::CharaRecord::kMaxHp] / 4) return SpeedUnlessSet(r, fastSpeed);
    // Only a monster at the fast speed is put back to 2; one that has some other speed keeps it.
    if (r[game::CharaRecord::kSpeeds[0]] != static_cast<std::uint16_t>(fastSpeed)) return 0;
    game::SetCharaSpeed(r, 2);
    return game::WriteBack::kMainFields;
}

game::WriteBackMask Family120TurnRule(game::ObjView r, game::GameAddress address) {
    if (game::TheGameSnapshot().hero.word208 == address.Value()) {
        game::ApplyMonsterToChara(r, 294, game::CharaChangeMode::kRoutine466);
        r.Set(game::CharaRecord::kMove1, r[game::CharaRecord::kMove1] & ~0x80);
        r.Set(game::CharaRecord::kMove2, r[game::CharaRecord::kMove2] & ~0x80);
    } else {
        game::SetCharaMovePakorepu(r);
    }
    return game::WriteBack::kMainFields;
}

game::WriteBackMask ThiefLootTurnRule(game::ObjView r) {
    using namespace monster_turn_rules;
    if (r[CharaRecord::kPairByte504] != kFledWithLoot || game::GetCharaHeldItemAddress(r).IsZero()) return 0;
    game::SetCharaHeldItemKindMain(kLootKind, kLootFlags, 0, r);
    // Clearing the byte ends the state tested above, so the item is changed once per flight.
    r.Set(CharaRecord::kPairByte504, 0);
    return WriteBack::kPairBytes;
}

game::WriteBackMask BigThiefLootTurnRule(game::ObjView r) {
    using namespace monster_turn_rules;
    const WriteBackMask mask = ThiefLootTurnRule(r);
    // A zero mask means that no loot was changed on this call, and the routines must then stay as
    // they are.
    if (mask == 0) return 0;
    for (const ThiefRoutine& routine : kBigThiefRoutines) game::ApplyMonsterToChara(r, routine.type, routine.mode);
    return mask | WriteBack::kMainFields;
}

}  // namespace hacks
