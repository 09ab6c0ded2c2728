// The Crossing hacks' appearance tables. Each monster table is the whole
// appearance of floors 1 to 99, written one line per family as a row of
// tokens: Fam(f) starts the family, L1 to L4 a level, and each R(first,
// last, weight) one row on those floors. CrossingMonsters2's table is
// CrossingMonsters' with the rows of some monsters (family and level)
// replaced. The trap tables are the dungeon's own with floors cut out and
// rows of weight 10 appended; the item tables the dungeon's own with pop
// numbers changed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/crossing_ghosts.h"
#include "hacks/monster/crossing_monsters.h"
#include "hacks/monster/crossing_monsters2.h"

namespace hacks {

namespace crossing_tables {
namespace {

// --- Monsters.

enum class TokenKind : std::uint8_t { kFamily, kLevel, kFloors };
// One step of a table's flat token stream. What value means depends on kind, and lastFloor and
// weight are read only for kFloors, so a family or level token leaves both at zero.
struct Token {
    TokenKind kind = TokenKind::kFloors;
    // kFamily: the family; kLevel: the level; kFloors: the first floor.
    std::uint8_t value = 0;
    // Inclusive, so a row for a single floor repeats the number, as R(97, 97, 2) does.
    std::uint8_t lastFloor = 0;
    // Zero is refused by Rows, so a floors token built without a weight stops the build rather
    // than becoming a dead row.
    std::uint8_t weight = 0;
};
// Starts a family and, once Rows reads it, forgets the level in force. A level token therefore has
// to follow before the next floors token.
constexpr Token Fam(std::uint8_t family) { return {TokenKind::kFamily, family}; }
// Stays in force until the next level or family token, so one level can be followed by several
// floor ranges without being repeated.
constexpr Token Level(std::uint8_t level) { return {TokenKind::kLevel, level}; }
constexpr Token L1 = Level(1);
constexpr Token L2 = Level(2);
constexpr Token L3 = Level(3);
constexpr Token L4 = Level(4);
// Checks nothing itself. Reversed floors, a zero weight or a range with no level before it are
// caught when Rows walks the list.
constexpr Token R(std::uint8_t firstFloor, std::uint8_t lastFloor, std::uint8_t weight) {
    return {TokenKind::kFloors, firstFloor, lastFloor, weight};
}

// A floors token with its family and level written out, so that each row stands alone and can be
// filtered or reordered. Zero in family or level means "not set yet", and Rows relies on that
// while it parses.
struct MonsterRow {
    std::uint8_t family = 0;
    std::uint8_t level = 0;
    std::uint8_t firstFloor = 0;
    std::uint8_t lastFloor = 0;
    std::uint8_t weight = 0;
};
// Compares identity only, leaving out floors and weight. Replacement, the monster count and the
// overlap check all use it, so a change here shifts what each of them treats as one monster.
constexpr bool SameMonster(const MonsterRow& a, const MonsterRow& b) {
    return a.family == b.family && a.level == b.level;
}

// The ids the merge keeps.
constexpr std::uint32_t kFirstTableId = 166;
// Inclusive like the first id: Rows accepts 366 and refuses 367.
constexpr std::uint32_t kLastTableId = 366;
// Inclusive upper floor for the monster tables. Rows compares only lastFloor with it, because the
// first floor may not exceed the last.
constexpr std::uint8_t kLastTableFloor = 99;

// Gives Rows its array size, which must be known as a template argument before Rows can run. Only
// floors tokens make rows: Fam(75), L1, R(80, 83, 2), R(97, 97, 2) is four tokens but two rows.
constexpr std::size_t RowCount(std::span<const Token> tokens) {
    std::size_t rows = 0;
    for (const Token& token : tokens) rows += token.kind == TokenKind::kFloors ? 1 : 0;
    return rows;
}

// A token out of place, a level the family lacks or outside the merged ids,
// or floors outside 1-99 is not a constant expression.
template <std::size_t N>
consteval std::array<MonsterRow, N> Rows(std::span<const Token> tokens) {
    // N should equal RowCount of the same tokens. A smaller N makes at() throw and stops the
    // build, while a larger one would leave all-zero rows at the end.
    std::array<MonsterRow, N> rows{};
    std::size_t at = 0;
    // Holds the family and level in force while the tokens are read, and is copied out at each
    // floors token.
    MonsterRow row{};
    for (const Token& token : tokens) {
        switch (token.kind) {
        // Assigning a whole new row also sets level back to 0, so a floors token straight after a
        // family is refused instead of taking the previous family's level.
        case TokenKind::kFamily: row = {.family = token.value}; break;
        case TokenKind::kLevel: {
            // Family 0 is the starting value of row, so this catches a list that opens with a
            // level token.
            if (row.family == 0) throw "level before its family";
            // Goes from family and level to an id, then from the id to its index entry. Finding an
            // entry is not enough: its level is compared with the requested one, so an id that
            // belongs to another level is refused as well.
            const auto entry = game::MonsterIndexEntryOf(game::MonsterIdOfFamilyLevel(row.family, token.value));
            if (!entry || entry->level != token.value) throw "no such level";
            // Both bounds are allowed ids. A monster outside them would compile into a row that
            // the merge later drops, so it is stopped here instead.
            if (entry->monsterId < kFirstTableId || entry->monsterId > kLastTableId) throw "id the merge drops";
            row.level = token.value;
            break;
        }
        case TokenKind::kFloors:
            // Level is 0 at the start and after each family token, so this one test covers a
            // missing family too.
            if (row.level == 0) throw "floors before their level";
            // The three tests together give 1 <= first <= last <= 99. A throw reached in a
            // consteval function is a compile error, so a bad range cannot get into a built table.
            if (token.value < 1 || token.value > token.lastFloor || token.lastFloor > kLastTableFloor) throw "floors";
            if (token.weight == 0) throw "weight";
            // Only floors and weight are overwritten. Family and level stay for the next range, so
            // L3, R(31, 34, 3), R(40, 41, 5), R(77, 79, 10) under Fam(84) gives three rows of
            // level 3.
            row.firstFloor = token.value;
            row.lastFloor = token.lastFloor;
            row.weight = token.weight;
            // Stores a copy, so later tokens can go on changing row. The checked at() turns a
            // count that is too small into a compile error.
            rows.at(at++) = row;
            break;
        }
    }
    return rows;
}

// Matches on family and level alone, so a single replacing row drops the base rows of that monster
// on all floors, including those the new rows do not cover. Other levels of the family stay:
// Fam(93) L1 and L3 are replaced in CrossingMonsters2, while L2 keeps its base rows.
constexpr bool Replaced(const MonsterRow& row, std::span<const MonsterRow> replacing) {
    for (const MonsterRow& other : replacing) {
        if (SameMonster(row, other)) return true;
    }
    return false;
}
// Has to apply the same test as WithReplaced, since its result is part of that array's size. For
// CrossingMonsters2, 136 of the 368 base rows are replaced and 232 are kept.
constexpr std::size_t KeptCount(std::span<const MonsterRow> base, std::span<const MonsterRow> replacing) {
    std::size_t kept = 0;
    for (const MonsterRow& row : base) kept += Replaced(row, replacing) ? 0 : 1;
    return kept;
}
// The base rows of the monsters `replacing` does not name, then `replacing`.
template <std::size_t N>
consteval std::array<MonsterRow, N> WithReplaced(std::span<const MonsterRow> base,
                                                 std::span<const MonsterRow> replacing) {
    // N must be the kept base rows plus all replacing rows. If it is too small, at() stops the
    // build; if it is too large, zero rows remain at the end.
    std::array<MonsterRow, N> rows{};
    std::size_t at = 0;
    // Kept rows retain their base order and come before the replacing ones, so a replaced family
    // does not stay at its old place in the table.
    for (const MonsterRow& row : base) {
        if (!Replaced(row, replacing)) rows.at(at++) = row;
    }
    // Added without asking whether the base had the monster. This is how Fam(97), which
    // CrossingMonsters lacks, gets into the merged table.
    for (const MonsterRow& row : replacing) rows.at(at++) = row;
    return rows;
}

// Checks of a transcription: how many monsters, and no monster with two
// rows on one floor.
constexpr std::size_t MonsterCount(std::span<const MonsterRow> rows) {
    std::size_t count = 0;
    // Row k counts only if no earlier row has the same monster, so the rows need not be grouped,
    // which the merged table does not guarantee. The pairwise search is quadratic, but here it
    // runs only inside static_assert, at compile time.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        bool first = true;
        // For k = 0 the loop has no pass and first stays true, so the first row counts; an empty
        // table gives 0.
        for (std::size_t j = 0; j < k; ++j) first = first && !SameMonster(rows[j], rows[k]);
        count += first ? 1 : 0;
    }
    return count;
}
// Compares each pair once, with j below k, so a row is not tested against itself.
constexpr bool NoSharedFloor(std::span<const MonsterRow> rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        for (std::size_t j = 0; j < k; ++j) {
            // Two inclusive ranges meet when each starts no later than the other ends. Ranges 7-8
            // and 9-10 pass, because 9 <= 8 is false; 33-34 and 34-37 would fail, because both
            // share floor 34.
            if (SameMonster(rows[j], rows[k]) && rows[j].firstFloor <= rows[k].lastFloor &&
                rows[k].firstFloor <= rows[j].lastFloor) {
                return false;
            }
        }
    }
    return true;
}

// clang-format off
constexpr Token kCrossingMonstersLines[] = {
    Fam(74), L1, R(80, 83, 5),
    Fam(75), L1, R(80, 83, 2), R(97, 97, 2),
    Fam(76), L1, R(1, 5, 5),
    Fam(77), L1, R(7, 8, 10), R(31, 32, 2), R(49, 52, 10), R(75, 76, 10), R(98, 98, 10),
    Fam(78), L1, R(5, 7, 10), R(53, 55, 10), R(95, 95, 10), L2, R(23, 24, 10), R(53, 55, 10), R(93, 93, 10),
        L3, R(53, 55, 5), R(96, 96, 10),
    Fam(79), L1, R(15, 16, 10), L2, R(20, 22, 10), L3, R(49, 52, 10), R(77, 79, 10), R(93, 93, 10),
    Fam(80), L1, R(19, 21, 10), L2, R(29, 34, 10), R(40, 41, 10), L3, R(33, 34, 1), R(77, 79, 10), R(80, 81, 10),
        R(84, 86, 10), R(96, 96, 10),
    Fam(81), L1, R(14, 16, 10), L2, R(31, 32, 10), R(40, 41, 10), R(84, 86, 10), L3, R(84, 86, 10), R(97, 97, 10),
    Fam(82), L1, R(17, 20, 5), R(42, 45, 10), R(71, 72, 10), L2, R(42, 45, 10), R(71, 72, 10), L3, R(44, 45, 1),
        R(71, 72, 1), R(84, 86, 5), R(87, 88, 5), R(95, 95, 5), R(99, 99, 10),
    Fam(83), L1, R(25, 26, 1), L2, R(27, 28, 1), R(93, 93, 3), L3, R(87, 88, 10), R(94, 94, 10),
    Fam(84), L1, R(11, 13, 10), L2, R(29, 32, 10), L3, R(31, 34, 3), R(40, 41, 5), R(77, 79, 10),
    Fam(85), L1, R(4, 5, 10),
    Fam(86), L1, R(8, 10, 10), R(35, 37, 10),
    Fam(87), L1, R(14, 16, 10), R(38, 39, 10), L2, R(29, 30, 10), R(33, 34, 10), R(59, 70, 10), R(75, 76, 10),
    Fam(88), L1, R(1, 2, 10), L2, R(1, 2, 10), L3, R(31, 32, 5), R(33, 34, 10), R(40, 41, 10), R(97, 97, 10),
    Fam(89), L1, R(40, 41, 5), R(87, 88, 5), R(92, 92, 5), L2, R(80, 83, 5), R(87, 88, 5), R(89, 90, 5), R(98, 98, 5),
        R(99, 99, 5),
    Fam(90), L1, R(3, 4, 10), L2, R(6, 8, 10), R(46, 48, 5), R(82, 83, 10), R(96, 96, 10), L3, R(20, 22, 10),
        R(49, 52, 10), R(95, 95, 10), L4, R(49, 52, 10), R(97, 97, 10),
    Fam(91), L1, R(1, 99, 1),
    Fam(92), L1, R(19, 21, 3), R(59, 60, 10), L2, R(33, 37, 3), R(46, 48, 10), R(59, 60, 10), L3, R(46, 48, 10),
        R(59, 60, 5), L4, R(59, 60, 3), R(67, 68, 3), R(84, 86, 3),
    Fam(93), L1, R(12, 14, 10), R(46, 48, 10), R(73, 74, 10), R(93, 93, 10), L2, R(46, 48, 10), R(73, 74, 10),
        R(80, 81, 5), R(97, 97, 10), L3, R(73, 76, 20), R(94, 94, 10),
    Fam(94), L1, R(13, 14, 10), R(29, 30, 10), R(40, 41, 5), R(61, 72, 10), R(89, 90, 1), R(93, 93, 10), R(95, 96, 5),
        R(97, 97, 10), R(98, 98, 5), R(99, 99, 10),
    Fam(95), L1, R(17, 19, 3), R(27, 28, 10), R(56, 58, 20), R(87, 88, 10), R(89, 90, 1), R(93, 93, 10), R(94, 98, 5),
    Fam(96), L1, R(9, 11, 10), L2, R(15, 17, 10), R(56, 58, 10), L3, R(27, 28, 10), R(35, 37, 10), R(40, 41, 10),
        R(56, 58, 10),
    Fam(98), L1, R(16, 18, 10), L2, R(23, 26, 10), R(42, 45, 10), L3, R(35, 37, 10), R(42, 45, 10), R(77, 79, 10),
    Fam(99), L1, R(12, 14, 10), L2, R(22, 26, 10), R(59, 60, 10), L3, R(59, 60, 10), R(63, 64, 10), R(67, 68, 10),
    Fam(100), L1, R(15, 16, 10), R(33, 34, 5), R(84, 84, 3), L2, R(31, 32, 3), R(33, 34, 10), R(46, 48, 5),
        R(85, 85, 3), L3, R(33, 34, 3), R(86, 86, 3),
    Fam(101), L1, R(5, 7, 10), L2, R(12, 14, 10), R(38, 39, 10), L3, R(23, 24, 10), R(38, 39, 10), R(49, 52, 10),
        L4, R(38, 39, 3), R(49, 52, 10), R(82, 83, 10),
    Fam(102), L1, R(17, 19, 10), L2, R(31, 32, 10), L3, R(56, 60, 10), R(77, 79, 10), L4, R(56, 60, 10),
        R(67, 68, 10), R(87, 88, 10), R(94, 94, 10),
    Fam(103), L1, R(1, 2, 10), L2, R(6, 8, 10), R(46, 48, 10), L3, R(40, 41, 10), R(46, 48, 10),
    Fam(104), L1, R(4, 5, 3), L2, R(11, 13, 3), L3, R(40, 41, 5), R(92, 92, 5),
    Fam(105), L1, R(20, 22, 10), R(61, 68, 10), L2, R(35, 37, 10), R(59, 60, 10), R(89, 90, 10),
        L3, R(61, 68, 10), R(71, 72, 10),
    Fam(106), L1, R(12, 14, 10), R(61, 62, 10), L2, R(22, 26, 10), R(61, 66, 10), R(69, 70, 10),
        L3, R(61, 70, 10), R(98, 98, 10),
    Fam(107), L1, R(9, 10, 10), R(38, 39, 10), R(93, 93, 10), L2, R(27, 28, 10), R(38, 39, 10), R(95, 95, 10),
        L3, R(87, 88, 10), R(96, 96, 10),
    Fam(108), L1, R(11, 12, 10), L2, R(16, 18, 10), R(38, 39, 10), L3, R(23, 24, 10), R(38, 39, 10),
        L4, R(80, 81, 10), R(94, 94, 10),
    Fam(109), L1, R(17, 19, 10), R(53, 55, 10), R(73, 76, 10), R(97, 97, 10), L2, R(53, 55, 10), R(93, 93, 5),
        L3, R(46, 48, 10), R(73, 76, 10), R(80, 83, 10), R(97, 97, 10),
    Fam(110), L1, R(73, 74, 5), R(95, 95, 5), L2, R(40, 41, 5), R(87, 88, 5), R(96, 96, 5), R(97, 97, 10),
        L3, R(75, 76, 10), R(96, 96, 10), R(98, 98, 10), R(99, 99, 20),
    Fam(111), L1, R(7, 8, 3), R(9, 10, 10), L2, R(35, 37, 10), R(63, 66, 10), R(69, 70, 10), L3, R(31, 32, 3),
        R(65, 68, 5), R(69, 70, 20), R(73, 76, 10), R(87, 88, 10), R(92, 92, 10),
    Fam(112), L1, R(3, 4, 10), L2, R(9, 11, 10), L3, R(49, 52, 10), R(56, 58, 10), L4, R(49, 52, 5), R(56, 58, 10),
        R(93, 93, 10),
    Fam(113), L1, R(14, 16, 10), R(77, 79, 10), R(98, 98, 10), L2, R(22, 24, 10), R(77, 79, 10), R(96, 96, 10),
        L3, R(77, 79, 10), R(84, 86, 5), R(94, 94, 10),
    Fam(114), L1, R(15, 18, 10), L2, R(42, 45, 10), L3, R(42, 45, 1), R(80, 81, 10), R(98, 98, 5),
    Fam(115), L1, R(6, 7, 10), L2, R(9, 10, 10), L3, R(25, 30, 10), L4, R(25, 30, 2), R(77, 79, 10),
    Fam(116), L1, R(19, 21, 3), R(71, 72, 3), R(82, 83, 3),
    Fam(117), L1, R(19, 21, 10), L2, R(35, 37, 10), L3, R(31, 32, 1), R(80, 83, 10), R(97, 97, 10),
    Fam(118), L1, R(18, 20, 3), R(53, 55, 3), R(93, 93, 5), L2, R(35, 37, 5), R(53, 55, 10), L3, R(53, 55, 5),
        R(80, 81, 5),
    Fam(119), L1, R(13, 15, 10), R(25, 26, 10), L2, R(20, 22, 10), R(42, 45, 10), L3, R(42, 45, 3), R(61, 70, 10),
        R(98, 98, 5),
    Fam(120), L1, R(13, 15, 5), L2, R(20, 22, 10), R(73, 74, 10), L3, R(73, 74, 20),
    Fam(121), L1, R(8, 10, 2), R(29, 30, 2), R(89, 90, 5), L2, R(14, 16, 2), R(29, 30, 2), R(75, 76, 5),
        R(89, 90, 10), L3, R(75, 76, 3), R(89, 90, 3),
    Fam(122), L1, R(2, 4, 10), L2, R(11, 13, 10), R(38, 39, 10), R(95, 95, 3), L3, R(17, 19, 10), R(38, 39, 10),
    Fam(123), L1, R(7, 9, 5), L2, R(12, 16, 5), L3, R(20, 24, 5), R(38, 39, 5), R(95, 95, 5), L4, R(46, 52, 10),
        R(65, 72, 10), R(96, 96, 10),
    Fam(124), L1, R(4, 5, 10), L2, R(9, 10, 5), L3, R(15, 16, 10), R(35, 37, 10), R(94, 94, 10),
    Fam(128), L1, R(3, 4, 10), L2, R(9, 11, 10), L3, R(21, 26, 10), R(73, 76, 10),
    Fam(129), L1, R(7, 8, 10), L2, R(17, 19, 10), R(53, 58, 5), L3, R(49, 58, 10),
    Fam(131), L1, R(11, 13, 10), L2, R(42, 45, 10), R(56, 58, 10), L3, R(42, 45, 3),
    Fam(133), L1, R(35, 37, 5), R(61, 70, 10), R(91, 91, 10), R(95, 95, 5),
    Fam(137), L1, R(71, 72, 5), R(91, 91, 20), R(96, 96, 20),
    Fam(139), L1, R(35, 37, 3), R(87, 88, 20), R(91, 91, 10), R(98, 98, 10), R(99, 99, 10),
    Fam(141), L1, R(82, 83, 3), R(91, 91, 10), R(94, 94, 10),
    Fam(143), L1, R(87, 88, 5), R(91, 91, 10), R(92, 92, 20),
    Fam(147), L1, R(91, 92, 10),
    Fam(155), L1, R(84, 86, 3), R(91, 91, 10), R(95, 95, 3),
    Fam(157), L1, R(71, 72, 5), R(91, 91, 5),
    Fam(159), L1, R(71, 72, 5), R(91, 91, 5),
    Fam(163), L1, R(27, 30, 5),
    Fam(164), L1, R(27, 30, 10),
    Fam(165), L1, R(25, 28, 3),
    Fam(167), L1, R(89, 90, 5), R(94, 94, 5), R(99, 99, 10),
    Fam(168), L1, R(89, 90, 10),
    Fam(170), L1, R(89, 90, 10),
};
// The monsters whose rows CrossingMonsters2 replaces, with their new rows.
constexpr Token kCrossingMonsters2Lines[] = {
    Fam(76), L1, R(1, 3, 2), R(4, 4, 5),
    Fam(77), L1, R(7, 8, 5), R(31, 32, 2), R(49, 52, 10), R(63, 64, 3), R(75, 76, 10), R(98, 98, 10),
    Fam(78), L1, R(5, 7, 10), R(53, 55, 10), R(95, 95, 5),
    Fam(82), L3, R(44, 45, 3), R(71, 72, 1), R(84, 86, 5), R(87, 88, 5), R(95, 95, 5), R(99, 99, 10),
    Fam(83), L1, R(3, 4, 1), R(5, 7, 1), R(25, 26, 1), L3, R(63, 64, 3), R(87, 88, 10), R(94, 94, 10),
    Fam(87), L2, R(29, 30, 10), R(33, 34, 10), R(59, 60, 10), R(65, 70, 10), R(75, 76, 10),
    Fam(89), L1, R(40, 41, 5), R(63, 64, 5), R(87, 88, 5), R(92, 92, 5),
    Fam(90), L2, R(6, 8, 10), R(46, 48, 5), R(61, 62, 10), R(82, 83, 10), R(96, 96, 10), L3, R(20, 22, 10),
        R(49, 52, 10), R(61, 62, 10), R(95, 95, 10), L4, R(49, 52, 10), R(61, 62, 10), R(82, 83, 5), R(97, 97, 10),
    Fam(93), L1, R(12, 14, 5), R(46, 48, 10), R(73, 74, 10), R(93, 93, 5), L3, R(73, 76, 20), R(84, 86, 10),
        R(94, 94, 10),
    Fam(94), L1, R(13, 14, 10), R(29, 30, 10), R(40, 41, 5), R(61, 62, 5), R(63, 72, 10), R(89, 90, 1), R(93, 93, 10),
        R(95, 95, 10), R(96, 96, 5), R(97, 97, 10), R(98, 98, 5), R(99, 99, 10),
    Fam(97), L1, R(63, 64, 20),
    Fam(99), L3, R(59, 60, 10), R(67, 68, 10),
    Fam(100), L1, R(15, 16, 10), R(33, 34, 5), L2, R(31, 32, 3), R(33, 34, 10), R(46, 48, 5), L3, R(33, 34, 3),
    Fam(101), L3, R(23, 24, 10), R(38, 39, 10), R(49, 52, 10), R(61, 62, 10), L4, R(38, 39, 3), R(49, 52, 10),
        R(61, 62, 10), R(82, 83, 10),
    Fam(102), L4, R(56, 60, 10), R(63, 64, 10), R(67, 68, 10), R(87, 88, 10), R(94, 94, 10),
    Fam(105), L1, R(20, 22, 10), R(65, 68, 10), L3, R(65, 68, 10), R(71, 72, 10), R(89, 90, 3),
    Fam(106), L1, R(12, 14, 10), L2, R(22, 26, 10), R(65, 66, 10), R(69, 70, 10), L3, R(65, 70, 10), R(98, 98, 10),
    Fam(107), L1, R(9, 10, 10), R(38, 39, 10), R(93, 93, 5), L2, R(27, 28, 10), R(38, 39, 10), R(95, 95, 5),
    Fam(109), L3, R(46, 48, 10), R(73, 76, 10), R(80, 81, 10), R(97, 97, 10),
    Fam(110), L1, R(61, 62, 5), R(73, 74, 5), R(95, 95, 5), L2, R(40, 41, 5), R(63, 64, 5), R(87, 88, 5),
        R(96, 96, 5), R(97, 97, 10),
    Fam(111), L1, R(7, 8, 1), R(9, 10, 10), L2, R(35, 37, 10), R(65, 66, 10), R(69, 70, 10),
    Fam(112), L1, R(4, 5, 10), L2, R(9, 11, 5),
    Fam(113), L2, R(22, 24, 10), R(77, 79, 10), R(82, 83, 5), R(96, 96, 10),
    Fam(116), L1, R(19, 21, 3), R(71, 72, 3), R(84, 86, 3),
    Fam(117), L3, R(31, 32, 1), R(80, 81, 10), R(97, 97, 10),
    Fam(118), L1, R(18, 20, 3), R(53, 55, 3),
    Fam(119), L3, R(42, 45, 3), R(65, 70, 10), R(98, 98, 5),
    Fam(124), L3, R(15, 16, 10), R(35, 37, 10),
    Fam(129), L3, R(49, 58, 10), R(82, 83, 5),
    Fam(133), L1, R(35, 37, 5), R(65, 70, 10), R(82, 83, 3), R(84, 86, 5), R(91, 91, 10), R(95, 95, 5),
    Fam(141), L1, R(61, 62, 5), R(82, 83, 3), R(91, 91, 10), R(94, 94, 10),
    Fam(147), L1, R(63, 64, 10), R(82, 83, 20), R(91, 92, 10),
    Fam(155), L1, R(40, 41, 1), R(84, 86, 3), R(91, 91, 10), R(95, 95, 3),
};
// A complete table of its own, not a set of changes to CrossingMonsters. A monster left out here
// is absent from the hack: Fam(91), which CrossingMonsters has on floors 1 to 99, has no row.
constexpr Token kCrossingGhostsLines[] = {
    Fam(74), L1, R(86, 88, 5),
    Fam(76), L1, R(1, 5, 5),
    Fam(77), L1, R(7, 8, 10), R(31, 37, 2), R(49, 52, 10), R(71, 72, 10),
    Fam(78), L1, R(5, 7, 10), R(53, 55, 10), L2, R(23, 24, 10), R(53, 55, 10), L3, R(53, 55, 5), R(73, 78, 10),
    Fam(79), L1, R(15, 16, 10), L2, R(20, 22, 10), L3, R(49, 52, 10), R(73, 78, 10), R(86, 90, 10),
    Fam(80), L1, R(19, 21, 10), L2, R(28, 37, 10), L3, R(34, 37, 1), R(79, 82, 10), R(83, 88, 10),
    Fam(81), L1, R(14, 16, 10), L2, R(31, 35, 10), R(83, 85, 10), L3, R(83, 85, 10),
    Fam(82), L1, R(17, 20, 5), R(43, 45, 10), L2, R(43, 45, 10), R(94, 96, 10), L3, R(83, 88, 5), R(91, 99, 10),
    Fam(83), L3, R(79, 82, 10), R(91, 99, 10),
    Fam(84), L1, R(11, 13, 10), R(36, 37, 10), L2, R(31, 37, 10), L3, R(34, 37, 3), R(79, 82, 10), R(89, 90, 10),
    Fam(85), L1, R(4, 5, 10),
    Fam(86), L1, R(8, 10, 10), R(25, 27, 10),
    Fam(87), L1, R(14, 16, 10), R(41, 42, 10), L2, R(28, 33, 10), R(59, 70, 10),
    Fam(88), L1, R(1, 2, 10), L2, R(1, 2, 10), L3, R(31, 37, 5),
    Fam(89), L1, R(28, 30, 3), L2, R(91, 96, 5),
    Fam(90), L1, R(3, 4, 10), L2, R(6, 8, 10), R(31, 37, 1), R(46, 48, 5), R(86, 88, 5), L3, R(20, 22, 10),
        R(49, 52, 10), R(73, 78, 10), R(86, 88, 10), L4, R(49, 52, 10), R(86, 90, 10), R(94, 99, 10),
    Fam(92), L1, R(19, 21, 3), R(36, 40, 10), L2, R(36, 40, 10), R(46, 48, 10), L3, R(36, 37, 3), R(38, 40, 5),
        R(46, 48, 10), L4, R(38, 38, 1), R(39, 39, 2), R(40, 40, 3), R(67, 68, 3), R(79, 82, 5), R(88, 89, 10),
        R(97, 99, 10),
    Fam(93), L1, R(12, 14, 10), R(46, 48, 10), L2, R(46, 48, 10), R(65, 66, 10), R(69, 78, 10), R(89, 90, 10),
        L3, R(61, 64, 5), R(65, 72, 10), R(73, 78, 10), R(89, 90, 10), R(94, 99, 10),
    Fam(94), L1, R(13, 14, 10), R(31, 33, 10), R(36, 37, 5), R(61, 72, 10), R(83, 85, 10), R(97, 99, 10),
    Fam(95), L1, R(17, 19, 3), R(34, 35, 10), R(43, 45, 5), R(73, 85, 5), R(97, 99, 10),
    Fam(96), L1, R(9, 11, 10), L2, R(15, 17, 10), L3, R(25, 27, 10),
    Fam(98), L1, R(16, 18, 10), L2, R(23, 24, 10), R(43, 45, 10), L3, R(43, 45, 10), R(79, 82, 10),
    Fam(99), L1, R(12, 14, 10), L2, R(22, 24, 10), R(56, 60, 10), L3, R(59, 60, 10), R(63, 64, 10), R(67, 68, 10),
    Fam(100), L1, R(15, 16, 10), R(34, 35, 5), L2, R(34, 35, 10), R(46, 48, 5), L3, R(34, 35, 3),
    Fam(101), L1, R(5, 7, 10), L2, R(12, 14, 10), R(41, 42, 10), L3, R(23, 24, 10), R(41, 42, 10), R(49, 52, 10),
        L4, R(41, 42, 3), R(49, 52, 10),
    Fam(102), L1, R(17, 19, 10), L2, R(28, 33, 10), L3, R(56, 60, 10), R(79, 80, 10), L4, R(56, 60, 10),
        R(67, 68, 10), R(91, 93, 10),
    Fam(103), L1, R(1, 2, 10), L2, R(6, 8, 10), L3, R(25, 30, 10),
    Fam(105), L1, R(20, 22, 10), R(56, 68, 10), L2, R(28, 30, 10), L3, R(56, 68, 10),
    Fam(106), L1, R(12, 14, 10), R(61, 62, 10), L2, R(22, 24, 10), R(56, 58, 10), R(61, 64, 10), L3, R(56, 70, 10),
    Fam(107), L1, R(9, 10, 10), R(41, 42, 10), L2, R(41, 42, 10), L3, R(56, 58, 10),
    Fam(108), L1, R(11, 12, 10), L2, R(16, 18, 10), R(41, 42, 10), L3, R(23, 24, 10), R(41, 42, 10),
        L4, R(86, 88, 10),
    Fam(109), L1, R(17, 19, 10), R(53, 55, 10), R(69, 72, 5), R(73, 78, 10), R(94, 96, 5), R(97, 99, 10),
        L2, R(53, 55, 10), L3, R(46, 48, 10), R(73, 78, 10),
    Fam(110), L1, R(25, 27, 5), L2, R(25, 27, 5), L3, R(25, 27, 5),
    Fam(111), L1, R(7, 8, 2), R(9, 10, 10), L2, R(56, 58, 10), R(63, 66, 10), R(69, 70, 10), R(73, 78, 10),
        L3, R(56, 58, 5), R(65, 68, 5), R(69, 70, 20), R(71, 78, 10),
    Fam(112), L1, R(3, 4, 10), L2, R(9, 11, 10), L3, R(25, 30, 10), R(49, 52, 10), R(59, 60, 10),
        L4, R(49, 52, 5), R(59, 60, 10),
    Fam(113), L1, R(14, 16, 10), R(79, 82, 10), L2, R(22, 24, 10), R(79, 82, 10), L3, R(79, 99, 10),
    Fam(114), L1, R(15, 18, 10), L2, R(43, 45, 10), L3, R(43, 45, 2), R(86, 88, 10),
    Fam(115), L1, R(6, 7, 10), L2, R(9, 10, 10), L3, R(25, 27, 10), L4, R(79, 82, 10),
    Fam(116), L1, R(19, 21, 3), R(25, 27, 3),
    Fam(117), L1, R(19, 21, 10), L2, R(28, 30, 5), R(31, 33, 10), R(46, 48, 10), L3, R(46, 48, 5), R(89, 90, 10),
    Fam(118), L1, R(18, 20, 3), R(53, 55, 3), L2, R(25, 27, 2), R(28, 30, 3), R(53, 55, 10), L3, R(53, 55, 5),
    Fam(119), L1, R(13, 15, 10), L2, R(20, 22, 10), R(43, 45, 10), L3, R(43, 45, 3), R(61, 72, 10),
    Fam(120), L1, R(13, 15, 5), L2, R(20, 22, 10), L3, R(73, 78, 10), R(89, 90, 10),
    Fam(121), L1, R(8, 10, 2), R(25, 27, 2), L2, R(14, 16, 2), R(28, 30, 2),
    Fam(122), L1, R(2, 4, 10), L2, R(11, 13, 10), R(41, 42, 10), L3, R(17, 19, 10), R(41, 42, 10),
    Fam(123), L1, R(7, 9, 5), L2, R(13, 16, 5), L3, R(20, 24, 5), R(41, 42, 5), L4, R(46, 52, 10), R(65, 68, 10),
        R(73, 75, 5),
    Fam(124), L1, R(4, 5, 10), L2, R(9, 10, 5), L3, R(15, 16, 10), R(25, 30, 10),
    Fam(128), L1, R(3, 4, 10), L2, R(9, 11, 10), L3, R(21, 24, 10), R(61, 64, 5), R(69, 78, 5),
    Fam(129), L1, R(7, 8, 10), L2, R(17, 19, 10), R(53, 55, 5), L3, R(49, 55, 10),
    Fam(131), L1, R(11, 13, 10), L2, R(28, 30, 10), R(43, 45, 10), R(56, 58, 10), L3, R(43, 45, 3),
    Fam(133), L1, R(56, 62, 3),
    Fam(139), L1, R(71, 72, 5), R(81, 82, 5), R(94, 96, 5), R(97, 99, 10),
    Fam(141), L1, R(89, 90, 5),
    Fam(143), L1, R(79, 82, 5), R(91, 93, 20), R(94, 96, 10), R(97, 99, 20),
    Fam(147), L1, R(71, 72, 5),
    Fam(155), L1, R(83, 85, 3), R(89, 93, 3),
    Fam(163), L1, R(31, 33, 5),
    Fam(164), L1, R(31, 33, 10),
    Fam(165), L1, R(22, 24, 3),
};
// clang-format on

constexpr auto kCrossingMonstersRows = Rows<RowCount(kCrossingMonstersLines)>(kCrossingMonstersLines);
// The replacing rows go through the same compile-time checks as a full table before they are
// merged. They number 158.
constexpr auto kCrossingMonsters2OwnRows = Rows<RowCount(kCrossingMonsters2Lines)>(kCrossingMonsters2Lines);
// The size is the 232 kept base rows plus the 158 own rows, 390 in all. Because the base is
// CrossingMonsters' finished table, an edit there also changes this one for each monster that the
// own list does not name, such as Fam(91).
constexpr auto kCrossingMonsters2Rows =
    WithReplaced<KeptCount(kCrossingMonstersRows, kCrossingMonsters2OwnRows) + kCrossingMonsters2OwnRows.size()>(
        kCrossingMonstersRows, kCrossingMonsters2OwnRows);
// Used as parsed, with no base merged in, so edits to the CrossingMonsters lines leave it alone.
constexpr auto kCrossingGhostsRows = Rows<RowCount(kCrossingGhostsLines)>(kCrossingGhostsLines);

// The expected sizes are written by hand and must change when a row or monster is added or
// removed. They do not notice a changed weight or a moved floor range.
static_assert(kCrossingMonstersRows.size() == 368 && MonsterCount(kCrossingMonstersRows) == 160);
// One monster more than the base, Fam(97) L1. The other replaced monsters already had base rows,
// so they alter the row count but not the monster count.
static_assert(kCrossingMonsters2Rows.size() == 390 && MonsterCount(kCrossingMonsters2Rows) == 161);
// This table is independent of the other two, so its numbers change only with its own lines.
static_assert(kCrossingGhostsRows.size() == 272 && MonsterCount(kCrossingGhostsRows) == 146);
// The merged table is checked again after the merge. Its two sources cannot clash, since the base
// rows of a replaced monster are gone, but the own rows could still overlap among themselves.
static_assert(NoSharedFloor(kCrossingMonstersRows) && NoSharedFloor(kCrossingMonsters2Rows) &&
              NoSharedFloor(kCrossingGhostsRows));

// Our choice: monster 383, whose routines the monster rule of
// CrossingMonsters copies, gets a row on floors 77-79 in both tables of
// dungeon type 16. The merge keeps ids 166-366 only, so the row never
// reaches the game.
constexpr MonsterPopRow kMonster383Rows[] = {{.typeId = 383, .firstFloor = 77, .lastFloor = 79, .weight = 3}};
// The row above names its monster by id instead of by family and level, because Rows would refuse
// an id above 366. This ties that number to family 189, level 1 and stops the build if the game's
// numbering function disagrees.
static_assert(game::MonsterIdOfFamilyLevel(189, 1) == 383);

// Pairs the two row forms that SetMonsterTable takes: checked family and level rows, and rows that
// already carry an id. The spans own nothing, so they must point at arrays that outlive the table,
// as the namespace-level constants here do.
struct MonsterTable {
    std::span<const MonsterRow> rows;
    std::span<const MonsterPopRow> chosenRows;
};
// 368 table rows and one chosen row.
constexpr MonsterTable kCrossingMonstersTable{kCrossingMonstersRows, kMonster383Rows};
// Uses the merged rows. Passing the own rows here would lose the 232 kept from the base.
constexpr MonsterTable kCrossingMonsters2Table{kCrossingMonsters2Rows, kMonster383Rows};
// The empty second span means that no chosen row is appended.
constexpr MonsterTable kCrossingGhostsTable{kCrossingGhostsRows, {}};

// Shared by the three hacks, so their tables are filled in one way and one order: control reset,
// table rows, then chosen rows. The reserve covers both lists, for example 390 + 1 = 391 for
// CrossingMonsters2.
void SetMonsterTable(hack::MonsterPopControl& monsters, const MonsterTable& table) {
    ResetAndEnable(monsters);
    monsters.table.reserve(table.rows.size() + table.chosenRows.size());
    for (const MonsterRow& row : table.rows) {
        // The family and level pair is turned into a monster value here, at run time. Rows has
        // already shown during the build that the pair exists and that the floors are in range, so
        // nothing is checked again.
        monsters.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.weight, game::Monster(row.family, row.level),
                                       0);
    }
    // Kept apart from the loop because these rows hold an id and have not passed the checks in
    // Rows. With an empty span there is nothing to append.
    AppendMonsterRows(monsters, table.chosenRows);
}

// --- Traps: the dungeon's own, floors cut out, then rows of weight 10, in
// order.
constexpr std::uint16_t kEveryTrapKind = 0;
// One weight for all appended traps, so kinds added on the same floors are equally weighted
// against each other, such as 30 and 31 on floors 61 to 70.
constexpr std::uint16_t kAppendedTrapWeight = 10;
// Sets no popNumber, since a removal needs no weight. The kind is either one trap kind, as in
// Cut(77, 79, 17), or kEveryTrapKind to clear the floors before new rows go in.
constexpr TrapPopRow Cut(std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t kind) {
    return {.edit = TrapPopEdit::kRemoveFromFloor, .kind = kind, .firstFloor = firstFloor, .lastFloor = lastFloor};
}
// Adds to whatever is left on the floors. Unless a Cut with kEveryTrapKind covers them, the new
// kind joins the dungeon's own traps instead of replacing them.
constexpr TrapPopRow Trap(std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t kind) {
    return {.edit = TrapPopEdit::kAppend, .kind = kind, .firstFloor = firstFloor, .lastFloor = lastFloor,
            .popNumber = kAppendedTrapWeight};
}

// clang-format off
constexpr TrapPopRow kCrossingMonstersTraps[] = {
    Cut(29, 30, 17), Cut(77, 79, 17), Cut(61, 70, kEveryTrapKind), Cut(99, 99, kEveryTrapKind),
    Trap(61, 70, 30), Trap(61, 70, 31), Trap(99, 99, 10),
};
// Cuts must stay ahead of the appended rows: the rows apply in order, so a later cut of every kind
// on 65 to 70 would take the new kinds 30 and 31 away again. Each floor from 92 to 99 is emptied
// and then gets at least one row. Kind 33 is listed twice for floor 93, as two rows of weight 10,
// and is the only kind given there.
constexpr TrapPopRow kCrossingMonsters2Traps[] = {
    Cut(65, 70, kEveryTrapKind), Cut(92, 99, kEveryTrapKind),
    Trap(65, 70, 30), Trap(65, 70, 31), Trap(92, 92, 21), Trap(92, 92, 4), Trap(93, 93, 33), Trap(93, 93, 33),
    Trap(94, 94, 19), Trap(94, 94, 37), Trap(95, 95, 18), Trap(95, 95, 17), Trap(96, 96, 38), Trap(97, 97, 23),
    Trap(98, 98, 29), Trap(98, 98, 39), Trap(99, 99, 10), Trap(99, 99, 20),
};
// The three cuts from 56 to 78 adjoin without a gap, and the appended rows use the same bounds, so
// no floor in that stretch is left empty. When moving a bound, change the cut and its rows
// together. Floors 79 to 82 lose kind 17 only and keep the dungeon's other traps.
constexpr TrapPopRow kCrossingGhostsTraps[] = {
    Cut(79, 82, 17), Cut(38, 40, kEveryTrapKind), Cut(56, 60, kEveryTrapKind), Cut(61, 72, kEveryTrapKind),
    Cut(73, 78, kEveryTrapKind),
    Trap(38, 40, 33), Trap(56, 60, 17), Trap(56, 60, 18), Trap(61, 72, 30), Trap(61, 72, 31), Trap(73, 78, 23),
    Trap(73, 78, 10),
};
// clang-format on

// --- Items: the dungeon's own, pop numbers changed (no row added).
using item_pop_rows::PopNumber;
// Selects floor and shop tables together, for an item that takes the same number in both.
constexpr int kAll = kAllItemTables;
// Naming the floor tables alone leaves the item's shop number as it was: item 50 is changed on
// floors only.
constexpr int kFloors = kFloorItemTables;
// Lets an item have a different number in shops, as 388 does in CrossingMonsters: 70 on floors and
// 400 in shops.
constexpr int kShops = kShopItemTables;

// clang-format off
constexpr ItemPopRow kCrossingMonstersItems[] = {
    PopNumber<20>(kAll, 24), PopNumber<3>(kFloors, 6),
    PopNumber<5>(kAll, 20), PopNumber<5>(kAll, 22), PopNumber<5>(kAll, 25), PopNumber<5>(kAll, 26),
    PopNumber<5>(kAll, 61),
    PopNumber<3>(kFloors, 50), PopNumber<70>(kFloors, 388), PopNumber<400>(kShops, 388),
};
// Item 24 takes 10 on floors and 20 in shops, where CrossingMonsters uses 20 for both. Items 20,
// 22, 25, 26 and 61 match that list, while 6, 50 and 388 are not named and keep the dungeon's
// numbers.
constexpr ItemPopRow kCrossingGhostsItems[] = {
    PopNumber<10>(kFloors, 24), PopNumber<20>(kShops, 24),
    PopNumber<5>(kAll, 20), PopNumber<5>(kAll, 22), PopNumber<5>(kAll, 25), PopNumber<5>(kAll, 26),
    PopNumber<5>(kAll, 61),
};
// clang-format on

}  // namespace
}  // namespace crossing_tables

// Fills the control with 369 rows, the 368 of the table and then the one for monster 383.
void VeyraHackCrossingMonsters::SetMonsterPopControlData() {
    crossing_tables::SetMonsterTable(monsterPop, crossing_tables::kCrossingMonstersTable);
}
// Applies four cuts, then three appended rows. Floors 61 to 70 end with kinds 30 and 31, and floor
// 99 with kind 10.
void VeyraHackCrossingMonsters::SetTrapPopControlData() {
    SetTrapPopData(trapPop, crossing_tables::kCrossingMonstersTraps);
}
// Edits the dungeon's own item tables instead of building new ones, so items that are not listed
// keep their numbers.
void VeyraHackCrossingMonsters::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, crossing_tables::kCrossingMonstersItems);
}

// Replaces the parent's override, so the parent's table is not loaded first. Its kept rows are
// already part of the merged constant.
void VeyraHackCrossingMonsters2::SetMonsterPopControlData() {
    crossing_tables::SetMonsterTable(monsterPop, crossing_tables::kCrossingMonsters2Table);
}
// Without this override the class would inherit CrossingMonsters' trap rows, which clear floors 61
// to 70 instead of 65 to 70. The two lists are separate, so a trap edit meant for both hacks has
// to be made twice.
void VeyraHackCrossingMonsters2::SetTrapPopControlData() {
    SetTrapPopData(trapPop, crossing_tables::kCrossingMonsters2Traps);
}

// Loads 272 rows through the same helper as the other two hacks, with no chosen row after them.
void VeyraHackCrossingGhosts::SetMonsterPopControlData() {
    crossing_tables::SetMonsterTable(monsterPop, crossing_tables::kCrossingGhostsTable);
}
// Five cuts come first, then seven appended rows; floors outside the cut ranges keep the dungeon's
// own traps.
void VeyraHackCrossingGhosts::SetTrapPopControlData() {
    SetTrapPopData(trapPop, crossing_tables::kCrossingGhostsTraps);
}
// Uses its own list of seven changes, so editing CrossingMonsters' item numbers has no effect
// here.
void VeyraHackCrossingGhosts::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, crossing_tables::kCrossingGhostsItems);
}

}  // namespace hacks
