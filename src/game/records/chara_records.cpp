/*
 * Reads and edits the raw fields of a character record: which monster it is, its look, name,
 * values, speeds, routines and status counters. A change of monster looks up a status by type,
 * then copies all of it or the single words that the mode selects. The change mark at the end of
 * the name is shared state: marked changes refuse a name that already has it, so they apply once
 * until the mark is removed. Species and level at creation serve as the baseline for later
 * comparisons. Functions that return a WriteBackMask tell the caller which parts of the record to
 * write back, 0 meaning none.
 */
#include "game/records/chara_records.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "game/util/sjis_text.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/monster_index_table.h"

namespace game {

namespace {

using C = CharaRecord;
using S = MonsterStatusRecord;
using Mode = CharaChangeMode;

// Species that IsSameSpecies treats as one, in either order: 68 and 69 match, 69 and 70 do not.
constexpr std::uint16_t kSpeciesPairs[][2] = {{68, 69}, {70, 71}, {129, 130}, {131, 132}};

// Which status word each routine word of the record takes in a full change.
constexpr std::array<std::uint16_t, 14> kRoutineSources = {0, 2, 8, 10, 12, 14, 16, 4, 6, 18, 20, 22, 24, 26};
// Takes a byte offset in the record, which must be an even one from 464 to 490: 474 gives index
// (474 - 464) / 2 = 5.
constexpr ObjField<std::uint16_t> RoutineField(std::uint32_t offset) {
    return C::kRoutineWords[(offset - C::kRoutineWords.Offset()) / 2];
}
// Status word +n of the routine block.
constexpr StatusWord RoutineWord(std::uint16_t n) { return S::kRoutines[n / 2]; }
// The status word a routine field takes in a full change, whatever word a mode copied there. For
// 474 the index is 5, kRoutineSources[5] is 14, and so the source is S::kRoutines[7].
constexpr StatusWord OwnSource(std::uint32_t offset) {
    return RoutineWord(kRoutineSources[(offset - C::kRoutineWords.Offset()) / 2]);
}

// One routine word a single-field mode copies.
struct ModeCopy {
    // charaOffset counts bytes from the start of the record, statusWord bytes from the start of
    // the status's routine block; both are halved to index the word arrays.
    Mode mode;
    std::uint16_t charaOffset;
    std::uint16_t statusWord;
};
// A mode may own several rows, so readers go through the whole table instead of stopping at the
// first match. The From14 and From16 modes fill the same field from different status words.
constexpr ModeCopy kModeCopies[] = {
    {Mode::kRoutine466, 466, 2},
    {Mode::kRoutines468To472, 468, 8},
    {Mode::kRoutines468To472, 470, 10},
    {Mode::kRoutines468To472, 472, 12},
    {Mode::kRoutine468, 468, 8},
    {Mode::kRoutine470, 470, 10},
    {Mode::kRoutine472, 472, 12},
    {Mode::kRoutine464, 464, 0},
    {Mode::kRoutine474From14, 474, 14},
    {Mode::kLookRoutine474From14, 474, 14},
    {Mode::kRoutine474From16, 474, 16},
    {Mode::kLookRoutine474From16, 474, 16},
    {Mode::kRoutine476From14, 476, 14},
    {Mode::kLookRoutine476From14, 476, 14},
    {Mode::kRoutine476From16, 476, 16},
    {Mode::kLookRoutine476From16, 476, 16},
};

// Modes that set the look before the switch in ApplyMonsterToChara. kLookAndMimic is absent
// because its own case sets the look.
constexpr Mode kLookFirstModes[] = {Mode::kFull, Mode::kLook, Mode::kLookRoutine474From14, Mode::kLookRoutine474From16,
                                    Mode::kLookRoutine476From14, Mode::kLookRoutine476From16};

// Monster types whose flag byte +103 takes bit 0x01 or 0x04 in a full change.
constexpr int kFlag01Types[] = {49, 50, 167, 203, 204};
constexpr int kFlag04Types[] = {56, 57, 58, 59, 168, 210, 211, 212, 213};

// The last byte before the first zero of the field (no copy: asked of every
// monster on every tick).
bool NameEndsWithMark(ConstObjView r) {
    // An empty name has no byte before its end and counts as unmarked. A field without a zero byte
    // is judged by its last byte.
    const auto field = r[C::kName];
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return end != field.begin() && *(end - 1) == static_cast<std::uint8_t>(kChangeMark);
}

void AddMark(ObjView r) { SetCharaName(r, CharaName(r) + kChangeMark); }

bool IsDead(ConstObjView r) { return r[C::kHp] == 0; }


// +386 follows +382 only while the two are equal.
void SetSpeedWords(ObjView r, std::int64_t speed) {
    // Must be compared before +382 is overwritten. With a new speed of 20, the words 10, 10, 10
    // become 20, 20, 20, while 10, 10, 5 become 20, 20, 5. +388 is not touched.
    if (r[C::kSpeeds[2]] == r[C::kSpeeds[0]]) r.Set(C::kSpeeds[2], speed);
    r.Set(C::kSpeeds[0], speed);
    r.Set(C::kSpeeds[1], speed);
}

// Full change from +342 on: values, speed, header words, routines, flag bits.
void ApplyValuesAndRoutines(ObjView r, const MonsterStatusAll& s, int monsterId) {
    // HP and maximum HP take the same status value, so the character ends at full health, and both
    // strength words take the attack value. monsterId only selects the flag bits, so it must be
    // the type that `s` was loaded for.
    const ConstMonsterStatusView st = s.Status();
    r.Set(C::kMove1, st[S::kByte28]);
    r.Set(C::kMove2, st[S::kByte29]);
    r.Set(C::kByte357, st[S::kErekiLevelLimit]);
    r.Set(C::kHp, st[S::kMaxHp]);
    r.Set(C::kMaxHp, st[S::kMaxHp]);
    r.Set(C::kStrength, st[S::kAttack]);
    r.Set(C::kMaxStrength, st[S::kAttack]);
    r.Set(C::kAttack2, st[S::kAttack2]);
    r.Set(C::kDefence, st[S::kDefence]);
    r.Set(C::kExperienceGiven, st[S::kExp]);
    // All four speed words are overwritten here, without the test that SetSpeedWords makes for
    // +386.
    for (std::size_t i = 0; i < C::kSpeeds.kCount; ++i) r.Set(C::kSpeeds[i], s.GetSpeed());
    r.Set(C::kHeaderByte460, s.Header()[MonsterStatusHeader::kLevelCount]);
    r.Set(C::kHeaderWord462, s.Header()[MonsterStatusHeader::kWord6]);
    for (std::size_t i = 0; i < kRoutineSources.size(); ++i)
        r.Set(C::kRoutineWords[i], st[RoutineWord(kRoutineSources[i])]);
    // Both type bits are cleared first so that none remains from the previous monster; the other
    // bits of the byte survive.
    std::uint8_t flags = r[C::kFlagByte103] & ~0x05;
    if (game::IsListed(kFlag01Types, monsterId)) flags |= 0x01;
    else if (game::IsListed(kFlag04Types, monsterId)) flags |= 0x04;
    r.Set(C::kFlagByte103, flags);
}

bool SetLook(ObjView r, const MonsterStatusAll& s) { return r.Set(C::kLook, s.Header()[MonsterStatusHeader::kLook]); }

// One step of EnhanceCharaByFlags: the field times num / den, truncated.
struct Scaling {
    std::uint32_t flag;
    std::int64_t num;
    std::int64_t den;
};
// Steps run in table order and each truncates before the next, so the order affects the result.
// With kAttack15 and kAttackHalf, 7 becomes 10 and then 5; halving first would give 3 and then 4.
constexpr Scaling kAttackSteps[] = {{EnhanceFlag::kAttackDouble, 2, 1},
                                    {EnhanceFlag::kAttack15, 15, 10},
                                    {EnhanceFlag::kAttackHalf, 1, 2},
                                    {EnhanceFlag::kAttack12, 12, 10}};
constexpr Scaling kDefenceSteps[] = {{EnhanceFlag::kDefenceDouble, 2, 1}, {EnhanceFlag::kDefenceHalf, 1, 2}};
constexpr Scaling kExpSteps[] = {{EnhanceFlag::kExpDouble, 2, 1}, {EnhanceFlag::kExpHalf, 1, 2}};
constexpr Scaling kHpSteps[] = {{EnhanceFlag::kHpDouble, 2, 1},
                                {EnhanceFlag::kHpTriple, 3, 1},
                                {EnhanceFlag::kHp13, 13, 10},
                                {EnhanceFlag::kHp15, 15, 10},
                                {EnhanceFlag::kHpHalf, 1, 2}};

// Turns a record offset into an index of kStatusCounters: 418 gives 9, 444 gives 22.
constexpr std::size_t CounterIndex(std::uint32_t offset) { return (offset - C::kStatusCounters.Offset()) / 2; }
// The ailment counters a cure resets end at +444; +446 and +448 are none.
constexpr std::size_t kAilmentCounterCount = CounterIndex(444) + 1;

// Both ends are inclusive, and a group with gaps has one row for each stretch.
struct SpeciesRange {
    SpeciesGroup group;
    std::uint16_t first, last;
};
// Groups overlap: 94 is in kEnemyKind, k94Or102Or112 and k91Or94Or95, but not in kEnemyKindB. A
// species therefore has no single group, and lookups have to name the group they ask about.
constexpr SpeciesRange kSpeciesRanges[] = {
    {SpeciesGroup::kEnemyKind, 76, 132},  {SpeciesGroup::kBoss, 133, 133},       {SpeciesGroup::kBoss, 137, 171},
    {SpeciesGroup::kEnemyKindB, 76, 91},  {SpeciesGroup::kEnemyKindB, 93, 93},   {SpeciesGroup::kEnemyKindB, 95, 96},
    {SpeciesGroup::kEnemyKindB, 99, 101}, {SpeciesGroup::kEnemyKindB, 103, 104}, {SpeciesGroup::kEnemyKindB, 106, 111},
    {SpeciesGroup::kEnemyKindB, 113, 122}, {SpeciesGroup::kEnemyKindB, 124, 128}, {SpeciesGroup::k73, 73, 73},
    {SpeciesGroup::k73To75, 73, 75},      {SpeciesGroup::k74To75, 74, 75},       {SpeciesGroup::k17To71, 17, 71},
    {SpeciesGroup::kCompanion, 5, 10},    {SpeciesGroup::k173To311, 173, 311},   {SpeciesGroup::k94Or102Or112, 94, 94},
    {SpeciesGroup::k94Or102Or112, 102, 102}, {SpeciesGroup::k94Or102Or112, 112, 112},
    {SpeciesGroup::k91Or94Or95, 91, 91},  {SpeciesGroup::k91Or94Or95, 94, 95},
};

// The position is the index callers pass, so entries cannot be sorted or merged. 2551 stands at
// both 23 and 32, and dropping the second would make index 32 invalid.
constexpr std::uint16_t kRoutinesByIndex[] = {2320, 3129, 3163, 3172, 2830, 3190, 2327, 3209, 3210, 3232, 3248,
                                              3289, 3311, 3338, 3346, 3357, 3372, 3380, 3411, 2328, 3468, 3479,
                                              3496, 2551, 2806, 2822, 2831, 2888, 2889, 2890, 2969, 3035, 2551};

// The monster of the Pakorepu movement: family 84, level 1.
constexpr int kPakorepuType = 193;

// A value with the top bit set becomes 32767, so the stored word never reads as negative when
// taken as signed.
void StoreCapped(ObjView r, ObjField<std::uint16_t> field, std::uint16_t value) {
    r.Set(field, value & 0x8000 ? 0x7FFF : value);
}

}  // namespace

// The early return also guarantees a byte before the end of the name, which the step back by one
// below relies on. One mark is removed per call.
void RemoveCharaNameMark(ObjView r) {
    if (IsCharaNameUnmarked(r)) return;
    const auto field = r[C::kName];
    *(std::find(field.begin(), field.end(), std::uint8_t{0}) - 1) = 0;
}

bool IsSpeciesIn(ConstObjView r, SpeciesGroup group) {
    const std::uint16_t species = r[C::kSpecies];
    for (const SpeciesRange& range : kSpeciesRanges)
        if (range.group == group && species >= range.first && species <= range.last) return true;
    return false;
}

bool IsSpecies73Level2OrSpecies92(ConstObjView r) {
    return (r[C::kSpecies] == 73 && r[C::kLevel] == 2) || r[C::kSpecies] == 92;
}

// Also false for every monster while the snapshot's floorTurns is still 0.
bool IsMonsterPlaced(ConstObjView r) { return IsMonsterOnMap(r) && TheGameSnapshot().floorTurns != 0; }

// The two species of a pair count as unchanged: saved 68 and present 69 gives false.
bool IsCharaSpeciesChangedFromSaved(ConstObjView r) { return !IsSameSpecies(r[C::kSpecies], r[C::kSavedSpecies]); }

// The whole byte must equal 1; another non-zero value does not count.
bool IsCharaFlag61Set(ConstObjView r) { return r[C::kByte61] == 1; }

bool IsCharaRoutine466Default(ConstObjView r) { return r[C::kRoutineWord466] == 2091; }

// Asks the pristine status of the record's species and level, not the record's own routine words,
// so a routine changed on the record has no influence. 0, 2320 and 2551 count as not special, and
// so does a monster without a status.
bool HasMonsterSpecialRoutine(ConstObjView r) {
    const MonsterStatusAll s(MonsterOfChara(r), DataSource::kPristine);
    if (s.kind == 0) return false;
    const std::uint16_t routine = s.Status()[S::kRoutine4];
    return routine != 0 && routine != 2320 && routine != 2551;
}

void SetCharaSavedSpecies(ObjView r) { r.Set(C::kSavedSpecies, r[C::kSpecies]); }

Monster MonsterOfChara(ConstObjView r) { return Monster(r[C::kSpecies], r[C::kLevel]); }

// Empty both for kind 0 and when the lookup finds no status.
std::string MonsterNameOf(const Monster& monster) {
    if (monster.kind == 0) return {};
    const MonsterStatusAll s(monster, DataSource::kPristine);
    return s.kind == 0 ? std::string() : s.RawName();
}

bool ApplyMonsterToCharaAndDropItem(ObjView r, int monsterId, CharaChangeMode mode) {
    const bool changed = ApplyMonsterToChara(r, monsterId, mode);
    // Only a full change touches the held item, and the return value still speaks for the monster
    // change alone.
    if (mode == Mode::kFull) SetCharaHeldItem(nullptr, HeldMark::kNone, 0, r);
    return changed;
}

WriteBackMask ApplyMonsterToCharaMask(ObjView r, int monsterId, CharaChangeMode mode) {
    return ApplyMonsterToCharaAndDropItem(r, monsterId, mode) ? WriteBack::kMainFields : 0;
}

// Borrows three routine words from the status of type 193: word 2 into +466, word 10 into +470 and
// word 14 into +474. Species, level and values stay. RestoreCharaRoutines can put the routine
// words back, but it does not clear the 0x80 bits set in the move bytes.
void SetCharaMovePakorepu(ObjView r) {
    for (const Mode mode : {Mode::kRoutine466, Mode::kRoutine470, Mode::kRoutine474From14})
        ApplyMonsterToChara(r, kPakorepuType, mode);
    r.Set(C::kMove1, r[C::kMove1] | 0x80);
    r.Set(C::kMove2, r[C::kMove2] | 0x80);
}

void SetCharaRoutineByIndex(ObjView r, int index) {
    // An index outside the table leaves the record as it is.
    if (index < 0 || index >= static_cast<int>(std::size(kRoutinesByIndex))) return;
    r.Set(C::kRoutineWord478, kRoutinesByIndex[index]);
}

void SetCharaRoutine486(ObjView r, std::uint16_t routine) { r.Set(RoutineField(486), routine); }

// Only the low byte of the routine word changes; its high byte keeps its value.
void SetCharaByte482To44(ObjView r) { r.Set(LowByte(RoutineField(482)), 44); }

void SetCharaHp(ObjView r, std::uint16_t value) { StoreCapped(r, C::kHp, value); }
// HP is left alone, neither raised nor cut to the new maximum.
void SetCharaMaxHp(ObjView r, std::uint16_t value) { StoreCapped(r, C::kMaxHp, value); }
void SetCharaAttack(ObjView r, std::uint16_t value) { StoreCapped(r, C::kStrength, value); }
void SetCharaBaseAttack(ObjView r, std::uint16_t value) { StoreCapped(r, C::kMaxStrength, value); }
void SetCharaDefence(ObjView r, std::uint16_t value) { StoreCapped(r, C::kDefence, value); }

void SetCharaSpeed(ObjView r, std::int16_t value) { SetSpeedWords(r, value); }

// A max of 10 is a special case: delta is then the new speed itself, not an addition. Otherwise
// the sum is held between 1 and max: speed 10 with delta 20 and max 25 gives 25, and with delta
// -10 gives 1.
void AddCharaSpeed(ObjView r, int delta, int max) {
    if (max == 10) {
        SetCharaSpeed(r, static_cast<std::int16_t>(delta));
        return;
    }
    const int speed = r[C::kSpeeds[0]] + delta;
    SetCharaSpeed(r, static_cast<std::int16_t>(speed <= 0 ? 1 : std::min(speed, max)));
}

// Changes only the second speed word (+384); +382 and +386 keep their values.
void SetCharaSpeedAndStatus418(ObjView r, std::int16_t speed, std::uint16_t turns) {
    r.Set(C::kSpeeds[1], speed);
    r.Set(C::kStatusCounters[CounterIndex(418)], turns);
}

// True only for the call that sets the bit, so the caller can act once per character. The record
// must still be exactly monster `m`; paired species are not accepted here. A full change rewrites
// both bits, so the mark lasts only until then.
bool MarkCharaFlagOnce(ObjView r, const Monster& m) {
    const std::uint16_t species = r[C::kSpecies];
    if (species != m.kind || r[C::kLevel] != m.level) return false;
    std::uint8_t bit = 0;
    if (species == 73 && m.level == 2) bit = 0x04;
    else if (species == 73 && m.level == 3) bit = 0x01;
    else if (species == 89) bit = 0x01;
    else if (species == 92) bit = 0x04;
    if (bit == 0 || (r[C::kFlagByte103] & bit)) return false;
    r.Set(C::kFlagByte103, r[C::kFlagByte103] | bit);
    return true;
}

// The on state is 1 in the first byte but 2 in the second; the returned mask has the caller write
// back the pair.
WriteBackMask SetCharaPair148On(ObjView r) {
    r.Set(C::kPairByte148, 1);
    r.Set(C::kPairByte504, 2);
    return WriteBack::kPairBytes;
}

WriteBackMask SetCharaPair148Off(ObjView r) {
    r.Set(C::kPairByte148, 0);
    r.Set(C::kPairByte504, 0);
    return WriteBack::kPairBytes;
}

bool IsSameSpecies(std::uint16_t a, std::uint16_t b) {
    if (a == b) return true;
    for (const auto& pair : kSpeciesPairs)
        if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) return true;
    return false;
}

bool IsMonsterOnMap(ConstObjView r) {
    // Only the low byte of the species is compared with the hero's. A zero in either coordinate
    // means the monster is not on the map.
    return r[C::kType] == 2 && (r[C::kSpecies] & 0xFF) != C::kHeroSpecies && r[C::kX] != 0 && r[C::kY] != 0;
}

bool IsCharaChanged(ConstObjView r) {
    // The level at creation is a single byte, so the level is cut to its low byte before
    // comparing. A character created as 70 and now 71 at the same level counts as unchanged.
    return r[C::kLevelAtCreation] != (r[C::kLevel] & 0xFF) || !IsSameSpecies(r[C::kSpecies], r[C::kSpeciesAtCreation]);
}

// Takes species 76 to 132 without 91 and 97, and only while no level at creation is recorded;
// after SetCharaOriginal has stored a non-zero level the answer is false. Species 94, 102 and 112
// qualify only while floorTurns is 0 or 1.
bool IsPlainEnemyMonster(ConstObjView r) {
    const std::uint16_t species = r[C::kSpecies];
    if (species < 76 || species > 132 || species == 91 || species == 97) return false;
    if (r[C::kLevelAtCreation] != 0) return false;
    if (species == 94 || species == 102 || species == 112) return TheGameSnapshot().floorTurns <= 1;
    return true;
}

bool IsCharaNameUnmarked(ConstObjView r) { return !NameEndsWithMark(r); }

// Makes the present species and level the baseline, so IsCharaChanged is false right after this
// call.
void SetCharaOriginal(ObjView r) {
    r.Set(C::kSpeciesAtCreation, r[C::kSpecies]);
    r.Set(C::kLevelAtCreation, r[C::kLevel] & 0xFF);
}

Monster MonsterOfCharaLook(ConstObjView r) {
    const std::uint16_t species = r[C::kSpecies];
    // Only species 104 and 47 can show another monster. A mimic kind of 0 means no disguise, and a
    // full change sets it back to 0.
    if ((species == 104 || species == 47) && r[C::kMimicKind] != 0) return Monster(r[C::kMimicKind], r[C::kMimicLevel]);
    return Monster(species, r[C::kLevel]);
}

std::string CharaName(ConstObjView r) {
    const auto field = r[C::kName];
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

void SetCharaName(ObjView r, std::string_view text) {
    const std::string cut = CutSjisBytes(text, kCharaNameMax);
    const auto field = r[C::kName];
    // The whole field is zeroed first so that a shorter name leaves no bytes of the longer one
    // behind it.
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::memcpy(field.data(), cut.data(), cut.size());
}

// Writes the text and one zero byte; bytes after that keep their old content, unlike in
// SetCharaName. The text must leave room for the zero in the 30-byte field, as no length is
// checked here.
void WriteCharaNameText(ObjView r, const FixedCharaName& name) {
    const auto field = r[C::kName];
    const std::string_view text = name.Text();
    std::copy(text.begin(), text.end(), field.begin());
    field[text.size()] = 0;
}

// A name that already has the mark loses it first, so the new text goes before the mark and the
// mark ends up last again. Without a mark, restoreDefault lets types 320 to 328 take the game's
// current status values before the text is added.
WriteBackMask AppendCharaNameText(ObjView r, std::string_view text, bool restoreDefault) {
    if (NameEndsWithMark(r)) {
        RemoveCharaNameMark(r);
    } else if (restoreDefault) {
        const std::uint32_t type = MonsterIdOfFamilyLevel(r[C::kSpecies], r[C::kLevel]);
        if (type >= 320 && type <= 328) {
            const MonsterStatusAll s(Monster(static_cast<int>(type)), DataSource::kGame);
            // Applying the status adds the mark, which must go again or it would stand in the
            // middle of the finished name.
            if (ApplyMonsterStatusToChara(r, s)) RemoveCharaNameMark(r);
        }
    }
    // Room for the mark first: it is what stops a second change. Built in
    // the field: asked of every new monster on a tick.
    const auto field = r[C::kName];
    const auto nameEnd = std::find(field.begin(), field.end(), std::uint8_t{0});
    // A view of the field itself, not a copy, so the kept length has to be worked out before the
    // field is written.
    const std::string_view name(reinterpret_cast<const char*>(field.data()),
                                static_cast<std::size_t>(nameEnd - field.begin()));
    std::size_t length = SjisCutLength(name, kCharaNameMax - 1);
    // Text gets what the name leaves free. A name of kCharaNameMax - 3 bytes leaves 2 for the
    // text, enough for one two-byte character, and the last byte goes to the mark.
    const std::size_t added = SjisCutLength(text, kCharaNameMax - 1 - length);
    if (added != 0) std::memmove(field.data() + length, text.data(), added);
    length += added;
    field.data()[length++] = static_cast<std::uint8_t>(kChangeMark);
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(length), field.end(), std::uint8_t{0});
    return WriteBack::kMainFields;
}

bool ApplyMonsterToChara(ObjView r, int monsterId, CharaChangeMode mode) {
    const MonsterStatusAll s(Monster(monsterId), DataSource::kPristine);
    // An id without a status writes nothing.
    if (s.kind == 0) return false;
    bool changed = false;
    if (game::IsListed(kLookFirstModes, mode)) changed = SetLook(r, s);
    const ConstMonsterStatusView st = s.Status();
    switch (mode) {
    case Mode::kFull:
        r.Set(C::kSpecies, s.kind);
        r.Set(C::kLevel, s.level);
        ApplyValuesAndRoutines(r, s, monsterId);
        // Ends a disguise, so MonsterOfCharaLook returns the new species.
        r.Set(C::kMimicKind, 0);
        r.Set(C::kStatusCounters[CounterIndex(432)], 1);
        r.Set(C::kByte497, 0);
        return true;
    // Species, level and look stay those of the old monster; only its values, speeds, routines and
    // flag bits are replaced.
    case Mode::kValuesAndRoutines:
        ApplyValuesAndRoutines(r, s, monsterId);
        return true;
    case Mode::kLookAndMimic:
        // `|=` evaluates every Set; a chain of || would skip the writes after the first change.
        changed |= SetLook(r, s);
        changed |= r.Set(C::kMimicKind, s.kind);
        changed |= r.Set(C::kMimicLevel, s.level);
        changed |= r.Set(C::kStatusCounters[CounterIndex(432)], 1);
        changed |= r.Set(C::kByte497, 0);
        return changed;
    case Mode::kLook:
        return changed;
    default:
        break;
    }
    // A mode without rows in the table reports no change.
    bool known = false;
    for (const ModeCopy& copy : kModeCopies) {
        if (copy.mode != mode) continue;
        known = true;
        changed |= r.Set(RoutineField(copy.charaOffset), st[RoutineWord(copy.statusWord)]);
    }
    return known && changed;
}

// Puts back the words of the character's own species and level, using the game's data instead of
// the pristine data. The row's status word is ignored: after kRoutine476From14, +476 gets word 16
// again. The look is not restored, even for the look modes.
WriteBackMask RestoreCharaRoutines(ObjView r, CharaChangeMode mode) {
    const MonsterStatusAll s(Monster(r[C::kSpecies], r[C::kLevel]), DataSource::kGame);
    bool changed = false;
    for (const ModeCopy& copy : kModeCopies) {
        if (copy.mode != mode) continue;
        changed |= r.Set(RoutineField(copy.charaOffset), s.Status()[OwnSource(copy.charaOffset)]);
    }
    return changed ? WriteBack::kMainFields : 0;
}

bool SetCharaStatus(ObjView r, const CharaStatusValues& v) {
    if (IsDead(r)) return false;
    SetSpeedWords(r, v.speed);
    r.Set(C::kStrength, v.attack);
    r.Set(C::kMaxStrength, v.attack);
    r.Set(C::kDefence, v.defence);
    r.Set(C::kExperienceGiven, std::min<std::uint16_t>(v.exp, 0x7FFF));
    if (v.maxHp != r[C::kMaxHp]) {
        // HP follows only when it was full, so this is tested before the maximum changes. With a
        // new maximum of 50, 30 of 30 becomes 50 of 50, and 20 of 30 becomes 20 of 50.
        if (r[C::kHp] == r[C::kMaxHp]) r.Set(C::kHp, v.maxHp);
        r.Set(C::kMaxHp, v.maxHp);
    }
    return true;
}

bool SetCharaStatusMarked(ObjView r, const CharaStatusValues& values) {
    // Checked before the mark is added, so a refused character keeps its name.
    if (NameEndsWithMark(r) || IsDead(r)) return false;
    AddMark(r);
    return SetCharaStatus(r, values);
}

bool SetCharaStatusWithAttack2Marked(ObjView r, const CharaStatusValues& values, std::uint16_t attack2) {
    // The same test as in SetCharaStatusMarked, repeated so that the second attack value is not
    // written when the rest would be refused.
    if (NameEndsWithMark(r) || IsDead(r)) return false;
    r.Set(C::kAttack2, attack2);
    return SetCharaStatusMarked(r, values);
}

// Carries over values and speed only; species, level, look and routines stay. False when the name
// is already marked or HP is 0.
bool ApplyMonsterStatusToChara(ObjView r, const MonsterStatusAll& s) {
    const ConstMonsterStatusView st = s.Status();
    const CharaStatusValues values{st[S::kMaxHp], st[S::kAttack], st[S::kDefence],
                                   static_cast<std::uint16_t>(s.GetSpeed()), st[S::kExp]};
    return SetCharaStatusWithAttack2Marked(r, values, st[S::kAttack2]);
}

bool EnhanceCharaByFlags(ObjView r, std::uint32_t flags) {
    using F = EnhanceFlag;
    // With kUnmarked the name is neither tested nor marked, so repeated calls add up.
    if (!(flags & F::kUnmarked)) {
        if (NameEndsWithMark(r)) return false;
        AddMark(r);
    }
    if (IsDead(r)) return false;
    if (flags & (F::kSpeedUp | F::kSpeedDown)) {
        // Both speed flags together cancel out to 0.
        const int delta = (flags & F::kSpeedUp ? 2 : 0) - (flags & F::kSpeedDown ? 2 : 0);
        // Has to be read before the loop, whose first pass changes +382. Speeding up turns 10, 10,
        // 10 into 12, 12, 12, but 10, 10, 8 into 12, 12, 8.
        const bool follows = r[C::kSpeeds[2]] == r[C::kSpeeds[0]];
        for (std::size_t i = 0; i < 3; ++i) {
            if (i == 2 && !follows) break;
            r.Set(C::kSpeeds[i], static_cast<std::uint16_t>(r[C::kSpeeds[i]] + delta));
        }
    }
    const auto scale = [flags, r](ObjField<std::uint16_t> field, const Scaling& step) {
        // Multiplies in 64 bits before dividing, so the product cannot overflow.
        if (flags & step.flag) r.Set(field, std::int64_t{r[field]} * step.num / step.den);
    };
    for (const Scaling& step : kAttackSteps) {
        scale(C::kStrength, step);
        scale(C::kMaxStrength, step);
    }
    for (const Scaling& step : kDefenceSteps) scale(C::kDefence, step);
    for (const Scaling& step : kExpSteps) scale(C::kExperienceGiven, step);
    // HP is scaled only for a character whose level differs from its level at creation; otherwise
    // the other changes stand and the result is still true.
    if ((r[C::kLevel] & 0xFF) == r[C::kLevelAtCreation]) return true;
    for (const Scaling& step : kHpSteps) {
        // Read anew for each step, before the maximum moves. With kHp13, 25 of 25 becomes 32 of
        // 32, and 20 of 25 becomes 20 of 32.
        const bool full = r[C::kHp] == r[C::kMaxHp];
        scale(C::kMaxHp, step);
        if (full) r.Set(C::kHp, r[C::kMaxHp]);
    }
    return true;
}

// Returns how many counters and flag bits it changed, 0 when there was nothing to cure.
int CureCharaStatus(ObjView r, AngerCure anger) {
    int changes = 0;
    for (std::size_t i = 0; i < kAilmentCounterCount; ++i) {
        // The counter at +404 is left alone in every case, the anger counter only on request.
        if (i == CounterIndex(404) || (i == CounterIndex(442) && anger == AngerCure::kKept)) continue;
        // 0 and 1 both count as inactive and stay. A held counter (0xFFFF) is above 1, so it is
        // reset too.
        if (r[C::kStatusCounters[i]] > 1) {
            r.Set(C::kStatusCounters[i], 1);
            ++changes;
        }
    }
    for (const std::uint8_t bit : {std::uint8_t{0x04}, std::uint8_t{0x08}}) {
        if (r[C::kFlagByte102] & bit) {
            r.Set(C::kFlagByte102, r[C::kFlagByte102] & ~bit);
            ++changes;
        }
    }
    return changes;
}

bool EndStatusCounterAtRandom(ObjView r, ObjField<std::uint16_t> counter, std::uint32_t chanceOf256) {
    // The counter is tested first, so an inactive one uses up no random number. A chance of 64
    // ends the state in 64 of 256 cases, and 256 ends it every time.
    if (r[counter] <= 1 || GetRandomBelow(256) >= chanceOf256) return false;
    r.Set(counter, 1);
    return true;
}

WriteBackMask EndStatusCountersAtRandom(ObjView r, std::span<const ObjField<std::uint16_t>> counters,
                                        std::uint32_t chanceOf256) {
    WriteBackMask mask = 0;
    // Each active counter gets its own roll; the mask is set once at least one has ended.
    for (const ObjField<std::uint16_t> counter : counters) {
        if (EndStatusCounterAtRandom(r, counter, chanceOf256)) mask = WriteBack::kMainFields;
    }
    return mask;
}

// Type 0 clears bit 0x02 of +99; types 1 and 2 set it and use bit 0x02 of +103 to tell themselves
// apart. Returns 0 without writing when the record is already in the wanted state or the type is
// another.
WriteBackMask SetCharaFlag99ByType(int type, ObjView r, ObjExtView ext) {
    // `ext` is touched only when the record holds an extension address.
    const bool hasExt = r[C::kExtAddress] != 0;
    const bool bit99 = r[C::kFlagByte99] & 0x02;
    const bool bit103 = r[C::kFlagByte103] & 0x02;
    const WriteBackMask done = hasExt ? WriteBack::kMainFields | WriteBack::kExtBytes : WriteBack::kMainFields;
    if (type == 0) {
        if (!bit99) return 0;
        r.Set(C::kFlagByte99, r[C::kFlagByte99] & ~0x02);
        if (hasExt) {
            ext.Set(ObjExtRecord::kWord16, 0x0101);
            ext.Set(ObjExtRecord::kByte18, 1);
        }
        return done;
    }
    if (type != 1 && type != 2) return 0;
    if (type == 1 && bit99 && !bit103) return 0;
    if (type == 2 && bit99 && bit103) return 0;
    r.Set(C::kFlagByte99, r[C::kFlagByte99] | 0x02);
    r.Set(C::kFlagByte103, type == 1 ? r[C::kFlagByte103] & ~0x02 : r[C::kFlagByte103] | 0x02);
    if (hasExt) {
        ext.Set(ObjExtRecord::kWord16, 0);
        ext.Set(ObjExtRecord::kByte18, 0);
    }
    return done;
}

WriteBackMask ChangeCharaStateByType(int type, ObjView r, ObjExtView ext) {
    const bool hasExt = r[C::kExtAddress] != 0;
    constexpr WriteBackMask kWithExt = WriteBack::kExtByte0 | WriteBack::kStateByte | WriteBack::kExtBytes |
                                       WriteBack::kMainFields;
    constexpr WriteBackMask kWithoutExt = WriteBack::kStateByte | WriteBack::kMainFields;
    if (type == 0 || type == 4 || type == 6) {
        r.Set(C::kState, r[C::kState] | 0x20);
        r.Set(C::kSubState, 9);
        std::uint8_t flags = r[C::kFlagByte100];
        // Type 4 does not set bit 0x20, but leaves it if it was already there.
        if (type != 4) flags |= 0x20;
        r.Set(C::kFlagByte100, flags & ~0x04);
        if (!hasExt) return kWithoutExt;
        ext.Set(ObjExtRecord::kByte0, ext[ObjExtRecord::kByte0] | 0x10);
        return kWithExt;
    }
    if (type == 3) {
        r.Set(C::kStatusCounters[CounterIndex(438)], 0);
        // Replaces the whole state byte, so the 0x20 set by types 0, 4 and 6 goes along with any
        // other bits.
        r.Set(C::kState, 1);
        r.Set(C::kFlagByte100, (r[C::kFlagByte100] & ~0x20) | 0x04);
        // The extension's bytes enter the mask only if its bit was really cleared here.
        if (hasExt && (ext[ObjExtRecord::kByte0] & 0x10)) {
            ext.Set(ObjExtRecord::kByte0, ext[ObjExtRecord::kByte0] & ~0x10);
            return kWithExt;
        }
    }
    return kWithoutExt;
}

// A non-zero `wanted` is decided without a random number: -1 matches nothing, 0 matches everything
// but 99, and other values must be equal. With `wanted` 0 the answer is a roll: range 100 and
// threshold 30 succeed in 30 of 100 cases.
bool MatchOrChance(std::uint8_t wanted, int value, int range, int threshold) {
    if (wanted != 0) {
        if (value == -1) return false;
        if (value == 0) return wanted != 99;
        return wanted == value;
    }
    return GetRandomBelowSigned(range) < threshold;
}

}  // namespace game
