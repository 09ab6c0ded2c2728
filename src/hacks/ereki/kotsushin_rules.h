#pragma once

// The item and monster rules of the Kotsushin rule sets as data: each class
// hands its set to one applier of kotsushin_plus.cpp.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/data/dungeon_data.h"
#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "hack/monster_pop_control.h"
#include "hack/trap_pop_control.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {
class VeyraHackKotsushinPlus;
}

namespace hacks::kotsushin_rows {

// An Ereki box kind range and its circuit slot count.
struct SlotRow {
    std::uint16_t first;
    std::uint16_t last;
    std::uint8_t slots;
};
// The count of the first row holding the kind; -1 for none.
int SlotsOfKind(std::span<const SlotRow> rows, std::uint16_t kind);

// What a new item of a kind gets.
enum class NewItemEdit : std::uint8_t {
    kFloorStartChange,  // at floor start, off the marked place, a byte draw below `value`: kind `target`, identified
    kNumber,            // number `value`
    kNumberDrawn,       // number `value` + r mod `spread`
};
struct NewItemRow {
    std::uint16_t kind;
    NewItemEdit edit;
    std::uint16_t value;
    std::uint16_t target = 0;
    std::uint16_t spread = 0;
};

// A box draw of the new-box chain: fires below its odds on its current floors.
struct BoxDraw {
    std::uint16_t kind;
    std::array<game::FloorRange, 5> floors{};
};

struct PriceRow {
    std::uint16_t kind;
    std::int64_t buy;
    std::int64_t sell;
    std::int64_t step;
};

// Kinds in a strengthening pot that become one of `targets` (r mod their count).
struct PotChangeRow {
    std::array<std::uint16_t, 5> kinds{};
    std::array<std::uint16_t, 6> targets{};
    std::uint8_t targetCount = 1;
    std::uint8_t addedFlags = 0;
};

// What a box off the marked place loses.
enum class MarkedBoxSeals : std::uint8_t { kRemoved, kKept };

struct ItemRules {
    std::span<const NewItemRow> newItems;
    // Bracelets whose durability is 10 when new and at most 10 on a new turn.
    std::span<const std::uint16_t> durabilityKinds;
    std::span<const BoxDraw> boxDraws;
    std::span<const PriceRow> prices;
    std::span<const PotChangeRow> potChanges;
    MarkedBoxSeals markedBoxSeals;
};

// Monster edits of the first visit (unmarked records).
enum class Edit : std::uint8_t {
    kNone,
    kLevel,              // level = value
    kSpeed,              // SetCharaSpeed(value)
    kSpeedAtLevels,      // SetCharaSpeed(value) when the level lies in lo..hi
    kLook,               // ApplyMonsterToChara(value, look)
    kSetBits,            // byte |= value
    kClearBits,          // byte &= ~value
    kAddToByte,          // byte += value (mod 256)
    kByte,               // byte = value
    kName,               // the name `text`
    kPotWhenEmpty,       // a held pot of number value when it holds nothing and a byte draw is below lo
    kPotAlways,          // a held pot of number value in place of the held item
    kPotWhenUnchanged,   // a held pot of number value + r mod lo when +492 and +496 are 0
    kRemoveHeld,         // the held item removed
    kMask,               // the result or-ed with value
};
struct EditToken {
    Edit edit = Edit::kNone;
    std::uint16_t value = 0;
    std::uint16_t lo = 0;
    std::uint16_t hi = 0;
    game::ObjField<std::uint8_t> byte{0};
    std::string_view text{};
};
struct TypeRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
};
struct MonsterRow {
    TypeRange types[6]{};
    EditToken edits[7]{};
};

// Builders of the rows.
constexpr BoxDraw Draw(std::uint16_t kind, std::initializer_list<game::FloorRange> floors) {
    BoxDraw draw{kind};
    std::copy(floors.begin(), floors.end(), draw.floors.begin());
    return draw;
}
constexpr EditToken Level(std::uint16_t level) { return {Edit::kLevel, level}; }
constexpr EditToken Speed(std::uint16_t speed) { return {Edit::kSpeed, speed}; }
constexpr EditToken Look(std::uint16_t monsterId) { return {Edit::kLook, monsterId}; }
constexpr EditToken SetBits(game::ObjField<std::uint8_t> byte, std::uint8_t bits) {
    return {.edit = Edit::kSetBits, .value = bits, .byte = byte};
}
constexpr EditToken ClearBits(game::ObjField<std::uint8_t> byte, std::uint8_t bits) {
    return {.edit = Edit::kClearBits, .value = bits, .byte = byte};
}
constexpr EditToken Byte(game::ObjField<std::uint8_t> byte, std::uint8_t value) {
    return {.edit = Edit::kByte, .value = value, .byte = byte};
}
constexpr EditToken Name(std::string_view text) { return {.edit = Edit::kName, .text = text}; }
constexpr EditToken MaskOf(game::WriteBackMask mask) { return {Edit::kMask, static_cast<std::uint16_t>(mask)}; }
constexpr TypeRange T(std::uint16_t id) { return {id, id}; }
constexpr TypeRange T(std::uint16_t first, std::uint16_t last) { return {first, last}; }

// Rules of every tick.
enum class PelicanHeld : std::uint8_t { kRemoved, kKept };
enum class NigiriTurns : std::uint8_t { kChanged, kKept };
enum class PolygonFullness : std::uint8_t { kLowered, kKept };
struct TickRules {
    // The held item of types 36-38 becomes this kind.
    std::uint16_t thiefHeldKind;
    PelicanHeld pelicanHeld;
    NigiriTurns nigiriTurns;
    PolygonFullness polygonFullness;
};

struct MonsterRules {
    std::span<const MonsterRow> firstVisit;
    TickRules tick;
};

// A synthesis rule of a box and a listed item: the action on the box.
using SynthesisAction = void (*)(game::ObjView, const game::SynthesisArgs&);
struct SynthesisRule {
    std::array<std::uint16_t, 5> kinds{};
    SynthesisAction action = game::AddSealsWithinCapacity;
    std::uint16_t sealId = 0;
};
constexpr SynthesisRule Seal(std::array<std::uint16_t, 5> kinds, std::uint16_t sealId) {
    return {kinds, game::AddSealsWithinCapacity, sealId};
}
// The rules in order for the synthesis monsters, then the gitan rule.
void AppendSynthesisRules(game::TokushuGouseiEntries& entries, std::span<const SynthesisRule> rules);

inline constexpr std::uint16_t kTreasurePotKind = 403;
inline constexpr std::uint16_t kGitanKind = 566;
// The treasure pot's content rule: a content that is no prize (gitan only
// at `gitan`) becomes one (gitan of that amount), loses a blessing or else a
// curse, and is stamped (1); a prize stays (0).
int ConvertToPrize(unsigned char* bytes, std::span<const std::uint16_t> prizes, std::int32_t gitan);

game::WriteBackMask ApplyItemRules(const VeyraHackKotsushinPlus& hack, game::ObjView item, game::GameAddress address,
                                   const ItemRules& rules);
game::WriteBackMask ApplyMonsterRules(game::ObjView chara, const MonsterRules& rules);

// The default monsters x20 with the fixed rows; `extraRows` before the last row.
void SetKotsushinMonsterPopData(hack::MonsterPopControl& monsters, std::span<const MonsterPopRow> extraRows);
// The fixed trap rows, a row of the same kind and first floor in `replaced` instead.
void SetKotsushinTrapPopData(hack::TrapPopControl& traps, std::span<const TrapRow> replaced);

}  // namespace hacks::kotsushin_rows
