// Season: the item weights and tables, the map sections, count pairs and
// turn limits, and the trap table of a floor start.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/season.h"

namespace hacks {

namespace {

// Every season but winter. Tables and edits marked with it leave winter's item tables as they are.
constexpr SeasonSet kTablesWarmSeasons = kInSpring | kInSummer | kInAutumn;

std::uint16_t TablesFloor() { return game::TheGameSnapshot().floorIndex; }
// Looks at the floor alone, so anything that hangs on it holds in all four seasons.
bool OnTablesDeepFloors() {
    const std::uint16_t floor = TablesFloor();
    return floor >= 80 && floor <= 99;
}

// ---- Cds1Item.

// The blessing and curse chances at dungeon state +398: pairs {5, c}, with
// c the winter chance in winter and 0 otherwise, where the pattern holds one.
constexpr std::uint8_t kTablesChanceFirst = 0x05;
constexpr std::uint8_t kTablesWinterChance = 0x1E;
// True for pairs 0 to 7 and pair 9. The other six pairs are written as two zeros.
constexpr std::array<bool, 15> kTablesChancePairs{true, true, true, true, true, true, true, true,
                                                  false, true, false, false, false, false, false};
// Builds 30 bytes, two for each pair. With the winter chance, pair 9 fills bytes 18 and 19 with 5
// and 30, while pair 8 leaves bytes 16 and 17 at 0. With a chance of 0, the marked pairs still
// carry their leading 5.
Data::Array<std::uint8_t> TablesChanceBytes(std::uint8_t chance) {
    Data::Array<std::uint8_t> bytes(static_cast<std::uint32_t>(2 * kTablesChancePairs.size()));
    for (std::size_t pair = 0; pair < kTablesChancePairs.size(); ++pair) {
        bytes[2 * pair] = kTablesChancePairs[pair] ? kTablesChanceFirst : 0;
        bytes[2 * pair + 1] = kTablesChancePairs[pair] ? chance : 0;
    }
    return bytes;
}

// The 15 item-category weights of section 1; the first row that fits.
struct TablesCategoryWeights {
    SeasonSet seasons;
    // Marks a row that needs the autumn of arts besides its season. A row without the mark does
    // not ask about the event.
    bool withAutumnOfArts;
    std::array<std::uint16_t, 15> weights;
};
// The row with the event must stand before plain autumn, because the search stops at the first fit
// and the plain row would always win. The two differ at indexes 0, 1 and 10, where the event adds
// 10 each. Winter alone sets index 6 to 0.
constexpr TablesCategoryWeights kTablesCategoryWeights[] = {
    {kInAutumn, true, {25, 25, 5, 5, 6, 25, 50, 70, 0, 30, 30, 0, 10, 0, 0}},
    {kInSpring, false, {15, 15, 5, 5, 6, 10, 50, 50, 0, 30, 20, 0, 10, 0, 0}},
    {kInSummer, false, {15, 15, 5, 5, 6, 10, 70, 50, 0, 45, 20, 0, 10, 0, 0}},
    {kInAutumn, false, {15, 15, 5, 5, 6, 25, 50, 70, 0, 30, 20, 0, 10, 0, 0}},
    {kInWinter, false, {15, 15, 5, 5, 6, 10, 0, 50, 0, 30, 20, 0, 10, 0, 0}},
};

// The 13 shop-kind weights of section 5.
struct TablesShopWeights {
    SeasonSet seasons;
    std::array<std::uint16_t, 13> weights;
};
// In winter all the weight lies on index 0, so the other twelve kinds drop out. The seasons do not
// overlap, so the order of the rows is free.
constexpr TablesShopWeights kTablesShopWeights[] = {
    {kInWinter, {210, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {kInSpring, {210, 10, 10, 10, 5, 10, 10, 10, 10, 0, 10, 0, 0}},
    {kInSummer, {210, 10, 10, 10, 5, 20, 10, 10, 10, 0, 20, 0, 0}},
    {kInAutumn, {210, 10, 10, 20, 20, 10, 10, 10, 10, 0, 10, 0, 0}},
};
constexpr std::uint16_t kTablesShopRowWidth = 24;

// The multiplier of the ITEM constants at 0x7BE38.
struct TablesItemScale {
    SeasonSet seasons;
    int n;
};
// The row for every season is the fallback and has to stay last. Spring and autumn reach it and
// get 10. Placed first, it would hide the 15 of summer and the 5 of winter.
constexpr TablesItemScale kTablesItemScales[] = {{kInSummer, 15}, {kInWinter, 5}, {kInEverySeason, 10}};

// Seal 93 answers no copies.
constexpr std::uint8_t kTablesNoCopiesSeal = 93;
// The text of the item that guards against the rice-ball attack.
constexpr game::DataOffset kTablesGuardTextAt{421355};
constexpr const char* kTablesGuardText = "にぎり攻撃を防ぐことができる";
// The GAMESEQ operations of a new-year visit.
constexpr std::uint8_t kTablesNewYearOperand = 1;
// Written to both operands on each floor start without a new-year visit, which replaces the
// operands of an earlier visit.
constexpr std::uint8_t kTablesRestoreOperands = 255;
// The gift of the autumn of reading: one scroll of the floor's table.
using item_pop_tables::kScrollFloorTable;

// Works for any row type with a `seasons` member. The order of a table is its priority, and null
// means that no row holds the season, so callers check before they use the result.
template <typename Row>
const Row* FirstTablesRow(std::span<const Row> rows, std::int32_t season) {
    for (const Row& row : rows) {
        if (row.seasons.Holds(season)) return &row;
    }
    return nullptr;
}

// ---- Item tables.

// Tables loaded from dungeon type 16 in the seasons given.
constexpr std::int32_t kTablesItemRowsType = 16;
struct TablesLoadedTable {
    int popType;
    SeasonSet seasons;
};
// Table 15 is the one entry that winter does not load. It stays empty there until the edits below
// put kind 403 into it as its only item.
constexpr TablesLoadedTable kTablesLoadedTables[] = {
    {0, kInEverySeason},  {1, kInEverySeason},  {2, kInEverySeason},  {5, kInEverySeason},
    {6, kInEverySeason},  {7, kInEverySeason},  {9, kInEverySeason},  {10, kInEverySeason},
    {15, kTablesWarmSeasons}, {16, kInEverySeason}, {17, kInEverySeason}, {18, kInEverySeason},
    {19, kInEverySeason}, {20, kInEverySeason}, {21, kInEverySeason}, {22, kInEverySeason},
    {25, kInEverySeason},
};

// Edits of the loaded tables in order, each in its seasons.
struct TablesItemEdit {
    SeasonSet seasons;
    // Holds a removal or an addition in one form, so the table below can mix both and keep their
    // order.
    ItemPopRow edit;
};
// Takes a kind out of one table only. An item that stands in several tables needs a row for each,
// as kind 182 has for 6, 15 and 20.
constexpr TablesItemEdit TablesRemove(SeasonSet seasons, int popType, std::uint16_t kind) {
    return {seasons, item_pop_rows::Remove(popType, kind)};
}
// Gives the kind one weight on all floors. To replace an old row, a removal of the same kind has
// to stand before it.
constexpr TablesItemEdit TablesAdd(SeasonSet seasons, int popType, std::uint16_t kind, std::uint16_t pop) {
    return {seasons, item_pop_rows::AddOnAllFloors(popType, kind, pop)};
}
// Order matters wherever a removal and an addition share a table and kind. Kind 388 in table 10 is
// removed and then added with 15, and the reverse order would delete the new row. Later rows can
// also undo a wider one: the warm seasons remove kind 105 from table 15, then summer adds it again
// with 1, so it is missing there in spring and autumn.
constexpr TablesItemEdit kTablesItemEdits[] = {
    // The fortune pot alone in winter's normal shop.
    TablesAdd(kInWinter, 15, 403, 222),
    TablesRemove(kInEverySeason, 6, 182),
    TablesRemove(kInEverySeason, 15, 182),
    TablesRemove(kInEverySeason, 20, 182),
    // Replaced by one row on every floor.
    TablesRemove(kInEverySeason, 10, 388),
    TablesAdd(kInEverySeason, 10, 388, 15),
    TablesRemove(kInEverySeason, 10, 400),
    TablesAdd(kInEverySeason, 10, 400, 20),
    TablesRemove(kInEverySeason, 9, 358),
    TablesAdd(kInEverySeason, 9, 358, 2),
    TablesRemove(kInEverySeason, 9, 355),
    TablesAdd(kInEverySeason, 9, 355, 10),
    TablesRemove(kInEverySeason, 9, 354),
    TablesAdd(kInEverySeason, 9, 354, 10),
    TablesRemove(kInEverySeason, 7, 197),
    TablesAdd(kInEverySeason, 7, 197, 5),
    TablesRemove(kInEverySeason, 0, 12),
    TablesRemove(kInEverySeason, 2, 103),
    TablesRemove(kInEverySeason, 2, 99),
    TablesRemove(kInEverySeason, 10, 401),
    TablesRemove(kInEverySeason, 7, 214),
    TablesRemove(kInEverySeason, 1, 54),
    TablesRemove(kInEverySeason, 0, 6),
    TablesRemove(kInEverySeason, 1, 50),
    TablesRemove(kInEverySeason, 2, 105),
    TablesRemove(kInEverySeason, 7, 201),
    TablesRemove(kInEverySeason, 0, 17),
    TablesRemove(kInEverySeason, 1, 53),
    // Fire, water and light leave winter.
    TablesRemove(kInWinter, 0, 31),
    TablesRemove(kInWinter, 9, 365),
    TablesRemove(kInWinter, 7, 208),
    TablesRemove(kInWinter, 7, 224),
    TablesRemove(kInWinter, 7, 211),
    TablesRemove(kInWinter, 7, 192),
    TablesRemove(kInWinter, 7, 198),
    TablesRemove(kInWinter, 10, 399),
    // Winter's tables end here.
    TablesRemove(kTablesWarmSeasons, 1, 65),
    TablesRemove(kTablesWarmSeasons, 15, 65),
    TablesRemove(kTablesWarmSeasons, 17, 65),
    TablesAdd(kInAutumn, 5, 152, 10),
    TablesAdd(kInAutumn, 15, 152, 150),
    TablesAdd(kInAutumn, 19, 152, 300),
    TablesAdd(kInAutumn, 5, 153, 20),
    TablesAdd(kInAutumn, 15, 153, 500),
    TablesAdd(kInAutumn, 19, 153, 500),
    TablesRemove(kInSpring | kInSummer, 15, 147),
    TablesRemove(kInSpring | kInSummer, 15, 148),
    TablesRemove(kInSpring | kInSummer, 15, 149),
    TablesRemove(kInSpring | kInSummer, 15, 151),
    TablesAdd(kInSpring | kInSummer, 15, 147, 150),
    TablesAdd(kInSpring | kInSummer, 15, 148, 250),
    TablesAdd(kInSpring | kInSummer, 15, 149, 100),
    TablesAdd(kInSpring | kInSummer, 15, 151, 250),
    TablesAdd(kInSummer, 6, 163, 5),
    TablesAdd(kInSummer, 15, 163, 50),
    TablesAdd(kInSummer, 20, 163, 50),
    TablesRemove(kTablesWarmSeasons, 15, 388),
    TablesAdd(kTablesWarmSeasons, 15, 388, 200),
    TablesRemove(kTablesWarmSeasons, 15, 400),
    TablesRemove(kTablesWarmSeasons, 22, 400),
    TablesRemove(kTablesWarmSeasons, 15, 358),
    TablesRemove(kTablesWarmSeasons, 25, 358),
    TablesAdd(kTablesWarmSeasons, 15, 358, 1),
    TablesAdd(kTablesWarmSeasons, 25, 358, 1),
    TablesRemove(kTablesWarmSeasons, 15, 355),
    TablesRemove(kTablesWarmSeasons, 25, 355),
    TablesAdd(kTablesWarmSeasons, 15, 355, 10),
    TablesAdd(kTablesWarmSeasons, 25, 355, 15),
    TablesAdd(kTablesWarmSeasons, 15, 567, 2),
    TablesAdd(kTablesWarmSeasons, 15, 63, 1),
    TablesAdd(kInSpring, 15, 106, 1),
    TablesAdd(kInSpring, 21, 106, 2),
    TablesRemove(kInSummer | kInAutumn, 15, 54),
    TablesRemove(kInSummer | kInAutumn, 17, 54),
    TablesRemove(kTablesWarmSeasons, 15, 105),
    TablesRemove(kTablesWarmSeasons, 21, 105),
    TablesRemove(kTablesWarmSeasons, 15, 201),
    TablesRemove(kTablesWarmSeasons, 18, 201),
    TablesAdd(kInSummer, 15, 105, 1),
    TablesAdd(kInSummer, 21, 105, 2),
    TablesAdd(kInSummer, 15, 201, 5),
    TablesAdd(kInSummer, 18, 201, 5),
    TablesRemove(kInSpring | kInAutumn, 15, 6),
    TablesRemove(kInSpring | kInAutumn, 16, 6),
    TablesRemove(kInSpring | kInAutumn, 15, 50),
    TablesRemove(kInSpring | kInAutumn, 17, 50),
    TablesAdd(kInAutumn, 15, 215, 1),
    TablesAdd(kInAutumn, 18, 215, 2),
    TablesRemove(kInSpring | kInSummer, 15, 17),
    TablesRemove(kInSpring | kInSummer, 16, 17),
    TablesRemove(kInSpring | kInSummer, 15, 53),
    TablesRemove(kInSpring | kInSummer, 17, 53),
};

// ---- Cds1Map.

// When an edit of the section rows or count pairs applies.
enum class TablesWhen : std::uint8_t {
    kSpring,
    kSummer,
    kAutumn,
    kWinter,
    kSpringOnFloors1To4,
    kSpringOnFloors1To49,
    kDeepFloors,
    kFlowerViewing,
    kFestival,
    kNewYearVisit,
};
// Answers from the hack's season, its events and the current floor. Several conditions can hold at
// once, such as spring, flower viewing and the deep floors, so callers apply each fitting edit in
// table order.
bool TablesWhenHolds(const VeyraHackSeason& hack, TablesWhen when) {
    const std::uint16_t floor = TablesFloor();
    switch (when) {
    case TablesWhen::kSpring: return hack.season == VeyraHackSeason::kSpring;
    case TablesWhen::kSummer: return hack.season == VeyraHackSeason::kSummer;
    case TablesWhen::kAutumn: return hack.season == VeyraHackSeason::kAutumn;
    case TablesWhen::kWinter: return hack.season == VeyraHackSeason::kWinter;
    case TablesWhen::kSpringOnFloors1To4: return hack.season == VeyraHackSeason::kSpring && floor >= 1 && floor <= 4;
    case TablesWhen::kSpringOnFloors1To49:
        return hack.season == VeyraHackSeason::kSpring && floor >= 1 && floor <= 49;
    case TablesWhen::kDeepFloors: return OnTablesDeepFloors();
    case TablesWhen::kFlowerViewing: return hack.events.flowerViewing;
    case TablesWhen::kFestival: return hack.events.festival;
    case TablesWhen::kNewYearVisit: return hack.events.newYearVisit;
    }
    // Reached just for a value outside the enum, and such an edit is then left out.
    return false;
}

// Values first .. last of a row become `value`.
struct TablesRowEdit {
    TablesWhen when;
    std::uint8_t first;
    std::uint8_t last;
    std::uint16_t value;
};
// An edit of one index is a range whose first and last are the same.
constexpr TablesRowEdit TablesSet(TablesWhen when, std::uint8_t index, std::uint16_t value) {
    return {when, index, index, value};
}
// Both ends count, so clearing 10 to 13 sets four weights to 0.
constexpr TablesRowEdit TablesClear(TablesWhen when, std::uint8_t first, std::uint8_t last) {
    return {when, first, last, 0};
}
using TablesRow = std::array<std::uint16_t, 17>;
// The row comes in by value, so the constant base stays intact for the next floor. Edits are
// applied in order and a later one overwrites an earlier one at the same index.
TablesRow EditedTablesRow(const VeyraHackSeason& hack, TablesRow row, std::span<const TablesRowEdit> edits) {
    for (const TablesRowEdit& edit : edits) {
        if (!TablesWhenHolds(hack, edit.when)) continue;
        // The second condition stops at the end of the row, so an edit whose last index is too
        // large cannot write past its 17 values.
        for (std::size_t k = edit.first; k <= edit.last && k < row.size(); ++k) row[k] = edit.value;
    }
    return row;
}

constexpr std::uint16_t kTablesMapRowWidth = 32;
constexpr TablesRow kTablesSection4Base{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0};
// The order settles conflicts. Flower viewing raises index 12 to 31, but the deep floors come
// after it and set it back to 0. The festival and the new-year visit come after the deep floors,
// so index 0 ends at 31 on floor 85 too. Moving these rows would change which rule wins.
constexpr TablesRowEdit kTablesSection4Edits[] = {
    TablesSet(TablesWhen::kSpring, 12, 6),      TablesSet(TablesWhen::kSpring, 0, 8),
    TablesSet(TablesWhen::kSummer, 4, 10),      TablesSet(TablesWhen::kSummer, 7, 6),
    TablesSet(TablesWhen::kSummer, 14, 16),     TablesSet(TablesWhen::kSummer, 15, 4),
    TablesSet(TablesWhen::kAutumn, 0, 12),      TablesClear(TablesWhen::kWinter, 0, 0),
    TablesClear(TablesWhen::kWinter, 2, 2),     TablesClear(TablesWhen::kWinter, 4, 4),
    TablesClear(TablesWhen::kWinter, 7, 7),     TablesClear(TablesWhen::kWinter, 12, 12),
    TablesClear(TablesWhen::kWinter, 14, 15),   TablesSet(TablesWhen::kFlowerViewing, 12, 31),
    TablesClear(TablesWhen::kDeepFloors, 0, 0), TablesClear(TablesWhen::kDeepFloors, 12, 12),
    TablesSet(TablesWhen::kFestival, 0, 31),    TablesSet(TablesWhen::kNewYearVisit, 0, 31),
};
constexpr TablesRow kTablesSection3Base{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};
// All edits here clear weights, and none touches index 0, whose 200 therefore remains on every
// floor. The deep floors also clear index 9, which winter leaves at 3.
constexpr TablesRowEdit kTablesSection3Edits[] = {
    TablesClear(TablesWhen::kSpringOnFloors1To4, 1, 1), TablesClear(TablesWhen::kSpringOnFloors1To4, 10, 13),
    TablesClear(TablesWhen::kWinter, 1, 3),             TablesClear(TablesWhen::kWinter, 10, 13),
    TablesClear(TablesWhen::kDeepFloors, 1, 3),         TablesClear(TablesWhen::kDeepFloors, 9, 13),
};

// Count pairs 1 and 3 of the floor record; pair 2 is the floor band.
struct TablesPairEdit {
    TablesWhen when;
    // Index of a pair, not of a byte: pair 1 lies in bytes 2 and 3, pair 3 in bytes 6 and 7.
    std::uint8_t pair;
    std::uint8_t first;
    std::uint8_t second;
};
// Pair 1 has rows for spring, autumn and winter, which exclude each other. In summer, and in
// spring from floor 50 on, it keeps what the floor's record holds.
constexpr TablesPairEdit kTablesPairEdits[] = {
    {TablesWhen::kSpringOnFloors1To49, 1, 5, 0},
    {TablesWhen::kAutumn, 1, 5, 0},
    {TablesWhen::kWinter, 1, 2, 1},
    {TablesWhen::kDeepFloors, 3, 25, 10},
};
constexpr std::size_t kTablesBandPair = 2;

struct TablesTurnThresholds {
    int first;
    int second;
    int third;
};
// In winter the first two numbers lie just above the third, while in the other seasons the three
// numbers rise.
constexpr TablesTurnThresholds kTablesWinterThresholds{1501, 1502, 1500};
constexpr TablesTurnThresholds kTablesThresholds{1000, 1300, 1500};

// ---- Cds1Trap.

// 転び石's field 10.
constexpr std::uint16_t kTablesTripStoneKind = 17;
constexpr std::uint16_t kTablesTripStoneField = 10;
constexpr std::uint16_t kTablesTripStoneValue = 100;

// TRAP bytes by floor band: floors 50-79, 80-99, the others; the first row of
// an offset that holds the season.
struct TablesTrapByte {
    game::DataOffset offset;
    SeasonSet seasons;
    // Chosen on floors 50 to 79. The two fields after it serve floors 80 to 99 and all remaining
    // floors.
    std::uint8_t middle;
    std::uint8_t deep;
    std::uint8_t otherwise;
};
// Repeats one value for the three bands, for bytes that depend on neither season nor floor.
constexpr TablesTrapByte TablesTrapByteAlways(std::uint32_t offset, std::uint8_t value) {
    return {game::DataOffset{offset}, kInEverySeason, value, value, value};
}
// Offset 582446 has two rows whose seasons do not overlap. They must stay apart, because Cds1Trap
// writes every row that holds the season and a second fit would overwrite the first. On floor 85
// the byte is 60 in summer and 30 otherwise.
constexpr TablesTrapByte kTablesTrapBytes[] = {
    {game::DataOffset{576099}, kInEverySeason, 50, 77, 9},
    {game::DataOffset{582446}, kInSummer, 50, 60, 30},
    {game::DataOffset{582446}, kInSpring | kInAutumn | kInWinter, 30, 30, 30},
    TablesTrapByteAlways(579250, 0x25),
    TablesTrapByteAlways(579269, 0xA7),
    TablesTrapByteAlways(579272, 0x00),
    {game::DataOffset{579273}, kInEverySeason, 20, 30, 7},
    {game::DataOffset{572747}, kInEverySeason, 20, 20, 10},
};
// For offset 576099, floor 30 gives 9, floor 60 gives 50 and floor 85 gives 77. Floors above 99
// fall back to the last value like the early ones.
std::uint8_t TablesTrapByteOnFloor(const TablesTrapByte& row) {
    const std::uint16_t floor = TablesFloor();
    if (floor >= 50 && floor <= 79) return row.middle;
    if (OnTablesDeepFloors()) return row.deep;
    return row.otherwise;
}

// Trap rows {kind, first floor, floor count} with a pop number by season
// (spring, summer, autumn, winter); a pop of 0 is still a row. The pollen
// pop, when not 0, is spring's with the pollen flag.
struct TablesTrapRow {
    std::uint16_t kind;
    std::uint16_t firstFloor;
    // A count, not a last floor: first floor 5 with 45 floors ends at floor 49.
    std::uint16_t floorCount;
    // Indexed directly by the season number, so the order of the four values must match the
    // numbering of the seasons.
    std::array<std::uint16_t, 4> pops;
    std::uint16_t pollenPop = 0;
};
// For traps whose pop number does not depend on the season. Its pollen pop stays 0, so the pollen
// flag does not affect it.
constexpr TablesTrapRow TablesFixedTrap(std::uint16_t kind, std::uint16_t first, std::uint16_t count,
                                        std::uint16_t pop) {
    return {kind, first, count, {pop, pop, pop, pop}};
}
// A kind may have several rows. Kind 20 has pop 1 on floors 0 to 20 and pop 2 from floor 21 on, so
// its floor ranges meet without overlapping. Kind 32 has one row for each season, and its spring
// pop rises from 10 to 20 with the pollen flag.
constexpr TablesTrapRow kTablesTrapRows[] = {
    TablesFixedTrap(4, 1, 99, 10),
    TablesFixedTrap(6, 5, 45, 10),
    TablesFixedTrap(7, 10, 70, 10),
    TablesFixedTrap(8, 1, 99, 10),
    TablesFixedTrap(10, 1, 99, 10),
    TablesFixedTrap(11, 0, 50, 10),
    TablesFixedTrap(18, 0, 80, 10),
    TablesFixedTrap(19, 0, 80, 10),
    TablesFixedTrap(20, 0, 21, 1),
    TablesFixedTrap(20, 21, 80, 2),
    TablesFixedTrap(23, 1, 99, 10),
    TablesFixedTrap(25, 0, 50, 1),
    TablesFixedTrap(26, 0, 50, 1),
    TablesFixedTrap(27, 0, 50, 1),
    TablesFixedTrap(28, 0, 50, 10),
    TablesFixedTrap(28, 50, 30, 2),
    TablesFixedTrap(29, 1, 99, 10),
    TablesFixedTrap(30, 0, 80, 10),
    TablesFixedTrap(31, 1, 99, 10),
    TablesFixedTrap(33, 1, 99, 10),
    TablesFixedTrap(35, 1, 99, 10),
    {39, 11, 90, {0, 10, 0, 0}},
    {21, 1, 99, {15, 10, 10, 0}},
    {38, 50, 51, {10, 0, 0, 0}},
    {16, 1, 99, {0, 0, 10, 0}},
    {36, 6, 44, {10, 10, 10, 0}},
    {17, 1, 99, {10, 10, 10, 0}},
    {34, 0, 50, {10, 10, 10, 0}},
    {5, 0, 80, {10, 15, 10, 0}},
    {37, 1, 99, {10, 15, 10, 10}},
    {32, 1, 99, {10, 0, 0, 0}, 20},
    {32, 1, 99, {0, 15, 0, 0}},
    {32, 1, 99, {0, 0, 10, 0}},
    {32, 1, 99, {0, 0, 0, 10}},
    {21, 1, 99, {0, 0, 0, 10}},
    {36, 1, 99, {0, 0, 0, 10}},
};

}  // namespace

// Returns the lowest and highest value of the band, from which Cds1Map fills pair 2 of the floor's
// record. Low must not exceed high, because their difference is stored in a byte.
VeyraHackSeason::CountBand VeyraHackSeason::GetFloorBand() const {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    if (floor >= 1 && floor <= 9) return {8, 12};
    if (floor >= 10 && floor <= 19) return {10, 14};
    if (floor >= 20 && floor <= 29) return {8, 16};
    if (floor >= 30 && floor <= 59) return {10, 20};
    if (floor >= 60 && floor <= 79) return {15, 22};
    // Only these floors look at the season: spring gets 30 to 35, or 40 to 45 with flower viewing,
    // and the other seasons get 22 to 25.
    if (floor >= 80 && floor <= 99) {
        if (season != kSpring) return {22, 25};
        return events.flowerViewing ? CountBand{40, 45} : CountBand{30, 35};
    }
    // Floor 0 and floors from 100 on end here. Equal ends give a difference of 0.
    return {10, 10};
}

// Writes the item settings of a floor start. The pop tables must be set before the scroll of the
// autumn of reading is drawn, because the draw reads them.
void VeyraHackSeason::Cds1Item() {
    game::WriteDungeonStateBytes158E(TablesChanceBytes(season == kWinter ? kTablesWinterChance : 0));
    for (const TablesCategoryWeights& row : kTablesCategoryWeights) {
        // The event row is passed over unless the event is on, and autumn then goes on to its
        // plain row.
        if (!row.seasons.Holds(season) || (row.withAutumnOfArts && !events.autumnOfArts)) continue;
        game::SetSection1WeightRows(row.weights);
        // Ends the search after one write. Without it, plain autumn would overwrite the weights of
        // the event.
        break;
    }
    if (const TablesShopWeights* shops = FirstTablesRow<TablesShopWeights>(kTablesShopWeights, season)) {
        game::FillSectionRows(game::kSection5, game::RowCountIndex::kSection5, kTablesShopRowWidth, shops->weights);
    }
    if (const TablesItemScale* scale = FirstTablesRow<TablesItemScale>(kTablesItemScales, season)) {
        game::PatchItem7BE38(scale->n);
    }
    game::ApplySealPatches(kTablesNoCopiesSeal, 0);
    // Rebuilds itemPop for this season, so the draw further down picks from the edited tables and
    // not from those of an earlier floor.
    SetItemPopControlData();
    game::WriteGameStrings(game::DataOffsets{kTablesGuardTextAt}, {std::string(kTablesGuardText)},
                           game::NulByte::kWrite);
    if (events.newYearVisit) {
        game::PatchGameSeqC9ABE(kTablesNewYearOperand, kTablesNewYearOperand);
    } else {
        // The other branch is needed too, since a floor without the visit has to replace what a
        // floor with it wrote.
        game::PatchGameSeqC9ABE(kTablesRestoreOperands, kTablesRestoreOperands);
    }
    if (events.autumnOfReading) {
        // No scroll for the floor: nothing is given.
        const hack::PopTable* scrolls = itemPop.GetTable(kScrollFloorTable);
        // A missing table and a pick of 0 are treated alike, as no gift.
        const std::uint16_t kind = scrolls == nullptr ? 0 : hack::PopControlBase::PickIdForFloor(*scrolls);
        if (kind != 0) GiveItem(kind, 1, 0);
        // Cleared even when no scroll was found, so the event is spent after one floor start and
        // does not give again on the next.
        events.autumnOfReading = false;
    }
}

// Section 4 is always written from its edited base row, while section 3 depends on the events. The
// count pairs, turn thresholds and trap patch follow.
void VeyraHackSeason::Cds1Map() {
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, kTablesMapRowWidth,
                          EditedTablesRow(*this, kTablesSection4Base, kTablesSection4Edits));
    // During these three events section 3 gets its default rows back, so none of the seasonal
    // clears apply to it, not even on the deep floors.
    if (events.flowerViewing || events.newYearVisit || events.festival) {
        game::RestoreSection3Rows(game::RowSource::kDefault);
    } else {
        game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, kTablesMapRowWidth,
                              EditedTablesRow(*this, kTablesSection3Base, kTablesSection3Edits));
    }

    // A floor without a pristine record of its own keeps the game's pairs.
    if (std::optional<std::array<std::uint8_t, game::kFloorRecordCountPairsSize>> own =
                game::FloorCountPairs::ReadOwn()) {
        // Changes the bytes that were read, so any pair without an edit is written back with the
        // value it had.
        std::array<std::uint8_t, game::kFloorRecordCountPairsSize>& pairs = *own;
        for (const TablesPairEdit& edit : kTablesPairEdits) {
            if (!TablesWhenHolds(*this, edit.when)) continue;
            pairs[2 * edit.pair] = edit.first;
            pairs[2 * edit.pair + 1] = edit.second;
        }
        const CountBand band = GetFloorBand();
        pairs[2 * kTablesBandPair] = static_cast<std::uint8_t>(band.low);
        // The second byte stores the spread and not the upper end: the band 15 to 22 is written as
        // 15 and 7.
        pairs[2 * kTablesBandPair + 1] = static_cast<std::uint8_t>(band.high - band.low);
        // Written once, after the edits and the band, so the record receives all pairs together.
        game::FloorCountPairs::Write(pairs);
    }

    const TablesTurnThresholds& turns = season == kWinter ? kTablesWinterThresholds : kTablesThresholds;
    game::SetFloorTurnThresholds(turns.first, turns.second, turns.third);
    // Passes the result for both cases, so the patch is also told when the floor is not a deep
    // one.
    game::PatchTrap89E47(OnTablesDeepFloors());
}

// Rebuilds the trap pops first, then writes the trap data. Each byte row that holds the season is
// written, with its value chosen by the floor.
void VeyraHackSeason::Cds1Trap() {
    SetTrapPopControlData();
    game::SetTrapDataField(kTablesTripStoneKind, kTablesTripStoneField, kTablesTripStoneValue);
    for (const TablesTrapByte& row : kTablesTrapBytes) {
        if (!row.seasons.Holds(season)) continue;
        game::WriteGameByteList(game::DataOffsets{row.offset}, {TablesTrapByteOnFloor(row)});
    }
}

// The steps depend on their order: the reset drops earlier data, the loads fill the tables, and
// the edits then change what was loaded. Loading after the edits would not let them act on the
// default rows.
void VeyraHackSeason::SetItemPopControlData() {
    ResetItemPopData(itemPop);
    for (const TablesLoadedTable& table : kTablesLoadedTables) {
        if (table.seasons.Holds(season)) itemPop.LoadDefaultTable(kTablesItemRowsType, table.popType);
    }
    for (const TablesItemEdit& row : kTablesItemEdits) {
        // Passes a span of one edit at a time, which keeps the order of the list while leaving out
        // the rows of other seasons.
        if (row.seasons.Holds(season)) ApplyItemPopEdits(itemPop, {&row.edit, 1});
    }
}

// Resets the trap pops and then adds one entry for each row of the table, with the number that the
// season and the pollen flag choose.
void VeyraHackSeason::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    // Guards the array index below: a season outside the known four would read past the four pops.
    // The reset has already run by then, so no rows of an earlier floor remain.
    if (!kInEverySeason.Holds(season)) return;
    for (const TablesTrapRow& row : kTablesTrapRows) {
        // The pollen number needs spring, the flag and a value other than 0. In all other cases
        // the number of the season is taken.
        const std::uint16_t pop = season == kSpring && events.pollen && row.pollenPop != 0
                                      ? row.pollenPop
                                      : row.pops[static_cast<std::size_t>(season)];
        // The last floor is included, hence the minus 1: first floor 50 with 30 floors gives 50 to
        // 79.
        trapPop.AddOnFloorsWithPopNum(row.firstFloor, static_cast<std::uint16_t>(row.firstFloor + row.floorCount - 1),
                                      pop, row.kind);
    }
}

}  // namespace hacks
