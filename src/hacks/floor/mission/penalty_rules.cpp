// The effects of the penalty list's rules.

#include "hacks/floor/mission/penalty_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/trap_data.h"
#include "game/floor/turn_counters.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/floor/mission/mission.h"
#include "hacks/floor/mission/rule_patterns.h"

namespace hacks::mission {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using Mask = game::WriteBackMask;

// Odds count out of 256, the range of a byte: 128 is one half and 64 one quarter.
constexpr std::uint32_t kPenaltyHalfOdds = 128;
constexpr std::uint32_t kPenaltyQuarterOdds = 64;
// 124 and 128 change this many monsters per floor.
constexpr std::int32_t kPenaltyMarkedMonsters = 2;
// ティナ, whose look 136 and 137 test.
constexpr int kPenaltyTinaMonster = 342;
// The value found in the mimic field of a monster that already has the look. It is not the monster
// number 342 that ApplyMonsterToChara takes, and the two can't be exchanged.
constexpr std::uint16_t kPenaltyTinaLook = 147;
// The highest value of the 16-bit counter. It is both what gets stored and the test for a monster
// already done.
constexpr std::uint16_t kPenaltyAngerForGood = 0xFFFF;
constexpr int kPenaltySpeedStep = 2;
constexpr int kPenaltyFastestSpeed = 6;
// The highest speed that is still raised. A monster at speed 2 goes up by 2 to 4 and is then left
// alone, and without this limit the step would be added on every call.
constexpr std::uint16_t kPenaltyFastestRaisedSpeed = 3;
constexpr std::uint16_t kPenaltyNormalSpeed = 2;
constexpr std::int16_t kPenaltyDoubleSpeed = 4;
constexpr std::int16_t kPenaltySlowSpeed = 1;
constexpr std::uint16_t kPenaltyRiceSeal = 93;
// 110: the floor starts over at turn 501 once turn 2 is reached.
constexpr std::uint16_t kPenaltyLateStartTurn = 500;
constexpr std::uint16_t kPenaltyFirstMovedTurn = 2;
// 138: the kangaroo, and the staff it turns into the happy staff.
constexpr int kPenaltyKangarooMonster = 264;
// The value to store, while the similarly named constant below is the field at offset 444 that
// receives it.
constexpr std::uint16_t kPenaltyKangarooWord444 = 100;
constexpr game::ObjField<std::uint16_t> kPenaltyKangarooWord{444};
constexpr game::ObjField<std::uint32_t> kPenaltyKangarooTarget{208};
constexpr std::uint16_t kPenaltyOoikariStaff = 377;
constexpr std::uint16_t kPenaltyHappyStaff = 353;

// 123: the trap items monsters pick up, by the draw's low five bits.
constexpr std::array<std::uint16_t, 32> kPenaltyDroppedTraps{
    570, 571, 572, 573, 574, 576, 577, 578, 579, 580, 581, 582, 583, 584, 585, 586,
    587, 589, 591, 592, 593, 595, 596, 597, 598, 599, 600, 601, 602, 603, 604, 605};
// 32 entries give the mask 31, which reaches every index and none beyond. This holds only while
// the table's size is a power of two.
constexpr std::uint32_t kPenaltyDroppedTrapBits = kPenaltyDroppedTraps.size() - 1;
// Species that never pick one up.
constexpr std::array<std::uint16_t, 9> kPenaltyTrapFreeSpecies{76, 80, 83, 89, 109, 110, 118, 121, 123};

// A placed enemy the hack has not recorded yet.
bool PenaltyFreshEnemy(game::ConstObjView obj) {
    // Holds until SetCharaOriginal records the monster. A rule that doesn't record it can meet the
    // same monster again and needs a test of its own against repeating.
    return game::IsMonsterPlaced(obj) && game::IsCharaChanged(obj) && game::IsEnemyMonsterKind(obj);
}

// A carried item: place state 0, +38 not 8.
bool PenaltyCarried(game::ConstObjView obj) {
    return obj[game::ObjRecord::kType] == game::ObjType::kItem && obj[game::ObjRecord::kPlaceState] == 0 &&
           obj[game::ObjRecord::kSubState] != game::ObjRecord::kSubStateTagged;
}

// The number lowered by one while above minus the base strength; true when
// it was.
bool PenaltyLowerNumber(game::ObjView item) {
    const std::int32_t number = item[ItemRecord::kNumber];
    // The lower limit mirrors the base strength. With a base of 5, a number of -4 becomes -5 and
    // the answer is true; at -5 the item is left untouched and the answer is false.
    if (number <= -static_cast<std::int32_t>(item[ItemRecord::kBaseStrength])) return false;
    game::SetItemNumber(item, number - 1);
    return true;
}

// Up to kPenaltyMarkedMonsters monsters per floor, each with chance 64 in
// 256: `change` on one, then it is recorded.
template <typename Change>
Mask PenaltyMarkFew(std::int32_t& markedCount, game::ObjView obj, Change change) {
    // The limit is tested first, so no random draw is spent once two monsters are marked. A failed
    // draw leaves the monster unrecorded here, so a later call may draw for it again.
    if (markedCount >= kPenaltyMarkedMonsters || !game::ByteDrawBelow(kPenaltyQuarterOdds)) return 0;
    change();
    // Recorded after the change, so that the record covers the monster's new state.
    game::SetCharaOriginal(obj);
    ++markedCount;
    return WriteBack::kMainFields;
}

}  // namespace

namespace penalty_forms {

Mask SetHeroCounter(game::ObjView hero, const penalty_rows::HeroCounterRow& row) {
    // A counter that is still running is neither lengthened nor restarted; the effect can return
    // once it is back at 0.
    if (hero[row.counter] != 0) return 0;
    if (row.speed == penalty_rows::CounterSpeed::kSlow) {
        // Slowness needs the speed and its turns set together, so it goes through the helper and
        // not through the plain counter write below.
        game::SetCharaSpeedAndStatus418(hero, kPenaltySlowSpeed, row.turns);
    } else {
        hero.Set(row.counter, row.turns);
    }
    return WriteBack::kCharaBlock;
}

Mask LowerHeroValue(game::ObjView hero, const penalty_rows::HeroLossRow& row) {
    // The value is read from the snapshot through a member pointer, while the result is written to
    // the record's field; the row has to pair the two correctly.
    const std::uint16_t value = game::TheGameSnapshot().hero.*row.source;
    if (value < row.least) return 0;
    // Comparing before subtracting keeps the result from dropping below zero. With a loss of 10, a
    // value of 25 becomes 15, while a value of 10 or less becomes the row's floor.
    hero.Set(row.field, value > row.loss ? value - row.loss : row.floor);
    return WriteBack::kCharaBlock;
}

Mask ChangeMonster(const BonusPenalty& rule, game::ObjView obj, const penalty_rows::MonsterChangeRow& row) {
    return ChangeMonsterOnce(rule, obj, row.monsterId);
}

Mask SetMonsterFlag(const BonusPenalty&, game::ObjView obj, const penalty_rows::MonsterFlagRow& row) {
    if (!PenaltyFreshEnemy(obj)) return 0;
    // With this mask every fresh enemy is reported for writing back, even one whose flag stays as
    // it was. Otherwise only a monster that gets the bit is.
    const bool every = row.mask == penalty_rows::FlagMask::kEveryMonster;
    // Tested before the draw, so a monster that already has the bit costs no random number.
    if ((obj[row.byte] & row.bit) != 0) return every ? WriteBack::kMainFields : 0;
    // kAlwaysSet is a marker and not odds, so it has to be caught before it reaches the draw.
    if (row.odds != penalty_rows::kAlwaysSet && !game::ByteDrawBelow(row.odds)) {
        return every ? WriteBack::kMainFields : 0;
    }
    obj.Set(row.byte, obj[row.byte] | row.bit);
    return WriteBack::kMainFields;
}

Mask ChangeLateMonster(const BonusPenalty&, game::ObjView obj, const penalty_rows::LateMonsterRow& row) {
    // Unlike PenaltyFreshEnemy this doesn't ask whether the monster is new, so those already on
    // the floor change too once fromTurn is reached. Each case below therefore carries its own
    // test against repeating.
    if (!game::IsMonsterPlaced(obj) || !game::IsEnemyMonsterKind(obj) ||
        game::TheGameSnapshot().floorTurns < row.fromTurn) {
        return 0;
    }
    switch (row.change) {
        case penalty_rows::LateChange::kAnger:
            if (obj[CharaRecord::kAngerCounter] == kPenaltyAngerForGood) return 0;
            obj.Set(CharaRecord::kAngerCounter, kPenaltyAngerForGood);
            return WriteBack::kMainFields;
        case penalty_rows::LateChange::kSpeed:
            if (obj[CharaRecord::kSpeeds[0]] > kPenaltyFastestRaisedSpeed) return 0;
            game::AddCharaSpeed(obj, kPenaltySpeedStep, kPenaltyFastestSpeed);
            return WriteBack::kMainFields;
        case penalty_rows::LateChange::kLook:
            // Takes a different kind test in addition to the common one, and skips monsters that
            // already have the look.
            if (!game::IsEnemyMonsterKindB(obj) || obj[CharaRecord::kMimicKind] == kPenaltyTinaLook) return 0;
            game::ApplyMonsterToChara(obj, kPenaltyTinaMonster, game::CharaChangeMode::kLookAndMimic);
            game::SetCharaOriginal(obj);
            return WriteBack::kMainFields;
    }
    return 0;
}

}  // namespace penalty_forms

Mask BonusPenalty101::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!PenaltyCarried(obj) || !game::IsShieldKind(game::GetObjKind(obj))) return 0;
    // The draw comes before the lowering because the lowering edits the record at once; the other
    // way round, a failed draw would return 0 with the item already changed. A shield at its
    // lowest number returns false and leaves the rule open for another one.
    if (!game::ByteDrawBelow(kPenaltyHalfOdds) || !PenaltyLowerNumber(obj)) return 0;
    EndRule();
    return WriteBack::kWholeRecord;
}

Mask BonusPenalty102::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    // The hero's record serves only as the moment to act. The items are reached by address through
    // the inventory mirror, so this record stays as it is and 0 is returned.
    if (!game::IsHeroRecord(obj)) return 0;
    game::ObjRecordBuffer held{};
    game::ObjRecordBuffer wanted{};
    const auto lower = [&](game::GameAddress at) {
        if (at.IsZero() || !game::ReadTableRecord(at, game::ObjView(held))) return;
        // `held` stays as read and `wanted` takes the edits, so that the two can be compared and
        // only the differing bytes written to the game.
        wanted = held;
        const game::ObjView item(wanted);
        if (!game::IsWeaponKind(game::GetObjKind(item))) return;
        // Lowered by two in single steps, so the limit is checked each time. With a base strength
        // of 5, a number of 3 ends at 1, and -4 ends at -5 with the second step doing nothing.
        PenaltyLowerNumber(item);
        PenaltyLowerNumber(item);
        game::WriteDifferingRuns(at, held, wanted);
    };
    for (const game::InventoryMirrorRow& row : game::TheGameSnapshot().inventoryMirror) {
        lower(row.item);
        // Items inside a container are treated like those carried openly, one level deep.
        for (const game::GameAddress content : row.contents) lower(content);
    }
    // Ended after the whole walk, even if no weapon was found, so the numbers are not lowered
    // again on the next call.
    EndRule();
    return 0;
}

Mask BonusPenalty110::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!game::IsHeroRecord(obj)) return 0;
    const std::uint16_t turns = game::TheGameSnapshot().floorTurns;
    // Tested first, because a floor already at turn 700 would otherwise be set back to 501. Turns
    // 2 to 499 jump to 501, and at turns 0 and 1 the rule stays open and waits.
    if (turns >= kPenaltyLateStartTurn) {
        EndRule();
    } else if (turns >= kPenaltyFirstMovedTurn) {
        game::SetFloorTurnCount(kPenaltyLateStartTurn + 1);
        EndRule();
    }
    return 0;
}

Mask BonusPenalty114::ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress, MissionCall) {
    // No test for new monsters, so one that falls asleep later is woken as well.
    if (!game::IsMonsterPlaced(obj) || !game::IsEnemyMonsterKind(obj)) return 0;
    // Clears the sleep bit, and wakes the extension record where there is one.
    return game::SetCharaFlag99ByType(0, obj, ext);
}

Mask BonusPenalty119::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    // Only new or changed items are cursed, so this rule doesn't keep cursing an item that has
    // been dealt with before.
    if (!game::IsItemObject(obj) || !game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) ||
        !hack::IsReplaceableItem(obj)) {
        return 0;
    }
    game::SetBlessCurseState(obj, game::BlessCurse::kCursed);
    return WriteBack::kWholeRecord;
}

Mask BonusPenalty120::ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress, MissionCall) {
    if (!game::IsActiveTrap(obj)) return 0;
    // Every active trap is reported for writing back, including those that are not converted
    // below.
    Mask mask = WriteBack::kTrapObject;
    // A trap whose kind equals its word 492 keeps its kind, as does one that is not of a plain
    // kind.
    if (game::GetObjKind(obj) != obj[game::TrapRecord::kKindWord492] && game::IsPlainTrapKind(obj)) {
        mask |= game::ApplyTrapDataToObject(obj, ext, VeyraHackMission::kFakeStairsTrap, game::HiddenTrap::kReveal);
    }
    return mask;
}

Mask BonusPenalty123::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    // Acts only when the turn counter has moved, not on every pass, and only for empty-handed
    // monsters, so a held item is never overwritten.
    if (!game::IsMonsterPlaced(obj) || !hack::TurnCounterChanged() || !game::GetCharaHeldItemAddress(obj).IsZero() ||
        !game::IsEnemyMonsterKind(obj)) {
        return 0;
    }
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    if (std::ranges::find(kPenaltyTrapFreeSpecies, species) != kPenaltyTrapFreeSpecies.end()) return 0;
    // The cast makes the draw unsigned before the mask is applied. A draw of 37 leaves 5, which
    // picks item 576.
    const std::uint16_t trap = kPenaltyDroppedTraps[static_cast<std::uint32_t>(game::GetRandom()) &
                                                    kPenaltyDroppedTrapBits];
    game::SetCharaHeldItemKind(trap, 0, 0, 0, obj);
    return WriteBack::kMainFields;
}

Mask BonusPenalty124::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    // A monster whose counter is already running is passed over, so its remaining turns are not
    // replaced and it doesn't use up one of the two marks.
    if (!PenaltyFreshEnemy(obj) || obj[CharaRecord::kKiguniCounter] != 0) return 0;
    constexpr std::uint16_t kBerserkTurns = 50;
    return PenaltyMarkFew(markedCount, obj, [&] { obj.Set(CharaRecord::kKiguniCounter, kBerserkTurns); });
}

Mask BonusPenalty125::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    // The speed test also stops repeats, since a changed monster has speed 4. It comes before the
    // choice below, so a species is never chosen through a monster of another speed.
    if (!PenaltyFreshEnemy(obj) || obj[CharaRecord::kSpeeds[0]] != kPenaltyNormalSpeed) return 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    // 0 means not chosen yet. The first monster to pass the test sets the species, and later ones
    // of that species are sped up too.
    if (chosenSpecies == 0) chosenSpecies = species;
    if (species != chosenSpecies) return 0;
    game::SetCharaSpeed(obj, kPenaltyDoubleSpeed);
    return WriteBack::kMainFields;
}

void BonusPenalty126::Reset() {
    // The rule may stand without an owner; the flag is raised only where there is one.
    if (owner != nullptr) owner->keepShieldSeal = 1;
}

Mask BonusPenalty126::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!game::IsItemObject(obj) || !game::IsShieldKind(game::GetObjKind(obj))) return 0;
    // The count read from the game is taken at most 16; a count of 0 has no
    // last seal.
    const std::uint8_t count = game::SealCountOf(obj);
    if (count >= game::GetSealCapacity(obj)) return 0;
    // Only the last seal is looked at: with a count of 3 that is index 2. The test for 0 has to
    // come first, or the index would be -1.
    if (count != 0 && obj[ItemRecord::kSealIds][count - 1] == kPenaltyRiceSeal) return 0;
    game::AddSealIfRoom(obj, kPenaltyRiceSeal);
    game::CompactSeals(obj);
    // The bits are rebuilt last because they are derived from the seal list, which the two calls
    // before may have altered.
    game::RebuildSealBits(obj);
    return WriteBack::kWholeRecord;
}

Mask BonusPenalty128::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!game::IsMonsterPlaced(obj) || !game::IsCharaChanged(obj) || !game::IsEnemyMonsterKindB(obj)) return 0;
    // The look is changed only if the limit and the draw allow it, and PenaltyMarkFew then records
    // the monster.
    return PenaltyMarkFew(markedCount, obj, [&] {
        game::ApplyMonsterToChara(obj, kPenaltyTinaMonster, game::CharaChangeMode::kLookAndMimic);
    });
}

Mask BonusPenalty138::ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress, MissionCall) {
    // Items are handled before `placed` is tested, so staffs go on being changed after the
    // kangaroo has appeared.
    if (game::IsItemObjectTagged8(obj)) {
        if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) || game::GetObjKind(obj) != kPenaltyOoikariStaff) {
            return 0;
        }
        game::ChangeItemKind(obj, kPenaltyHappyStaff);
        return WriteBack::kWholeRecord;
    }
    if (placed != 0 || !game::IsMonsterPlaced(obj) || !game::IsCharaChanged(obj) || !game::IsPlainEnemyMonster(obj)) {
        return 0;
    }
    // The full change comes first, since it would overwrite what the next lines set: no held item,
    // the word at 444 and the target.
    game::ApplyMonsterToChara(obj, kPenaltyKangarooMonster, game::CharaChangeMode::kFull);
    game::SetCharaHeldItem(nullptr, game::HeldMark::kNone, 0, obj);
    obj.Set(kPenaltyKangarooWord, kPenaltyKangarooWord444);
    // The target is stored as the plain 32-bit game address of the hero's record.
    obj.Set(kPenaltyKangarooTarget, game::ObjRecordAddress(game::ObjTable::kHeroRecord).Value());
    const Mask woken = game::SetCharaFlag99ByType(0, obj, ext);
    game::SetCharaOriginal(obj);
    // One kangaroo until this is cleared; from here on the monster branch returns early.
    placed = 1;
    // Waking may touch the extension record as well, so its mask is joined with the one for the
    // main fields.
    return woken | WriteBack::kMainFields;
}

void BonusPenalty139::Reset() {
    const auto& offsets = penalty_rows::kDrawnCounterOffsets;
    // One counter is drawn per Reset and kept, so repeated calls of the rule act on the same
    // status.
    statusOffset = offsets[game::GetRandomBelow(offsets.size())];
}

Mask BonusPenalty139::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    return ChangeHeroOnce(*this, obj, [](const BonusPenalty& rule, game::ObjView hero) {
        // The callback receives the base type, and the cast down is valid because the rule passed
        // in is this very object.
        const auto offset = static_cast<std::uint32_t>(static_cast<const BonusPenalty139&>(rule).statusOffset);
        // The row is put together here because its counter is known only after the draw in Reset.
        return penalty_forms::SetHeroCounter(
                hero, {139, CharaRecord::StatusCounterAt(offset), penalty_rows::kDrawnCounterTurns});
    });
}

}  // namespace hacks::mission
