#pragma once

// The rules that differ between TaoshiteUbae and TaoshiteUbae2, as data: the
// item rules' switches, the item tables' removals, the drops, the species
// rules and the deep-floor boost. Each hack hands its TaoshiteRules to the
// shared bodies.
//
// A species rule is a list of steps after its Species header, run in order.
// A step runs when its level, floor, dungeon type, experience and draw tests
// hold. Draw(slot, n) draws GetRandom() % n into one of a few slots; a draw
// that did not run leaves its slot empty, which no IfDrawn test accepts:
//
//   Species(74), Draw(0, 70), Draw(1, 45).IfDrawn(0, 25, 69),
//                Give(204, kDrawsBlessing).IfDrawn(1, 20, 44), Equip(29).IfDrawn(1, 0, 19),
//
// Held items change only while the monster holds one, but for shopkeepers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_data.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks::taoshite_rows {

// ---- Drops.
// A rate that is the hack's general rate on this floor.
inline constexpr std::uint16_t kGeneralRate = 0x100;
// No drop of the hack for the types.
inline constexpr std::uint16_t kNoDrop = 0xFFFF;
struct DropCell {
    std::uint16_t item = 0;
    std::uint16_t rate = kNoDrop;
};
constexpr DropCell D(std::uint16_t item, std::uint16_t rate) { return {item, rate}; }
inline constexpr DropCell kGeneral{0, kGeneralRate};
inline constexpr DropCell kNone{};
// Monster types first to last, each with the drop of the hack's column.
struct DropRow {
    std::uint16_t firstType;
    std::uint16_t lastType;
    DropCell ubae;
    DropCell ubae2;
};
enum class DropColumn : std::uint8_t { kUbae, kUbae2 };
// The general rate, lowered from a floor number on.
struct GeneralRate {
    std::uint8_t rate;
    std::uint16_t lowerFromFloor;
    std::uint8_t lowered;
};

// ---- Species rules.
enum class Op : std::uint8_t {
    kSpecies,      // header: v[0] and, when not 0, v[1] and v[2]
    kDraw,         // slot v[0] = GetRandom() % v[1]
    kGive,         // held item v[0], flags v[1], number (v[2] + r(v[3]) when v[3] is not 0)
    kEquip,        // TaoshiteUbae2::SetHeldEquipment(v[0])
    kGiveFromTable,   // held item drawn from table v[0], flags v[1], number v[2]
    kEquipFromTable,  // a kind drawn from table v[0] through SetHeldEquipment
    kAttack,       // status attack = v[0]
    kSpeed,        // status speed = v[0]
    kStatus,       // status max HP, attack, defence = v[0], v[1], v[2]
    kWord,         // record word = v[0]
    kByte,         // record byte = v[0]
    kSetBits,      // record byte |= v[0]
    kClearBits,    // record byte &= ~v[0]
    kExtSetBits,   // extension byte 0 |= v[0], when the record has an extension record
    kBecome,       // name `text`, species v[0], level v[1]; the rule ends here
};

// A draw slot no draw filled.
inline constexpr std::uint16_t kUndrawn = 0xFFFF;
inline constexpr std::size_t kDrawSlots = 3;
inline constexpr std::uint16_t kAnyExperience = 0xFFFF;

struct Step {
    Op op = Op::kSpecies;
    std::array<std::int32_t, 4> v{};
    std::uint16_t levelLo = 0;
    std::uint16_t levelHi = 0xFFFF;
    // The current floor from which it runs.
    std::uint16_t floorFrom = 0;
    // 0: every dungeon type.
    std::uint8_t dungeonType = 0;
    std::uint16_t experience = kAnyExperience;
    std::uint8_t drawSlot = 0;
    std::uint16_t drawnLo = 0;
    std::uint16_t drawnHi = kUndrawn;
    bool drawTested = false;
    game::ObjField<std::uint8_t> byte{0};
    game::ObjField<std::uint16_t> word{0};
    // The mask bits the step adds when it runs.
    game::WriteBackMask mask = 0;
    std::string_view text{};

    constexpr Step L(std::uint16_t lo, std::uint16_t hi) const {
        Step s = *this;
        s.levelLo = lo, s.levelHi = hi;
        return s;
    }
    constexpr Step L(std::uint16_t level) const { return L(level, level); }
    constexpr Step FromFloor(std::uint16_t floor) const {
        Step s = *this;
        s.floorFrom = floor;
        return s;
    }
    constexpr Step InType(std::uint8_t type) const {
        Step s = *this;
        s.dungeonType = type;
        return s;
    }
    constexpr Step IfExperience(std::uint16_t points) const {
        Step s = *this;
        s.experience = points;
        return s;
    }
    // Draw slot `slot` holds lo to hi.
    constexpr Step IfDrawn(std::uint8_t slot, std::uint16_t lo, std::uint16_t hi) const {
        Step s = *this;
        s.drawTested = true;
        s.drawSlot = slot, s.drawnLo = lo, s.drawnHi = hi;
        return s;
    }
    constexpr Step Adds(game::WriteBackMask bits) const {
        Step s = *this;
        s.mask = bits;
        return s;
    }
};

constexpr Step Make(Op op, std::array<std::int32_t, 4> v = {}) {
    Step s;
    s.op = op;
    s.v = v;
    return s;
}
constexpr Step Species(std::uint16_t species, std::uint16_t also = 0, std::uint16_t third = 0) {
    return Make(Op::kSpecies, {species, also, third});
}
constexpr Step Draw(std::uint8_t slot, std::uint16_t range) { return Make(Op::kDraw, {slot, range}); }

// Held-item flags and numbers.
inline constexpr std::uint8_t kPlain = 0x00;
inline constexpr std::uint8_t kCursed = 0x04;
inline constexpr std::uint8_t kBlessed = 0x40;
// The writer draws blessing or curse itself (and identifies).
inline constexpr std::uint8_t kDrawsBlessing = 0x44;
inline constexpr std::uint8_t kDrawsBlessingIdentified = 0x45;
// A fresh number as the game gives one.
inline constexpr std::int32_t kFreshNumber = game::ItemData::kRandomNumber;
// The number of a cursed item given as -1.
inline constexpr std::int32_t kCursedNumber = -1;

constexpr Step Give(std::uint16_t kind, std::uint8_t flags, std::int32_t number = 0) {
    return Make(Op::kGive, {kind, flags, number, 0});
}
// Number base + GetRandom() % range, drawn when the item is given.
constexpr Step GiveDrawn(std::uint16_t kind, std::uint8_t flags, std::int32_t base, std::uint16_t range) {
    return Make(Op::kGive, {kind, flags, base, range});
}
constexpr Step Equip(std::uint16_t kind) { return Make(Op::kEquip, {kind}); }
// The weighted tables a kind is drawn from.
enum class Table : std::uint8_t { kWeapons, kShields };
constexpr Step GiveFrom(Table table, std::uint8_t flags, std::int32_t number) {
    return Make(Op::kGiveFromTable, {static_cast<std::int32_t>(table), flags, number});
}
constexpr Step EquipFrom(Table table) { return Make(Op::kEquipFromTable, {static_cast<std::int32_t>(table)}); }
constexpr Step Attack(std::uint16_t attack) { return Make(Op::kAttack, {attack}); }
constexpr Step Speed(std::uint16_t speed) { return Make(Op::kSpeed, {speed}); }
constexpr Step Status(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t defence) {
    return Make(Op::kStatus, {maxHp, attack, defence});
}
constexpr Step W(game::ObjField<std::uint16_t> word, std::uint16_t value) {
    Step s = Make(Op::kWord, {value});
    s.word = word;
    return s;
}
constexpr Step ByteStep(Op op, game::ObjField<std::uint8_t> byte, std::uint8_t value) {
    Step s = Make(op, {value});
    s.byte = byte;
    return s;
}
constexpr Step B(game::ObjField<std::uint8_t> byte, std::uint8_t value) { return ByteStep(Op::kByte, byte, value); }
constexpr Step SetBits(game::ObjField<std::uint8_t> byte, std::uint8_t bits) {
    return ByteStep(Op::kSetBits, byte, bits);
}
constexpr Step ClearBits(game::ObjField<std::uint8_t> byte, std::uint8_t bits) {
    return ByteStep(Op::kClearBits, byte, bits);
}
constexpr Step ExtSetBits(std::uint8_t bits) { return Make(Op::kExtSetBits, {bits}); }
constexpr Step Become(game::FixedCharaName name, std::uint16_t species, std::uint16_t level) {
    Step s = Make(Op::kBecome, {species, level});
    s.text = name.Text();
    return s;
}

// ---- The deep-floor boost: both attacks of the rows' species and levels
// raised by the amount of the last band that starts at or below the current
// floor (none below the first).
struct BoostRow {
    std::uint16_t species;
    std::uint16_t levelLo;
    std::uint16_t levelHi = levelLo;
};
inline constexpr std::uint16_t kEveryLevel = 0xFFFF;
constexpr BoostRow EveryLevel(std::uint16_t species) { return {species, 0, kEveryLevel}; }
constexpr BoostRow FromLevel(std::uint16_t species, std::uint16_t level) { return {species, level, kEveryLevel}; }
struct BoostBand {
    std::uint16_t fromFloor;
    std::uint16_t amount;
};

// ---- One hack's rules.
struct TaoshiteRules {
    // Kind 12 becomes kind 25 with this many seals of this id.
    std::uint8_t kind25Seal;
    // New weapons and shields above +1 become +0 or +1.
    bool lowersNewEquipment;
    // Kind 40's base strength is held at 1.
    bool firmsKind40;
    std::span<const ItemPopRow> itemEdits;
    // Dungeon type 15 only, after the others.
    std::span<const ItemPopRow> itemEditsInType15;
    std::span<const monster_status_edits::Edit> statusEdits;
    DropColumn drops;
    GeneralRate generalRate;
    std::span<const DropRow> dropRows;
    std::span<const Step> species;
    std::span<const BoostRow> boosted;
    std::span<const BoostBand> boostBands;
    // The weapon table (weight, kind).
    std::span<const game::WeightedValue> weapons;
};
// The shield table (weight, kind) of both hacks.
extern const std::span<const game::WeightedValue> kShields;
extern const TaoshiteRules kUbae;
extern const TaoshiteRules kUbae2;

}  // namespace hacks::taoshite_rows
