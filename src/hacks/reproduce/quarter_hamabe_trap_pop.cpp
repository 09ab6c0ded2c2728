// The trap and monster-house tables of the QuarterHamabe chain. Each class
// builds its trap table afresh from one column of a shared table (the Hard
// hack and QHFrightNight by dungeon type), and its house support kinds 9-15
// from its own lists under the messages all three share.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/data/dungeon_types.h"
#include "game/records/monster_index_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

namespace quarter_hamabe_trap_pop {
namespace {

// --- Traps. The columns of the trap table, as bits: QuarterHamabe's, then
// the Hard hack's and QHFrightNight's by dungeon type (QHFrightNight's
// type 16 column serves type 27 as well).
using Columns = std::uint8_t;
// Each column has a bit of its own, so one band can serve several columns at once. Six of the
// eight bits of Columns are in use.
constexpr Columns kQuarterHamabe = 1 << 0;
constexpr Columns kHard15 = 1 << 1;
constexpr Columns kHard16 = 1 << 2;
constexpr Columns kHard22 = 1 << 3;
constexpr Columns kFright15 = 1 << 4;
constexpr Columns kFright16 = 1 << 5;
// Everything except the QuarterHamabe column: the bits 2, 4, 8, 16 and 32, together 62.
constexpr Columns kHardAndFright = kHard15 | kHard16 | kHard22 | kFright15 | kFright16;
constexpr Columns kType15 = kHard15 | kFright15;
// The exact complement of kType15 within the six columns: 45 and 18 share no bit and add up to 63.
// A pair of bands under these two masks therefore gives each column one row, as for kind 4.
constexpr Columns kNotType15 = kQuarterHamabe | kHard16 | kHard22 | kFright16;
// kNotType15 without the QuarterHamabe bit, for kinds where that class has a band of its own.
constexpr Columns kHardAndFrightNotType15 = kHard16 | kHard22 | kFright16;

// A row of a trap kind in every column of `columns`.
struct TrapBand {
    // A kind may have several bands in one column, for instance to lower its weight on deep
    // floors. Such bands should not overlap: kind 8 ends one at floor 89 and starts the next at
    // 90.
    std::uint16_t kind;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    // A zero is a valid weight and still makes a row, which counts towards the column's total.
    std::uint16_t weight;
    // Read by ColumnRows only; the rows it builds no longer carry it.
    Columns columns;
};

// clang-format off
constexpr TrapBand kTrapBands[] = {
    {4, 1, 99, 10, kNotType15}, {4, 4, 100, 10, kType15},
    {5, 6, 100, 10, kQuarterHamabe}, {5, 4, 89, 10, kType15}, {5, 6, 89, 10, kHardAndFrightNotType15},
    {6, 5, 75, 10, kQuarterHamabe}, {6, 5, 25, 10, kHardAndFright},
    {7, 10, 100, 10, kQuarterHamabe}, {7, 10, 75, 10, kHardAndFright},
    {8, 1, 99, 10, kQuarterHamabe}, {8, 4, 89, 10, kType15}, {8, 0, 89, 10, kHardAndFrightNotType15},
    {8, 90, 99, 5, kHardAndFright},
    {10, 1, 99, 10, kQuarterHamabe}, {10, 0, 89, 10, kHard15 | kHard16 | kHard22},
    {10, 90, 99, 5, kHard15 | kHard16 | kHard22}, {10, 0, 75, 10, kFright15 | kFright16},
    {10, 76, 89, 5, kFright15 | kFright16}, {10, 90, 99, 10, kFright15 | kFright16},
    {11, 1, 99, 10, kQuarterHamabe}, {11, 21, 75, 10, kType15}, {11, 0, 75, 10, kHard16 | kFright16},
    {16, 0, 75, 10, kQuarterHamabe}, {16, 3, 25, 10, kType15}, {16, 0, 25, 10, kHardAndFrightNotType15},
    {17, 1, 99, 10, kQuarterHamabe}, {17, 0, 89, 10, kHardAndFright}, {17, 90, 99, 5, kHardAndFright},
    {18, 1, 99, 10, kNotType15}, {18, 4, 100, 10, kType15},
    {19, 1, 99, 10, kNotType15}, {19, 4, 100, 10, kType15},
    {20, 6, 20, 1, kQuarterHamabe | kHard16 | kFright16}, {20, 21, 100, 10, kQuarterHamabe},
    // Present, but never drawn on floors 6-20.
    {20, 6, 20, 0, kHard15},
    {20, 21, 89, 10, kType15 | kHard16 | kFright16}, {20, 90, 99, 5, kType15 | kHard16 | kFright16},
    {21, 1, 99, 10, kNotType15}, {21, 4, 100, 10, kType15},
    {23, 1, 99, 10, kNotType15}, {23, 4, 100, 10, kType15},
    {24, 90, 99, 10, kHard15}, {24, 90, 99, 30, kHard16 | kFright15 | kFright16}, {24, 91, 98, 10, kHard22},
    {25, 1, 99, 1, kQuarterHamabe}, {25, 0, 24, 10, kHard15}, {25, 25, 75, 1, kHard15},
    {25, 0, 75, 1, kHardAndFrightNotType15}, {25, 0, 25, 10, kFright15}, {25, 26, 75, 1, kFright15},
    {26, 1, 99, 1, kQuarterHamabe}, {26, 4, 24, 10, kHard15}, {26, 25, 75, 1, kHard15},
    {26, 0, 75, 1, kHardAndFrightNotType15}, {26, 4, 25, 10, kFright15}, {26, 26, 75, 1, kFright15},
    {27, 6, 100, 1, kQuarterHamabe}, {27, 4, 24, 10, kHard15}, {27, 25, 75, 1, kHard15},
    {27, 6, 75, 1, kHardAndFrightNotType15}, {27, 4, 25, 10, kFright15}, {27, 26, 75, 1, kFright15},
    {28, 1, 5, 8, kQuarterHamabe | kHard16 | kFright16}, {28, 6, 99, 10, kQuarterHamabe}, {28, 0, 5, 8, kHard22},
    {28, 6, 75, 10, kHard15 | kHardAndFrightNotType15}, {28, 4, 75, 10, kFright15}, {28, 76, 89, 5, kHardAndFright},
    {28, 90, 99, 1, kHardAndFright},
    {29, 1, 99, 10, kNotType15}, {29, 4, 100, 10, kType15},
    {30, 1, 99, 10, kNotType15}, {30, 4, 100, 10, kType15},
    {31, 1, 99, 10, kNotType15}, {31, 10, 100, 10, kType15},
    {32, 6, 100, 10, kQuarterHamabe}, {32, 6, 75, 10, kHardAndFright},
    {33, 1, 99, 10, kQuarterHamabe}, {33, 0, 89, 10, kHardAndFright}, {33, 90, 99, 5, kHardAndFright},
    {34, 0, 75, 10, kQuarterHamabe}, {34, 4, 25, 10, kType15}, {34, 0, 25, 10, kHardAndFrightNotType15},
    {35, 1, 99, 10, kQuarterHamabe}, {35, 0, 75, 10, kHardAndFright},
    {36, 6, 25, 10, kQuarterHamabe | kType15 | kHard16 | kFright16},
    {37, 1, 99, 10, kQuarterHamabe}, {37, 6, 89, 10, kType15}, {37, 0, 89, 10, kHard16 | kFright16},
    {37, 90, 99, 5, kType15 | kHard16 | kFright16},
    {38, 76, 99, 10, kQuarterHamabe}, {38, 26, 99, 10, kHardAndFright},
    {39, 11, 100, 10, kQuarterHamabe}, {39, 31, 75, 10, kType15}, {39, 11, 75, 10, kHard16 | kFright16},
};
// clang-format on

// The column's rows in band order. `count` checks the transcription: any
// other count does not compile.
template <Columns column, std::size_t count>
constexpr std::array<TrapRow, count> ColumnRows() {
    // Sized by the template argument, not by the bands found, which is why the loop has to keep
    // its own tally.
    std::array<TrapRow, count> rows{};
    std::size_t held = 0;
    for (const TrapBand& band : kTrapBands) {
        // Takes a band when it has the column's bit. For kind 4 the QuarterHamabe column picks {4,
        // 1, 99, 10} and skips the second band, while kHard15 does the reverse. One band too many
        // runs past the end in at(), which cannot be evaluated at compile time and so stops the
        // build.
        if ((band.columns & column) != 0) rows.at(held++) = {band.kind, band.firstFloor, band.lastFloor, band.weight};
    }
    // Catches the other direction, too few bands, which would otherwise leave zeroed rows at the
    // end.
    if (held != count) throw "trap column: wrong number of rows";
    return rows;
}

// Adding or removing a band means changing the count of every column it names: one more band under
// kHardAndFright raises the five counts below by one and leaves this 31 alone.
constexpr auto kQuarterHamabeTraps = ColumnRows<kQuarterHamabe, 31>();
// The same total as kFright15 but not the same rows. This column has three bands of kind 20, with
// the zero-weight one, and two of kind 10; kFright15 has two and three. The count alone would not
// notice a mix-up of the two.
constexpr auto kHard15Traps = ColumnRows<kHard15, 42>();
constexpr auto kHard16Traps = ColumnRows<kHard16, 40>();
// The shortest of the Hard hack's columns: kinds 11, 20, 36, 37 and 39 have no band with this bit.
constexpr auto kHard22Traps = ColumnRows<kHard22, 32>();
constexpr auto kFright15Traps = ColumnRows<kFright15, 42>();
// One more than kHard16, because kind 10 is split into three floor bands here instead of two.
constexpr auto kFright16Traps = ColumnRows<kFright16, 41>();

// --- Houses: rows on every floor, on floors 1-75, on floors 76 and deeper,
// each at pop number 20.
constexpr std::uint16_t kLastShallowFloor = 75;
// Must stay one above kLastShallowFloor, so that a Shallow and a Deep entry meet without a gap or
// a shared floor.
constexpr std::uint16_t kFirstDeepFloor = 76;

// The type id of the family at the level; a level the family lacks does
// not compile.
constexpr std::uint16_t IdOf(std::uint16_t family, std::uint16_t level) {
    const std::uint32_t id = game::MonsterIdOfFamilyLevel(family, level);
    // The zero test comes first, so the index entry is looked up only for a real id. The level is
    // then compared as well, since a nonzero id by itself does not prove that the requested level
    // was found. In the constexpr lists below, reaching the throw is a compile error.
    if (id == 0 || game::MonsterIndexEntryOf(id)->level != level) throw "house row: no such monster";
    return static_cast<std::uint16_t>(id);
}
// Gives only the id and leaves the floor range to the entry's defaults.
constexpr HouseListEntry All(std::uint16_t family, std::uint16_t level) { return {IdOf(family, level)}; }
// Starts at floor 1, not 0. Used with Deep, it lets a family change level with depth: Shallow(107,
// 2) and Deep(107, 3) replace level 2 by level 3 at floor 76.
constexpr HouseListEntry Shallow(std::uint16_t family, std::uint16_t level) {
    return {IdOf(family, level), 1, kLastShallowFloor};
}
// Open towards the bottom: the range runs to the last floor there is, not to 99.
constexpr HouseListEntry Deep(std::uint16_t family, std::uint16_t level) {
    return {IdOf(family, level), kFirstDeepFloor, hack::kLastFloorOfAll};
}

constexpr int kFirstSupportKind = 9;
constexpr int kLastSupportKind = 15;
// 15 - 9 + 1 = 7. The messages, the list arrays and the loop in Houses take their size from it, so
// a change to either end has to be followed in all of them.
constexpr std::size_t kSupportKinds = kLastSupportKind - kFirstSupportKind + 1;

// Support kinds 9-15 in turn, the same in every class.
constexpr std::array<std::string_view, kSupportKinds> kMessages = {
    "嫌がらせハウスだ！", "パワーハウスだ！", "爆炎ハウスだ！", "水棲ハウスだ！",
    "スカイハウスだ！",   "投げ物ハウスだ！", "物欲ハウスだ！",
};

using HouseLists = std::array<HouseList, kSupportKinds>;
// Support kinds 9-15, each list under its message.
constexpr HouseLists Houses(const std::array<std::span<const HouseListEntry>, kSupportKinds>& entries) {
    // Pairs messages and lists purely by position. The types fix that there are seven of each, but
    // not that they are in the right order.
    HouseLists lists{};
    for (std::size_t k = 0; k < kSupportKinds; ++k) {
        // Index 0 becomes kind 9 and index 6 becomes kind 15.
        lists[k] = {kFirstSupportKind + static_cast<int>(k), kMessages[k], entries[k]};
    }
    return lists;
}

// clang-format off
constexpr HouseListEntry kQuarterHamabeHouse9[] = {
    All(78, 1), All(78, 2), All(78, 3), All(109, 1), All(109, 2), All(109, 3), Shallow(90, 1), All(90, 2),
    All(90, 3), All(90, 4), All(101, 1), All(101, 2), All(101, 3), All(101, 4), Shallow(79, 1), All(79, 2),
    All(79, 3), All(110, 1), Deep(110, 2), Deep(110, 3), All(92, 1), All(92, 2), Deep(92, 3), Deep(92, 4),
    Deep(131, 3),
};
// Fifteen entries hold on every floor and seven more join from floor 76, so the choice grows from
// 15 to 22.
constexpr HouseListEntry kQuarterHamabeHouse10[] = {
    All(80, 1), All(80, 2), All(80, 3), All(111, 1), All(111, 2), All(111, 3), All(113, 1), All(113, 2),
    All(113, 3), All(114, 1), All(114, 2), All(114, 3), All(118, 1), All(118, 2), All(118, 3), Deep(82, 2),
    Deep(82, 3), Deep(81, 2), Deep(81, 3), Deep(87, 1), Deep(87, 2), Deep(131, 3),
};
// Family 82 moves up one level with depth: levels 1 and 2 down to floor 75, then 2 and 3. The
// number to choose from stays at 13.
constexpr HouseListEntry kQuarterHamabeHouse11[] = {
    All(105, 1), All(105, 2), All(105, 3), All(85, 1), All(86, 1), All(87, 1), All(87, 2), All(119, 1),
    All(119, 2), All(119, 3), All(94, 1), Shallow(82, 1), All(82, 2), Deep(82, 3),
};
constexpr HouseListEntry kQuarterHamabeHouse12[] = {
    All(128, 1), All(128, 2), All(128, 3), All(121, 1), All(121, 2), Shallow(121, 3), All(115, 3), All(115, 4),
    Shallow(107, 2), Deep(107, 3),
};
// Has no Deep entry: the five Shallow ones drop out at floor 76 and leave 13 of the 18.
constexpr HouseListEntry kQuarterHamabeHouse13[] = {
    All(104, 1), All(104, 2), All(104, 3), All(119, 1), All(119, 2), All(119, 3), All(84, 1), All(84, 2),
    All(84, 3), All(121, 1), All(121, 2), All(121, 3), Shallow(131, 1), Shallow(131, 2), Shallow(131, 3),
    Shallow(129, 2), Shallow(129, 3), All(116, 1),
};
constexpr HouseListEntry kQuarterHamabeHouse14[] = {
    All(81, 1), All(81, 2), All(81, 3), All(85, 1), Shallow(86, 1), Shallow(87, 1), All(87, 2), All(107, 1),
    All(107, 2), All(107, 3), All(108, 1), All(108, 2), All(108, 3), All(108, 4), All(111, 1), All(111, 2),
    All(111, 3), Deep(93, 2), Deep(93, 3),
};
// Families 83 and 123 each trade a level at floor 76, which keeps 15 entries on either side.
constexpr HouseListEntry kQuarterHamabeHouse15[] = {
    All(76, 1), All(76, 2), All(76, 3), All(113, 1), All(113, 2), All(113, 3), All(99, 1), All(99, 2),
    All(99, 3), All(106, 1), All(106, 2), All(106, 3), Shallow(83, 1), All(83, 2), Deep(83, 3),
    Shallow(123, 3), Deep(123, 4),
};

// In the Hard lists many low levels are Shallow, so they disappear at floor 76 where the base
// class keeps them. Here 20 entries apply above that floor and 18 from it on.
constexpr HouseListEntry kHardHouse9[] = {
    Shallow(78, 1), All(78, 2), All(78, 3), All(109, 1), All(109, 2), All(109, 3), All(90, 3), All(90, 4),
    Shallow(101, 1), All(101, 2), All(101, 3), All(101, 4), Shallow(79, 2), All(79, 3), All(110, 1),
    All(110, 2), Deep(110, 3), Shallow(92, 1), Shallow(92, 2), All(92, 3), All(92, 4), Deep(131, 3),
    Deep(124, 3),
};
// The same families and levels as kQuarterHamabeHouse10, but seven low levels leave as the seven
// Deep ones arrive: 15 entries on either side instead of 15 and then 22.
constexpr HouseListEntry kHardHouse10[] = {
    Shallow(80, 1), All(80, 2), All(80, 3), Shallow(111, 1), All(111, 2), All(111, 3), Shallow(113, 1),
    All(113, 2), All(113, 3), Shallow(114, 1), Shallow(114, 2), All(114, 3), Shallow(118, 1), Shallow(118, 2),
    All(118, 3), Deep(82, 2), Deep(82, 3), Deep(81, 2), Deep(81, 3), Deep(87, 1), Deep(87, 2), Deep(131, 3),
};
constexpr HouseListEntry kHardHouse11[] = {
    Shallow(105, 1), All(105, 2), All(105, 3), All(87, 1), All(87, 2), Shallow(119, 1), All(119, 2),
    All(119, 3), All(94, 1), Shallow(82, 1), All(82, 2), Deep(82, 3), Deep(116, 1),
};
// Three entries leave at floor 76 and three arrive, so nine apply at either depth.
constexpr HouseListEntry kHardHouse12[] = {
    Shallow(128, 1), All(128, 2), All(128, 3), Shallow(121, 1), Shallow(121, 2), Deep(115, 2), All(115, 3),
    All(115, 4), All(107, 2), All(107, 3), Deep(102, 4), Deep(83, 3),
};
// Also without a Deep entry: 18 entries shrink to 7 from floor 76 on.
constexpr HouseListEntry kHardHouse13[] = {
    Shallow(104, 1), All(104, 2), All(104, 3), Shallow(119, 1), All(119, 2), All(119, 3), Shallow(84, 1),
    All(84, 2), All(84, 3), Shallow(121, 1), Shallow(121, 2), Shallow(121, 3), Shallow(131, 1),
    Shallow(131, 2), Shallow(131, 3), Shallow(129, 2), Shallow(129, 3), All(116, 1),
};
constexpr HouseListEntry kHardHouse14[] = {
    Shallow(81, 1), All(81, 2), All(81, 3), Shallow(85, 1), Shallow(86, 1), Shallow(87, 1), Shallow(87, 2),
    Shallow(107, 1), All(107, 2), All(107, 3), Shallow(108, 1), Shallow(108, 2), All(108, 3), All(108, 4),
    Shallow(111, 1), All(111, 2), All(111, 3), Deep(93, 2), Deep(93, 3),
};
// One entry fewer than the base list, because level 4 of family 123 is present on every floor and
// level 3 is not listed.
constexpr HouseListEntry kHardHouse15[] = {
    Shallow(76, 1), All(76, 2), All(76, 3), Shallow(113, 1), All(113, 2), All(113, 3), Shallow(99, 1),
    All(99, 2), All(99, 3), Shallow(106, 1), All(106, 2), All(106, 3), Shallow(83, 1), Shallow(83, 2),
    Deep(83, 3), All(123, 4),
};

// Goes further than the Hard list in retiring low levels: 20 entries apply down to floor 75 and 14
// below it.
constexpr HouseListEntry kFrightHouse9[] = {
    Shallow(78, 1), Shallow(78, 2), All(78, 3), All(109, 1), All(109, 2), All(109, 3), Shallow(90, 3),
    All(90, 4), Shallow(101, 1), Shallow(101, 2), Shallow(101, 3), All(101, 4), Shallow(79, 2), All(79, 3),
    Shallow(110, 1), All(110, 2), Deep(110, 3), Shallow(92, 1), Shallow(92, 2), All(92, 3), Deep(92, 4),
    Deep(131, 3), Deep(132, 3), All(139, 1),
};
constexpr HouseListEntry kFrightHouse10[] = {
    Shallow(80, 1), Shallow(80, 2), All(80, 3), Shallow(111, 1), Shallow(111, 2), All(111, 3),
    Shallow(113, 1), Shallow(113, 2), All(113, 3), Shallow(114, 1), Shallow(114, 2), All(114, 3),
    Shallow(118, 1), Shallow(118, 2), All(118, 3), Deep(82, 2), Deep(82, 3), Deep(81, 2), Deep(81, 3),
    Deep(87, 2), Deep(131, 3),
};
constexpr HouseListEntry kFrightHouse11[] = {
    Shallow(105, 1), Shallow(105, 2), All(105, 3), Shallow(87, 1), All(87, 2), Shallow(119, 1),
    Shallow(119, 2), All(119, 3), All(94, 1), Shallow(82, 1), All(82, 2), Deep(82, 3), All(116, 1),
    All(153, 1),
};
// Family 115 shifts upwards with depth: levels 1 and 2 first, then 2, 3 and 4 from floor 76.
constexpr HouseListEntry kFrightHouse12[] = {
    Shallow(128, 1), Shallow(128, 2), All(128, 3), Shallow(121, 1), Shallow(121, 2), Shallow(115, 1),
    All(115, 2), Deep(115, 3), Deep(115, 4), All(107, 2), All(107, 3), Deep(102, 4), Deep(83, 3),
};
// The sharpest drop of these lists, from 18 entries to the 6 marked All.
constexpr HouseListEntry kFrightHouse13[] = {
    Shallow(104, 1), Shallow(104, 2), All(104, 3), Shallow(119, 1), Shallow(119, 2), All(119, 3),
    Shallow(84, 1), Shallow(84, 2), All(84, 3), Shallow(121, 1), Shallow(121, 2), Shallow(121, 3),
    Shallow(131, 1), Shallow(129, 1), Shallow(129, 2), All(129, 3), All(116, 1), All(153, 1),
};
// Differs from kHardHouse14 in a single entry: Deep(124, 3) stands where that list has Deep(93,
// 2).
constexpr HouseListEntry kFrightHouse14[] = {
    Shallow(81, 1), All(81, 2), All(81, 3), Shallow(85, 1), Shallow(86, 1), Shallow(87, 1), Shallow(87, 2),
    Shallow(107, 1), All(107, 2), All(107, 3), Shallow(108, 1), Shallow(108, 2), All(108, 3), All(108, 4),
    Shallow(111, 1), All(111, 2), All(111, 3), Deep(93, 3), Deep(124, 3),
};
constexpr HouseListEntry kFrightHouse15[] = {
    Shallow(76, 1), Shallow(76, 2), All(76, 3), Shallow(113, 1), Shallow(113, 2), All(113, 3),
    Shallow(99, 1), Shallow(99, 2), All(99, 3), Shallow(106, 1), Shallow(106, 2), All(106, 3),
    Shallow(83, 1), Shallow(83, 2), Deep(83, 3), All(123, 4), Deep(151, 1),
};
// clang-format on

constexpr HouseLists kQuarterHamabeHouses =
    Houses({kQuarterHamabeHouse9, kQuarterHamabeHouse10, kQuarterHamabeHouse11, kQuarterHamabeHouse12,
            kQuarterHamabeHouse13, kQuarterHamabeHouse14, kQuarterHamabeHouse15});
// The place in this call decides the support kind, so the arrays have to be passed in the order 9
// to 15.
constexpr HouseLists kHardHouses = Houses({kHardHouse9, kHardHouse10, kHardHouse11, kHardHouse12, kHardHouse13,
                                           kHardHouse14, kHardHouse15});
constexpr HouseLists kFrightHouses = Houses({kFrightHouse9, kFrightHouse10, kFrightHouse11, kFrightHouse12,
                                             kFrightHouse13, kFrightHouse14, kFrightHouse15});

// Entries per list, kind 9 first, with All, Shallow and Deep entries counted alike whatever floor
// they apply to. An added or removed entry needs its number here changed as well.
constexpr std::size_t kQuarterHamabeCounts[] = {25, 22, 14, 10, 18, 19, 17};
constexpr std::size_t kHardCounts[] = {23, 22, 13, 12, 18, 19, 16};
constexpr std::size_t kFrightCounts[] = {24, 21, 14, 13, 18, 19, 17};
// Guards against a lost or doubled entry while compiling. A wrong family or level passes this
// check as long as the monster exists.
static_assert(HouseListsHaveCounts(kQuarterHamabeHouses, kQuarterHamabeCounts));
static_assert(HouseListsHaveCounts(kHardHouses, kHardCounts));
static_assert(HouseListsHaveCounts(kFrightHouses, kFrightCounts));

// Support kinds 9-15 emptied, then filled from `lists`: a return to a
// dungeon type does not add them twice.
void SetHouses(hack::HousePopSupport& houses, const HouseLists& lists) {
    // Has to come before the fill, and touches kinds 9-15 only; the range matches the kinds that
    // Houses hands out.
    ResetHousePopKinds(houses, kFirstSupportKind, kLastSupportKind);
    AddHouseLists(houses, lists);
}

}  // namespace
}  // namespace quarter_hamabe_trap_pop

void VeyraHackQuarterHamabe::SetTrapPopControlData() {
    // The helper below only appends, so the table must be emptied first; otherwise a second call
    // would double every row.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, quarter_hamabe_trap_pop::kQuarterHamabeTraps);
}

void VeyraHackQuarterHamabe::SetMonsterHousePopData() {
    quarter_hamabe_trap_pop::SetHouses(housePop, quarter_hamabe_trap_pop::kQuarterHamabeHouses);
}

// Another dungeon type leaves the table empty: the dungeon's own rows stay.
void VeyraHackQuarterHamabeHard::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    // The type is read at each call, so the table follows the dungeon the player is in when this
    // runs.
    switch (game::TheGameSnapshot().dungeonType) {
        case game::kDungeonHakuja: SetTrapPopControlDataType15(); break;
        case game::kDungeonUraHakuja: SetTrapPopControlDataType16(); break;
        case game::kDungeonChouhi: SetTrapPopControlDataType22(); break;
        default: break;
    }
}

// Appends without emptying the table, as do the other two helpers by type. They count on
// SetTrapPopControlData having reset it just before.
void VeyraHackQuarterHamabeHard::SetTrapPopControlDataType15() {
    AppendTrapRows(trapPop, quarter_hamabe_trap_pop::kHard15Traps);
}

void VeyraHackQuarterHamabeHard::SetTrapPopControlDataType16() {
    AppendTrapRows(trapPop, quarter_hamabe_trap_pop::kHard16Traps);
}

void VeyraHackQuarterHamabeHard::SetTrapPopControlDataType22() {
    AppendTrapRows(trapPop, quarter_hamabe_trap_pop::kHard22Traps);
}

// Unlike the traps, the houses do not depend on the dungeon type: one set of lists serves them
// all.
void VeyraHackQuarterHamabeHard::SetMonsterHousePopData() {
    quarter_hamabe_trap_pop::SetHouses(housePop, quarter_hamabe_trap_pop::kHardHouses);
}

// Type 27 takes the type-16 traps; another type leaves the table empty.
void VeyraHackQHFrightNight::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    // The Hard hack's third case, kDungeonChouhi, is absent here and ends in the default, in line
    // with the trap table, which has no such column for this class.
    switch (game::TheGameSnapshot().dungeonType) {
        case game::kDungeonHakuja: SetTrapPopControlDataType15(); break;
        case game::kDungeonUraHakuja:
        // Two dungeon types share this call, so a change to the kFright16 column shows in both.
        case game::kDungeonGachinkoManpokei: SetTrapPopControlDataType16(); break;
        default: break;
    }
}

void VeyraHackQHFrightNight::SetTrapPopControlDataType15() {
    AppendTrapRows(trapPop, quarter_hamabe_trap_pop::kFright15Traps);
}

void VeyraHackQHFrightNight::SetTrapPopControlDataType16() {
    AppendTrapRows(trapPop, quarter_hamabe_trap_pop::kFright16Traps);
}

// Replaces the contents of kinds 9-15 with this class's lists; the messages stay those of the
// other classes.
void VeyraHackQHFrightNight::SetMonsterHousePopData() {
    quarter_hamabe_trap_pop::SetHouses(housePop, quarter_hamabe_trap_pop::kFrightHouses);
}

}  // namespace hacks
