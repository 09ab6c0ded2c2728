/*
 * Reads and changes the hero's level, HP, fullness, statuses and run limits along two paths.
 * Functions that take a record view edit that record in place, and those returning a WriteBackMask
 * report which blocks then have to go back to the game. The add and set functions without a view
 * write game memory directly; where the snapshot holds a copy to be changed, they change it as
 * well, so later steps build on the new value. Effects that run over turns scale with the
 * difference between two turn counts in the snapshot.
 */
#include "game/records/hero_status.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <variant>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "game/floor/turn_counters.h"
#include "game/records/chara_record.h"
#include "game/records/chara_state.h"
#include "game/records/experience_table.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

constexpr std::uint32_t kRecordSize = ObjLayout::kSize;
constexpr std::uint16_t kStatusOn = 0xFFFF;
constexpr int kLowestMaxHp = 15;
constexpr int kHighestStat = 999;

// The level is read and written as one byte of its field, so the rest of the field stays as it is.
constexpr ObjField<std::uint8_t> kLevelByte = LowByte(CharaRecord::kLevel);
constexpr ObjField<std::uint16_t> kSpeedWord = CharaRecord::kSpeeds[1];
// Index into the status counters, not an offset: two bytes each, so counter 9 lies 18 bytes after
// the first.
constexpr std::size_t kSpeedCounter = 9;  // +418
constexpr std::uint8_t kRecordFlagNoHunger = 0x02;
constexpr std::uint16_t kNoHungerRingKind = 91;
constexpr std::uint16_t kStateCode432 = 432;

GameAddress Table() { return TheGameProcessState().objTableAddress; }
GameAddress HeroRecord() { return ObjRecordAddress(ObjTable::kHeroRecord); }
GameAddress DungeonState() { return ObjRecordAddress(ObjTable::kDungeonStateRecord); }

WriteBackMask ChangedMask(bool changed) { return changed ? WriteBack::kCharaBlock : 0; }

// A u16 of the record at an offset given at run time.
class RecordWord {
public:
    // Takes a field known at compile time and does no range check; offsets from callers go through
    // At.
    RecordWord(ObjView record, ObjField<std::uint16_t> field) : at_(record.data() + field.Offset()) {}
    // Nothing when the word does not lie inside the record.
    static std::optional<RecordWord> At(ObjView record, std::uint32_t offset) {
        // The word's size is taken from the record size rather than added to the offset, so a huge
        // offset cannot wrap round and pass.
        if (offset > kRecordSize - sizeof(std::uint16_t)) return std::nullopt;
        return RecordWord(record.data() + offset);
    }

    std::uint16_t Get() const { return LoadLE<std::uint16_t>(at_); }
    // Saturated to u16; true when the word changed.
    bool Set(std::int64_t value) const {
        // Compares the stored values, so a request that saturates to the value already there
        // counts as no change.
        const std::uint16_t before = Get();
        StoreSaturatedLE<std::uint16_t>(at_, value);
        return Get() != before;
    }

private:
    explicit RecordWord(std::uint8_t* at) : at_(at) {}
    // Points into the record's bytes, so a RecordWord must not outlive the buffer behind the view.
    std::uint8_t* at_;
};

// What a status designator names.
struct StatusField {
    std::uint32_t offset = 0;
    std::uint8_t mask = 0;  // 0: the u16 at offset
};
// Splits a designator into a word offset or a byte and bit mask. Values up to the record size are
// word offsets; above it, the low 8 bits are the mask and the rest the byte offset, so 0x6502 read
// that way is byte 101, mask 0x02. Bits of the first bytes fall into the word range and cannot be
// named here; SwitchStatusBit takes offset and mask apart.
std::optional<StatusField> ParseDesignator(StatusDesignator designator) {
    if (designator <= kRecordSize) {
        // The last offset with room for a whole word is the record size minus 2.
        if (designator > kRecordSize - sizeof(std::uint16_t)) return std::nullopt;
        return StatusField{designator, 0};
    }
    const StatusField bit{designator >> 8, static_cast<std::uint8_t>(designator & 0xFF)};
    // A mask of 0 is refused because StatusField uses it to mean a word.
    if (bit.offset >= kRecordSize || bit.mask == 0) return std::nullopt;
    return bit;
}

// The u16 form of the status switch: the word's new value, nothing to leave it.
std::optional<std::uint16_t> SwitchedWord(std::uint16_t word, StatusSwitch on, int* saved) {
    if (on == StatusSwitch::kOn) {
        // Already on: returning before the save keeps a repeated call from replacing the saved
        // value with 0xFFFF. A word of 7 is saved once, and switching off brings 7 back.
        if (word == kStatusOn) return std::nullopt;
        if (saved) *saved = word;
        return kStatusOn;
    }
    // Without a slot to restore from, switching off means 0.
    if (!saved) return std::uint16_t{0};
    // The status ended meanwhile: it stays ended.
    if (word == 0) {
        *saved = kNothingSaved;
        return std::nullopt;
    }
    // No value was saved, so the word was not switched on through this slot and is left alone.
    if (*saved == kNothingSaved) return std::nullopt;
    // Copied out before the slot is cleared, so that one save is restored only once.
    const int restored = *saved;
    *saved = kNothingSaved;
    return static_cast<std::uint16_t>(std::clamp(restored, 0, 0xFFFF));
}

WriteBackMask SwitchWord(RecordWord word, StatusSwitch on, int* saved) {
    const std::optional<std::uint16_t> value = SwitchedWord(word.Get(), on, saved);
    // An empty result leaves the word alone; a value equal to the current one also yields mask 0.
    return value ? ChangedMask(word.Set(*value)) : 0;
}

// The bit form of the switch. Here the slot holds no old value but a mark: 1 says this switch set
// the bit, 0 that it has nothing to clear.
WriteBackMask SwitchBit(ObjView hero, StatusSwitch on, int* saved, std::uint32_t byteOffset, std::uint8_t mask) {
    if (byteOffset >= kRecordSize || mask == 0) return 0;
    std::uint8_t& byte = hero.data()[byteOffset];
    const bool set = (byte & mask) != 0;
    if (on == StatusSwitch::kOn) {
        // A bit that is already set leaves the slot untouched, so the switch does not claim a
        // status that came from elsewhere.
        if (set) return 0;
        if (saved) *saved = 1;
        byte |= mask;
        return WriteBack::kCharaBlock;
    }
    if (saved) {
        // The bit was cleared meanwhile. The mark is dropped too, or a later off would clear a bit
        // set anew by something else.
        if (!set) {
            *saved = 0;
            return 0;
        }
        if (*saved == 0) return 0;
        *saved = 0;
    }
    // Reached with the mark used up, or without a slot, in which case a set bit is cleared whoever
    // set it.
    if (!set) return 0;
    byte &= static_cast<std::uint8_t>(~mask);
    return WriteBack::kCharaBlock;
}

// The maximum alone decides whether anything happens. With a cap of 100, 120 of 150 becomes 100 of
// 100 and 80 of 150 becomes 80 of 100; a maximum within the cap leaves both words as they are.
WriteBackMask CapPair(RecordWord value, RecordWord maximum, std::uint16_t cap) {
    if (maximum.Get() <= cap) return 0;
    maximum.Set(cap);
    if (value.Get() > cap) value.Set(cap);
    return WriteBack::kCharaBlock;
}

WriteBackMask CapField(ObjView hero, ObjField<std::uint16_t> value, ObjField<std::uint16_t> maximum, std::uint16_t cap) {
    return CapPair(RecordWord(hero, value), RecordWord(hero, maximum), cap);
}

// The level must be 1-99. There is no check here, and a 0 would index far outside the table, so
// callers test the range first.
std::uint32_t SmallestExperienceOf(int level) { return kExperienceTable[static_cast<std::size_t>(level - 1)]; }

// 2-8.
int LevelHpStep() { return GetRandom() % 7 + 2; }

// The hero's status counters as the snapshot keeps them.
std::optional<std::size_t> StatusCounterIndex(std::uint32_t offset) {
    // Turns a record offset into a counter number: 418 gives 9. Offsets before the first counter,
    // odd ones and those past the last give nothing; the first test also keeps the unsigned
    // subtraction below from wrapping.
    const std::uint32_t first = CharaRecord::kStatusCounters.Offset();
    if (offset < first || offset % 2 != 0) return std::nullopt;
    const std::size_t index = (offset - first) / 2;
    if (index >= CharaRecord::kStatusCounters.kCount) return std::nullopt;
    return index;
}
// The snapshot keeps the counters as raw little-endian bytes, hence the factor 2. The index is not
// checked and must come from StatusCounterIndex or a known counter.
std::uint16_t SnapshotCounter(std::size_t index) {
    return LoadLE<std::uint16_t>(TheGameSnapshot().hero.statusCounters.data() + 2 * index);
}
void SetSnapshotCounter(std::size_t index, std::uint16_t value) {
    StoreSaturatedLE<std::uint16_t>(TheGameSnapshot().hero.statusCounters.data() + 2 * index, value);
}

// The hero values of the add family: the record's field and the snapshot's copy.
template <GameScalar T>
struct HeroValueField {
    ObjField<T> field;
    T HeroValues::*copy;
};
using HeroValueSlot = std::variant<HeroValueField<std::uint16_t>, HeroValueField<std::uint32_t>>;

// By HeroValue.
constexpr std::array<HeroValueSlot, 8> kHeroValues = {{
    HeroValueField<std::uint16_t>{CharaRecord::kHp, &HeroValues::hp},
    HeroValueField<std::uint16_t>{CharaRecord::kMaxHp, &HeroValues::maxHp},
    HeroValueField<std::uint16_t>{CharaRecord::kStrength, &HeroValues::strength},
    HeroValueField<std::uint16_t>{CharaRecord::kMaxStrength, &HeroValues::maxStrength},
    HeroValueField<std::uint16_t>{CharaRecord::kFullness, &HeroValues::fullness},
    HeroValueField<std::uint16_t>{CharaRecord::kMaxFullness, &HeroValues::maxFullness},
    HeroValueField<std::uint32_t>{CharaRecord::kGitan, &HeroValues::gitan},
    HeroValueField<std::uint32_t>{CharaRecord::kExperience, &HeroValues::experience},
}};

// Works from the snapshot's copy, not from game memory, and writes both only when the value
// changes. The return is the change really applied: 990 plus 20 with a max of 999 stores 999 and
// returns 9.
template <GameScalar T>
int AddTo(const HeroValueField<T>& value, int delta, int max, int min) {
    T& copy = TheGameSnapshot().hero.*value.copy;
    const std::int64_t before = copy;
    // 64 bits wide, so neither a u32 near its top nor a negative delta overflows before the limits
    // apply.
    std::int64_t after = before + delta;
    // The limits apply to the result, not to the delta: a value already above max is pulled down
    // even by a positive delta, and the return is then negative.
    if (after > max) {
        after = max;
    } else if (after < min) {
        after = min;
    }
    // The caller's limits may lie outside the field's type; this second clamp keeps the cast below
    // from wrapping.
    after = std::clamp<std::int64_t>(after, 0, std::numeric_limits<T>::max());
    if (after == before) return 0;
    copy = static_cast<T>(after);
    WriteGameValue(HeroRecord() + value.field, after);
    // A u32 can change by more than an int holds, so the reported change is clamped as well.
    return static_cast<int>(std::clamp<std::int64_t>(after - before, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Speed codes of a state and the speed word each gives.
struct SpeedCode {
    std::uint16_t code;
    std::uint16_t speedWord;
};
// SpeedWordOfCode and SpeedCodeOfWord search this in opposite directions, so codes and words must
// both stay unique.
constexpr std::array<SpeedCode, 3> kSpeedCodes = {{{8193, 4}, {8194, 1}, {8195, 6}}};

// Item categories and the place of their two chance bytes in the dungeon state's table.
struct ChanceEntry {
    std::uint16_t category;
    std::uint8_t offset;
};
// Several categories may share a pair: 3, 4 and 260 all use offset 6. The largest offset, 24,
// takes the last two of the 26 bytes.
constexpr std::array<ChanceEntry, 15> kChanceEntries = {{
    {0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 6}, {260, 6}, {10, 8}, {5, 10},
    {6, 12}, {7, 14}, {4097, 16}, {9, 18}, {14, 20}, {11, 22}, {12, 24},
}};

}  // namespace

std::optional<std::uint16_t> SpeedWordOfCode(std::uint16_t code) {
    for (const SpeedCode& speed : kSpeedCodes) {
        if (speed.code == code) return speed.speedWord;
    }
    return std::nullopt;
}

std::uint16_t SpeedCodeOfWord(std::uint16_t speedWord) {
    for (const SpeedCode& speed : kSpeedCodes) {
        if (speed.speedWord == speedWord) return speed.code;
    }
    // 0 stands for a speed word without a code; no entry of the table uses it.
    return 0;
}

// Both counts become signed before the subtraction, so a count lower than the previous one gives a
// negative number instead of a huge one. The callers treat 0 and less as nothing to do.
int TurnsElapsed() {
    const GameSnapshot& s = TheGameSnapshot();
    return static_cast<int>(s.floorTurns) - static_cast<int>(s.previousFloorTurns);
}

// Adds HP for the turns passed. Below 1000, the rate is multiplied by the turns and by a factor
// growing with max HP: rate 2, 3 turns and max HP 450 give 2 * 3 * (450 / 200 + 1) = 18. From 1000
// up, the excess is a flat gain per turn: 1005 over 3 turns gives 15.
WriteBackMask RegenHp(ObjView hero, RegenMode mode, int rate) {
    const int turns = TurnsElapsed();
    const int hp = hero[CharaRecord::kHp];
    const int maxHp = hero[CharaRecord::kMaxHp];
    // An HP of 0 is left alone, otherwise the lower bound of 1 further down would bring the hero
    // back.
    if (turns <= 0 || hp == 0 || hp >= maxHp) return 0;
    const bool regenerating = hero[CharaRecord::kWord405] == 0;
    switch (mode) {
        case RegenMode::kAlways: break;
        case RegenMode::kWhenFed:
            if (hero[CharaRecord::kFullness] == 0 || !regenerating) return 0;
            break;
        case RegenMode::kUnlessWord405:
            if (!regenerating) return 0;
            break;
        default: return 0;
    }
    const std::int64_t gain = rate >= 1000 ? std::int64_t{turns} * (rate - 1000)
                                           : std::int64_t{rate} * turns * (maxHp / 200 + 1);
    // A negative rate drains HP, but never below 1.
    const std::int64_t newHp = std::max<std::int64_t>(std::min<std::int64_t>(hp + gain, maxHp), 1);
    return ChangedMask(hero.Set(CharaRecord::kHp, newHp));
}

// Fullness is kept as whole points plus thousandths. With a maximum of 100, 50 points and 200
// thousandths at rate -100 over 5 turns make 50200 - 500 = 49700, stored as 49 and 700.
WriteBackMask ChangeManpukuOverTurns(ObjView hero, ManpukuMode mode, int ratePerMille) {
    const int turns = TurnsElapsed();
    const std::int64_t fullness = hero[CharaRecord::kFullness];
    const std::int64_t maximum = hero[CharaRecord::kMaxFullness];
    if (turns <= 0 || fullness >= maximum) return 0;
    switch (mode) {
        case ManpukuMode::kAlways: break;
        case ManpukuMode::kUnlessHeld:
            // In this mode an empty stomach, the record's flag or an equipped ring of the
            // no-hunger kind each stop the change.
            if (fullness == 0 || (hero[CharaRecord::kFlagByte101] & kRecordFlagNoHunger) != 0 ||
                CountEquippedKind(kNoHungerRingKind, EquipSlots::kAll) > 0) {
                return 0;
            }
            break;
        default: return 0;
    }
    const std::int64_t total =
        fullness * 1000 + std::int64_t{turns} * ratePerMille + hero[CharaRecord::kFullnessThousandths];
    const std::int64_t whole = total / 1000;
    bool changed = false;
    // Above the maximum the remainder is dropped, so no thousandths are left on top of a full
    // value.
    if (whole > maximum) {
        changed |= hero.Set(CharaRecord::kFullnessThousandths, 0);
        changed |= hero.Set(CharaRecord::kFullness, maximum);
    } else {
        // A negative result stores 0.
        changed |= hero.Set(CharaRecord::kFullnessThousandths, std::max<std::int64_t>(total - whole * 1000, 0));
        // Division truncates toward zero: a total of -300 gives whole 0 and remainder -300, so the
        // remainder needs its own floor at 0.
        changed |= hero.Set(CharaRecord::kFullness, std::max<std::int64_t>(whole, 0));
    }
    return ChangedMask(changed);
}

// Moves any word of the record by a per-turn amount. The result is held in 1-999, so once a turn
// has passed a word of 0 becomes at least 1.
WriteBackMask ChangeValueOverTurns(ObjView hero, std::uint16_t offset, int perTurn) {
    const int turns = TurnsElapsed();
    const std::optional<RecordWord> word = RecordWord::At(hero, offset);
    if (turns <= 0 || !word) return 0;
    const std::int64_t value = word->Get() + std::int64_t{perTurn} * turns;
    return ChangedMask(word->Set(std::clamp<std::int64_t>(value, 1, kHighestStat)));
}

WriteBackMask CapStatMaximum(ObjView hero, std::uint16_t valueOffset, std::uint16_t maxOffset, std::uint16_t cap) {
    const std::optional<RecordWord> value = RecordWord::At(hero, valueOffset);
    const std::optional<RecordWord> maximum = RecordWord::At(hero, maxOffset);
    // Both offsets must fit before either word is touched, so a bad one never leaves half a
    // change.
    return value && maximum ? CapPair(*value, *maximum, cap) : 0;
}

WriteBackMask CapHeroMaxHp(ObjView hero, std::uint16_t cap) {
    return CapField(hero, CharaRecord::kHp, CharaRecord::kMaxHp, cap);
}
WriteBackMask CapHeroMaxStrength(ObjView hero, std::uint16_t cap) {
    return CapField(hero, CharaRecord::kStrength, CharaRecord::kMaxStrength, cap);
}
WriteBackMask CapHeroMaxManpuku(ObjView hero, std::uint16_t cap) {
    return CapField(hero, CharaRecord::kFullness, CharaRecord::kMaxFullness, cap);
}

WriteBackMask CapU32At132(ObjView hero, std::uint32_t cap) {
    if (hero[CharaRecord::kGitan] <= cap) return 0;
    hero.Set(CharaRecord::kGitan, cap);
    return WriteBack::kCharaBlock;
}

// Experience is set to the new level's threshold, so progress beyond it is lost: level 4 becomes
// level 5 with exactly 100. HP and max HP rise by the same random step.
WriteBackMask LevelUp(ObjView hero) {
    const int level = hero[kLevelByte];
    if (level >= kHighestLevel) return 0;
    hero.Set(kLevelByte, level + 1);
    hero.Set(CharaRecord::kExperience, SmallestExperienceOf(level + 1));
    const int step = LevelHpStep();
    hero.Set(CharaRecord::kHp, hero[CharaRecord::kHp] + step);
    hero.Set(CharaRecord::kMaxHp, hero[CharaRecord::kMaxHp] + step);
    // Its mask can be ignored, since the block is reported as changed in any case.
    CapField(hero, CharaRecord::kHp, CharaRecord::kMaxHp, kHighestStat);
    return WriteBack::kCharaBlock;
}

WriteBackMask LevelDown(ObjView hero) {
    const int level = hero[kLevelByte];
    // Level 1 has nothing below it, and a level byte above 99 has no table entry; both return 0.
    if (level < 2 || level > kHighestLevel) return 0;
    hero.Set(kLevelByte, level - 1);
    hero.Set(CharaRecord::kExperience, SmallestExperienceOf(level - 1));
    // One random step comes off, but the result is at least 15: 20 less a step of 8 gives 15, not
    // 12.
    const int maxHp = std::max(hero[CharaRecord::kMaxHp] - LevelHpStep(), kLowestMaxHp);
    hero.Set(CharaRecord::kMaxHp, maxHp);
    if (hero[CharaRecord::kHp] > maxHp) hero.Set(CharaRecord::kHp, maxHp);
    return WriteBack::kCharaBlock;
}

WriteBackMask LevelDownWhileAbove(ObjView hero, int level) {
    WriteBackMask mask = 0;
    while (hero[kLevelByte] > level) {
        const WriteBackMask step = LevelDown(hero);
        // LevelDown refuses level bytes above 99 and levels below 2; without this break the loop
        // would never end on them.
        if (step == 0) break;
        mask |= step;
    }
    return mask;
}

// Each level lost goes through LevelDown and so costs max HP with its own random step.
WriteBackMask LowerLevelTo(ObjView hero, int level) {
    if (level < 1 || level > kHighestLevel) return 0;
    WriteBackMask mask = LevelDownWhileAbove(hero, level);
    const std::uint32_t smallest = SmallestExperienceOf(level);
    // Also trims a hero who is already at the level: a limit of 5 turns an experience of 130 into
    // 100. An experience below the threshold stays.
    if (hero[CharaRecord::kExperience] >= smallest) mask |= ChangedMask(hero.Set(CharaRecord::kExperience, smallest));
    return mask;
}

// A negative argument means no cap. A level of 0 or above 99 changes nothing either, because
// LowerLevelTo refuses it.
WriteBackMask ApplyHeroStatCaps(ObjView hero, int level, int maxHp, int maxStrength, int maxManpuku, int gitanCap) {
    // Large caps stop at 65535; a plain cast would turn 70000 into 4464.
    const auto cap16 = [](int cap) { return static_cast<std::uint16_t>(std::min(cap, 0xFFFF)); };
    WriteBackMask mask = 0;
    if (level >= 0) mask |= LowerLevelTo(hero, level);
    if (maxHp >= 0) mask |= CapHeroMaxHp(hero, cap16(maxHp));
    if (maxStrength >= 0) mask |= CapHeroMaxStrength(hero, cap16(maxStrength));
    if (maxManpuku >= 0) mask |= CapHeroMaxManpuku(hero, cap16(maxManpuku));
    if (gitanCap >= 0) mask |= CapU32At132(hero, static_cast<std::uint32_t>(gitanCap));
    return mask;
}

WriteBackMask SwitchStatusField(ObjView hero, StatusSwitch on, int* saved, StatusDesignator designator) {
    const std::optional<StatusField> field = ParseDesignator(designator);
    if (!field) return 0;
    if (field->mask != 0) return SwitchBit(hero, on, saved, field->offset, field->mask);
    // The optional surely holds a word: ParseDesignator has already refused offsets where it would
    // not fit.
    return SwitchWord(*RecordWord::At(hero, field->offset), on, saved);
}

WriteBackMask SwitchStatusBit(ObjView hero, StatusSwitch on, int* saved, std::uint16_t byteOffset, std::uint8_t mask) {
    return SwitchBit(hero, on, saved, byteOffset, mask);
}

// Sets a running counter to value once per run. A counter of 3 with an open latch and value 20
// becomes 20, and the latch at 0xFFFF keeps later calls from refilling it; when the counter
// reaches 0 the latch opens again.
WriteBackMask LatchStatusCounter(ObjView hero, std::uint16_t counterOffset, std::uint16_t latchOffset, int value) {
    const std::optional<RecordWord> counter = RecordWord::At(hero, counterOffset);
    const std::optional<RecordWord> latch = RecordWord::At(hero, latchOffset);
    if (!counter || !latch) return 0;
    WriteBackMask mask = 0;
    if (counter->Get() != 0 && latch->Get() != kStatusOn) {
        counter->Set(value);
        latch->Set(kStatusOn);
        mask |= WriteBack::kMainFields;
    }
    // The counter is read anew, so a value of 0 or less closes and opens the latch within the same
    // call.
    if (counter->Get() == 0 && latch->Get() != 0) {
        latch->Set(0);
        mask |= WriteBack::kCharaBlock;
    }
    return mask;
}

// Gives 1 or 0 for a bit and the number itself for a word; an invalid designator also reads as 0.
int ReadStatusField(ConstObjView hero, StatusDesignator designator) {
    const std::optional<StatusField> field = ParseDesignator(designator);
    if (!field) return 0;
    const std::uint8_t* at = hero.data() + field->offset;
    if (field->mask != 0) return (*at & field->mask) != 0 ? 1 : 0;
    return LoadLE<std::uint16_t>(at);
}

WriteBackMask KillHero(ObjView hero) {
    // The mark makes repeated calls harmless to the record and lets the item replacements below
    // run once per death.
    if (hero[CharaRecord::kDeadMark] != 0) return 0;
    hero.Set(CharaRecord::kDeadMark, 1);
    // Stores the hero record's address in the game, not the address of the view's buffer here.
    hero.Set(CharaRecord::kDeathTable, HeroRecord().Value());
    ReplaceInventoryItemKind(108, 100);
    ReplaceInventoryItemKind(162, 178);
    return WriteBack::kCharaBlock;
}

WriteBackMask KillHeroAbove(std::uint64_t count, std::uint64_t limit, ObjView hero) {
    // Strictly above: a count equal to the limit does not kill.
    return count > limit ? KillHero(hero) : 0;
}

WriteBackMask KillHeroAfterPlayTime(std::uint32_t limit, ObjView hero) {
    return KillHeroAbove(TheGameSnapshot().playTime, limit, hero);
}

WriteBackMask KillHeroAfterTurns(std::uint32_t limit, ObjView hero) {
    return KillHeroAbove(TheGameSnapshot().totalTurns, limit, hero);
}

// Puts the snapshot's values back into the record, undoing edits made there since. It returns no
// mask, so the caller has to see to the write-back.
void RestoreHeroStatus(ObjView hero) {
    const GameSnapshot& s = TheGameSnapshot();
    for (const HeroValueSlot& slot : kHeroValues) {
        // The fields are u16 or u32; the visit picks the matching type for both the record field
        // and the snapshot copy.
        std::visit([&](const auto& value) { hero.Set(value.field, s.hero.*value.copy); }, slot);
    }
    hero.Set(CharaRecord::kFullnessThousandths, s.hero.fullnessThousandths);
    hero.Set(kLevelByte, s.hero.level);
}

// The enum value is the index into kHeroValues, so the order of the two must agree.
int AddHeroValue(HeroValue value, int delta, int max, int min) {
    return std::visit([&](const auto& field) { return AddTo(field, delta, max, min); },
                      kHeroValues[static_cast<std::size_t>(value)]);
}

int AddHeroExperience(int delta, int max) {
    const int applied = AddHeroValue(HeroValue::kExperience, delta, max, 0);
    GameSnapshot& s = TheGameSnapshot();
    const int oldLevel = s.hero.level;
    // Read after the add, which has already updated the snapshot. Going from 90 to 110 passes the
    // threshold of 100, so level 4 becomes 5.
    const int newLevel = LevelOfExperience(s.hero.experience);
    if (newLevel != oldLevel) {
        s.hero.level = static_cast<std::uint8_t>(newLevel);
        WriteGameValue(HeroRecord() + kLevelByte, newLevel);
    }
    // Covers several levels at once and losses too: from level 4 to 6 the step is 10, from 6 to 4
    // it is -10.
    const int step = 5 * (newLevel - oldLevel);
    AddHeroValue(HeroValue::kMaxHp, step, kHighestStat, kLowestMaxHp);
    AddHeroValue(HeroValue::kHp, step, kHighestStat, kLowestMaxHp);
    return applied;
}

int DamageHero(int amount) {
    const int hp = TheGameSnapshot().hero.hp;
    // The hero keeps 1 HP; damage never lifts an HP of 0.
    const int taken = amount > hp ? std::max(hp - 1, 0) : amount;
    // The loss goes in as a negative delta and its applied change is negated again, so losing 12
    // HP returns 12.
    return -AddHeroValue(HeroValue::kHp, -taken, std::numeric_limits<int>::max(), 0);
}

// Writes game memory only; the speed counter in the snapshot is the caller's to set, as
// ApplyToHero does.
void SetHeroSpeed(std::uint16_t speedWord, std::uint16_t turns) {
    WriteGameValue(HeroRecord() + kSpeedWord, speedWord);
    WriteGameValue(HeroRecord() + CharaRecord::kStatusCounters[kSpeedCounter], turns);
}

// Sends the snapshot's counter to the game, so the new value must be in the snapshot before the
// call. Offsets that are not status counters do nothing.
void WriteBackHeroStatusCounter(std::uint16_t offset) {
    const std::optional<std::size_t> index = StatusCounterIndex(offset);
    if (!index) return;
    WriteGameValue(HeroRecord() + CharaRecord::kStatusCounters[*index], SnapshotCounter(*index));
}

void SetHeroInventoryByte96(std::uint8_t value) {
    WriteGameValue(ObjRecordAddress(ObjTable::kHeroInventoryRecord) + HeroInventoryRecord::kByte96, value);
}

void SetWorkWord40606(std::uint16_t value) {
    TheGameSnapshot().killedCount = value;
    WriteGameValue(Table() + GameWorkArea::kKilledCount, value);
}

// The index counts bytes, not words: 0, 2 and so on up to 22. Odd or larger ones read as 0.
std::uint16_t WorkEffectWord(std::uint8_t index) {
    const std::array<std::uint8_t, 24>& words = TheGameSnapshot().effectWords;
    if (index % 2 != 0 || index >= words.size()) return 0;
    return LoadLE<std::uint16_t>(words.data() + index);
}

void SetWorkEffectWord(std::uint8_t index, std::uint16_t value) {
    std::array<std::uint8_t, 24>& words = TheGameSnapshot().effectWords;
    if (index % 2 != 0 || index >= words.size()) return;
    StoreSaturatedLE<std::uint16_t>(words.data() + index, value);
    const GameAddress at = (Table() + GameWorkArea::kEffectWords).address + index;
    WriteGameValue(GameValueAt<std::uint16_t>(at), value);
}

// Follows the same save and restore rules as the word statuses. False means the word did not
// change, though the saved slot may still have been cleared.
bool SwitchWorkEffectWord(StatusSwitch on, int* saved, std::uint8_t index) {
    const std::array<std::uint8_t, 24>& words = TheGameSnapshot().effectWords;
    if (index % 2 != 0 || index >= words.size()) return false;
    const std::uint16_t word = WorkEffectWord(index);
    const std::optional<std::uint16_t> value = SwitchedWord(word, on, saved);
    if (!value || *value == word) return false;
    SetWorkEffectWord(index, *value);
    return true;
}

void ApplyAdventureLimit(std::uint64_t count, std::uint64_t limit, AdventureHold hold) {
    constexpr std::uint16_t kRunOver = 10000;
    constexpr std::uint16_t kHeld = 1;
    const std::uint32_t turns = TheGameSnapshot().totalTurns;
    // In this mode turn 0 blocks even a count above the limit.
    if (hold == AdventureHold::kWhileCounting && turns == 0) return;
    // With kAfterFirstTurn the counter is held from turn 2 on, otherwise from turn 1. Before that
    // it is left alone unless the limit is passed.
    const std::uint32_t heldFrom = hold == AdventureHold::kAfterFirstTurn ? 1 : 0;
    if (count > limit) {
        SetAdventureCounter(kRunOver);
    } else if (turns > heldFrom) {
        SetAdventureCounter(kHeld);
    }
}

void ApplyPlayTimeLimit(std::uint32_t limit) {
    ApplyAdventureLimit(TheGameSnapshot().playTime, limit, AdventureHold::kAfterFirstTurn);
}

// A started point counts as whole: 49 and 700 thousandths compare as 50. For kFull the bounds low
// and high are ignored, and 99 with any thousandths is full at a maximum of 100.
bool IsHeroFullnessInRange(std::uint16_t low, std::uint16_t high, FullnessBounds bounds) {
    const GameSnapshot& s = TheGameSnapshot();
    const int fullness = s.hero.fullness + (s.hero.fullnessThousandths != 0 ? 1 : 0);
    if (bounds == FullnessBounds::kFull) return fullness == s.hero.maxFullness;
    return low <= fullness && fullness <= high;
}

void WriteBackFloorWord155C() {
    WriteGameValue(DungeonState() + DungeonStateRecord::kWord348, TheGameSnapshot().dungeonStateWord348);
}

void WriteDungeonStateWords350(const std::array<std::uint16_t, 8>& words) {
    WriteGameShorts((DungeonState() + DungeonStateRecord::kWords350).address, words);
}

void WriteDungeonStateWord428(std::uint16_t word) {
    // Wrapped in an array of one because the writer takes a list of shorts.
    const std::array<std::uint16_t, 1> words{word};
    WriteGameShorts((DungeonState() + DungeonStateRecord::kWord428).address, words);
}

void WriteDungeonStateWords440(const std::array<std::uint16_t, 2>& words) {
    WriteGameShorts((DungeonState() + DungeonStateRecord::kWord440).address, words);
}

// The second argument picks the byte of the pair: category 5 has offset 10, so which = 1 reads
// byte 11. The table is read from the game on each call. An unknown category or a failed read
// gives 0, the same as a chance of 0.
int CurseBlessChanceOf(std::uint16_t category, int which) {
    if (which != 0 && which != 1) return 0;
    const auto entry = std::find_if(kChanceEntries.begin(), kChanceEntries.end(),
                                    [category](const ChanceEntry& e) { return e.category == category; });
    if (entry == kChanceEntries.end()) return 0;
    std::array<std::uint8_t, DungeonStateRecord::kBlessCurseChances.kCount> chances;
    if (!ReadGameBytes(DungeonState() + DungeonStateRecord::kBlessCurseChances, chances)) return 0;
    return chances[entry->offset + static_cast<std::size_t>(which)];
}

int CharaState::ApplyToHero(StateApply apply) const {
    const bool force = apply == StateApply::kForce;
    // Speed codes come first: they are not counter offsets, and besides the counter they also set
    // a speed word.
    if (const std::optional<std::uint16_t> speedWord = SpeedWordOfCode(code)) {
        // Without force, a counter still running wins and the new state is dropped, reported as 0.
        if (!force && SnapshotCounter(kSpeedCounter) != 0) return 0;
        SetSnapshotCounter(kSpeedCounter, turns);
        SetHeroSpeed(*speedWord, turns);
        return turns;
    }
    // Only the hero's status counters: a peer's other codes do nothing.
    const std::optional<std::size_t> index = StatusCounterIndex(code);
    if (!index) return 0;
    if (!force && SnapshotCounter(*index) != 0) return 0;
    if (code == kStateCode432) SetHeroInventoryByte96(1);
    SetSnapshotCounter(*index, turns);
    // Has to follow the snapshot change, since it sends what the snapshot holds.
    WriteBackHeroStatusCounter(code);
    return turns;
}

}  // namespace game
