#pragma once

// First-visit rows of the deep-dungeon monster families: one entry per
// species (73 to 170), or per monster type id, in a flat table of tokens,
// and the one applier that runs an entry on a monster's record. A family's
// table is data; what differs between families (its status setter, its
// experience forms, its announcements) is its RowFamily.
//
// An entry's rows are tried in order against the level and the current
// floor (floor 0 counts as deeper than every band): the first matching
// status row applies, and every matching Every clause applies as well, in
// its place in the list. A row marked IfSpecial matches only the species'
// special variant (variant byte 1, or 0 and a draw below its chance), so
// the rows after it serve the others. Inside a row, a Special section runs
// instead of the rest of the row when the monster is (or is drawn as) the
// special variant. Stop ends the entry where it stands. A header's floor
// band tests the floor number (+336) instead when it says so.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks::monster_rows {

using game::CharaRecord;
using game::ObjField;

enum class Op : std::uint8_t {
    // Headers.
    kSpecies,  // v[0] and, when not 0, v[1] and v[2]
    kRow,      // a status row: the first matching one of the species
    kEvery,    // a clause: every matching one
    kSpecial,  // the rest of the row up to kElse runs for the special variant only
    kElse,     // the rest of the row runs for the others only
    kStop,     // nothing more of the entry
    // Edits.
    kStatus,         // S h/a/d/s/e
    kStatus2,        // S2 h/a/a2/d/s/e
    kTier,           // the tier digit `text` before the mark
    kName,           // the name becomes `text`
    kColour,         // byte +497 = v[0], or v[1] in the easy column
    kWord,           // word = v[0]
    kByte,           // byte = v[0]
    kSetBits,        // byte |= v[0]
    kClearBits,      // byte &= ~v[0]
    kApply,          // ApplyMonsterToCharaAndDropItem(v[0], mode v[1])
    kApplyPlain,     // ApplyMonsterToChara(v[0], mode v[1])
    kRoutine,        // SetCharaRoutineByIndex(v[0])
    kSpeed,          // SetCharaSpeed(v[0])
    kPakorepu,       // SetCharaMovePakorepu
    kHold,           // held item v[0], number v[1] (signed) + r(v[2]) when v[2] is not 0, flags v[3]
    kSlot,           // held-item slot v[0] (1-5) of kind v[1], flags v[2]
    kEquip,          // held equipment v[0], flags v[1], capacity v[2], seal v[3] (0: none) v[4] times (0: once)
    kHoldMarked,     // SetCharaMainHeldItem(v[0], flags v[3], number v[1])
    kHoldStaff,      // held item v[0] (pick() when set), number v[1], flags v[3]; the family's by v[2]'s StaffPart bits
    kTrapItems,      // each of the five held-item slots a random trap item
    kState,          // ChangeCharaStateByType(v[0])
    kPair,           // +148 = 1, +504 = 2
    kDraw,           // r(v[0]), which later edits of the row test with IfDrawn
    kScaleHp,        // HP (when full) and maximum HP x v[0] / 100
    kScaleDefence,   // defence x v[0] / 100
    kScaleAttacks,   // both attack values x v[0] / 100
    kFloorHp,        // HP (when full) and maximum HP = current floor, attack values 0
    kFloorStrength,  // defence, attack and maximum attack = current floor
    kFloorHpFifth,   // HP (when full) and maximum HP = current floor, attack values = current floor / 5
    kAddAttacks,     // both attack values + v[0]
    kApplyPicked,    // ApplyMonsterToCharaAndDropItem(pick(), mode v[1])
    kHoldPicked,     // held item pick(), number v[1] (signed) + r(v[2]) drawn before the pick, flags v[3]
    kFlag99,         // SetCharaFlag99ByType(v[0])
    kEnhance,        // EnhanceCharaByFlags(v[0] | v[1] << 16)
    kExtByte0,       // extension byte 0 = v[0], when the record has an extension record
    kAnnounce,       // the family's announcement of `text`, for a changed monster only
};

enum class ExpForm : std::uint8_t { kFixed, kE2, kE3, kE4 };

// Experience points: a number, or one of the forms the family resolves.
struct Exp {
    constexpr Exp(std::uint16_t points) : values{points} {}
    constexpr Exp(ExpForm f, std::array<std::uint16_t, 4> v) : form(f), values(v) {}

    ExpForm form = ExpForm::kFixed;
    std::array<std::uint16_t, 4> values{};
};

constexpr Exp E2(std::uint16_t normal, std::uint16_t hard) { return {ExpForm::kE2, {normal, hard}}; }
constexpr Exp E3(std::uint16_t normal, std::uint16_t easy, std::uint16_t hard) {
    return {ExpForm::kE3, {normal, easy, hard}};
}
constexpr Exp E4(std::uint16_t normal, std::uint16_t easy, std::uint16_t hardRare, std::uint16_t hardUsual) {
    return {ExpForm::kE4, {normal, easy, hardRare, hardUsual}};
}

enum class Holding : std::uint8_t { kAny, kNothing, kSomething };

// A chance of n in 256: always from here on, never at 0 (neither draws).
inline constexpr std::uint16_t kAlways = 256;
// Chances by column; a family with one column uses the first.
enum ChanceColumn : std::uint8_t { kNormalColumn, kEasyColumn, kHardColumn };
inline constexpr std::size_t kChanceColumns = 3;

// Fields the rows of several families name.
inline constexpr ObjField<std::uint16_t> kWord478 = CharaRecord::kRoutineWord478;
inline constexpr ObjField<std::uint16_t> kWord480 = CharaRecord::kRoutineWords[8];
inline constexpr ObjField<std::uint16_t> kWord486 = CharaRecord::kRoutineWords[11];
// The colour code and the variant byte as one word.
inline constexpr ObjField<std::uint16_t> kWord497{497};
inline constexpr ObjField<std::uint8_t> kByte480 = game::LowByte(kWord480);
inline constexpr ObjField<std::uint8_t> kByte482 = CharaRecord::kByte482;
inline constexpr ObjField<std::uint8_t> kByte488{488};
inline constexpr ObjField<std::uint8_t> kByte103 = CharaRecord::kFlagByte103;
inline constexpr ObjField<std::uint8_t> kByte342 = CharaRecord::kMove1;
inline constexpr ObjField<std::uint8_t> kByte343 = CharaRecord::kMove2;
inline constexpr ObjField<std::uint8_t> kColourByte = CharaRecord::kByte497;

// A draw an edit can test: none was made in the row.
inline constexpr std::uint16_t kNoDraw = 0xFFFF;

struct Token {
    Op op = Op::kRow;
    std::array<std::uint16_t, 5> v{};
    Exp exp{0};
    // Headers: the levels and current floors they match, and a word the
    // record must hold (and, with IfHolding or IfHoldsNothing, its held item
    // when the header is reached).
    std::uint16_t levelLo = 0;
    std::uint16_t levelHi = 0xFFFF;
    std::uint16_t floorLo = 0;
    std::uint16_t floorHi = 0xFFFF;
    bool bandOnFloorNumber = false;
    // The floor turn counter from which they match.
    std::uint16_t turnLo = 0;
    bool wordTest = false;
    bool specialRow = false;
    bool chosenDraw = false;
    // Edits: what the monster must be for the edit (and kSpecial's chance).
    Holding holding = Holding::kAny;
    bool plainOnly = false;  // variant byte 0 as found
    std::uint16_t drawnLo = 0;
    std::uint16_t drawnHi = kNoDraw;
    std::array<std::uint16_t, kChanceColumns> chance{kAlways, kAlways, kAlways};
    // The chance is n in this many.
    std::uint32_t chanceRange = kAlways;
    ObjField<std::uint8_t> byte{0};
    ObjField<std::uint16_t> word{0};
    std::string_view text{};
    // kApplyPicked, kHoldPicked: the type or kind, drawn when the edit runs.
    std::uint16_t (*pick)() = nullptr;

    constexpr Token L(std::uint16_t lo, std::uint16_t hi) const {
        Token t = *this;
        t.levelLo = lo, t.levelHi = hi;
        return t;
    }
    constexpr Token L(std::uint16_t level) const { return L(level, level); }
    constexpr Token F(std::uint16_t lo, std::uint16_t hi) const {
        Token t = *this;
        t.floorLo = lo, t.floorHi = hi;
        return t;
    }
    constexpr Token From(std::uint16_t floor) const { return F(floor, 0xFFFF); }
    // The band on the floor number (+336) instead of the current floor.
    constexpr Token FloorNumber(std::uint16_t lo, std::uint16_t hi) const {
        Token t = F(lo, hi);
        t.bandOnFloorNumber = true;
        return t;
    }
    // A header that matches only from this floor turn on.
    constexpr Token FromTurn(std::uint16_t turn) const {
        Token t = *this;
        t.turnLo = turn;
        return t;
    }
    // A header that matches only while the record's word holds the value.
    constexpr Token IfWord(ObjField<std::uint16_t> field, std::uint16_t value) const {
        Token t = *this;
        t.wordTest = true;
        t.word = field;
        t.v[0] = value;
        return t;
    }
    // A row for the special variant alone (chance n in 256 when undecided).
    constexpr Token IfSpecial(std::uint16_t n) const {
        Token t = Chance(n);
        t.specialRow = true;
        return t;
    }
    // A row for a chosen monster (variant byte 1) that wins a draw of n in
    // 256; any other variant byte neither draws nor matches.
    constexpr Token IfChosenAndDrawn(std::uint16_t n) const {
        Token t = Chance(n);
        t.chosenDraw = true;
        return t;
    }
    constexpr Token IfHoldsNothing() const { return Holds(Holding::kNothing); }
    constexpr Token IfHolding() const { return Holds(Holding::kSomething); }
    constexpr Token IfPlain() const {
        Token t = *this;
        t.plainOnly = true;
        return t;
    }
    // The row's kDraw came out between lo and hi.
    constexpr Token IfDrawn(std::uint16_t lo, std::uint16_t hi) const {
        Token t = *this;
        t.drawnLo = lo, t.drawnHi = hi;
        return t;
    }
    constexpr Token IfDrawn(std::uint16_t value) const { return IfDrawn(value, value); }
    // n in 256 by column.
    constexpr Token Chance(std::uint16_t normal, std::uint16_t easy, std::uint16_t hard) const {
        Token t = *this;
        t.chance = {normal, easy, hard};
        return t;
    }
    constexpr Token Chance(std::uint16_t n) const { return Chance(n, n, n); }
    // n in `range`, in every column.
    constexpr Token ChanceIn(std::uint16_t n, std::uint32_t range) const {
        Token t = Chance(n);
        t.chanceRange = range;
        return t;
    }

private:
    constexpr Token Holds(Holding h) const {
        Token t = *this;
        t.holding = h;
        return t;
    }
};

constexpr Token Make(Op op, std::array<std::uint16_t, 5> v = {}) {
    Token t;
    t.op = op;
    t.v = v;
    return t;
}

// --- Headers.
constexpr Token Species(std::uint16_t species, std::uint16_t twin = 0) { return Make(Op::kSpecies, {species, twin}); }
// An entry of a table keyed by monster type id, shared by up to three ids.
constexpr Token MonsterId(std::uint16_t id, std::uint16_t also = 0, std::uint16_t third = 0) {
    return Make(Op::kSpecies, {id, also, third});
}
constexpr Token Row() { return Make(Op::kRow); }
constexpr Token Every() { return Make(Op::kEvery); }
// The special variant: variant byte 1, or 0 and a draw below the chance
// (normal, easy, hard).
constexpr Token Special(std::uint16_t normal, std::uint16_t easy, std::uint16_t hard) {
    return Make(Op::kSpecial).Chance(normal, easy, hard);
}
constexpr Token Else() { return Make(Op::kElse); }
constexpr Token Stop() { return Make(Op::kStop); }

// --- Edits.
constexpr Token S(std::uint16_t h, std::uint16_t a, std::uint16_t d, std::uint16_t s, Exp e) {
    Token t = Make(Op::kStatus, {h, a, 0, d, s});
    t.exp = e;
    return t;
}
constexpr Token S2(std::uint16_t h, std::uint16_t a, std::uint16_t a2, std::uint16_t d, std::uint16_t s, Exp e) {
    Token t = Make(Op::kStatus2, {h, a, a2, d, s});
    t.exp = e;
    return t;
}
constexpr Token WithText(Op op, std::string_view text) {
    Token t = Make(op);
    t.text = text;
    return t;
}
constexpr Token T1() { return WithText(Op::kTier, "1"); }
constexpr Token T2() { return WithText(Op::kTier, "2"); }
constexpr Token T3() { return WithText(Op::kTier, "3"); }
constexpr Token Name(std::string_view name) { return WithText(Op::kName, name); }
// The same with its length checked when the program is built.
constexpr Token Named(game::FixedCharaName name) { return Name(name.Text()); }
constexpr Token Colour(std::uint16_t colour) { return Make(Op::kColour, {colour, colour}); }
constexpr Token Colour(std::uint16_t colour, std::uint16_t easyColour) {
    return Make(Op::kColour, {colour, easyColour});
}
constexpr Token W(ObjField<std::uint16_t> field, std::uint16_t value) {
    Token t = Make(Op::kWord, {value});
    t.word = field;
    return t;
}
constexpr Token ByteEdit(Op op, ObjField<std::uint8_t> field, std::uint16_t value) {
    Token t = Make(op, {value});
    t.byte = field;
    return t;
}
constexpr Token B(ObjField<std::uint8_t> field, std::uint16_t value) { return ByteEdit(Op::kByte, field, value); }
constexpr Token SetBits(ObjField<std::uint8_t> field, std::uint8_t bits) {
    return ByteEdit(Op::kSetBits, field, bits);
}
constexpr Token ClearBits(ObjField<std::uint8_t> field, std::uint8_t bits) {
    return ByteEdit(Op::kClearBits, field, bits);
}
constexpr Token Ap(std::uint16_t type, std::uint16_t mode) { return Make(Op::kApply, {type, mode}); }
constexpr Token ApStar(std::uint16_t type, std::uint16_t mode) { return Make(Op::kApplyPlain, {type, mode}); }
constexpr Token Rt(std::uint16_t index) { return Make(Op::kRoutine, {index}); }
constexpr Token Speed(std::uint16_t speed) { return Make(Op::kSpeed, {speed}); }
constexpr Token Pk() { return Make(Op::kPakorepu); }
constexpr Token Hold(std::uint16_t kind, std::int16_t number = 0, std::uint16_t drawnAdd = 0) {
    return Make(Op::kHold, {kind, static_cast<std::uint16_t>(number), drawnAdd});
}
// hold k flags f [value n].
constexpr Token HoldFlagged(std::uint16_t kind, std::uint16_t flags, std::int16_t number = 0) {
    return Make(Op::kHold, {kind, static_cast<std::uint16_t>(number), 0, flags});
}
// The same as the marked current held item.
constexpr Token HoldMarked(std::uint16_t kind, std::uint16_t flags, std::int16_t number = 0) {
    return Make(Op::kHoldMarked, {kind, static_cast<std::uint16_t>(number), 0, flags});
}
// slot j k [flags f].
constexpr Token Slot(std::uint16_t slot, std::uint16_t kind, std::uint16_t flags = 0) {
    return Make(Op::kSlot, {slot, kind, flags});
}
constexpr Token Equip(std::uint16_t kind, std::uint16_t flags, std::uint16_t capacity, std::uint16_t seal) {
    return Make(Op::kEquip, {kind, flags, capacity, seal});
}
// equip k with `count` seals q.
constexpr Token EquipSeals(std::uint16_t kind, std::uint16_t flags, std::uint16_t capacity, std::uint16_t seal,
                           std::uint16_t count) {
    return Make(Op::kEquip, {kind, flags, capacity, seal, count});
}
// What a staff given by kHoldStaff takes from the family instead of the token.
enum StaffPart : std::uint16_t { kStaffFlags = 1, kStaffCharges = 2 };
// held k with the family's staff flags and/or charges; the rest as given.
constexpr Token HoldStaff(std::uint16_t kind, std::uint16_t parts, std::uint16_t flags = 0, std::int16_t number = 0) {
    return Make(Op::kHoldStaff, {kind, static_cast<std::uint16_t>(number), parts, flags});
}
// equip k seals q.
constexpr Token EquipSealed(std::uint16_t kind, std::uint16_t seal) { return Equip(kind, 1, 1, seal); }
constexpr Token TrapItems() { return Make(Op::kTrapItems); }
constexpr Token State(std::uint16_t type) { return Make(Op::kState, {type}); }
constexpr Token Pair() { return Make(Op::kPair); }
constexpr Token Draw(std::uint16_t range) { return Make(Op::kDraw, {range}); }
constexpr Token ScaleHp(std::uint16_t percent) { return Make(Op::kScaleHp, {percent}); }
constexpr Token ScaleDefence(std::uint16_t percent) { return Make(Op::kScaleDefence, {percent}); }
constexpr Token ScaleAttacks(std::uint16_t percent) { return Make(Op::kScaleAttacks, {percent}); }
constexpr Token FloorHp() { return Make(Op::kFloorHp); }
constexpr Token FloorStrength() { return Make(Op::kFloorStrength); }
constexpr Token FloorHpFifth() { return Make(Op::kFloorHpFifth); }
constexpr Token AddAttacks(std::uint16_t value) { return Make(Op::kAddAttacks, {value}); }
constexpr Token WithPick(Op op, std::uint16_t (*pick)(), std::array<std::uint16_t, 5> v) {
    Token t = Make(op, v);
    t.pick = pick;
    return t;
}
constexpr Token ApPicked(std::uint16_t (*pick)(), std::uint16_t mode) {
    return WithPick(Op::kApplyPicked, pick, {0, mode});
}
constexpr Token HoldPicked(std::uint16_t (*pick)(), std::uint16_t flags, std::int16_t number = 0,
                           std::uint16_t drawnAdd = 0) {
    return WithPick(Op::kHoldPicked, pick, {0, static_cast<std::uint16_t>(number), drawnAdd, flags});
}
// The same with the kind pick() draws.
constexpr Token HoldStaffPicked(std::uint16_t (*pick)(), std::uint16_t parts, std::uint16_t flags = 0) {
    return WithPick(Op::kHoldStaff, pick, {0, 0, parts, flags});
}
constexpr Token Flag99(std::uint16_t type) { return Make(Op::kFlag99, {type}); }
constexpr Token Enhance(std::uint32_t flags) {
    return Make(Op::kEnhance, {static_cast<std::uint16_t>(flags), static_cast<std::uint16_t>(flags >> 16)});
}
constexpr Token ExtByte0(std::uint8_t value) { return Make(Op::kExtByte0, {value}); }
constexpr Token Announce(std::string_view text) { return WithText(Op::kAnnounce, text); }

// Tokens and arrays of tokens as one array, in order:
//   constexpr auto kSteps = Steps(Ap(179, 1), kMarks, Speed(3));
template <typename Part>
inline constexpr std::size_t kTokenCount = 1;
template <std::size_t N>
inline constexpr std::size_t kTokenCount<std::array<Token, N>> = N;
template <typename... Parts>
consteval auto Steps(const Parts&... parts) {
    std::array<Token, (kTokenCount<Parts> + ...)> steps{};
    std::size_t at = 0;
    const auto put = [&](const auto& part) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(part)>, Token>) {
            steps[at++] = part;
        } else {
            for (const Token& t : part) steps[at++] = t;
        }
    };
    (put(parts), ...);
    return steps;
}

// The chance of routine word +486 = 2362 that closes the boss rows.
constexpr Token Chance2362() { return W(kWord486, 2362).Chance(4); }

inline constexpr std::uint16_t kFirstSpecies = 73;
inline constexpr std::uint16_t kLastSpecies = 170;

// A family's table with the place of each key's tokens (a species, or a
// monster type id).
template <std::uint16_t FirstKey, std::uint16_t LastKey>
class KeyedRowTable {
public:
    // A key outside the range, or listed twice, is not a constant expression.
    consteval explicit KeyedRowTable(std::span<const Token> tokens) : tokens_(tokens) {
        const std::size_t size = tokens.size();
        for (std::size_t at = 0; at < size; ++at) {
            if (tokens[at].op != Op::kSpecies) continue;
            std::size_t end = at + 1;
            while (end < size && tokens[end].op != Op::kSpecies) ++end;
            for (const std::uint16_t key : {tokens[at].v[0], tokens[at].v[1], tokens[at].v[2]}) {
                if (key == 0) continue;
                if (key < FirstKey || key > LastKey) throw "key";
                Entry& entry = entries_[key - FirstKey];
                if (entry.count != 0) throw "key twice";
                entry = {static_cast<std::uint16_t>(at + 1), static_cast<std::uint16_t>(end - at - 1)};
            }
        }
    }

    // Empty for a key without an entry.
    constexpr std::span<const Token> EntryOf(std::uint32_t key) const {
        if (key < FirstKey || key > LastKey) return {};
        const Entry& entry = entries_[key - FirstKey];
        return tokens_.subspan(entry.first, entry.count);
    }

private:
    struct Entry {
        std::uint16_t first = 0;
        std::uint16_t count = 0;
    };
    std::span<const Token> tokens_;
    std::array<Entry, LastKey - FirstKey + 1> entries_{};
};

// Keyed by species.
using RowTable = KeyedRowTable<kFirstSpecies, kLastSpecies>;
// Keyed by monster type id (game::MonsterIdOfFamilyLevel).
using MonsterIdRowTable = KeyedRowTable<1, game::kMonsterIndexCount>;

// What a first visit knows besides the record.
struct Visit {
    // The level or the forced tier.
    std::uint16_t level = 0;
    // The variant byte +498 as found.
    std::uint8_t variantByte = 0;
    std::uint16_t currentFloor = 0;
    // The floor number (+336), for the bands that test it.
    std::uint16_t floorNumber = 0;
    std::uint16_t floorTurns = 0;
    ChanceColumn column = kNormalColumn;
};

// What differs between the families that share the rows.
class RowFamily {
public:
    // The points of an experience form (kFixed: its number).
    virtual std::uint16_t Experience(const Exp& exp);
    // The status of S and S2 (with the second attack).
    virtual void SetStatus(game::ObjView record, const game::CharaStatusValues& values) = 0;
    virtual void SetStatusWithAttack2(game::ObjView record, const game::CharaStatusValues& values,
                                      std::uint16_t attack2) = 0;
    // An Announce edit on a changed monster; nothing by default.
    virtual void Announce(std::string_view text);
    // The flags and the charges of a kHoldStaff staff; 0 by default.
    virtual std::uint8_t StaffFlags();
    virtual std::int32_t StaffCharges();

protected:
    ~RowFamily() = default;
};

// The rows' statuses set as they are (refused only for a dead monster) or
// marked (also refused for a marked name); a family can resolve its
// experience forms over the marked statuses.
class PlainStatus final : public RowFamily {
public:
    void SetStatus(game::ObjView record, const game::CharaStatusValues& values) override;
    void SetStatusWithAttack2(game::ObjView record, const game::CharaStatusValues& values,
                              std::uint16_t attack2) override;
};
class MarkedStatus : public RowFamily {
public:
    void SetStatus(game::ObjView record, const game::CharaStatusValues& values) override;
    void SetStatusWithAttack2(game::ObjView record, const game::CharaStatusValues& values,
                              std::uint16_t attack2) override;
};

// The species' entry on the record; the mask bits beyond the main fields
// its edits changed (state and pair bytes, extension bytes).
game::WriteBackMask ApplyRows(const RowTable& table, game::ObjView record, game::ObjExtView ext, const Visit& visit,
                              RowFamily& family);
// The same with the entry of `species` (a family the monster looks like).
game::WriteBackMask ApplyRowsOf(const RowTable& table, std::uint16_t species, game::ObjView record,
                                game::ObjExtView ext, const Visit& visit, RowFamily& family);
// The entry of monster type `id` on the record; `ifMatched` joins the mask
// when one of its headers matched (for edits of the main fields alone).
game::WriteBackMask ApplyRowsOf(const MonsterIdRowTable& table, std::uint32_t id, game::ObjView record,
                                game::ObjExtView ext, const Visit& visit, RowFamily& family,
                                game::WriteBackMask ifMatched = 0);

// Edits alone, in order, as a matching row runs them (its draw, the
// IfDrawn, holding and chance tests; headers do nothing): the mask bits
// beyond the main fields their edits changed.
game::WriteBackMask ApplyEdits(std::span<const Token> edits, game::ObjView record, game::ObjExtView ext,
                               const Visit& visit, RowFamily& family);

// A monster's first visit: when its name is not marked, the variant byte
// becomes 99, the species' rows apply by the rule level and the floor, and
// the name is marked. Answers the mask, 0 for a marked monster.
game::WriteBackMask RunFirstVisit(const RowTable& table, game::ObjView record, game::ObjExtView ext,
                                  std::uint16_t currentFloor, ChanceColumn column, RowFamily& family);
// The same keyed by the monster type id of the species at the rule level;
// `where` gives the floors and the column.
game::WriteBackMask RunFirstVisit(const MonsterIdRowTable& table, game::ObjView record, game::ObjExtView ext,
                                  const Visit& where, RowFamily& family);

// The level the rules use: the level field, or value / 10 for a variant
// byte of 11 to 49.
std::uint16_t RuleLevel(game::ConstObjView record);

}  // namespace hacks::monster_rows
