/*
 * Runs the ring effects that need more than a fixed hold: changes that grow with the turns
 * elapsed, actions on putting on or taking off, and the waking of sleeping monsters. An ObjConvert
 * here first settles whether its ring is worn, through TrackWornStep, then edits the record it was
 * given and returns a mask of the parts to write back. The wear state lives in the ring object
 * between calls, so a step such as kPutOn is seen once and must be handled in that call. Most
 * effects pass through TrackHeroWornStep and touch the hero only; the waking ring works on other
 * characters.
 */
#include "items/original_item_ring_effects.h"

#include <algorithm>
#include <cstddef>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/experience_table.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table.h"

namespace items {

namespace {

using game::CharaRecord;
using game::ConstObjView;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

constexpr game::ObjField<std::uint16_t> kSpeedWord = CharaRecord::kSpeeds[1];
constexpr game::ObjField<std::uint16_t> kTransparency = CharaRecord::kStatusCounters[6];   // +412
constexpr game::ObjField<std::uint16_t> kRiceBallCounter = CharaRecord::kStatusCounters[16];  // +432
constexpr game::ObjField<std::uint16_t> kCurseCounter = CharaRecord::kStatusCounters[22];  // +444
// Level writes go to the low byte only, while reads take the whole word, so whatever the upper
// byte holds stays in place.
constexpr game::ObjField<std::uint8_t> kLevelByte = game::LowByte(CharaRecord::kLevel);

constexpr std::int16_t kNormalSpeed = 2;
constexpr std::int16_t kDoubleSpeed = 4;
constexpr std::uint8_t kNoHunger = 0x02;  // +101
constexpr std::uint8_t kAsleep = 0x02;    // +99
constexpr std::uint8_t kLevelHeld = 34;
constexpr std::uint8_t kLevelFree = 32;
constexpr std::uint32_t kSeeThroughTint = 0x00FFFFFF;
constexpr std::uint32_t kNormalTint = 0xFFFFFFFF;

WriteBackMask Changed(bool changed) { return changed ? WriteBack::kCharaBlock : 0; }

// The tint of a character's extension record, in the game; nothing without one.
void SetTint(ConstObjView chara, std::uint32_t tint) {
    const game::GameAddress ext(chara[CharaRecord::kExtAddress]);
    // This goes straight into game memory and not through the record, so a tint change by itself
    // adds nothing to a caller's write-back mask.
    if (!ext.IsZero()) game::WriteGameValue(ext + game::ObjExtRecord::kColor, tint);
}

}  // namespace

// Counts the worn items of the kind in all slots and returns the step that results. The stored
// state is then moved on from kPutOn to kWorn, or from kTakenOff to kNotWorn, while the caller
// still gets the original step. A second call in the same pass would therefore miss the
// transition, so call it once per pass and keep the result.
EquipState TrackWornStep(OriginalItem& ring, std::uint16_t kind) {
    ring.UpdateEquipState(game::CountEquippedKind(kind, game::EquipSlots::kAll));
    const EquipState step = ring.equipState;
    if (step == EquipState::kPutOn) ring.equipState = EquipState::kWorn;
    if (step == EquipState::kTakenOff) ring.equipState = EquipState::kNotWorn;
    return step;
}

namespace {

// The same on the hero's record only; kNotWorn (nothing to do) for another.
EquipState TrackHeroWornStep(OriginalItem& ring, std::uint16_t kind, ConstObjView record) {
    // For other records the tracking is skipped altogether, so that they cannot use up a put-on or
    // taken-off step before the hero's record is handled.
    return game::IsHeroRecord(record) ? TrackWornStep(ring, kind) : EquipState::kNotWorn;
}

// A put-on step acts as worn too.
bool IsWornStep(EquipState step) { return step == EquipState::kPutOn || step == EquipState::kWorn; }

}  // namespace

WriteBackMask OriginalItemRingBaisoku::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  game::GameAddress) {
    switch (TrackHeroWornStep(*this, kind, record)) {
        case EquipState::kPutOn:
        case EquipState::kWorn: {
            WriteBackMask mask = 0;
            const int turns = game::TurnsElapsed();
            if (turns > 0) {
                int hp = record[CharaRecord::kHp];
                // Halves once per elapsed turn, rounding up: 50 HP over three turns goes 25, 13,
                // 7. Rounding up and the stop at 1 keep the ring from killing its wearer, and the
                // stop also cuts the loop short when many turns have passed.
                for (int turn = 0; turn < turns && hp > 1; ++turn) hp = (hp + 1) / 2;
                record.Set(CharaRecord::kHp, std::max(hp, 1));
                mask |= WriteBack::kCharaBlock;
            }
            // Checked on every worn call, not just at put-on, so a speed changed by something else
            // is set back to double.
            if (record[kSpeedWord] != kDoubleSpeed) {
                game::SetCharaSpeed(record, kDoubleSpeed);
                mask |= WriteBack::kCharaBlock;
            }
            return mask;
        }
        case EquipState::kTakenOff:
            game::SetCharaSpeed(record, kNormalSpeed);
            return WriteBack::kCharaBlock;
        case EquipState::kNotWorn: break;
    }
    return 0;
}

WriteBackMask OriginalItemRingFukou::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                game::GameAddress) {
    if (!IsWornStep(TrackHeroWornStep(*this, kind, record))) return 0;
    const int turns = game::TurnsElapsed();
    if (turns <= 0) return 0;
    const std::uint32_t experience = record[CharaRecord::kExperience];
    const std::uint32_t lost = static_cast<std::uint32_t>(turns);
    // One point is lost per turn. The comparison comes first because the values are unsigned: 3
    // points less 5 turns would wrap to a huge number instead of stopping at 0.
    const std::uint32_t newExperience = lost < experience ? experience - lost : 0;
    record.Set(CharaRecord::kExperience, newExperience);
    // Read before kLevelByte is written below, or the number of levels lost would be taken from
    // the new level.
    const int oldLevel = record[CharaRecord::kLevel];
    const int newLevel = game::LevelOfExperience(newExperience);
    record.Set(kLevelByte, newLevel);
    // A level word the game could not hold costs at most the levels there are.
    const int levelsLost = std::min(oldLevel - newLevel, game::kHighestLevel);
    for (int level = 0; level < levelsLost; ++level) {
        // Each lost level takes 3 to 7 off maximum HP, drawn separately. Maximum HP stops at 1,
        // and current HP is pulled down with it: at 20 of 20, a cut of 5 leaves 15 of 15.
        const int cut = 3 + static_cast<int>(game::GetRandomBelow(5));
        const int maxHp = std::max(record[CharaRecord::kMaxHp] - cut, 0);
        record.Set(CharaRecord::kMaxHp, maxHp == 0 ? 1 : maxHp);
        if (record[CharaRecord::kHp] > record[CharaRecord::kMaxHp]) {
            record.Set(CharaRecord::kHp, record[CharaRecord::kMaxHp]);
        }
    }
    return WriteBack::kCharaBlock;
}

WriteBackMask OriginalItemRingHaramochi::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                    game::GameAddress) {
    if (!IsWornStep(TrackHeroWornStep(*this, kind, record))) return 0;
    // The ring gives fullness back, so it holds off where there is no hunger to offset: an empty
    // stomach would otherwise start to fill, and a hero with the no-hunger bit would gain. Against
    // a drain of 100 thousandths a turn, 33 returned leaves 67, the two thirds in the description.
    if (record[CharaRecord::kFullness] == 0 || (record[CharaRecord::kFlagByte101] & kNoHunger) != 0) return 0;
    return game::ChangeManpukuOverTurns(record, game::ManpukuMode::kAlways, 33);
}

WriteBackMask OriginalItemRingInochi::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                 game::GameAddress) {
    constexpr int kLife = 50;
    const int hp = record[CharaRecord::kHp];
    switch (TrackHeroWornStep(*this, kind, record)) {
        case EquipState::kPutOn:
            // Healing is capped at maximum HP but the later loss is not reduced to match. With 80
            // of 100 HP, putting the ring on gives 100 and taking it off leaves 50.
            return Changed(record.Set(CharaRecord::kHp, std::min<int>(hp + kLife, record[CharaRecord::kMaxHp])));
        case EquipState::kTakenOff: return Changed(record.Set(CharaRecord::kHp, std::max(hp - kLife, 1)));
        case EquipState::kWorn:
        case EquipState::kNotWorn: break;
    }
    return 0;
}

namespace {

struct KaifukuRates {
    RingRow row;
    // RegenHp's rate: from 1000, rate - 1000 HP per turn; below, the
    // proportional rate.
    int regenRate;
    // Fullness thousandths drained per turn.
    int drain;
};
// The drain is added to ordinary hunger. On top of 100 thousandths a turn, another 100 doubles it
// and another 500 makes it six times, as the rings' descriptions say. A rate of 1 is below 1000
// and so selects proportional healing.
constexpr KaifukuRates kKaifukuRates[] = {
    {RingRow::kKaifuku, 1005, 100},
    {RingRow::kKaifuku2, 1003, 500},
    {RingRow::kKaifuku3, 1, 100},
    {RingRow::kKaifuku4, 1005, 500},
};

constexpr const KaifukuRates& RatesOf(RingRow row) {
    for (const KaifukuRates& rates : kKaifukuRates) {
        if (rates.row == row) return rates;
    }
    return kKaifukuRates[0];
}

}  // namespace

void OriginalItemRingKaifuku::SetItemInfo() { SetRingInfo(row_); }

WriteBackMask OriginalItemRingKaifuku::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  game::GameAddress) {
    return IsWornStep(TrackHeroWornStep(*this, kind, record)) ? Regenerate(record) : 0;
}

WriteBackMask OriginalItemRingKaifuku::Regenerate(ObjView hero) {
    const KaifukuRates& rates = RatesOf(row_);
    const WriteBackMask mask = game::RegenHp(hero, game::RegenMode::kWhenFed, rates.regenRate);
    // The table keeps drains positive, hence the minus sign. The drain comes after RegenHp, which
    // is thus given the record before this call's fullness is taken.
    return mask | game::ChangeManpukuOverTurns(hero, game::ManpukuMode::kUnlessHeld, -rates.drain);
}

WriteBackMask OriginalItemRingLevelkotei::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                     game::GameAddress) {
    switch (TrackHeroWornStep(*this, kind, record)) {
        case EquipState::kPutOn:
        case EquipState::kWorn:
            // Set again on every worn call, but written back only when the byte really changed.
            // The whole byte is replaced, both here and on removal.
            return record.Set(CharaRecord::kByte482, kLevelHeld) ? WriteBack::kBytes482 : 0;
        case EquipState::kTakenOff:
            return record.Set(CharaRecord::kByte482, kLevelFree) ? WriteBack::kBytes482 : 0;
        case EquipState::kNotWorn: break;
    }
    return 0;
}

WriteBackMask OriginalItemRingNoroi::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                game::GameAddress) {
    constexpr int kCurse = 11;
    const int counter = record[kCurseCounter];
    switch (TrackHeroWornStep(*this, kind, record)) {
        case EquipState::kPutOn:
            // A curse with 1 to 11 left is kept as it is. A counter of 0 or above 11 becomes 11,
            // so 5 stays 5 and 30 drops to 11. Nothing renews it while the ring stays on.
            if (counter != 0 && counter <= kCurse) return 0;
            record.Set(kCurseCounter, kCurse);
            record.Set(CharaRecord::kDeathTable, game::ObjRecordAddress(game::ObjTable::kHeroRecord).Value());
            return WriteBack::kCharaBlock;
        case EquipState::kTakenOff:
            // With the curse already over there is nothing to undo, and kDeathTable is left alone
            // too.
            if (counter == 0) return 0;
            record.Set(kCurseCounter, 0);
            record.Set(CharaRecord::kDeathTable, 0);
            return WriteBack::kCharaBlock;
        case EquipState::kWorn:
        case EquipState::kNotWorn: break;
    }
    return 0;
}

WriteBackMask OriginalItemRingOnigiri::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  game::GameAddress) {
    if (!IsWornStep(TrackHeroWornStep(*this, kind, record))) return 0;
    // A counter of 10 drops to 2, while 3 or less runs on untouched. As 2 is under the limit, the
    // next call does not set it again and the state can end.
    if (record[kRiceBallCounter] <= 3) return 0;
    record.Set(kRiceBallCounter, 2);
    return WriteBack::kCharaBlock;
}

WriteBackMask OriginalItemRingToumei::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                 game::GameAddress) {
    constexpr int kTransparentTurns = 20;
    WriteBackMask mask = 0;
    switch (TrackHeroWornStep(*this, kind, record)) {
        case EquipState::kPutOn:
            // Remembers the counter from before the ring acted. Removal uses it to tell a
            // transparency the hero already had, nonzero here, from one that began with the ring.
            savedValue1 = record[kTransparency];
            if (savedValue1 == 0 && game::TheGameSnapshot().hero.maxHp > 1) {
                record.Set(kTransparency, kTransparentTurns);
                SetTint(record, kSeeThroughTint);
                mask |= WriteBack::kCharaBlock;
            }
            [[fallthrough]];
        case EquipState::kWorn:
            mask |= game::ChangeValueOverTurns(record, CharaRecord::kMaxHp.Offset(), -1);
            mask |= game::ChangeValueOverTurns(record, CharaRecord::kMaxFullness.Offset(), -1);
            // The 20 given at put-on is not renewed, so the tint returns to normal once the
            // counter is 0, even with the ring still on; the loss of maximum HP and fullness
            // continues.
            if (record[kTransparency] == 0) SetTint(record, kNormalTint);
            return mask;
        case EquipState::kTakenOff:
            // A transparency the ring did not give goes on.
            if (savedValue1 == 0) {
                record.Set(kTransparency, 1);
                mask |= WriteBack::kCharaBlock;
            }
            SetTint(record, kNormalTint);
            return mask;
        case EquipState::kNotWorn: break;
    }
    return 0;
}

WriteBackMask OriginalItemRingMezamashi::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView ext,
                                                    game::GameAddress) {
    constexpr std::uint16_t kFirstFamily = 76;
    constexpr std::uint16_t kLastFamily = 132;
    // Both ends are included, so 76 and 132 can be woken while 75 and 133 are passed over.
    if (record[CharaRecord::kType] != game::ObjType::kChara || game::IsHeroRecord(record)) return 0;
    if (record[CharaRecord::kX] == 0 || record[CharaRecord::kY] == 0) return 0;
    if (game::TheGameSnapshot().floorTurns == 0) return 0;
    const std::uint16_t family = record[CharaRecord::kSpecies];
    const std::uint8_t state = record[CharaRecord::kFlagByte99];
    if (family < kFirstFamily || family > kLastFamily || (state & kAsleep) == 0) return 0;
    // Only a monster it would wake feeds the tracking: whichever records do,
    // it acts exactly while a bracelet of the kind is worn.
    if (!IsWornStep(TrackWornStep(*this, kind))) return 0;
    return game::SetCharaFlag99ByType(game::kCharaWakes, record, ext);
}

}  // namespace items
