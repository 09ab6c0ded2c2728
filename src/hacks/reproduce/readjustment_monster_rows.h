#pragma once

// The Readjustment pair's monster rules as rows, and their one applier.
//
// A family's rules are lines of one flat table: a header (family, levels,
// floors, kind, code, chance by dungeon mode) followed by the edits of
// monster_rows that run when the header holds. Headers of one family and
// level are tried in order:
//   Variant: with marker 0 it fires on a draw below its mode's chance (n in
//     `range`), else exactly when the marker equals its code; once one fires,
//     the later Variant and Default lines of the family are skipped.
//   Default: runs while no variant fired (after its condition and chance).
//   Step: runs in any case (after its condition and chance).
//   Fired: runs after a variant fired (after its condition and chance).
// A family with its own draw logic is a FamilyCode function, which runs the
// lines of its choice by their code with RunVariant.
//
//   constexpr RuleLine kLines[] = {
//       Variant(76, 1, 1).Odds(ModeOdds(32).In({2}, 0).InTrapModes(16)),
//       S(22, 0, 8, 2, 10), Named("ワルガマラ+"), Colour(152), Marker(1),
//       Default(76, 1), S(8, 0, 8, 4, 10),
//   };
//
// Registering: each file defines one FamilyRuleTable of its lines and one
// span of FamilyCode entries, declared below; the frame
// (readjustment_monsters.cpp) lists every file's pair in kReadjustFamilySources
// and takes the first file that has the family.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/common/monster_rows.h"

namespace hacks::readjustment_rows {

using monster_rows::Token;

inline constexpr std::size_t kDungeonModes = 8;

// n in `range` for each dungeon mode 0-7.
struct ModeOdds {
    constexpr explicit ModeOdds(std::uint16_t n) { odds.fill(n); }
    // `n` instead in the listed modes.
    constexpr ModeOdds In(std::initializer_list<int> modes, std::uint16_t n) const {
        ModeOdds o = *this;
        for (const int mode : modes) o.odds[static_cast<std::size_t>(mode)] = n;
        return o;
    }
    // Modes 4-7, of the Trap hacks.
    constexpr ModeOdds InTrapModes(std::uint16_t n) const { return In({4, 5, 6, 7}, n); }
    // `n` in the listed modes only, 0 in the others.
    static constexpr ModeOdds Only(std::initializer_list<int> modes, std::uint16_t n) { return ModeOdds(0).In(modes, n); }

    std::array<std::uint16_t, kDungeonModes> odds{};
};

enum class LineKind : std::uint8_t { kVariant, kDefault, kStep, kFired, kEdit, kEdits };

struct RuleLine {
    // Edits: one, or a list run as one row (for a Draw and its IfDrawn edits).
    constexpr RuleLine(const Token& token) : kind(LineKind::kEdit), edit(token) {}
    template <std::size_t N>
    constexpr RuleLine(const std::array<Token, N>& tokens) : kind(LineKind::kEdits), edits(tokens) {}
    constexpr RuleLine(LineKind k, std::uint16_t f, std::uint16_t lo, std::uint16_t hi, std::uint8_t c)
        : kind(k), family(f), levelLo(lo), levelHi(hi), code(c) {}

    // n in 256 (or `range`) by mode; kAlways and above never draw.
    constexpr RuleLine Odds(ModeOdds o) const {
        RuleLine l = *this;
        l.chance = o;
        return l;
    }
    constexpr RuleLine Odds(std::uint16_t n) const { return Odds(ModeOdds(n)); }
    constexpr RuleLine OddsIn(ModeOdds o, std::uint16_t r) const {
        RuleLine l = Odds(o);
        l.range = r;
        return l;
    }
    // Current floors lo..hi.
    constexpr RuleLine F(std::uint16_t lo, std::uint16_t hi) const {
        RuleLine l = *this;
        l.floorLo = lo, l.floorHi = hi;
        return l;
    }
    // Only while the record passes the test (tested before the draw).
    constexpr RuleLine If(bool (*test)(game::ConstObjView)) const {
        RuleLine l = *this;
        l.condition = test;
        return l;
    }

    LineKind kind;
    std::uint16_t family = 0;
    std::uint16_t levelLo = 0;
    std::uint16_t levelHi = 0xFFFF;
    std::uint8_t code = 0;
    ModeOdds chance{monster_rows::kAlways};
    std::uint16_t range = 256;
    std::uint16_t floorLo = 0;
    std::uint16_t floorHi = 0xFFFF;
    bool (*condition)(game::ConstObjView) = nullptr;
    Token edit{};
    std::span<const Token> edits{};
};

// Headers of one level, or of levels lo..hi.
constexpr RuleLine Variant(std::uint16_t family, std::uint16_t lo, std::uint16_t hi, std::uint8_t code) {
    return {LineKind::kVariant, family, lo, hi, code};
}
constexpr RuleLine Variant(std::uint16_t family, std::uint16_t level, std::uint8_t code) {
    return Variant(family, level, level, code);
}
// After a variant of the family fired.
constexpr RuleLine Fired(std::uint16_t family, std::uint16_t level) {
    return {LineKind::kFired, family, level, level, 0};
}
constexpr RuleLine Default(std::uint16_t family, std::uint16_t lo, std::uint16_t hi) {
    return {LineKind::kDefault, family, lo, hi, 0};
}
constexpr RuleLine Default(std::uint16_t family, std::uint16_t level) { return Default(family, level, level); }
constexpr RuleLine StepAt(std::uint16_t family, std::uint16_t lo, std::uint16_t hi) {
    return {LineKind::kStep, family, lo, hi, 0};
}
constexpr RuleLine StepAt(std::uint16_t family, std::uint16_t level) { return StepAt(family, level, level); }
// Any level.
constexpr RuleLine Always(std::uint16_t family) { return StepAt(family, 0, 0xFFFF); }

// Edits of the rules beside monster_rows's.
constexpr Token Marker(std::uint8_t code) { return monster_rows::B(game::CharaRecord::kTierByte498, code); }
constexpr Token LevelTo(std::uint16_t level) { return monster_rows::W(game::CharaRecord::kLevel, level); }
constexpr Token Byte482() { return monster_rows::B(monster_rows::kByte482, 44); }
constexpr Token Off(game::ObjField<std::uint16_t> counter) { return monster_rows::W(counter, 0xFFFF); }
constexpr Token Zero(game::ObjField<std::uint16_t> counter) { return monster_rows::W(counter, 0); }
constexpr Token DropHeld() { return monster_rows::Hold(0); }
inline constexpr std::uint16_t kStaffFlagsAndCharges = monster_rows::kStaffFlags | monster_rows::kStaffCharges;
// The axes and heads of mode 2 go only to a monster that holds nothing and
// may hold something.
inline bool HoldsNothingAndMayHold(game::ConstObjView r) {
    return game::GetCharaHeldItemAddress(r).IsZero() && r[game::CharaRecord::kLevelAtCreation] != 0;
}

inline constexpr std::uint16_t kFirstRuleFamily = 73;
inline constexpr std::uint16_t kLastRuleFamily = 132;

// A file's lines with the place of each family's.
class FamilyRuleTable {
public:
    // A family whose lines are split, or out of range, is not a constant expression.
    consteval explicit FamilyRuleTable(std::span<const RuleLine> lines) : lines_(lines) {
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (IsEdit(lines[at])) continue;
            const std::uint16_t family = lines[at].family;
            if (family < kFirstRuleFamily || family > kLastRuleFamily) throw "family";
            Entry& e = entries_[family - kFirstRuleFamily];
            if (e.count == 0) {
                e.first = static_cast<std::uint16_t>(at);
            } else if (e.first + e.count != at) {
                throw "family split";
            }
            std::size_t end = at + 1;
            while (end < lines.size() && IsEdit(lines[end])) ++end;
            e.count = static_cast<std::uint16_t>(end - e.first);
            at = end - 1;
        }
    }
    // Empty for a family without lines.
    constexpr std::span<const RuleLine> LinesOf(std::uint16_t family) const {
        if (family < kFirstRuleFamily || family > kLastRuleFamily) return {};
        const Entry& e = entries_[family - kFirstRuleFamily];
        return lines_.subspan(e.first, e.count);
    }

private:
    struct Entry {
        std::uint16_t first = 0;
        std::uint16_t count = 0;
    };
    static constexpr bool IsEdit(const RuleLine& l) { return l.kind == LineKind::kEdit || l.kind == LineKind::kEdits; }
    std::span<const RuleLine> lines_;
    std::array<Entry, kLastRuleFamily - kFirstRuleFamily + 1> entries_{};
};

// What a family's rule knows of the monster.
struct MonsterVisit {
    game::ObjView record;
    game::ObjExtView ext;
    // The logical level and the marker as read.
    std::uint16_t level = 0;
    std::uint8_t marker = 0;
    std::int32_t mode = 0;
    std::uint16_t currentFloor = 0;
    // Statuses marked, the staffs' flags and charges of the hack.
    monster_rows::RowFamily* family = nullptr;
};

// The family's lines on the monster; the mask bits beyond the main fields.
game::WriteBackMask ApplyFamilyLines(std::span<const RuleLine> lines, MonsterVisit& visit);
// The edits of the family's line of this level and code (a Variant or a
// Default of code 0), whatever its chance; nothing when there is none.
game::WriteBackMask RunVariant(std::span<const RuleLine> lines, std::uint8_t code, MonsterVisit& visit);
// Marker 0: a draw of n in `range` below the mode's odds; else marker == code.
bool VariantFires(const MonsterVisit& visit, std::uint8_t code, const ModeOdds& odds, std::uint16_t range = 256);
// The odds of the visit's mode.
std::uint16_t OddsOf(const MonsterVisit& visit, const ModeOdds& odds);

// A rule with its own draw logic: its family's lines of the same file.
struct FamilyCode {
    std::uint16_t family;
    game::WriteBackMask (*rule)(std::span<const RuleLine> lines, MonsterVisit& visit);
};

// Families 73-99 (readjustment_monsters.cpp).
extern const FamilyRuleTable kReadjustLines73To99;
extern const std::span<const FamilyCode> kReadjustCodes73To99;
// Families 100-122 (readjustment_disguise.cpp).
extern const FamilyRuleTable kReadjustLines100To122;
extern const std::span<const FamilyCode> kReadjustCodes100To122;

}  // namespace hacks::readjustment_rows
