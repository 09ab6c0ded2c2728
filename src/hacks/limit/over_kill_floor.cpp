// OverKill's floor start: item rates, script patches, the Ereki box table,
// the layout words and section rows, the monster statuses and the attack
// patches. OverKillEasy's differing values are one row of kOverKillVariants.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/pop_control.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/limit/over_kill.h"
#include "hacks/limit/over_kill_pop_rows.h"
#include "hacks/limit/over_kill_shared.h"

namespace hacks::over_kill_floor_rows {

using game::DungeonSet;
using game::kKeepRowWord;
using monster_status_edits::A2;
using monster_status_edits::B;
using monster_status_edits::Bytes;
using monster_status_edits::Copy;
using monster_status_edits::Drop;
using monster_status_edits::Edit;
using monster_status_edits::Else;
using monster_status_edits::GitanWords;
using monster_status_edits::In;
using monster_status_edits::IsWellFormed;
using monster_status_edits::kNeverWakes;
using monster_status_edits::kWakeWord;
using monster_status_edits::Rec;
using monster_status_edits::S;
using monster_status_edits::Scale;
using monster_status_edits::Target;
using monster_status_edits::Targets;
using monster_status_edits::W;
using monster_status_edits::Words;

// K leaves a word as the game has it, while 0 is a real value that gets written, so the two must
// not be swapped in the rows below.
constexpr std::uint16_t K = kKeepRowWord;
using over_kill_pops::kEveryType;

// --- Section-1 item-category weights: the first row whose types hold.
struct WeightRow {
    DungeonSet types;
    std::array<std::uint16_t, 15> weights;
};
// Read top down, first match wins, and the last row holds for every type so that a search cannot
// fall through. Type 18, for example, gets weight 50 at index 6 and 0 at index 12 and keeps the
// rest. The row of type 22 has no K and so replaces all fifteen weights.
constexpr WeightRow kWeightRows[] = {
    {{22}, {3, 3, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0}},
    {{15, 16, 23, 27, 28, 29, 30}, {K, K, K, K, K, K, 70, K, K, K, K, K, 0, K, K}},
    {{18, 31, 33}, {K, K, K, K, K, K, 50, K, K, K, K, K, 0, K, K}},
    {kEveryType, {K, K, K, K, K, K, K, K, K, K, K, K, 0, K, K}},
};

// --- Section-5 rows, the same way.
struct Section5Row {
    DungeonSet types;
    std::array<std::uint16_t, 13> words;
};
// Words 1 and 2 become 15 and word 6 becomes 20 for the listed types; word 8 is cleared in both
// rows, so it is 0 whichever row is chosen.
constexpr Section5Row kSection5Rows[] = {
    {DungeonSet::Range(27, 31) | DungeonSet{15, 16, 18, 23, 33}, {K, 15, 15, K, K, K, 20, K, 0, K, K, K, K}},
    {kEveryType, {K, K, K, K, K, K, K, K, 0, K, K, K, K}},
};

// --- Script patches: byte runs and no-op runs, in the types given.
struct ScriptBytes {
    DungeonSet types;
    game::SiteText site;
};
constexpr std::uint8_t kCampBytes[] = {0x1F, 0x80, 0x01, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
constexpr std::uint8_t kSwingValue = 0x28;
// Built by the shared helper so that the run has the same form wherever this site is written;
// OverKillHard's Cds3Item writes the same offset with a value chosen by the equipped weapon.
constexpr auto kSwingBytes = over_kill_shared::SwingBytes(kSwingValue);
constexpr std::uint8_t kMumyouChrBytes[] = {0xC1, 0x11};
constexpr ScriptBytes kScriptBytes[] = {
    {kEveryType, {0xB0764, std::size(kCampBytes), kCampBytes}},
    {kEveryType, {over_kill_shared::kSwingOffset, kSwingBytes.size(), kSwingBytes}},
    {{29}, {0x2B884, std::size(kMumyouChrBytes), kMumyouChrBytes}},
    {{29}, {0x2B8F5, std::size(kMumyouChrBytes), kMumyouChrBytes}},
    {{29}, {0x2D23A, std::size(kMumyouChrBytes), kMumyouChrBytes}},
};
struct NoOpRun {
    DungeonSet types;
    std::uint32_t offset;
    std::uint32_t count;
};
// The three runs of type 29 lie end to end: 0x15D78 + 9 = 0x15D81 and 0x15D81 + 7 = 0x15D88, so
// together they cover 23 bytes. A changed offset or count must keep that chain, or bytes between
// the runs keep their old content.
constexpr NoOpRun kNoOpRuns[] = {
    {kEveryType, 0xA8D9, 5},
    {{29}, 0x15D78, 9},
    {{29}, 0x15D81, 7},
    {{29}, 0x15D88, 7},
};

// --- Ereki box word 4 = base + d, by ranges of kinds that follow each other.
struct ErekiRange {
    std::uint16_t first, last;
    std::uint8_t d;
};
constexpr ErekiRange kErekiRanges[] = {
    {414, 414, 4},  {415, 418, 6},  {419, 419, 7},  {420, 422, 6},  {423, 425, 9},  {426, 431, 5},
    {432, 434, 4},  {435, 437, 8},  {438, 440, 10}, {441, 444, 7},  {445, 447, 15}, {448, 449, 16},
    {450, 453, 8},  {454, 458, 7},  {459, 461, 5},  {462, 462, 6},  {463, 463, 10}, {464, 467, 7},
    {468, 470, 8},  {471, 473, 7},  {474, 476, 6},  {477, 480, 8},  {481, 484, 9},  {485, 487, 8},
    {488, 490, 12}, {491, 493, 9},  {494, 496, 3},  {497, 499, 8},  {500, 503, 6},  {504, 506, 7},
    {507, 509, 8},  {510, 512, 6},  {513, 516, 7},  {517, 519, 3},  {520, 522, 5},  {523, 526, 7},
    {527, 527, 10}, {528, 530, 7},  {531, 533, 5},  {534, 536, 8},  {537, 539, 13}, {540, 542, 9},
    {543, 545, 10}, {546, 549, 7},  {550, 552, 8},  {553, 558, 4},  {559, 564, 6},
};
constexpr int kErekiWord = 4;
// Walks the ranges with next as the kind that must open the following one, so a gap, an overlap, a
// reversed range or a wrong end makes it false. After {414, 414} next is 415, which {415, 418}
// matches; after {559, 564} it is 565, equal to last + 1.
constexpr bool CoversBoxesInOrder(std::span<const ErekiRange> ranges, std::uint16_t first, std::uint16_t last) {
    std::uint16_t next = first;
    for (const ErekiRange& range : ranges) {
        if (range.first != next || range.last < range.first) return false;
        next = static_cast<std::uint16_t>(range.last + 1);
    }
    return next == last + 1;
}
// Stops the build when an edited range leaves a kind out or names one twice, so SetErekiBoxValues
// writes each kind from 414 to 564 exactly once.
static_assert(CoversBoxesInOrder(kErekiRanges, 414, 564));

// --- Layout words +350..+365 as four pairs, each on a band of generation
// floors in some types; the pair of the arguments always.
struct LayoutPair {
    std::uint8_t pair;
    std::uint16_t first, last;
    DungeonSet types;
    std::uint16_t v0, v1;
};
// Pair 1, words 2 and 3, has no row in kLayoutPairs; a row for it would overwrite the arguments,
// since the rows are applied after them.
constexpr std::uint8_t kArgumentPair = 1;
// All rows that hold are applied, unlike the first-match tables above. On floor 80 of type 15
// OverKill's eight words come out as K, K, 6, 5, 10, 7, 8, 5. The two rows of pair 3 name
// different types, so their order has no effect.
constexpr LayoutPair kLayoutPairs[] = {
    {0, 1, 25, kEveryType, 4, 4},
    {2, 61, hack::kLastFloorOfAll, kEveryType, 10, 7},
    {3, 76, hack::kLastFloorOfAll, {15, 23, 27, 28, 29}, 8, 5},
    {3, 76, hack::kLastFloorOfAll, {16, 19, 20, 22, 30, 31, 33}, 10, 7},
};

// --- Sections 3 and 4.
constexpr DungeonSet kOwnSection3Types{18};
constexpr std::array<std::uint16_t, 17> kSection3Row{301, 0, 4, 4, 0, 10, 0, 0, 0, 0, 3, 3, 0, 2, 10, 0, 2};
// A template, not the final row: Cds1Map copies it, raises word 7 from 2 to 6 on floors 41 to 60
// and puts the variant's value in word 11.
constexpr std::array<std::uint16_t, 17> kSection4Row{32, K, K, K, 0, 0, K, 2, 0, 0, K, K, K, K, K, K, K};
constexpr std::size_t kSection4FloorWord = 7;
constexpr std::uint16_t kSection4MidFloorsValue = 6;
constexpr std::size_t kSection4EasyWord = 11;

// --- Shopkeepers, by variant.
constexpr std::array<Edit, 6> Shopkeepers(std::uint16_t exp166, std::uint16_t exp167) {
    // Only the experience of 166 and 167 depends on the variant; 168 gets 30000 in both.
    return {Target(166), S(2, 200, 50, 4, exp166), Target(167), S(2, 300, 70, 4, exp167),
            Target(168), S(2, 400, 90, 4, 30000)};
}

// What OverKill and OverKillEasy do differently, by OverKillVariant.
struct VariantValues {
    std::uint16_t erekiBase;
    std::uint16_t layoutA;
    std::uint16_t section4Word11;
    // Types where +440 and +442 become 1 and 0.
    DungeonSet stateWordTypes;
    std::array<Edit, 6> shopkeepers;
};
constexpr std::uint16_t kLayoutB = 5;
constexpr std::array<std::uint16_t, 2> kStateWords440{1, 0};
// Indexed by the number of the OverKillVariant enumerator, so the rows must stand in the enum's
// order and a new enumerator needs a row here. The empty set in the first row means that variant
// never writes +440 and +442; the second does so in type 15 only.
constexpr std::array<VariantValues, 2> kOverKillVariants{{
    {3, 6, K, {}, Shopkeepers(3000, 10000)},
    {5, 7, 0, {15}, Shopkeepers(5000, 15000)},
}};

// --- Monster statuses.
constexpr Edit kFragileBody[] = {W(Rec::kMaxHp, 1), Scale(Rec::kExp, 5.0)};
// Holds targets only; kFragileBody is passed beside this list and applied to them. The gaps
// matter: 187 to 189, between 175-186 and 190-202, have full entries in kIndividual, and no kind
// stands in both tables. A kind given its own entry there should leave this list.
constexpr Edit kFragile[] = {
    Targets(169, 170), Targets(175, 186), Targets(190, 202), Targets(205, 208), Target(212),
    Targets(214, 216), Targets(219, 221), Targets(223, 225), Targets(229, 244), Targets(249, 254),
    Targets(259, 260), Targets(262, 267), Target(276),        Targets(278, 282), Targets(286, 291),
    Targets(298, 303), Targets(314, 318), Targets(320, 329),
};
constexpr std::uint16_t kNdoba = 209;
constexpr std::uint16_t kPitfallItem = 594;  // 落し穴
// Each Target opens the edits of one kind. An In narrows the edits after it to a floor band and
// Else takes the remaining floors, so edits placed before the first In hold on every floor. Kind
// 304 thus has 4 as its fourth S value on floors 1 to 75 and 6 elsewhere, and kNdoba's drop value
// goes 255, 191, 127 by bands of 25 floors, then 0.
constexpr Edit kIndividual[] = {
    Target(174), S(1, 20, 13, 4, 1000),
    Target(283), S(1, 23, 12, 2, 320), B(Rec::kByte29, 0x40),
    Target(284), S(1, 48, 20, 2, 4000), B(Rec::kByte29, 0x40),
    Target(285), S(1, 70, 35, 2, 17500), B(Rec::kByte29, 0x40),
    Target(210), S(1, 30, 15, 4, 475),
    Target(211), S(1, 45, 15, 6, 2500),
    Target(213), S(1, 60, 20, 6, 18000),
                 In(91, hack::kLastFloorOfAll), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Target(226), S(1, 40, 8, 2, 400),
    Target(227), S(1, 70, 10, 2, 1500),
    Target(228), S(1, 100, 15, 2, 2500),
    Target(187), S(1, 70, 15, 2, 2250),
    Target(188), S(1, 100, 20, 2, 6000),
    Target(189), S(1, 300, 30, 1, 49995),
    Target(319), S(1, 35, 18, 4, 12000),
    Target(268), S(1, 6, 5, 2, 40), Copy(Words::k2, 350), Copy(Words::k8, 173),
    Target(269), S(1, 20, 8, 4, 300), Copy(Words::k2, 350), Copy(Words::k8, 173),
    Target(270), S(1, 27, 12, 6, 635), Copy(Words::k2, 350), Copy(Words::k8, 173),
    Target(271), S(1, 58, 15, 6, 6000), B(Rec::kByte29, 0x20), Copy(Words::k2, 350), Copy(Words::k8, 173),
    Target(292), S(1, 15, 16, 4, 330), Bytes(Rec::kSleep, {0}), Bytes(Rec::kWake46, {0, 100}),
    Target(293), S(1, 30, 17, 4, 495), Bytes(Rec::kSleep, {0}), Bytes(Rec::kWake46, {0, 100}),
    Target(294), S(1, 45, 25, 4, 3330), Bytes(Rec::kSleep, {0}), Bytes(Rec::kWake46, {0, 100}),
    Target(304), In(1, 75), S(1, 30, 18, 4, 2500), Else(), S(1, 30, 18, 6, 2500),
    Target(272), S(1, 40, 13, 2, 400),
    Target(273), S(1, 70, 20, 2, 1900),
    Target(274), S(1, 100, 15, 2, 19000),
                 In(91, hack::kLastFloorOfAll), Copy(Words::k2, 291), Copy(Words::k8To12, 291), Copy(Words::k16, 360),
    Target(245), In(87, hack::kLastFloorOfAll), S(1, 100, 15, 2, 1500), Else(), S(1, 40, 15, 2, 1500),
    Target(295), S(1, 17, 8, 2, 135), Drop(166, 32),
    Target(296), S(1, 20, 11, 2, 315), Drop(166, 127),
    Target(297), S(1, 45, 15, 2, 4000), Drop(167, 8),
    Target(203), S(1, 50, 99, 4, 25000), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Target(204), S(1, 70, 99, 6, 38885), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Target(255), S(1, 16, 12, 2, 210), A2(60),
    Target(256), S(1, 27, 12, 2, 550), A2(60),
    Target(257), S(1, 25, 15, 4, 825), A2(60),
    Target(258), S(1, 45, 12, 4, 15500), A2(120),
    Target(222), S(1, 0, 0, 4, 50),
    Target(275), S(1, 20, 12, 2, 475),
    Target(277), S(1, 70, 20, 2, 17500),
    Target(kNdoba), In(1, 25), Drop(kPitfallItem, 255), In(26, 50), Drop(kPitfallItem, 191),
                    In(51, 75), Drop(kPitfallItem, 127), Else(), Drop(0, 0),
    Target(261), S(1, 48, 18, 2, 17500), B(Rec::kByte29, 8),
};
// Fragile too, after the individual ones.
constexpr Edit kFragileKin[] = {
    Target(260), Drop(0, 0),
    Targets(262, 264), Drop(0, 0),
    Targets(171, 173), Copy(Words::k14To16, 171), Drop(kPitfallItem, 255), GitanWords(), Copy(Words::k0, 200),
    Targets(246, 248), Copy(Words::k16To14, 246), Copy(Words::k4, 246),
};
static_assert(IsWellFormed(kFragile) && IsWellFormed(kIndividual) && IsWellFormed(kFragileKin));

// --- Monster attack patches.
constexpr ScriptBytes kAttackScriptBytes[] = {
    {kEveryType, {over_kill_shared::kAttackByteOffset, std::size(over_kill_shared::kAttackByte),
                  over_kill_shared::kAttackByte}},
    {kEveryType, {over_kill_shared::kAttackRunOffset, std::size(over_kill_shared::kAttackRun),
                  over_kill_shared::kAttackRun}},
};
struct AttackValue {
    std::uint32_t offset;
    int value;
};
constexpr AttackValue kAttackValues[] = {
    {0x4C8B1, 40}, {0x4C8C3, 70}, {0x4C8CB, 100}, {0x1F432, 40}, {0x39061, 20}, {0x39073, 40}, {0x3907B, 60},
};
// Fourth argument of PatchChr243B2 from floor 91 on; kAttackD serves the other floors.
constexpr int kDeepAttackD = -50;
constexpr int kAttackD = -5;

}  // namespace hacks::over_kill_floor_rows

namespace hacks {

namespace {

namespace okr = over_kill_floor_rows;

std::uint8_t OverKillDungeonType() { return game::TheGameSnapshot().dungeonType; }

const okr::VariantValues& OverKillValues(OverKillVariant variant) {
    return okr::kOverKillVariants[static_cast<std::size_t>(variant)];
}

// Returns the first row that holds the current type. When none does, the last row is returned,
// which needs a non-empty span. Callers name Row explicitly, because the compiler cannot deduce it
// from a plain array.
template <typename Row>
const Row& OverKillRowOfType(std::span<const Row> rows) {
    const std::uint8_t type = OverKillDungeonType();
    for (const Row& row : rows) {
        if (row.types.Has(type)) return row;
    }
    return rows.back();
}

// Unlike OverKillRowOfType this writes every row that fits: type 29 gets all five of kScriptBytes,
// other types only the first two.
void OverKillWriteScriptBytes(std::span<const okr::ScriptBytes> rows) {
    const std::uint8_t type = OverKillDungeonType();
    for (const okr::ScriptBytes& row : rows) {
        if (!row.types.Has(type)) continue;
        game::WriteSiteTexts({&row.site, 1});
    }
}

game::GameAddress OverKillStateAt(std::uint32_t offset) {
    return game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord) + offset;
}

}  // namespace

// The two tables are searched separately, so a type may have its own row in one and take the
// general row in the other: type 22 has its own weights but the general section-5 row.
void VeyraHackOverKill::SetItemRates() {
    hacks::ClearBlessCurseChances();
    game::SetSection1WeightRows(OverKillRowOfType<okr::WeightRow>(okr::kWeightRows).weights);
    game::FillSection5Rows(OverKillRowOfType<okr::Section5Row>(okr::kSection5Rows).words);
}

void VeyraHackOverKill::PatchGameScripts() {
    constexpr bool kNoOps = true;
    const std::uint8_t type = OverKillDungeonType();
    // The byte runs and the no-ops lie at distinct offsets: their order does not matter.
    OverKillWriteScriptBytes(okr::kScriptBytes);
    for (const okr::NoOpRun& run : okr::kNoOpRuns) {
        if (run.types.Has(type)) game::NopDataBytes(game::DataOffset{run.offset}, run.count, kNoOps);
    }
    if (type == game::kDungeonYuugen) game::PatchChr2A458(40, 1);
    game::PatchMainA949(-100);
}

void VeyraHackOverKill::SetErekiBoxValues(std::uint16_t base) {
    for (const okr::ErekiRange& range : okr::kErekiRanges) {
        // The range ends are included, so last itself is written; base 3 and d = 16 give 19 for
        // kinds 448 and 449, and base 5 gives them 21.
        for (int kind = range.first; kind <= range.last; ++kind) {
            game::SetErekiTableWord(kind, okr::kErekiWord, static_cast<std::uint16_t>(base + range.d));
        }
    }
}

void VeyraHackOverKill::SetLayoutWords(std::uint16_t a, std::uint16_t b) {
    std::array<std::uint16_t, game::DungeonStateRecord::kWords350.kCount> words;
    // Starting from K means that a pair whose floors or type do not fit leaves the record's words
    // as they are; without the fill the array would hold indeterminate values and write them.
    words.fill(okr::K);
    words[2 * okr::kArgumentPair] = a;
    words[2 * okr::kArgumentPair + 1] = b;
    const std::uint8_t type = OverKillDungeonType();
    for (const okr::LayoutPair& row : okr::kLayoutPairs) {
        if (!row.types.Has(type) || !hack::IsFloorNumberInRange(row.first, row.last)) continue;
        words[2 * row.pair] = row.v0;
        words[2 * row.pair + 1] = row.v1;
    }
    game::WriteGameShorts(OverKillStateAt(game::DungeonStateRecord::kWords350.Offset()), words);
}

// Runs the tables in three passes. The first and third join their targets with the shared
// kFragileBody, so a change to that body reaches both groups, while kIndividual carries its values
// inline.
void VeyraHackOverKill::ChangeMonsterStatusTable() {
    monster_status_edits::RunStatusEdits(*this, okr::kFragile, okr::kFragileBody);
    monster_status_edits::RunStatusEdits(*this, okr::kIndividual);
    monster_status_edits::RunStatusEdits(*this, okr::kFragileKin, okr::kFragileBody);
}

// The variant enters only through the base; rates and script patches are the same for OverKill and
// OverKillEasy.
void VeyraHackOverKill::Cds1Item() {
    SetItemRates();
    PatchGameScripts();
    SetErekiBoxValues(OverKillValues(Variant()).erekiBase);
}

void VeyraHackOverKill::Cds1Map() {
    const okr::VariantValues& values = OverKillValues(Variant());
    SetLayoutWords(values.layoutA, okr::kLayoutB);
    const std::uint8_t type = OverKillDungeonType();
    // Type 18 keeps its own section 3; section 4 below is written for every type.
    if (!okr::kOwnSection3Types.Has(type)) {
        game::FillSection3Rows(okr::kSection3Row);
    }
    std::array<std::uint16_t, 17> section4 = okr::kSection4Row;
    if (hack::IsFloorNumberInRange(41, 60)) section4[okr::kSection4FloorWord] = okr::kSection4MidFloorsValue;
    section4[okr::kSection4EasyWord] = values.section4Word11;
    game::FillSection4Rows(section4);
    if (values.stateWordTypes.Has(type)) {
        game::WriteGameShorts(OverKillStateAt(game::DungeonStateRecord::kWord440.Offset()), okr::kStateWords440);
    }
}

void VeyraHackOverKill::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, OverKillValues(Variant()).shopkeepers);
    ChangeMonsterStatusTable();
}

void VeyraHackOverKill::Cds1MonsterAttack() {
    const bool deep = hack::IsFloorNumberInRange(91, hack::kLastFloorOfAll);
    game::PatchChr243B2(-10, -20, -60, deep ? okr::kDeepAttackD : okr::kAttackD);
    // Both runs first: no later write of this hook touches their offsets.
    OverKillWriteScriptBytes(okr::kAttackScriptBytes);
    for (const okr::AttackValue& row : okr::kAttackValues) {
        game::WriteDataValues(game::DataOffsets{game::DataOffset{row.offset}}, {row.value}, 1,
                              game::ByteOrder::kLittleEndian);
    }
    game::PatchChr26199(20, 40, 60);
    game::PatchChr3C86D(100);
    game::PatchChr4B987(3, 3, 3);
    game::PatchChr39299(10, 5, 3);
    game::PatchChr27525(352, 374, 373);
}

}  // namespace hacks
