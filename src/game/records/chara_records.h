#pragma once

// Operations of the per-object hooks on a character record buffer (512 bytes,
// read whole from the game by the per-object pass). Nothing here writes to the
// game; the operations answer what changed (a flag or write-back mask bits).
//
// A name that ends with kChangeMark belongs to a monster a hack has already
// changed: the marked operations refuse it and otherwise add the mark first,
// so hooks that run every turn change each monster once.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace game {

inline constexpr char kChangeMark = '+';
// The name field: at most kCharaNameMax bytes of text and a terminating zero.
inline constexpr std::size_t kCharaNameMax = 29;

// A name known when the program is built: one longer than the field is not
// a constant expression.
class FixedCharaName {
public:
    consteval FixedCharaName(std::string_view text) : text_(text) {
        if (text.size() > kCharaNameMax) throw "name longer than the name field";
    }
    constexpr std::string_view Text() const { return text_; }

private:
    std::string_view text_;
};

// Tests.
// A monster (not the hero) standing on the map.
bool IsMonsterOnMap(ConstObjView r);
// The species or the level differs from the ones at creation; the two forms
// of one monster (68/69, 70/71, 129/130, 131/132) count as one species.
bool IsCharaChanged(ConstObjView r);
// Species 76-132 except 91 and 97, not yet changed at creation, and species
// 94, 102 and 112 only while the floor's turn count is 0 or 1.
bool IsPlainEnemyMonster(ConstObjView r);
bool IsCharaNameUnmarked(ConstObjView r);
// The name without its mark (unchanged when it has none).
void RemoveCharaNameMark(ObjView r);
// IsMonsterOnMap while the floor's turn count is not 0.
bool IsMonsterPlaced(ConstObjView r);
// The species differs from the saved one (+494); pairs count as one.
bool IsCharaSpeciesChangedFromSaved(ConstObjView r);
bool IsCharaFlag61Set(ConstObjView r);
// Routine word +466 is the default 2091.
bool IsCharaRoutine466Default(ConstObjView r);
// Damage reaction (record word +4) of the character's own pristine monster
// is not 0, 2320 or 2551; false without status data.
bool HasMonsterSpecialRoutine(ConstObjView r);

// Species groups the hooks test.
enum class SpeciesGroup {
    kEnemyKind,     // 76-132
    kBoss,          // 133, 137-171
    kEnemyKindB,    // 76-91, 93, 95, 96, 99-101, 103, 104, 106-111, 113-122, 124-128
    k73,            // 73
    k73To75,        // 73-75
    k74To75,        // 74-75
    k17To71,        // 17-71
    kCompanion,     // 5-10
    k173To311,      // 173-311
    k94Or102Or112,  // 94, 102, 112
    k91Or94Or95,    // 91, 94, 95
};
bool IsSpeciesIn(ConstObjView r, SpeciesGroup group);
// The groups by the names the hacks use.
inline bool IsEnemyMonsterKind(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::kEnemyKind); }
inline bool IsBossChara(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::kBoss); }
inline bool IsEnemyMonsterKindB(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::kEnemyKindB); }
inline bool IsSpecies73(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::k73); }
inline bool IsSpecies73To75(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::k73To75); }
inline bool IsSpecies74To75(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::k74To75); }
inline bool IsSpecies17To71(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::k17To71); }
inline bool IsSpecies5To10(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::kCompanion); }
inline bool IsSpecies173To311(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::k173To311); }
inline bool IsSpecies94Or102Or112(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::k94Or102Or112); }
inline bool IsSpecies91Or94Or95(ConstObjView r) { return IsSpeciesIn(r, SpeciesGroup::k91Or94Or95); }
// Species 73 at level 2, or species 92.
bool IsSpecies73Level2OrSpecies92(ConstObjView r);
// True when the two species count as one.
bool IsSameSpecies(std::uint16_t a, std::uint16_t b);

// Marks and keys.
// Remembers the species and the level's low byte at creation.
void SetCharaOriginal(ObjView r);
void SetCharaSavedSpecies(ObjView r);
// {species, level}.
Monster MonsterOfChara(ConstObjView r);
// The mimicking species 47 and 104 answer the kind they look like.
Monster MonsterOfCharaLook(ConstObjView r);
// The raw name of the monster's pristine status; empty for none.
std::string MonsterNameOf(const Monster& monster);

// Names: the text up to the first zero within the field.
std::string CharaName(ConstObjView r);
// The name becomes `text` cut to kCharaNameMax bytes on a character boundary.
void SetCharaName(ObjView r, std::string_view text);
// The name and its terminating zero over the start of the field; the bytes
// after them stay.
void WriteCharaNameText(ObjView r, const FixedCharaName& name);
// Removes the mark when present; otherwise, with `restoreDefault`, monster
// types 320-328 take their own live status again (unmarked). Then appends
// `text`, cut on a character boundary so that the mark always fits, and the
// mark. Answers WriteBack::kMainFields.
WriteBackMask AppendCharaNameText(ObjView r, std::string_view text, bool restoreDefault);
// The `restoreDefault` of AppendCharaNameText that takes the live status again.
inline constexpr bool kRestoreDefaultStatus = true;

// Transformation into monster type `monsterId` (pristine status).
enum class CharaChangeMode : int {
    kFull = 1,
    kRoutine466 = 2,
    kRoutines468To472 = 3,
    kRoutine468 = 4,
    kRoutine470 = 5,
    kRoutine472 = 6,
    kRoutine464 = 7,
    kLookAndMimic = 8,
    kLook = 9,
    kRoutine474From14 = 10,
    kRoutine474From16 = 11,
    kRoutine476From14 = 12,
    kRoutine476From16 = 13,
    kLookRoutine474From14 = 14,
    kLookRoutine474From16 = 15,
    kLookRoutine476From14 = 16,
    kLookRoutine476From16 = 17,
    kValuesAndRoutines = 18,
};
// True when the record changed; kFull and kValuesAndRoutines always answer
// true. A type without status data, or an unknown mode, changes nothing.
bool ApplyMonsterToChara(ObjView r, int monsterId, CharaChangeMode mode);
// ApplyMonsterToChara; kFull also removes the current held item.
bool ApplyMonsterToCharaAndDropItem(ObjView r, int monsterId, CharaChangeMode mode);
// The same as a mask: WriteBack::kMainFields when changed, else 0.
WriteBackMask ApplyMonsterToCharaMask(ObjView r, int monsterId, CharaChangeMode mode);
// Routines 2, 5 and 10 of family 84 level 1, and bit 0x80 of both movement bytes.
void SetCharaMovePakorepu(ObjView r);
// Routine word +478 from a table of 33; any other index changes nothing.
void SetCharaRoutineByIndex(ObjView r, int index);
void SetCharaRoutine486(ObjView r, std::uint16_t routine);
inline void SetCharaRoutine486To2358(ObjView r) { SetCharaRoutine486(r, 2358); }
inline void SetCharaRoutine486To2360(ObjView r) { SetCharaRoutine486(r, 2360); }
inline void SetCharaRoutine486To2361(ObjView r) { SetCharaRoutine486(r, 2361); }
inline void SetCharaRoutine486To2362(ObjView r) { SetCharaRoutine486(r, 2362); }
void SetCharaByte482To44(ObjView r);
// The routine words the mode changes get the character's own live values
// back (not the look). WriteBack::kMainFields when changed, else 0.
WriteBackMask RestoreCharaRoutines(ObjView r, CharaChangeMode mode);

// Status values. Experience above 0x7FFF is stored as 0x7FFF.
struct CharaStatusValues {
    std::uint16_t maxHp = 0;
    std::uint16_t attack = 0;
    std::uint16_t defence = 0;
    std::uint16_t speed = 0;
    std::uint16_t exp = 0;
};
// Values with bit 15 set are stored as 0x7FFF.
void SetCharaHp(ObjView r, std::uint16_t value);
void SetCharaMaxHp(ObjView r, std::uint16_t value);
void SetCharaAttack(ObjView r, std::uint16_t value);
void SetCharaBaseAttack(ObjView r, std::uint16_t value);
void SetCharaDefence(ObjView r, std::uint16_t value);
// +382 and +384; +386 too while it equals +382.
void SetCharaSpeed(ObjView r, std::int16_t value);
// max 10 sets `delta` itself; otherwise +382 + delta kept within 1..max.
void AddCharaSpeed(ObjView r, int delta, int max);
void SetCharaSpeedAndStatus418(ObjView r, std::int16_t speed, std::uint16_t turns);
// False for a dead character (HP 0), which stays untouched.
bool SetCharaStatus(ObjView r, const CharaStatusValues& values);
// Also false for a marked name; adds the mark before changing.
bool SetCharaStatusMarked(ObjView r, const CharaStatusValues& values);
bool SetCharaStatusWithAttack2Marked(ObjView r, const CharaStatusValues& values, std::uint16_t attack2);
// SetCharaStatusWithAttack2Marked with the status's values.
bool ApplyMonsterStatusToChara(ObjView r, const MonsterStatusAll& s);

// Flags of EnhanceCharaByFlags.
struct EnhanceFlag {
    static constexpr std::uint32_t kHpDouble = 0x1;
    static constexpr std::uint32_t kHpHalf = 0x2;
    static constexpr std::uint32_t kAttackDouble = 0x4;
    static constexpr std::uint32_t kAttackHalf = 0x8;
    static constexpr std::uint32_t kDefenceDouble = 0x10;
    static constexpr std::uint32_t kDefenceHalf = 0x20;
    static constexpr std::uint32_t kSpeedUp = 0x40;
    static constexpr std::uint32_t kSpeedDown = 0x80;
    static constexpr std::uint32_t kExpDouble = 0x100;
    static constexpr std::uint32_t kExpHalf = 0x200;
    static constexpr std::uint32_t kHp13 = 0x400;
    static constexpr std::uint32_t kAttack15 = 0x800;
    static constexpr std::uint32_t kHpTriple = 0x1000;
    static constexpr std::uint32_t kAttack12 = 0x4000;
    static constexpr std::uint32_t kUnmarked = 0x8000;  // neither tests nor adds the mark
    static constexpr std::uint32_t kHp15 = 0x10000;
};
// Speed, attack, defence and experience; HP only once the level differs from
// the level at creation. False for a dead or (unless kUnmarked) marked one.
bool EnhanceCharaByFlags(ObjView r, std::uint32_t flags);

// States.
// Whether a cure also ends the anger counter +442.
enum class AngerCure : std::uint8_t { kKept, kEnded };
// Counters other than +404 (and +442 unless ended) above 1 become 1, and bits
// 0x04 and 0x08 of flag byte +102 are cleared; answers the number of changes.
int CureCharaStatus(ObjView r, AngerCure anger = AngerCure::kKept);
// A running counter (above 1) ends, that is becomes 1 and runs out at the
// character's next turn, when a new draw r(256) is below `chanceOf256`; a
// counter of 0 or 1 takes no draw. True when it ended.
bool EndStatusCounterAtRandom(ObjView r, ObjField<std::uint16_t> counter, std::uint32_t chanceOf256);
// The same for each counter in order, a draw each; WriteBack::kMainFields
// when one ended.
WriteBackMask EndStatusCountersAtRandom(ObjView r, std::span<const ObjField<std::uint16_t>> counters,
                                        std::uint32_t chanceOf256);
// The extension buffer is used only when the record has one (+8 not 0).
// Type kCharaWakes clears bit 0x02 of +99 and sets the extension's wake bytes.
inline constexpr int kCharaWakes = 0;
WriteBackMask SetCharaFlag99ByType(int type, ObjView r, ObjExtView ext);
WriteBackMask ChangeCharaStateByType(int type, ObjView r, ObjExtView ext);

// For the monster's own species and level (73 level 2 or 3, 89, 92), sets
// its bit of flag byte +103 once; true when it set it.
bool MarkCharaFlagOnce(ObjView r, const Monster& m);
// Bytes +148 and +504 together; answer WriteBack::kPairBytes.
WriteBackMask SetCharaPair148On(ObjView r);
WriteBackMask SetCharaPair148Off(ObjView r);

// With `wanted` not 0: value -1 never matches, value 0 matches all but 99,
// otherwise wanted == value. With `wanted` 0: a draw below `range` is below
// `threshold`.
bool MatchOrChance(std::uint8_t wanted, int value, int range, int threshold);

}  // namespace game
