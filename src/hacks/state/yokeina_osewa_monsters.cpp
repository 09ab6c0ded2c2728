// The YokeinaOsewa hacks' monster statuses and attack routines of a floor
// start: one table of both classes, each taking its own column.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/data_array.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/script_tokens.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/state/yokeina_osewa.h"
#include "hacks/state/yokeina_osewa_rows.h"

namespace hacks {
namespace yokeina_osewa_monster_rows {

namespace se = monster_status_edits;
using se::Always;
using se::B;
using se::Bytes;
using se::Copy;
using se::DropItem;
using se::Edit;
using se::Else;
using se::In;
using se::S;
using se::Target;
using se::Targets;
using se::W;
using se::Words;
using Rec = se::Rec;

using capacity_rows::CapacityVariant;
using yokeina_osewa_rows::ColumnOf;
using yokeina_osewa_rows::kColumnCount;

// A class's case of the status edits.
constexpr std::uint16_t CaseOf(CapacityVariant variant) { return std::uint16_t{1} << ColumnOf(variant); }
// The mask is one bit per column: YokeinaOsewa is column 0, so its case is 1 << 0 = 1, and Hard is
// column 1, so its case is 1 << 1 = 2. RunStatuses passes the same bit for the running class, so
// the tags in the tables and the run must both go through CaseOf.
constexpr Edit OnlyYokeinaOsewa() { return se::Cases(CaseOf(CapacityVariant::kYokeinaOsewa)); }
constexpr Edit OnlyHard() { return se::Cases(CaseOf(CapacityVariant::kYokeinaOsewaHard)); }

// Each routine number the tables put in this field has a row in kAttacks, whose message and
// effects WriteAttack writes under that number. A new number here needs a row there and a place in
// kAttackOrder.
constexpr auto R16 = Rec::kRoutine16;

// --- Statuses, in the classes' order; the edits before a case hold for both.

constexpr Edit kStatusHead[] = {
    Target(174), W(R16, 3402),
                 OnlyHard(), In(1, 89), S(120, 58, 15, 2, 1200),
                             In(90, 99), S(120, 58, 15, 4, 1200),
                             Always(), Copy(Words::k8, 289), Copy(Words::k4, 191),
                             Bytes(Rec::kSleep, {0xE6, 8, 0x80, 0x80}), DropItem(0),
    Target(268), OnlyYokeinaOsewa(), W(R16, 3475),
                 OnlyHard(), W(R16, 3495),
    Targets(269, 270), W(R16, 3495),
    Target(271), OnlyYokeinaOsewa(), W(R16, 3495),
                 OnlyHard(), In(90, 99), S(120, 58, 15, 4, 1200), Always(), W(R16, 3475),
    Target(232), W(R16, 3452),
    Targets(233, 234), W(R16, 2644),
    Target(235), W(R16, 2644),
                 OnlyHard(), In(90, 99), S(150, 40, 20, 4, 2800),
};
// YokeinaOsewaHard alone.
constexpr Edit kStatusHardOnly[] = {
    Target(239), In(90, 99), S(199, 150, 35, 4, 1000),
};
// AllCases() and Always() end the class and range limits opened above them, so the 2904 of target
// 209 goes in for both classes. Without them it would stay under Hard's Else() branch.
constexpr Edit kStatusTail[] = {
    Target(209), Copy(Words::k2To12, 268),
                 OnlyYokeinaOsewa(), Copy(Words::k8, 289),
                 OnlyHard(), In(1, 10), Copy(Words::k8, 289), Else(), Copy(Words::k8, 268),
                 se::AllCases(), Always(), W(R16, 2904),
    Target(338), OnlyYokeinaOsewa(), S(150, 30, 12, 4, 3000), W(Rec::kWord28, 68), Copy(Words::k2To12, 268),
                                     Copy(Words::k8, 289), W(R16, 2904), Copy(Words::k4, 200),
                 OnlyHard(), S(160, 70, 12, 4, 3000), W(Rec::kWord28, 64), Copy(Words::k2To12, 301),
                             Copy(Words::k8, 289), Copy(Words::k4, 200), B(Rec::kSleep, 0xFF),
                             W(se::kWakeWord, se::kNeverWakes),
};
// A badly formed edit list stops the build here instead of reaching RunStatusEdits at a floor
// start.
static_assert(se::IsWellFormed(kStatusHead) && se::IsWellFormed(kStatusHardOnly) && se::IsWellFormed(kStatusTail));

// Both classes share the head and the tail as they are. Hard has one more part, which sits between
// them so that its edits run after the head and before the tail.
constexpr std::span<const Edit> kYokeinaOsewaStatuses[] = {kStatusHead, kStatusTail};
constexpr std::span<const Edit> kHardStatuses[] = {kStatusHead, kStatusHardOnly, kStatusTail};
// The parts each class runs, by column.
constexpr std::array<std::span<const std::span<const Edit>>, kColumnCount> kStatusParts = {
    kYokeinaOsewaStatuses, kHardStatuses};

// Each part is a separate RunStatusEdits call, made in the order of the class's list and with the
// same case bit, so a class tag means the same in the shared parts as in Hard's own.
void RunStatuses(hack::VeyraHack& hack, CapacityVariant variant) {
    for (const std::span<const Edit> part : kStatusParts[ColumnOf(variant)]) {
        se::RunStatusEdits(hack, part, {}, {CaseOf(variant)});
    }
}

// --- Attack routines.

// One effect: its parameter and the values for 0x7009 = 1, 2, 3 and other.
struct AttackEffect {
    std::uint16_t id;
    // The position picks the case: for 1991 in routine 2644, {1, 1, 3, 5} gives 1 when 0x7009 is 1
    // or 2, 3 when it is 3, and 5 for anything else.
    std::array<std::uint16_t, 4> values;
};
// A token is a base plus a distance, so the base alone tells the two kinds apart: FromEnd(107) is
// kScriptRefFromEnd + 107, AtPos(85) is kScriptRefFromStart + 85.
constexpr std::uint32_t FromEnd(std::uint32_t n) { return game::kScriptRefFromEnd + n; }
constexpr std::uint32_t AtPos(std::uint32_t n) { return game::kScriptRefFromStart + n; }

// A class's effects and reference tokens of one routine.
struct AttackColumn {
    // Fixed arrays with their own counts let the whole table be constexpr. Slots past a count stay
    // zero and are not read, because WriteAttack stops at the count.
    std::array<AttackEffect, 2> effects{};
    std::size_t effectCount = 0;
    std::array<std::uint32_t, 3> tokens{};
    std::size_t tokenCount = 0;
};
// Copies the lists and counts them, so a row can't disagree with its counts: 3475's first column
// ends with effectCount 1 and tokenCount 3. A third effect or a fourth token makes at() throw,
// which in a constant expression is a build error.
constexpr AttackColumn Of(std::initializer_list<AttackEffect> effects, std::initializer_list<std::uint32_t> tokens) {
    AttackColumn column;
    for (const AttackEffect& effect : effects) column.effects.at(column.effectCount++) = effect;
    for (const std::uint32_t token : tokens) column.tokens.at(column.tokenCount++) = token;
    return column;
}

struct AttackRoutine {
    std::uint16_t routine;
    std::string_view message;
    std::array<AttackColumn, kColumnCount> columns;
};
// For routines on which the classes agree: the one column is copied into both places, so ColumnOf
// finds the same data either way.
constexpr AttackRoutine Both(std::uint16_t routine, std::string_view message, AttackColumn column) {
    return {routine, message, {column, column}};
}

// Rows are found by routine number, so their order here has no effect; kAttackOrder sets the order
// of writing. The message can't serve as the key, since 3475 and 3495 share one.
constexpr AttackRoutine kAttacks[] = {
    {3402, "くねくねダンス", {Of({{1693, {1, 1, 1, 1}}}, {FromEnd(107), AtPos(85)}),
                              Of({{1693, {1, 1, 1, 1}}}, {FromEnd(107)})}},
    {2904, "ハッピ－ダンス", {Of({{1693, {1, 1, 1, 1}}}, {FromEnd(107), AtPos(85)}),
                              Of({{1693, {1, 1, 1, 1}}}, {FromEnd(107)})}},
    {3475, "ベロベロ攻撃！", {Of({{1994, {1, 1, 1, 1}}}, {FromEnd(107), AtPos(66), AtPos(95)}),
                              Of({{1994, {3, 3, 3, 3}}, {1995, {3, 3, 3, 3}}}, {FromEnd(107)})}},
    {3495, "ベロベロ攻撃！",
     {Of({{1994, {1, 1, 2, 3}}, {1995, {1, 1, 2, 3}}}, {FromEnd(107), AtPos(66), AtPos(95)}),
      Of({{1994, {1, 2, 3, 3}}, {1995, {1, 2, 3, 3}}}, {FromEnd(107), AtPos(66), AtPos(95)})}},
    Both(3452, "ハラフエー", Of({{1991, {5, 5, 5, 5}}}, {FromEnd(107)})),
    Both(2644, "ハラフエー", Of({{1991, {1, 1, 3, 5}}, {1993, {1, 1, 3, 5}}}, {FromEnd(107)})),
};
// The routines in the order each class writes them.
constexpr std::array<std::array<std::uint16_t, std::size(kAttacks)>, kColumnCount> kAttackOrder{{
    {3402, 2904, 3475, 3495, 3452, 2644},
    {3402, 2904, 3495, 3475, 3452, 2644},
}};
// The row of kAttacks of a routine; past the end for none.
constexpr std::size_t AttackRowOf(std::uint16_t routine) {
    // The bound is tested before the row is read, so the scan stops at the end of the table. 3475
    // gives 2, and a number with no row gives 6, which must not be used as an index.
    std::size_t row = 0;
    while (row < std::size(kAttacks) && kAttacks[row].routine != routine) ++row;
    return row;
}
constexpr bool EveryOrderedRoutineHasARow() {
    for (const auto& order : kAttackOrder) {
        for (const std::uint16_t routine : order) {
            if (AttackRowOf(routine) == std::size(kAttacks)) return false;
        }
    }
    return true;
}
// Lets WriteAttacks index kAttacks without a check. It also catches a row added to kAttacks but
// left out of an order: the order arrays grow with the table, the forgotten place is filled with
// 0, and no row has routine 0.
static_assert(EveryOrderedRoutineHasARow());

// The strength seed at the first two sites; the third kept.
constexpr int kSeedKind = 172;
constexpr std::uint32_t kNopRunAt = 0x25072;
constexpr std::uint8_t kNop = 0x06;
// The lengths count two bytes for a full-width character and one for the closing space: 14 * 2 + 1
// = 29 and 13 * 2 + 1 = 27. A changed text needs its length worked out again.
constexpr game::SiteText kReactionTexts[] = {
    {0x24FF7, 29, "化学反応により強化された！！ "},
    {0x2501A, 27, "化学反応により強化された！ "},
};
// YokeinaOsewaHard's byte, set on these floor numbers and restored elsewhere.
constexpr std::uint32_t kDeepByteAt = 0x39F60;
constexpr int kDeepByte = 0xFF;
constexpr std::uint16_t kDeepFirst = 90;
constexpr std::uint16_t kDeepLast = 99;

// Sizes both arrays to the column's counts, so the unused zero slots of AttackColumn don't reach
// the routine writer as effects or tokens.
void WriteAttack(const AttackRoutine& row, CapacityVariant variant) {
    const AttackColumn& c = row.columns[ColumnOf(variant)];
    Data::Array<game::ChainedValueRow> effects(static_cast<std::uint32_t>(c.effectCount));
    for (std::size_t k = 0; k < c.effectCount; ++k) {
        const AttackEffect& e = c.effects[k];
        effects[static_cast<std::uint32_t>(k)] =
            game::ChainedValueRow(e.id, e.values[0], e.values[1], e.values[2], e.values[3]);
    }
    Data::Array<std::uint32_t> tokens(static_cast<std::uint32_t>(c.tokenCount));
    for (std::size_t k = 0; k < c.tokenCount; ++k) tokens[static_cast<std::uint32_t>(k)] = c.tokens[k];
    game::WriteChrMessageEffectRoutine(row.routine, std::string(row.message), effects, tokens, game::ChrRedirect::kNone,
                                       game::ChrAttackTarget::kSearch);
}

// Writes the routines in the class's own order, then the seed, byte and text patches, which are
// the same for both classes.
void WriteAttacks(CapacityVariant variant) {
    for (const std::uint16_t routine : kAttackOrder[ColumnOf(variant)]) {
        WriteAttack(kAttacks[AttackRowOf(routine)], variant);
    }
    game::PatchChr2247E(kSeedKind, kSeedKind, game::KeepValue);
    game::WriteGameByteList(game::DataOffsets{kNopRunAt}, {kNop, kNop, kNop, kNop, kNop});
    game::WriteSiteTexts(kReactionTexts);
}

void WriteDeepByte() {
    // The value is chosen on each call, and outside the range it is RestoreValue, not a skipped
    // write. Skipping would leave the 0xFF of an earlier floor, such as 95, in place on a later
    // floor outside the range.
    const int value = hack::IsFloorNumberInRange(kDeepFirst, kDeepLast) ? kDeepByte : game::RestoreValue;
    game::WriteDataValues(game::DataOffsets{kDeepByteAt}, {value}, 1, game::ByteOrder::kLittleEndian);
}

}  // namespace yokeina_osewa_monster_rows

void VeyraHackYokeinaOsewa::Cds1MonsterStatus() { yokeina_osewa_monster_rows::RunStatuses(*this, Variant()); }

void VeyraHackYokeinaOsewa::Cds1MonsterAttack() {
    namespace rows = yokeina_osewa_monster_rows;
    rows::WriteAttacks(Variant());
    // The byte belongs to Hard alone, so the other class neither sets nor restores it.
    if (Variant() == capacity_rows::CapacityVariant::kYokeinaOsewaHard) rows::WriteDeepByte();
}

}  // namespace hacks
