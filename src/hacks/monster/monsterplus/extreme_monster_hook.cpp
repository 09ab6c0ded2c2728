// The Extreme hacks' per-monster hook: a one-time treatment by species or
// monster id before the mark, and the rules that run every tick or turn.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/monster_index_table.h"
#include "game/records/write_back.h"
#include "hack/floor_queries.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::CharaStatusValues;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

constexpr game::ObjField<std::uint8_t> kExtremeByte60{60};
// Covers +342 and +343 together, the two bytes that kMove1 and kMove2 write singly, so a write
// here replaces both.
constexpr game::ObjField<std::uint16_t> kExtremeMoveWord{342};
constexpr game::ObjField<std::uint8_t> kExtremeByte480{480};
constexpr game::ObjField<std::uint8_t> kExtremeByte481{481};

// Status counters by offset.
constexpr auto kExtremeCounter400 = CharaRecord::kSealedCounter;
constexpr auto kExtremeCounter406 = CharaRecord::kSleepCounter;
constexpr auto kExtremeCounter428 = CharaRecord::kNoFlyCounter;
constexpr auto kExtremeCounter438 = CharaRecord::kInvisibleCounter;
constexpr auto kExtremeCounter440 = CharaRecord::kStaggerCounter;
constexpr auto kExtremeCounter442 = CharaRecord::kAngerCounter;
// The counters that end at random on deep floors, in the order of the draws.
constexpr std::array<unsigned, 7> kExtremeEndingCounters = {400, 402, 406, 408, 410, 428, 436};

// Marks a counter as held. The rules below write it over a running value and take it as a sign
// that nothing is left to do.
constexpr std::uint16_t kCounterHeld = 0xFFFF;
constexpr std::uint8_t kFlag102Bit20 = 0x20;
constexpr std::uint8_t kFlag103Bit01 = 0x01;
constexpr std::uint8_t kFlag103Bit04 = 0x04;

// The monster type whose routines a converted or strengthened monster takes.
constexpr int kExtremeMamuruType = 200;
constexpr std::uint16_t kExtremeGitanKind = 566;
constexpr std::uint8_t kExtremeGitanFlags = 0x01;

// Dereferences the table entry directly, so the id must be one the index table knows. Being
// constexpr, it can also be used in the static_assert further down.
constexpr std::uint16_t ExtremeFamilyOfId(std::uint32_t id) { return game::MonsterIndexEntryOf(id)->family; }

// The id is looked up only for the families the rules name.
std::uint32_t ExtremeMonsterIdOf(game::ConstObjView r) {
    return game::MonsterIdOfFamilyLevel(r[CharaRecord::kSpecies], r[CharaRecord::kLevel]);
}

std::uint16_t ExtremeFloor() { return game::TheGameSnapshot().currentFloor; }

// The modes are applied in the order of the list, one call for each.
void CopyExtremeRoutines(ObjView r, int type, std::initializer_list<CharaChangeMode> modes) {
    for (const CharaChangeMode mode : modes) game::ApplyMonsterToChara(r, type, mode);
}
// Only the first two of the four routine modes; those of +474 and +476 stay the monster's own.
void CopyExtremeMovementRoutines(ObjView r, int type) {
    CopyExtremeRoutines(r, type, {CharaChangeMode::kRoutine466, CharaChangeMode::kRoutines468To472});
}
void CopyExtremeAllRoutines(ObjView r, int type) {
    CopyExtremeRoutines(r, type,
                 {CharaChangeMode::kRoutine466, CharaChangeMode::kRoutines468To472, CharaChangeMode::kRoutine474From14,
                  CharaChangeMode::kRoutine476From16});
}

// Adds bits and leaves the others in the byte as they are.
void SetExtremeBits(ObjView r, game::ObjField<std::uint8_t> field, std::uint8_t bits) { r.Set(field, r[field] | bits); }

// Steps 1 to 4 of the deep-floor rule.
WriteBackMask HoldExtremeDeepFloorCounters(ObjView r) {
    // Stays 0 when every rule already holds, so a monster that has settled reports no change on
    // later calls.
    WriteBackMask mask = 0;
    for (const auto counter : {kExtremeCounter438, kExtremeCounter442}) {
        const std::uint16_t value = r[counter];
        // A counter at 0 is not running and is left alone. One at 5 becomes 0xFFFF, and the next
        // call skips it.
        if (value != 0 && value != kCounterHeld) {
            r.Set(counter, kCounterHeld);
            mask = WriteBack::kMainFields;
        }
    }
    // Comes after the loop because it relies on its result. With +438 at 5 and +440 at 3, the loop
    // holds +438 and this clears +440 in the same call; placed before the loop, it would miss that
    // until the next call.
    if (r[kExtremeCounter438] == kCounterHeld && r[kExtremeCounter440] != 0) {
        r.Set(kExtremeCounter440, 0);
        mask = WriteBack::kMainFields;
    }
    // Tested before it is set, so that the mask reports a change only when there is one.
    if ((r[CharaRecord::kFlagByte102] & kFlag102Bit20) == 0) {
        SetExtremeBits(r, CharaRecord::kFlagByte102, kFlag102Bit20);
        mask = WriteBack::kMainFields;
    }
    return mask;
}

// The chance of each running counter (above 1) to end now, out of 256.
struct ExtremeEndingThresholds {
    // Serves every counter without a threshold of its own.
    std::uint32_t common = 0;
    std::uint32_t counter406 = 0;
    // Without a value, counter 428 falls back to `common`. An optional is needed because 0 would
    // be a threshold in its own right.
    std::optional<std::uint32_t> counter428;
};

WriteBackMask EndExtremeCountersAtRandom(ObjView r, const ExtremeEndingThresholds& thresholds) {
    WriteBackMask mask = 0;
    // All seven counters get their turn, with no early exit, so several can end in one call.
    // Reordering the array changes which counter gets which draw.
    for (const unsigned offset : kExtremeEndingCounters) {
        std::uint32_t threshold = thresholds.common;
        if (offset == 406) threshold = thresholds.counter406;
        if (offset == 428 && thresholds.counter428) threshold = *thresholds.counter428;
        if (game::EndStatusCounterAtRandom(r, CharaRecord::StatusCounterAt(offset), threshold)) {
            mask = WriteBack::kMainFields;
        }
    }
    return mask;
}

// The speed and a pile of gitan, given again until both hold.
WriteBackMask KeepExtremeGitanPile(ObjView r, std::int16_t speed) {
    // The speed is stored unsigned, hence the cast of the signed argument. If either half fails,
    // both the speed and the pile are given again.
    if (r[CharaRecord::kPairByte504] == 0 && r[CharaRecord::kSpeeds[1]] == static_cast<std::uint16_t>(speed)) return 0;
    game::SetCharaSpeed(r, speed);
    // This 0 is one half of what the test above looks for; as soon as the byte is something else,
    // the next call renews the pile.
    r.Set(CharaRecord::kPairByte504, 0);
    game::SetCharaHeldItemKindMain(kExtremeGitanKind, kExtremeGitanFlags, 0, r);
    return WriteBack::kPairBytes | WriteBack::kMainFields;
}

// Every value 1 while +400 is held.
WriteBackMask WeakenExtremeWhileHeld(ObjView r) {
    // An experience value of 1 is taken to mean that the weakening is done. Such a monster is
    // skipped whatever its other values are.
    if (r[kExtremeCounter400] != kCounterHeld || r[CharaRecord::kExperienceGiven] == 1) return 0;
    game::SetCharaStatus(r, CharaStatusValues{1, 1, 1, 1, 1});
    return WriteBack::kMainFields;
}

bool IsExtremeMarked(game::ConstObjView r) { return !game::IsCharaNameUnmarked(r); }

// --- Extreme: one-time treatment by species.

enum class ExtremeTreatment : std::uint8_t { kSpeed, kStats, kFlag103 };

// The treatment decides which fields count: `speed` is read only for kSpeed and `stats` only for
// kStats. kFlag103 uses neither.
struct ExtremeSpeciesRow {
    std::uint16_t species = 0;
    std::uint8_t level = 0;  // 0: every level
    ExtremeTreatment treatment = ExtremeTreatment::kSpeed;
    std::int16_t speed = 0;
    CharaStatusValues stats{};
};

constexpr ExtremeSpeciesRow ExtremeSpeed(std::uint16_t species, std::uint8_t level, std::int16_t speed) {
    return {species, level, ExtremeTreatment::kSpeed, speed, {}};
}
constexpr ExtremeSpeciesRow ExtremeStats(std::uint16_t species, std::uint8_t level, CharaStatusValues stats) {
    return {species, level, ExtremeTreatment::kStats, 0, stats};
}

// Reserves level 0 as a wildcard, so no row can be meant for level 0 alone.
constexpr std::uint8_t kExtremeEveryLevel = 0;
// Searched from the top, and the first match ends the search, so a wildcard row placed before a
// row for one level of the same species would hide it. Species 87 gets speed 5 at level 1 and 8 at
// level 2, and nothing at other levels.
constexpr auto kExtremeSpeciesRows = std::to_array<ExtremeSpeciesRow>({
    ExtremeSpeed(73, 3, 8),
    ExtremeSpeed(74, kExtremeEveryLevel, 8),
    ExtremeSpeed(76, 3, 8),
    ExtremeSpeed(107, 3, 8),
    ExtremeSpeed(119, 3, 8),
    ExtremeSpeed(77, kExtremeEveryLevel, 8),
    ExtremeSpeed(97, kExtremeEveryLevel, 8),
    ExtremeSpeed(155, kExtremeEveryLevel, 8),
    ExtremeSpeed(87, 1, 5),
    ExtremeSpeed(87, 2, 8),
    ExtremeSpeed(92, 4, 8),
    ExtremeSpeed(123, 4, 8),
    ExtremeSpeed(122, 3, 3),
    ExtremeSpeed(141, kExtremeEveryLevel, 3),
    ExtremeSpeed(151, kExtremeEveryLevel, 3),
    {116, kExtremeEveryLevel, ExtremeTreatment::kFlag103, 0, {}},
    ExtremeStats(129, 1, {80, 40, 12, 2, 110}),
    ExtremeStats(129, 2, {140, 70, 12, 2, 1400}),
    ExtremeStats(129, 3, {400, 140, 15, 2, 3200}),
    ExtremeStats(130, 1, {80, 30, 12, 4, 110}),
    ExtremeStats(130, 2, {140, 50, 12, 6, 1400}),
    ExtremeStats(130, 3, {400, 80, 17, 8, 3200}),
    ExtremeStats(131, 1, {70, 35, 10, 2, 80}),
    ExtremeStats(131, 2, {140, 65, 12, 2, 700}),
    ExtremeStats(131, 3, {640, 110, 15, 2, 2780}),
    ExtremeStats(132, 1, {70, 20, 21, 2, 80}),
    ExtremeStats(132, 2, {140, 40, 25, 2, 700}),
    ExtremeStats(132, 3, {640, 60, 15, 2, 2780}),
});

constexpr std::uint16_t kExtremeNduba = 91;
constexpr std::uint16_t kExtremeKaenNyuudou = 94;
constexpr std::uint16_t kExtremeKiguni = 95;
constexpr std::uint16_t kExtremeKiguniRoutinesFrom = 90;

// Families 91, 94 and 95 scale with the level.
std::optional<CharaStatusValues> ExtremeScaledStats(std::uint16_t species, std::uint16_t level) {
    // Reckoned as unsigned and then cut to 16 bits. The largest term, L * L / 2 + 1, still fits at
    // level 362 with 65523 but wraps from 363 on.
    const auto v = [](unsigned value) { return static_cast<std::uint16_t>(value); };
    const unsigned L = level;
    switch (species) {
    case kExtremeNduba:
        // All divisions round down. Level 99 gives 990, 99, 10, 3 and 9801 / 4 + 1 = 2451.
        return CharaStatusValues{v(10 * L), v(L), 10, 3, v(L * L / 4 + 1)};
    case kExtremeKaenNyuudou:
        // Level 99 gives 198, 109, 50, 2 and 4901.
        return CharaStatusValues{v(2 * L), v(L + 10), v(L / 2 + 1), 2, v(L * L / 2 + 1)};
    case kExtremeKiguni:
        // Level 99 gives 99, 148, 59, 2 and 4901.
        return CharaStatusValues{v(L), v(3 * L / 2), v(L / 2 + 10), 2, v(L * L / 2 + 1)};
    default:
        return std::nullopt;
    }
}

void ExtremeOneTime(ObjView r) {
    const std::uint16_t species = r[CharaRecord::kSpecies];
    const std::uint16_t level = r[CharaRecord::kLevel];
    // The scaled families are dealt with first and return, so a row for 91, 94 or 95 in the
    // species table would have no effect.
    if (const auto stats = ExtremeScaledStats(species, level)) {
        game::SetCharaStatusMarked(r, *stats);
        // Levels 90 and up also take the movement routines of type 200; their remaining routines
        // stay as they are.
        if (species == kExtremeKiguni && level >= kExtremeKiguniRoutinesFrom) {
            CopyExtremeMovementRoutines(r, kExtremeMamuruType);
        }
        return;
    }
    for (const ExtremeSpeciesRow& row : kExtremeSpeciesRows) {
        if (row.species != species || (row.level != kExtremeEveryLevel && row.level != level)) continue;
        switch (row.treatment) {
        case ExtremeTreatment::kSpeed:
            game::SetCharaSpeed(r, row.speed);
            break;
        case ExtremeTreatment::kStats:
            game::SetCharaStatusMarked(r, row.stats);
            break;
        case ExtremeTreatment::kFlag103:
            SetExtremeBits(r, CharaRecord::kFlagByte103, kFlag103Bit01);
            break;
        }
        // One row at most is applied to a monster.
        return;
    }
}

// Family 76 at level 3 also has a row in the species table, with the same speed 8 that the turn
// rule keeps up. Change the two together, or the rule will override the row.
constexpr std::uint16_t kExtremeGamaraFamily = 76;
constexpr std::uint16_t kExtremeGamaraLevel = 3;
constexpr std::uint16_t kExtremeDaikiraiFamily = 105;

// --- Extreme2.

constexpr std::uint16_t kExtreme2PetitPhoenix = 116;
constexpr std::uint32_t kExtreme2Gamagon = 173;
constexpr std::uint32_t kExtreme2FirstDaikirai = 246;
constexpr std::uint32_t kExtreme2LastDaikirai = 248;
constexpr std::uint32_t kExtreme2Yoshitsune = 300;
// The hook tests only the family of the first id before it looks up the exact one. That is enough
// as long as 246, 247 and 248 share a family, which this checks while compiling.
static_assert(ExtremeFamilyOfId(kExtreme2FirstDaikirai) == ExtremeFamilyOfId(kExtreme2LastDaikirai) &&
              ExtremeFamilyOfId(kExtreme2FirstDaikirai + 1) == ExtremeFamilyOfId(kExtreme2LastDaikirai));
// The hero's byte +405, within the snapshot's status counters.
constexpr std::size_t kHeroByte405 = 5;

// --- ExtremeInsane.

constexpr std::uint32_t kInsaneKiguni = 218;
// Gets the routines although 99 is not a multiple of 5.
constexpr std::uint16_t kInsaneKiguniLastLevel = 99;
constexpr std::array<std::uint32_t, 2> kInsaneFlag01Ids = {282, 329};
constexpr std::array<std::uint32_t, 3> kInsaneFlag04Ids = {298, 299, 300};
constexpr std::uint32_t kInsaneArcDragon = 189;
// Both bounds are family numbers and belong to the range; they are not to be confused with the
// monster ids above.
constexpr std::uint16_t kInsaneFirstNpcFamily = 173;
constexpr std::uint16_t kInsaneLastNpcFamily = 311;
constexpr std::uint8_t kInsaneNpcByte = 4;

// A field a conversion writes; kKeep leaves it.
constexpr int kKeep = -1;
constexpr std::uint16_t kMaxHpIsFloor = 0;

// Filled by position in the table below, so a field put in the middle shifts the values of every
// row after it.
struct InsaneConversion {
    std::uint32_t id = 0;
    std::string_view name;
    CharaStatusValues stats{};  // maxHp kMaxHpIsFloor: the current floor
    std::uint16_t attack2 = 0;  // 0: none
    // The types whose routines modes 2, 3, 10 and 13 take; 0 for none.
    std::array<int, 4> routines{};
    bool pakorepu = false;
    int move1 = kKeep;  // +342
    int move2 = kKeep;  // +343
    bool flag103Bit01 = false;
    bool flag102Bit20 = false;
    int byte480 = kKeep;
    int colour = kKeep;  // +497
    bool hold442 = false;
};

// For the rows that take all four routines from one type.
constexpr std::array<int, 4> InsaneRoutinesOf(int type) { return {type, type, type, type}; }

// Rows name only what differs from the state NpcToMonster_ leaves. With routines left empty, as
// for 378 and 379, all four stay those of type 200; 384 takes the first from 232 and the other
// three from 181.
constexpr auto kInsaneConversions = std::to_array<InsaneConversion>({
    {378, "MPI洞窟マムル", {397, 120, 99, 2, 9999}, 0, {}, false, kKeep, kKeep, false, false, kKeep, kKeep, false},
    {379, "MPI2フェイ", {300, 142, 25, 2, 7200}, 0, {}, false, 0x5F, 0x61, false, false, kKeep, kKeep, false},
    {380, "SMPIシャドウ", {500, 135, 20, 9, 9999}, 0, InsaneRoutinesOf(213), false, 0xC1, 0xC2, false, false, kKeep, 160, false},
    {381, "Labyrinth黄金タウロス", {1500, 70, 99, 4, 7777}, 0, InsaneRoutinesOf(181), false, kKeep, 0x50, true, false, 3, 186, true},
    {382, "MadMonsterパコレプキング", {kMaxHpIsFloor, 120, 12, 6, 950}, 0, InsaneRoutinesOf(193), false, 0xC1, 0x80, false, true,
     kKeep, kKeep, false},
    {383, "MadMonsterガルムドラゴン", {kMaxHpIsFloor, 140, 35, 6, 3500}, 0, InsaneRoutinesOf(285), false, 0x49, kKeep, false, true,
     kKeep, kKeep, false},
    {384, "Ooikariメガタウロス", {1, 100, 10, 6, 22000}, 0, {232, 181, 181, 181}, false, kKeep, kKeep, false, false, 3,
     kKeep, true},
    {385, "Ooikariギガヘッド", {1, 125, 25, 6, 3150}, 0, InsaneRoutinesOf(288), true, kKeep, kKeep, false, false, kKeep, kKeep, true},
    {386, "SMPI馬王", {150, 60, 22, 2, 3100}, 170, {350, 350, 255, 255}, false, kKeep, kKeep, false, false, kKeep, 162,
     false},
    {387, "MPI2プチフェニックス", {999, 99, 99, 2, 7777}, 0, InsaneRoutinesOf(282), false, 0xC0, kKeep, false, false, 5, kKeep, true},
});

// Runs parallel to InsaneConversion::routines: the type at place k there is applied with the mode
// at place k here.
constexpr std::array<CharaChangeMode, 4> kInsaneRoutineModes = {
    CharaChangeMode::kRoutine466, CharaChangeMode::kRoutines468To472, CharaChangeMode::kRoutine474From14,
    CharaChangeMode::kRoutine476From16};

// Null means that the id has no conversion, and the caller then only marks the monster.
const InsaneConversion* FindInsaneConversion(std::uint32_t id) {
    for (const InsaneConversion& conversion : kInsaneConversions) {
        if (conversion.id == id) return &conversion;
    }
    return nullptr;
}

template <std::size_t N>
constexpr bool InsaneIdIn(const std::array<std::uint32_t, N>& ids, std::uint32_t id) {
    for (const std::uint32_t entry : ids) {
        if (entry == id) return true;
    }
    return false;
}

}  // namespace

// --- VeyraHackMonsterPlusExtreme

hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // The mark is added after the treatment, and from then on this block is skipped. Without it
    // the treatment would be repeated on each call and undo what happened to the monster since.
    if (!IsExtremeMarked(obj)) {
        ExtremeOneTime(obj);
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    const std::uint16_t floor = ExtremeFloor();
    // Asked once and kept, so that both turn rules below go by the same answer.
    const bool newTurn = hack::TurnCounterChanged();
    if (floor >= 81) {
        // Runs on every call from floor 81 on, whereas the random endings wait for a new turn.
        mask |= HoldExtremeDeepFloorCounters(obj);
        if (newTurn) {
            const std::uint32_t m = floor <= 90 ? 32 : 52;
            // Floors 81 to 90 give 32 of 256, or 12.5 percent, and 64 for counter 406. Deeper
            // floors give 52, about 20 percent, and 84. Counter 428 stays at 32 on both.
            mask |= EndExtremeCountersAtRandom(obj, {m, m + 32, 32});
        }
    }
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    if (species == kExtremeGamaraFamily && obj[CharaRecord::kLevel] == kExtremeGamaraLevel && newTurn) {
        mask |= KeepExtremeGitanPile(obj, 8);
    } else if (species == kExtremeDaikiraiFamily) {
        // Needs no new turn: the weakening follows on the first call after +400 is held.
        mask |= WeakenExtremeWhileHeld(obj);
    }
    return mask;
}

// --- VeyraHackMonsterPlusExtreme2

hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme2::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    if (!IsExtremeMarked(obj)) {
        // Levels 90 and 95 qualify, 91 to 94 do not. No stats are scaled here, unlike in Extreme.
        if (species == kExtremeKiguni && obj[CharaRecord::kLevel] % 5 == 0) {
            CopyExtremeMovementRoutines(obj, kExtremeMamuruType);
        } else if (species == kExtreme2PetitPhoenix) {
            SetExtremeBits(obj, CharaRecord::kFlagByte103, kFlag103Bit01);
        }
        mask = game::AppendCharaNameText(obj, "", true);
    }
    const std::uint16_t floor = ExtremeFloor();
    // The turn is asked first, so the question is put on shallow floors too; swapping the two
    // halves would skip the call below floor 70. Holding the counters is tied to the turn here as
    // well.
    if (hack::TurnCounterChanged() && floor >= 70) {
        mask |= HoldExtremeDeepFloorCounters(obj);
        const std::uint32_t m = floor <= 79 ? 32 : 52;
        // Floors 70 to 79 give 32 of 256, and 128, an even chance, for counter 406. From floor 80
        // it is 52 and 148. Counter 428 has no value of its own and uses the common one.
        mask |= EndExtremeCountersAtRandom(obj, {m, m + 96, std::nullopt});
    }
    // A cheap test on the family, so that the id lookup is made for these three families only.
    // Other levels of the same families pass it and are sorted out by id below.
    if (species == ExtremeFamilyOfId(kExtreme2Gamagon) || species == ExtremeFamilyOfId(kExtreme2FirstDaikirai) ||
        species == ExtremeFamilyOfId(kExtreme2Yoshitsune)) {
        const std::uint32_t id = ExtremeMonsterIdOf(obj);
        if (id == kExtreme2Gamagon) {
            // Checked on every call rather than once a turn, with speed 6.
            mask |= KeepExtremeGitanPile(obj, 6);
        } else if (id >= kExtreme2FirstDaikirai && id <= kExtreme2LastDaikirai) {
            mask |= WeakenExtremeWhileHeld(obj);
        } else if (id == kExtreme2Yoshitsune && game::TheGameSnapshot().hero.statusCounters[kHeroByte405] != 0) {
            CopyExtremeMovementRoutines(obj, kExtremeMamuruType);
            mask |= WriteBack::kMainFields;
        }
    }
    return mask;
}

// --- VeyraHackMonsterPlusExtremeInsane

void VeyraHackMonsterPlusExtremeInsane::NpcToMonster_(ObjView obj) {
    // Lays a common base under every conversion. ConvertInsaneBehaviour then replaces parts of it,
    // so this must run before that and not after.
    CopyExtremeAllRoutines(obj, kExtremeMamuruType);
    obj.Set(kExtremeMoveWord, 0x0040);
    // Changes the level that the id lookup depends on, so a caller that needs the old id has to
    // read it beforehand, as ObjConvertMonster does.
    obj.Set(CharaRecord::kLevel, 1);
    obj.Set(kExtremeByte480, 1);
    obj.Set(kExtremeByte481, 0x0A);
    obj.Set(CharaRecord::kByte482, 0x2C);
}

namespace {

void SetExtremeByteIfGiven(ObjView r, game::ObjField<std::uint8_t> field, int value) {
    if (value != kKeep) r.Set(field, value);
}

// The name and status of a conversion.
void ConvertInsaneLook(ObjView r, const InsaneConversion& c) {
    game::SetCharaName(r, c.name);
    // A copy, because the conversion table is constant and the max HP may be replaced.
    CharaStatusValues stats = c.stats;
    // The rows for 382 and 383 use this: converted on floor 50, they get a max HP of 50.
    if (stats.maxHp == kMaxHpIsFloor) stats.maxHp = ExtremeFloor();
    // Only 386 has a second attack, 170; the others take the plain status call.
    if (c.attack2 != 0) {
        game::SetCharaStatusWithAttack2Marked(r, stats, c.attack2);
    } else {
        game::SetCharaStatusMarked(r, stats);
    }
}

// The routines and the extra fields of a conversion, after NpcToMonster_.
void ConvertInsaneBehaviour(ObjView r, const InsaneConversion& c) {
    for (std::size_t k = 0; k < c.routines.size(); ++k) {
        // A type of 0 leaves the routine that NpcToMonster_ gave, that of type 200.
        if (c.routines[k] != 0) game::ApplyMonsterToChara(r, c.routines[k], kInsaneRoutineModes[k]);
    }
    if (c.pakorepu) game::SetCharaMovePakorepu(r);
    // Written after the pakorepu call, so a byte given in the row has the last word. For 381 the
    // first is kept from NpcToMonster_ and the second becomes 0x50.
    SetExtremeByteIfGiven(r, CharaRecord::kMove1, c.move1);
    SetExtremeByteIfGiven(r, CharaRecord::kMove2, c.move2);
    if (c.flag103Bit01) SetExtremeBits(r, CharaRecord::kFlagByte103, kFlag103Bit01);
    if (c.flag102Bit20) SetExtremeBits(r, CharaRecord::kFlagByte102, kFlag102Bit20);
    // Replaces the 1 set by NpcToMonster_ where a row gives a value: 3 for 381 and 384, 5 for 387.
    SetExtremeByteIfGiven(r, kExtremeByte480, c.byte480);
    SetExtremeByteIfGiven(r, CharaRecord::kByte497, c.colour);
    if (c.hold442) r.Set(kExtremeCounter442, kCounterHeld);
}

}  // namespace

hack::VeyraHack::Mask VeyraHackMonsterPlusExtremeInsane::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    const bool npc = species >= kInsaneFirstNpcFamily && species <= kInsaneLastNpcFamily;
    const bool newTurn = hack::TurnCounterChanged();
    const bool marked = IsExtremeMarked(obj);
    // A marked monster's id matters only for the dragon's turn rule.
    const bool dragon = species == ExtremeFamilyOfId(kInsaneArcDragon);
    // Spares the lookup when no rule needs the id. The 0 used instead equals none of the ids
    // compared below. It is read before any conversion, since NpcToMonster_ changes the level.
    const std::uint32_t id = (!marked || (newTurn && dragon)) ? ExtremeMonsterIdOf(obj) : 0;
    if (!marked) {
        // The id groups do not overlap, so the order of the branches does not matter for the
        // result.
        if (id == kInsaneKiguni) {
            const std::uint16_t level = obj[CharaRecord::kLevel];
            if (level % 5 == 0 || level == kInsaneKiguniLastLevel) CopyExtremeMovementRoutines(obj, kExtremeMamuruType);
        } else if (InsaneIdIn(kInsaneFlag01Ids, id)) {
            SetExtremeBits(obj, CharaRecord::kFlagByte103, kFlag103Bit01);
        } else if (InsaneIdIn(kInsaneFlag04Ids, id)) {
            SetExtremeBits(obj, CharaRecord::kFlagByte103, kFlag103Bit04);
        } else if (const InsaneConversion* conversion = FindInsaneConversion(id)) {
            ConvertInsaneLook(obj, *conversion);
            // Has to stand between the two: it overwrites routines, movement bytes and +480, which
            // ConvertInsaneBehaviour then sets to the values of the row.
            NpcToMonster_(obj);
            ConvertInsaneBehaviour(obj, *conversion);
        }
        mask = game::AppendCharaNameText(obj, "", true);
    }
    if (newTurn) {
        // An unmarked dragon has its id as well, so the rule already applies in the call that
        // marks it, if the turn is new.
        if (id == kInsaneArcDragon) {
            const std::uint16_t value = obj[kExtremeCounter442];
            // Any running value drops to 1, a held 0xFFFF included. 0 is left alone, so the rule
            // never starts the counter.
            if (value != 0 && value != 1) {
                obj.Set(kExtremeCounter442, 1);
                mask |= WriteBack::kMainFields;
            }
        }
        if (npc) {
            for (const auto field : {kExtremeByte60, CharaRecord::kByte61}) {
                // Compared first, so that the place bytes are reported as changed only when one of
                // them had moved away from 4.
                if (obj[field] != kInsaneNpcByte) {
                    obj.Set(field, kInsaneNpcByte);
                    mask |= game::WriteBack::kPlaceBytes;
                }
            }
        }
    }
    return mask;
}

}  // namespace hacks
