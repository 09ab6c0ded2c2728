#pragma once

// MonsterPlusAllstar's floor-start statuses as one list of work in the rows'
// own notation, and its one applier. An entry is a row (a status built on a
// pristine base and stored under the row's id), a script step, or the
// per-level statuses of family 91 or 95. A row's floor variants follow it:
// each is its floor ranges (or Otherwise), then its edits in order. The
// first variant whose ranges hold the floor number applies, else the
// Otherwise variant; a row without floors applies its edits everywhere.
//
//   constexpr Token kWork[] = {
//       Row(173), Floors(1, 80), Status(200, 30, 20, 2, 800),
//                 Otherwise(), Name("ガマドーン", 141), Status(300, 55, 40, 6, 1300), Sleep(255, 255, 255),
//       Step(1),
//       Levels(LevelFamily::k91),
//   };
//   RunStatusWork(hack, kWork, tables);

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "game/records/obj_set.h"
#include "hack/veyra_hack.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {
class VeyraHackMonsterPlusAllstar;
}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

enum class Op : std::uint8_t {
    // Entries.
    kRow,
    kStep,
    kLevels,
    // Floor marks: a variant's ranges, or its being the Otherwise variant.
    kFloors,
    kTreasureFloors,
    kOtherwise,
    // Edits.
    kStatus,
    kStatusWithAttack2,
    kName,
    kSleep,
    kDrop,
    kWord,
    kAttack2,
    kCopy,
    kSetFlags,
    kClearFlags,
    kCounterCap,
    kSetBit103,
    kLook,
    kRecast,
    kHook,
    kRunStep,
};

// Routine words copied from another monster's pristine status: one word, or
// the groups +2/+8/+10/+12 and +8/+10/+12, or +14 from the source's +16 and
// +16 from its +14.
enum class Copy : std::uint8_t { k0, k2, k4, k8, k10, k12, k14, k16, k2To12, k8To12, k16To14, k14To16 };
enum class FlagByte : std::uint8_t { k28, k29 };
enum class LevelFamily : std::uint8_t { k91, k95 };

struct Token {
    Op op = Op::kRow;
    // The Copy, FlagByte or LevelFamily, or the word index (offset / 2).
    std::uint8_t sub = 0;
    std::array<std::uint16_t, 6> values{};
    std::string_view text{};
};

// Object hooks (H1 = 1) and script steps (S1 = 1) by number.
using RowHook = void (*)(game::ObjSet& object, bool apply);
using ScriptStep = void (*)();
struct HooksAndSteps {
    std::span<const RowHook> hooks;
    std::span<const ScriptStep> steps;
};

// --- Entries.
// Rows of recast kinds are built on this monster's status.
inline constexpr std::uint16_t kRecastBase = 200;  // マムル
constexpr Token Row(std::uint16_t id) { return {Op::kRow, 0, {id, id}}; }
constexpr Token RecastRow(std::uint16_t id) { return {Op::kRow, 0, {id, kRecastBase}}; }
constexpr Token Step(std::uint16_t number) { return {Op::kStep, 0, {number}}; }
constexpr Token Levels(LevelFamily family) { return {Op::kLevels, static_cast<std::uint8_t>(family)}; }

// --- Floor marks (floor numbers, both ends included).
constexpr Token Floors(std::uint16_t first, std::uint16_t last) { return {Op::kFloors, 0, {first, last}}; }
// Any floor on which the golden room's treasure test holds.
constexpr Token TreasureFloors() { return {Op::kTreasureFloors}; }
constexpr Token Otherwise() { return {Op::kOtherwise}; }

// --- Edits.
constexpr Token Status(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t defence, std::uint16_t speed,
                       std::uint16_t exp) {
    return {Op::kStatus, 0, {maxHp, attack, defence, speed, exp}};
}
constexpr Token Status2(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t attack2, std::uint16_t defence,
                        std::uint16_t speed, std::uint16_t exp) {
    return {Op::kStatusWithAttack2, 0, {maxHp, attack, attack2, defence, speed, exp}};
}
// A colour code of 0 gives none.
constexpr Token Name(std::string_view name, std::uint16_t colour = 0) { return {Op::kName, 0, {colour}, name}; }
// Bytes +44, +46 and +47. Byte values store saturated, as every value does.
constexpr Token Sleep(std::uint16_t sleep, std::uint16_t wake46, std::uint16_t wake47) {
    return {Op::kSleep, 0, {sleep, wake46, wake47}};
}
constexpr Token Drop(std::uint16_t kind, std::uint16_t rate) { return {Op::kDrop, 0, {kind, rate}}; }
// Routine word +offset (0 to 18, even) of the status record.
constexpr Token Word(std::uint16_t offset, std::uint16_t value) {
    if (offset > 18 || offset % 2 != 0) throw std::out_of_range("no routine word there");
    return {Op::kWord, static_cast<std::uint8_t>(offset / 2), {value}};
}
// The second attack value, set after the status.
constexpr Token Attack2(std::uint16_t value) { return {Op::kAttack2, 0, {value}}; }
constexpr Token CopyRoutine(Copy words, std::uint16_t monsterId) {
    return {Op::kCopy, static_cast<std::uint8_t>(words), {monsterId}};
}
constexpr Token SetFlags(FlagByte byte, std::uint8_t bits) {
    return {Op::kSetFlags, static_cast<std::uint8_t>(byte), {bits}};
}
constexpr Token ClearFlags(FlagByte byte, std::uint8_t bits) {
    return {Op::kClearFlags, static_cast<std::uint8_t>(byte), {bits}};
}
// The objects' counter +442 kept at 1 or below.
constexpr Token CounterCap() { return {Op::kCounterCap}; }
// Bit 0x01 of the objects' flag byte +103 set.
constexpr Token SetBit103() { return {Op::kSetBit103}; }
constexpr Token Look(std::uint16_t monsterId) { return {Op::kLook, 0, {monsterId}}; }
// The marks of a recast kind: word +18, the header's level mode, the header
// written.
constexpr Token Recast() { return {Op::kRecast}; }
constexpr Token Hook(std::uint16_t number) { return {Op::kHook, 0, {number}}; }
// A script step made at this point of the row.
constexpr Token RunStep(std::uint16_t number) { return {Op::kRunStep, 0, {number}}; }

constexpr bool IsEntry(Op op) { return op == Op::kRow || op == Op::kStep || op == Op::kLevels; }
constexpr bool IsFloorMark(Op op) {
    return op == Op::kFloors || op == Op::kTreasureFloors || op == Op::kOtherwise;
}

// Entries first, edits only in rows and after their floor marks where a row
// has any, no range whose first floor lies above its last, one Otherwise per
// row, hook and step numbers within the tables.
constexpr bool IsWellFormed(std::span<const Token> work, std::size_t hookCount, std::size_t stepCount) {
    Op entry = Op::kStep;
    bool hasMarks = false;
    bool hasOtherwise = false;
    for (std::size_t at = 0; at < work.size(); ++at) {
        const Token& token = work[at];
        if (IsEntry(token.op)) {
            if (token.op == Op::kStep && (token.values[0] == 0 || token.values[0] > stepCount)) return false;
            entry = token.op;
            hasMarks = at + 1 < work.size() && IsFloorMark(work[at + 1].op);
            hasOtherwise = false;
            continue;
        }
        if (at == 0 || entry != Op::kRow) return false;
        if (token.op == Op::kFloors && token.values[0] > token.values[1]) return false;
        if (token.op == Op::kOtherwise && std::exchange(hasOtherwise, true)) return false;
        if (IsFloorMark(token.op) && !hasMarks) return false;
        const std::uint16_t number = token.values[0];
        if (token.op == Op::kHook && (number == 0 || number > hookCount)) return false;
        if (token.op == Op::kRunStep && (number == 0 || number > stepCount)) return false;
    }
    return true;
}

// Runs the list in order: each row loads its base's pristine status,
// applies its chosen variant and is stored under its own id through the
// hack's ChangeMonsterStatusAll; steps run; level entries store levels 1 to
// 99. A row whose id or base the monster index lacks stores nothing.
void RunStatusWork(VeyraHackMonsterPlusAllstar& hack, std::span<const Token> work, const HooksAndSteps& tables);

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status
