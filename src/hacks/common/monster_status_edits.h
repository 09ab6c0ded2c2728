#pragma once

// Monster statuses as lists of edits in the status rows' own notation, and
// their one applier. An entry names the keys it stores and the pristine
// record it starts from; its edits follow in order, each under the band last
// named: In(a, b) holds on floor numbers a to b, Else() where no In since the
// entry or the last Always() held, Always() everywhere.
//
//   constexpr Edit kTable[] = {
//       Target(216), In(90, 99), S(180, 60, 10, 2, 9000), Drop(162, 9),
//                    Else(), S(150, 45, 10, 2, 2500),
//                    Always(), Copy(Words::k2To12, 186), Routine18(),
//       Built(305, 307, 200), Look(390), S(130, 38, 20, 4, 2800), LevelCount(3),
//       Levels(91), In(76, 99), FromLevel(76), W(Rec::kMaxHp, 110),
//       Levels(95), Scale(Rec::kAttack, 1.3),
//   };
//   RunStatusEdits(hack, kTable);
//
// A game patch or write of an entry is a Call (ItemText, GameBytes) made at
// its place in the body under its band: a store only fills the hack's store,
// so a call last in the body is made after the finished record.
//
// Cases(bits) holds the edits after it, whatever their band, to the runs
// whose StatusCases share a bit with it, up to the next Cases or entry:
//
//   Target(258), Cases(kSpringBit), S(200, 150, 12, 2, 3100),
//                Cases(kWinterBit), In(80, 99), S(240, 60, 15, 3, 1500),
//   RunStatusEdits(hack, kTable, {}, StatusCases{kWinterBit});

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "game/records/monster_status.h"
#include "hack/veyra_hack.h"

namespace hacks::monster_status_edits {

using Rec = game::MonsterStatusRecord;

enum class Op : std::uint8_t {
    // Entries.
    kTargets,
    kBuilt,
    kLevels,
    // Bands.
    kIn,
    kElse,
    kAlways,
    // Edits.
    kStatus,
    kStatus2,
    kAttack2,
    kDrop,
    kDropItem,
    kWord,
    kByte,
    kCopy,
    kLook,
    kLevelCount,
    kGitanWords,
    kScale,
    kFromLevel,
    kBytes,
    kSpeed,
    kName,
    kCall,
    kCases,
    kDropFromItems,
    kClearBits,
    kBattleValues,
    kAdd,
};

// Routine words copied from another monster's pristine record: one word, the
// groups +2/+8/+10/+12 and +8/+10/+12, +14 from the source's +16, or +16
// from the source's +14.
enum class Words : std::uint8_t { k2, k4, k8, k10, k12, k14, k16, k2To12, k8To12, k16To14, k0, k14To16 };

struct Edit;
using GameCall = void (*)(const Edit&);

struct Edit {
    Op op = Op::kTargets;
    // The Words, or the record offset of a word or the first byte.
    std::uint8_t sub = 0;
    std::array<std::uint16_t, 6> v{};
    double factor = 0;
    // A Call and its arguments; the count of Bytes.
    GameCall call = nullptr;
    std::array<int, 4> args{};
    std::string_view text{};
};

// --- Entries. Levels run over levels 1 to 99 of the family.
// Each of the ids on its own record.
constexpr Edit Targets(std::uint16_t first, std::uint16_t last) { return {Op::kTargets, 0, {first, last}}; }
constexpr Edit Target(std::uint16_t id) { return Targets(id, id); }
// One status built on `source`'s record, stored under each of the ids.
constexpr Edit Built(std::uint16_t first, std::uint16_t last, std::uint16_t source) {
    return {Op::kBuilt, 0, {first, last, source}};
}
constexpr Edit Built(std::uint16_t id, std::uint16_t source) { return Built(id, id, source); }
// Each level (first to last) on its own record, stored under its own key.
constexpr Edit Levels(std::uint16_t family, std::uint16_t first = 1, std::uint16_t last = 99) {
    return {Op::kLevels, 0, {family, first, last}};
}

// --- Bands (floor numbers, both ends included).
constexpr Edit In(std::uint16_t first, std::uint16_t last) { return {Op::kIn, 0, {first, last}}; }
// Floor numbers from `first` on.
constexpr Edit AtLeast(std::uint16_t first) { return In(first, 0xFFFF); }
constexpr Edit Else() { return {Op::kElse}; }
constexpr Edit Always() { return {Op::kAlways}; }

// --- Edits.
// MonsterStatusAll::SetStatus and SetStatusWithAttack2.
constexpr Edit S(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t defence, std::uint16_t speed,
                 std::uint16_t exp) {
    return {Op::kStatus, 0, {maxHp, attack, defence, speed, exp}};
}
constexpr Edit S2(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t attack2, std::uint16_t defence,
                  std::uint16_t speed, std::uint16_t exp) {
    return {Op::kStatus2, 0, {maxHp, attack, attack2, defence, speed, exp}};
}
constexpr Edit A2(std::uint16_t attack2) { return {Op::kAttack2, 0, {attack2}}; }
// Drop item +48 and drop byte +45.
constexpr Edit Drop(std::uint16_t item, std::uint8_t rate) { return {Op::kDrop, 0, {item, rate}}; }
// Drop item +48 alone.
constexpr Edit DropItem(std::uint16_t item) { return {Op::kDropItem, 0, {item}}; }
constexpr Edit W(game::StatusWord word, std::uint16_t value) {
    return {Op::kWord, static_cast<std::uint8_t>(word.Offset()), {value}};
}
constexpr Edit B(game::StatusField<std::uint8_t> byte, std::uint8_t value) {
    return {Op::kByte, static_cast<std::uint8_t>(byte.Offset()), {value}};
}
// The bits cleared in a flag byte (+28, +29), the others kept.
constexpr Edit ClearBits(game::StatusField<std::uint8_t> byte, std::uint8_t bits) {
    return {Op::kClearBits, static_cast<std::uint8_t>(byte.Offset()), {bits}};
}
// The battle values of the pristine status of {family, level}
// (MonsterStatusAll::CopyBattleValuesFrom).
constexpr Edit BattleValues(std::uint16_t family, std::uint16_t level) {
    return {Op::kBattleValues, 0, {family, level}};
}
constexpr Edit Copy(Words words, std::uint16_t source) { return {Op::kCopy, static_cast<std::uint8_t>(words), {source}}; }
// The look of `source` plus `add` (MonsterStatusAll::CopyLookFromWithOffset).
constexpr Edit Look(std::uint16_t source, std::uint16_t add = 0) { return {Op::kLook, 0, {source, add}}; }
// The family header's level count, the header marked changed.
constexpr Edit LevelCount(std::uint8_t count) { return {Op::kLevelCount, 0, {count}}; }
// In a Levels entry, the record of `level` of the family instead of the
// level's own; first in its band.
constexpr Edit FromLevel(std::uint16_t level) { return {Op::kFromLevel, 0, {level}}; }
// Words +20 and +22 (hack::kGitanWords).
constexpr Edit GitanWords() { return {Op::kGitanWords}; }
// A value raised by `delta`, at most 0x7FFF.
constexpr Edit Add(game::StatusWord word, std::uint16_t delta) {
    return {Op::kAdd, static_cast<std::uint8_t>(word.Offset()), {delta}};
}
// A value times `factor`, truncated, at most 0x7FFF.
constexpr Edit Scale(game::StatusWord word, double factor) {
    return {Op::kScale, static_cast<std::uint8_t>(word.Offset()), {}, factor};
}

namespace detail {
// The bytes into the values; their count.
constexpr int PutBytes(Edit& edit, std::initializer_list<std::uint8_t> bytes) {
    std::size_t at = 0;
    for (const std::uint8_t b : bytes) edit.v.at(at++) = b;
    return static_cast<int>(at);
}
}  // namespace detail

// Bytes from `first` on, in order.
constexpr Edit Bytes(game::StatusField<std::uint8_t> first, std::initializer_list<std::uint8_t> bytes) {
    Edit edit{Op::kBytes, static_cast<std::uint8_t>(first.Offset())};
    edit.args[0] = detail::PutBytes(edit, bytes);
    return edit;
}

// Drop item +48 drawn by weight among the entries of the hack's item table
// of `popType` valid on the floor; 0 when none is.
constexpr Edit DropFromItemTable(std::uint8_t popType) { return {Op::kDropFromItems, popType}; }
// The edits after it up to the next Cases only in runs of one of the `bits`;
// AllCases() ends the hold.
constexpr Edit Cases(std::uint16_t bits) { return {Op::kCases, 0, {bits}}; }
constexpr Edit AllCases() { return Cases(0xFFFF); }

// MonsterStatusAll::SetSpeed (at most 8).
constexpr Edit Speed(std::uint16_t speed) { return {Op::kSpeed, 0, {speed}}; }
// MonsterStatusAll::SetName (text, colour code).
constexpr Edit Name(std::string_view text, std::uint16_t colour) {
    Edit edit{Op::kName, 0, {colour}};
    edit.text = text;
    return edit;
}

// --- Calls.
namespace detail {
template <auto Patch, std::size_t... I>
void CallWithArgs(const Edit& edit, std::index_sequence<I...>) {
    Patch(edit.args[I]...);
}
template <auto Patch, std::size_t N>
void CallPatch(const Edit& edit) {
    CallWithArgs<Patch>(edit, std::make_index_sequence<N>{});
}
void WriteBytesAt(const Edit& edit);
void WriteItemText(const Edit& edit);
}  // namespace detail

// Patch(args...), e.g. Call<game::PatchChr4C0A0>(127).
template <auto Patch, typename... Args>
constexpr Edit Call(Args... args) {
    static_assert(sizeof...(Args) <= 4);
    Edit edit{Op::kCall};
    edit.call = &detail::CallPatch<Patch, sizeof...(Args)>;
    edit.args = {static_cast<int>(args)...};
    return edit;
}
// The bytes as one run at a master data block offset.
constexpr Edit GameBytes(std::uint32_t offset, std::initializer_list<std::uint8_t> bytes) {
    Edit edit{Op::kCall};
    edit.call = &detail::WriteBytesAt;
    edit.args = {static_cast<int>(offset), detail::PutBytes(edit, bytes)};
    return edit;
}
// game::SetItemDataText(kind, offset, text).
constexpr Edit ItemText(std::uint16_t kind, std::uint8_t offset, std::string_view text) {
    Edit edit{Op::kCall};
    edit.call = &detail::WriteItemText;
    edit.args = {kind, offset};
    edit.text = text;
    return edit;
}

// Word +18 of the built monsters and their kin.
inline constexpr std::uint16_t kSharedRoutine18 = 2348;
constexpr Edit Routine18() { return W(Rec::kRoutine18, kSharedRoutine18); }

// The generator monsters' common body over type 264: its look and routine
// words +2, +8 to +14, routine +16 = 3495, the gitan words, word +28 = 64,
// sleep and wake bytes 0x80, drop rate 1 and no drop item. A hack's entry
// adds its name and values; the body goes first (RunStatusEdits'
// everyEntryFirst).
inline constexpr std::uint16_t kGeneratorModel = 264;
inline constexpr std::uint16_t kGeneratorRoutine16 = 3495;
inline constexpr std::uint16_t kGeneratorWord28 = 64;
inline constexpr Edit kGeneratorBody[] = {
    Look(kGeneratorModel),
    Copy(Words::k2, kGeneratorModel),
    Copy(Words::k8To12, kGeneratorModel),
    Copy(Words::k14, kGeneratorModel),
    W(Rec::kRoutine16, kGeneratorRoutine16),
    GitanWords(),
    W(Rec::kWord28, kGeneratorWord28),
    Bytes(Rec::kSleep, {0x80, 1, 0x80, 0x80}),
    DropItem(0),
};
// Bytes +46 and +47 as one word.
inline constexpr game::StatusWord kWakeWord{46};
inline constexpr std::uint16_t kNeverWakes = 0xFFFF;

constexpr bool IsEntry(Op op) { return op == Op::kTargets || op == Op::kBuilt || op == Op::kLevels; }

// An entry first; every first id at most its last; Else only after an In of
// its group and once; no In after an Else before Always.
constexpr bool IsWellFormed(std::span<const Edit> edits) {
    bool open = false;
    bool closed = false;
    for (std::size_t at = 0; at < edits.size(); ++at) {
        const Edit& edit = edits[at];
        if (at == 0 && !IsEntry(edit.op)) return false;
        if (IsEntry(edit.op) || edit.op == Op::kAlways) {
            if (edit.op != Op::kLevels && edit.op != Op::kAlways && edit.v[0] > edit.v[1]) return false;
            open = closed = false;
        } else if (edit.op == Op::kIn) {
            if (closed || edit.v[0] > edit.v[1]) return false;
            open = true;
        } else if (edit.op == Op::kElse) {
            if (!open || closed) return false;
            closed = true;
        }
    }
    return true;
}

// The case bits of a run that Cases edits test; a run without cases holds
// no Cases edit.
struct StatusCases {
    std::uint16_t bits = 0;
};

// Runs the entries in order: each loads its pristine record, applies the
// edits its bands (and cases) hold on this floor number and stores the result
// under its keys through the hack's ChangeMonsterStatusAll, also where no
// band holds (the pristine record then). The edits of `everyEntryFirst` (no
// entries) apply to each loaded record before the entry's own.
void RunStatusEdits(hack::VeyraHack& hack, std::span<const Edit> edits,
                    std::span<const Edit> everyEntryFirst = {}, StatusCases cases = {});

// The body of the first Targets entry whose ids hold `id`; empty when none does.
std::span<const Edit> TargetBodyOf(std::span<const Edit> edits, std::uint16_t id);

// TargetBodyOf of every id below Ids, found once: a table with a Targets id
// of Ids or more does not build.
//
//   constexpr TargetBodyIndex<game::kMonsterIndexCount + 1> kBodies{kTable};
//   ApplyStatusBody(hack, status, kBodies.Of(type));
template <std::size_t Ids>
class TargetBodyIndex {
public:
    constexpr explicit TargetBodyIndex(std::span<const Edit> edits) : edits_(edits) {
        for (std::size_t at = 0; at < edits.size(); ++at) {
            if (edits[at].op != Op::kTargets) continue;
            std::size_t end = at + 1;
            while (end < edits.size() && !IsEntry(edits[end].op)) ++end;
            for (std::size_t id = edits[at].v[0]; id <= edits[at].v[1]; ++id) {
                if (id >= Ids) throw "TargetBodyIndex: a Targets id outside the index";
                if (bodies_[id].end != 0) continue;
                bodies_[id] = {static_cast<std::uint16_t>(at + 1), static_cast<std::uint16_t>(end)};
            }
        }
    }
    constexpr std::span<const Edit> Of(std::uint16_t id) const {
        if (id >= Ids || bodies_[id].end == 0) return {};
        return edits_.subspan(bodies_[id].first, bodies_[id].end - bodies_[id].first);
    }

private:
    // Edits [first, end) of the table; end 0 where no entry holds the id.
    struct Body {
        std::uint16_t first = 0;
        std::uint16_t end = 0;
    };
    std::span<const Edit> edits_;
    std::array<Body, Ids> bodies_{};
};
// The edits of a body (no entries) that its bands hold on this floor number,
// on a status loaded by the caller; nothing is stored.
void ApplyStatusBody(hack::VeyraHack& hack, game::MonsterStatusAll& status, std::span<const Edit> body);

}  // namespace hacks::monster_status_edits
