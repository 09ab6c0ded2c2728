// OverKillHard's appearance tables: items without the weak kinds (a world of
// its own in dungeon type 20), monsters with ninjas, kunoichi and whirlwinds,
// a trap table of its own per dungeon type, and eight themed houses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/data/dungeon_types.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/limit/over_kill_hard.h"
#include "hacks/limit/over_kill_pop_rows.h"

namespace hacks {

namespace over_kill_hard_pops {

namespace ir = item_pop_rows;
using over_kill_pops::kEveryType;
using over_kill_pops::TypedItemEdits;

// Edits made with kFloors and kShops can give one kind different pop numbers in the two groups of
// tables: kind 191 gets 5 through kFloors and 30 through kShops.
constexpr int kFloors = kFloorItemTables;
constexpr int kShops = kShopItemTables;
// Stands as the end floor of house entries that have no cut-off of their own.
constexpr std::uint16_t kLast = hack::kLastFloorOfAll;

constexpr game::DungeonSet Types(std::initializer_list<std::uint8_t> types) { return game::DungeonSet(types); }
// Every type but those.
constexpr game::DungeonSet TypesBut(std::initializer_list<std::uint8_t> types) {
    // Types({15, 27}) and TypesBut({15, 27}) split the dungeon types into two groups with no
    // overlap, so a pair of steps using them acts as an if and an else. Change both lists
    // together, or a type will run both steps or neither.
    return over_kill_pops::TypesBut(game::DungeonSet(types));
}

// ---- Bracelets.

constexpr auto kScarceRingRows = over_kill_pops::RingRows<1>();
// Runs in type 19 alone, on top of whatever the first bracelet step takes there.
constexpr ItemPopRow kYuugenTakenBracelets[] = {
    ir::Remove(kAllItemTables, 87), ir::Remove(kAllItemTables, 100), ir::Remove(kAllItemTables, 106)};
// Joined to kRingTypes in the first bracelet step but left out of the ring step. A type that is in
// this set and not in kRingTypes therefore loses the taken bracelets without getting kRingRows in
// exchange.
constexpr game::DungeonSet kBraceletsWithoutRings{game::kDungeonGinneko, game::kDungeonSaruki,
                                                  game::kDungeonKotsushin, game::kDungeonChouhi, game::kDungeonMeien};
// Removals stand ahead of the ring rows, and type 19's RingRows<1> comes after the general
// kRingRows. The kept bracelets close the list and run in every type.
constexpr TypedItemEdits kBraceletSteps[] = {
    {over_kill_pops::kRingTypes | kBraceletsWithoutRings, over_kill_pops::kTakenBraceletRows},
    {Types({19}), kYuugenTakenBracelets},
    {over_kill_pops::kRingTypes, over_kill_pops::kRingRows},
    {Types({19}), kScarceRingRows},
    {kEveryType, over_kill_pops::kKeptBraceletRows},
};

// ---- The other items, in order.

constexpr std::uint16_t kRemovedEquipment[] = {28, 36, 1, 2, 3, 29, 47, 67};
constexpr ItemPopRow kShieldPops[] = {ir::PopNumber<2>(kAllItemTables, 59), ir::PopNumber<3>(kAllItemTables, 63)};
// Gives kind 63 the same pop number, 3, that kShieldPops sets for it, so rows added here agree
// with rows that were already in the tables. If one number changes, the other should follow.
constexpr ItemPopRow kAddedDodgeShields[] = {
    ir::AddOnAllFloors(1, 63, 3), ir::AddOnAllFloors(15, 63, 3), ir::AddOnAllFloors(17, 63, 3)};
// Pop numbers for types 15 and 27. In the other types the next list removes these same two kinds,
// and kind 72 as well.
constexpr ItemPopRow kScaleAndMineShields[] = {ir::PopNumber<2>(kAllItemTables, 66),
                                               ir::PopNumber<5>(kAllItemTables, 58)};
constexpr ItemPopRow kRemovedScaleAndMineShields[] = {
    ir::Remove(kAllItemTables, 66), ir::Remove(kAllItemTables, 58), ir::Remove(kAllItemTables, 72)};
constexpr ItemPopRow kDragonShield[] = {ir::PopNumber<10>(kAllItemTables, 49)};
constexpr ItemPopRow kRemovedBattleCounter[] = {ir::Remove(kAllItemTables, 51)};
// Counterpart of the removal above: type 29 loses kind 51, and the other types keep it at pop
// number 1.
constexpr ItemPopRow kRareBattleCounter[] = {ir::PopNumber<1>(kAllItemTables, 51)};
constexpr ItemPopRow kRemovedWeakShields[] = {ir::Remove(kAllItemTables, 46), ir::Remove(kAllItemTables, 55)};
constexpr ItemPopRow kRemovedFestivalShield[] = {ir::Remove(kAllItemTables, 68)};
// Kind 164 is in this list and is also the target of a ChangeKind in kGrasses. The removal has to
// run first, so that the 164 rows left at the end are the ones that used to be kind 171. The other
// way round, those would be removed too.
constexpr std::uint16_t kRemovedGrasses[] = {172, 178, 179, 177, 182, 165, 164, 168, 173, 174, 175, 181};
// Kinds 158 and 163 are set through kFloors, so their shop rows keep the numbers they had, while
// kind 167 drops to 1 in shops as well.
constexpr ItemPopRow kGrasses[] = {
    ir::PopNumber<200>(kFloors, 158),       ir::PopNumber<100>(kFloors, 163),
    ir::Remove(kAllItemTables, 169),        ir::Remove(kAllItemTables, 170),
    ir::PopNumber<1>(kAllItemTables, 167),  ir::ChangeKind(kAllItemTables, 171, 164),
};
// Kind 191 needs two edits because floors and shops differ, 5 against 30. Rows of kind 212 become
// kind 328, the kind that type 20's own tables also list.
constexpr ItemPopRow kScrolls[] = {
    ir::Remove(kAllItemTables, 217),         ir::Remove(kAllItemTables, 222),
    ir::Remove(kAllItemTables, 223),         ir::Remove(kAllItemTables, 224),
    ir::PopNumber<10>(kAllItemTables, 203),  ir::PopNumber<10>(kAllItemTables, 204),
    ir::Remove(kAllItemTables, 194),         ir::Remove(kAllItemTables, 207),
    ir::Remove(kAllItemTables, 216),         ir::PopNumber<5>(kFloors, 191),
    ir::PopNumber<30>(kShops, 191),          ir::Remove(kAllItemTables, 210),
    ir::ChangeKind(kAllItemTables, 212, 328), ir::Remove(kAllItemTables, 205),
    ir::Remove(kAllItemTables, 201),         ir::Remove(kAllItemTables, 193),
    ir::PopNumber<60>(kAllItemTables, 192),  ir::PopNumber<30>(kAllItemTables, 197),
};
constexpr ItemPopRow kRemovedBlankScroll[] = {ir::Remove(kAllItemTables, 215)};
constexpr std::uint16_t kRemovedStaffs[] = {376, 377, 373, 370, 372, 369, 353, 363, 361};
// None of the six kinds named here is in kRemovedStaffs, so these changes neither lose a row to
// that list nor bring back a kind it took out.
constexpr ItemPopRow kStaffKinds[] = {
    ir::ChangeKind(kAllItemTables, 354, 358), ir::ChangeKind(kAllItemTables, 359, 368),
    ir::ChangeKind(kAllItemTables, 360, 356)};
constexpr ItemPopRow kYuugenHealingStaff[] = {ir::PopNumber<20>(kAllItemTables, 367)};
constexpr ItemPopRow kIttidannketuHealingStaff[] = {ir::PopNumber<100>(kAllItemTables, 367)};
// Sets kind 397 to 100 on floors before kPotKinds turns kind 391 into 397. Rows that come from 391
// are therefore not touched by this 100. Moving the two lists past each other would change the
// result.
constexpr ItemPopRow kPots[] = {
    ir::Remove(kAllItemTables, 393), ir::Remove(kAllItemTables, 400),   ir::Remove(kAllItemTables, 395),
    ir::Remove(kAllItemTables, 396), ir::Remove(kAllItemTables, 398),   ir::Remove(kAllItemTables, 389),
    ir::PopNumber<100>(kFloors, 397), ir::Remove(kAllItemTables, 401),  ir::Remove(kAllItemTables, 394),
};
// Type 19 sets kind 392 to 45 on floors and 75 in shops. The step runs before kPotKinds, so rows
// of kinds 388 and 399 that become 392 afterwards are not given these numbers.
constexpr ItemPopRow kYuugenHealingPot[] = {ir::PopNumber<45>(kFloors, 392), ir::PopNumber<75>(kShops, 392)};
// Two kinds, 388 and 399, end up as 392, so a table that held both, or one of them beside 392, can
// have several rows of the same kind.
constexpr ItemPopRow kPotKinds[] = {
    ir::ChangeKind(kAllItemTables, 388, 392), ir::ChangeKind(kAllItemTables, 399, 392),
    ir::ChangeKind(kAllItemTables, 391, 397)};
// 282 stands twice in the list; the second removal finds nothing.
constexpr std::uint16_t kRemovedLast[] = {150, 256, 257, 259, 264, 265, 266, 267, 268, 269, 270,
                                          282, 314, 321, 322, 282, 318, 320, 305, 142};

// The four kind lists are expanded into removal rows at compile time. They are named constants at
// namespace scope because the steps below refer to lists of different lengths, which must outlive
// the table.
constexpr auto kRemovedEquipmentRows = over_kill_pops::RemovedEverywhere(kRemovedEquipment);
constexpr auto kRemovedGrassRows = over_kill_pops::RemovedEverywhere(kRemovedGrasses);
constexpr auto kRemovedStaffRows = over_kill_pops::RemovedEverywhere(kRemovedStaffs);
constexpr auto kRemovedLastRows = over_kill_pops::RemovedEverywhere(kRemovedLast);

// The order carries meaning: removed grasses before the change of 171 into 164, and pot pop
// numbers before the pot kinds change. As an example of the type filters, type 29 loses kinds 66,
// 58 and 72 through the TypesBut row, then kind 51, then kind 215, while type 31 loses kind 68 and
// has kind 367 set to 100.
constexpr TypedItemEdits kItemSteps[] = {
    {kEveryType, kRemovedEquipmentRows},
    {kEveryType, kShieldPops},
    {Types({16, 18, 30, 31, 33}), kAddedDodgeShields},
    {Types({15, 27}), kScaleAndMineShields},
    {TypesBut({15, 27}), kRemovedScaleAndMineShields},
    {kEveryType, kDragonShield},
    {Types({29}), kRemovedBattleCounter},
    {TypesBut({29}), kRareBattleCounter},
    {kEveryType, kRemovedWeakShields},
    {Types({31}), kRemovedFestivalShield},
    {kEveryType, kRemovedGrassRows},
    {kEveryType, kGrasses},
    {kEveryType, kScrolls},
    {Types({28, 29}), kRemovedBlankScroll},
    {kEveryType, kRemovedStaffRows},
    {kEveryType, kStaffKinds},
    {Types({19}), kYuugenHealingStaff},
    {Types({31}), kIttidannketuHealingStaff},
    {kEveryType, kPots},
    {Types({19}), kYuugenHealingPot},
    {kEveryType, kPotKinds},
    {kEveryType, kRemovedLastRows},
};
// After dungeon type 20's own tables.
constexpr ItemPopRow kRemovedWindStone[] = {ir::Remove(kAllItemTables, 567)};
// Despite the name, these are the types in which kind 567 is taken out.
constexpr game::DungeonSet kWindStoneTypes{game::kDungeonKotsushin, game::kDungeonMeien};

// ---- Dungeon type 20's tables.

using Row = ItemTableRow;
using item_pop_tables::kCircuitFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kCircuitShop;
// Last floor of the fourth shop band and of the late weapon's row. The shop list kT20ShopOthers
// writes its 99s out, so a change here does not reach them.
constexpr std::uint16_t kLastBandFloor = 99;

// The circuits the type-20 tables offer, in order.
constexpr std::uint16_t kCircuits[] = {607, 608, 609, 610, 611, 612, 613, 614, 615, 616, 617,
                                       618, 619, 620, 621, 622, 623, 624, 625, 627, 628, 629};
// Each kind of the list at pop number Pop on every floor.
template <std::uint16_t Pop, std::size_t N>
constexpr std::array<Row, N> RowsOf(const std::array<std::uint16_t, N>& kinds) {
    // Kept constexpr so that the lists are finished constants which kT20Tables can refer to.
    std::array<Row, N> rows{};
    // A row given only a kind and a pop number leaves its floor range at the row type's defaults.
    // For the circuits at 363 this yields {607, 363}, {608, 363} and so on up to {629, 363}.
    for (std::size_t k = 0; k < N; ++k) rows[k] = {kinds[k], Pop};
    return rows;
}
template <std::uint16_t Pop>
constexpr auto CircuitRows() {
    // The plain array is copied into a std::array so that RowsOf can deduce its length, 22. The
    // kinds are listed by hand because 626 is not among them, so counting up from 607 would not
    // do.
    return RowsOf<Pop>(std::to_array(kCircuits));
}
// The rings 111-119.
template <std::uint16_t Pop>
constexpr auto RingTableRows() {
    std::array<std::uint16_t, over_kill_pops::kRingCount> kinds{};
    // Unlike the circuits, the rings are consecutive, so each kind is the first ring plus its
    // index: index 8 gives 119. The cast brings the size_t sum back to the 16 bits of a kind.
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        kinds[k] = static_cast<std::uint16_t>(over_kill_pops::kFirstRing + k);
    }
    return RowsOf<Pop>(kinds);
}

// Rows read kind, pop number, then optionally first and last floor. The trap rows further down use
// another order, with the floors before the pop number. The table is cut into four lists because
// the rings and circuits are generated, and the pieces join again in kT20Tables.
constexpr Row kT20CircuitTable[] = {
    // Weapons.
    {4, 10}, {5, 30}, {6, 1}, {7, 20}, {8, 40}, {10, 5}, {12, 5}, {13, 20}, {14, 20}, {17, 10}, {19, 50}, {20, 3},
    {22, 50}, {24, 10}, {25, 30}, {26, 30}, {27, 20}, {31, 20}, {32, 20}, {34, 30}, {37, 80}, {39, 40}, {40, 40},
    // Shields.
    {45, 5}, {48, 80}, {49, 10}, {50, 1}, {51, 1}, {52, 70}, {53, 5}, {54, 3}, {56, 50}, {57, 40}, {61, 50},
    {64, 20}, {65, 20}, {63, 3}, {68, 20}, {69, 20}, {71, 20}, {73, 30}, {75, 60},
    // Bracelets, then the rings.
    {103, 45}, {108, 45},
};
constexpr auto kT20CircuitTableRings = RingTableRows<45>();
// Five arrow kinds repeat for each floor band with their own mix: kind 129 falls from 400 to 240
// to 80, while kind 130 goes 80, 240, 400. Kind 145 has no floor range and so is still there on
// the floors where those five have no row.
constexpr Row kT20CircuitTableRest[] = {
    // Arrows by floor: none on floors 22-40 and from floor 60.
    {129, 400, 1, 19}, {130, 80, 1, 19}, {131, 40, 1, 19}, {132, 8, 1, 19}, {133, 8, 1, 19},
    {129, 240, 20, 21}, {130, 240, 20, 21}, {131, 80, 20, 21}, {132, 24, 20, 21}, {133, 24, 20, 21},
    {129, 80, 41, 59}, {130, 400, 41, 59}, {131, 160, 41, 59}, {132, 40, 41, 59}, {133, 40, 41, 59},
    {145, 600},
    // Grasses.
    {157, 816}, {158, 2039}, {159, 204}, {160, 204}, {161, 102}, {163, 1019}, {166, 61}, {167, 10}, {164, 306},
    {176, 204}, {180, 30},
    // Scrolls.
    {191, 67}, {192, 810}, {195, 270}, {196, 270}, {197, 405}, {198, 67}, {199, 337}, {202, 675}, {203, 135},
    {204, 135}, {206, 67}, {208, 270}, {209, 270}, {211, 202}, {328, 135}, {213, 135}, {214, 67}, {219, 202},
    {220, 202}, {221, 135}, {225, 135},
};
constexpr auto kT20CircuitTableCircuits = CircuitRows<363>();
// One to four between the two kinds. The shop list has the same pair at 152 and 608, which is the
// same ratio.
constexpr Row kT20ErekiTable[] = {{392, 1000}, {397, 4000}};
constexpr Row kT20StaffTable[] = {{352, 310}, {355, 155}, {356, 620}, {357, 310}, {358, 517}, {362, 51},
                                  {364, 51},  {365, 155}, {366, 155}, {367, 51},  {368, 310}, {371, 310}};
// Lists kind 150, which kRemovedLast takes out of the tables in every type. It stays here because
// type 20's tables are appended after those removals.
constexpr Row kT20RiceBallTable[] = {{147, 714}, {148, 714}, {149, 357}, {150, 178}, {151, 35}};

// The normal shop's weapons and shields by floor band; 0: none in the band.
struct T20BandRow {
    std::uint16_t kind;
    // Indexed like kT20Bands, so cell 0 is for floors 1-20 and cell 3 for floors 61-99. A change
    // in the number of bands has to be made in both places.
    std::array<std::uint16_t, 4> pops;
};
// First and last floor of each band, both included. The bands meet without gap or overlap, so a
// kind has at most one band row for a given floor.
constexpr std::array<std::array<std::uint16_t, 2>, 4> kT20Bands{{{1, 20}, {21, 40}, {41, 60}, {61, kLastBandFloor}}};
// Kind 17 has the one empty cell here, so 21 kinds by 4 bands, less one, give 83 rows. A kind with
// equal cells still gets a row per band: kind 12 becomes four rows of 5.
constexpr T20BandRow kT20ShopWeapons[] = {
    {4, {5, 10, 15, 15}},  {5, {10, 15, 15, 15}}, {6, {1, 5, 10, 10}},   {7, {15, 20, 20, 20}},
    {10, {3, 5, 10, 10}},  {12, {5, 5, 5, 5}},    {13, {15, 20, 20, 20}}, {14, {15, 20, 20, 20}},
    {17, {0, 5, 10, 10}},  {19, {20, 15, 15, 15}}, {22, {20, 15, 15, 15}}, {24, {5, 10, 15, 15}},
    {25, {15, 15, 15, 15}}, {26, {20, 20, 20, 20}}, {27, {5, 10, 15, 15}},  {31, {15, 20, 20, 20}},
    {32, {15, 20, 20, 20}}, {34, {5, 10, 15, 15}},  {37, {50, 30, 20, 20}}, {39, {10, 10, 15, 15}},
    {40, {30, 30, 20, 20}},
};
// No cell is 0, so the 19 kinds give 76 rows, one for each band.
constexpr T20BandRow kT20ShopShields[] = {
    {45, {50, 30, 20, 20}}, {48, {30, 10, 10, 10}}, {49, {10, 10, 10, 10}}, {50, {1, 5, 10, 10}},
    {51, {1, 1, 1, 1}},     {52, {20, 15, 15, 15}}, {53, {5, 5, 5, 5}},     {54, {5, 5, 5, 5}},
    {56, {10, 15, 20, 20}}, {57, {20, 15, 15, 15}}, {61, {30, 30, 20, 20}}, {63, {3, 3, 3, 3}},
    {64, {5, 10, 15, 15}},  {65, {15, 20, 20, 20}}, {68, {5, 10, 15, 15}},  {69, {15, 20, 20, 20}},
    {71, {5, 10, 15, 15}},  {73, {10, 15, 15, 15}}, {75, {30, 30, 20, 20}},
};
// Starts at floor 70, inside the last band, so it cannot be written as a band row and has a list
// of its own.
constexpr Row kT20ShopLateWeapon[] = {{18, 5, 70, kLastBandFloor}};

// A band table's rows band by band, kinds in table order, the empty cells left out.
template <std::size_t N>
constexpr std::size_t BandRowCount(const T20BandRow (&rows)[N]) {
    // The count has to be known before the rows are built, since it is the size of the array that
    // BandRows returns.
    std::size_t count = 0;
    for (const T20BandRow& row : rows) {
        // Must skip the same cells as BandRows does. Too high a count would leave zeroed rows at
        // the end, and too low a count would write past the array, which stops the build because
        // it happens in a constant expression.
        for (const std::uint16_t pop : row.pops) count += pop != 0 ? 1 : 0;
    }
    return count;
}
template <std::size_t Count, std::size_t N>
constexpr std::array<Row, Count> BandRows(const T20BandRow (&rows)[N]) {
    std::array<Row, Count> out{};
    std::size_t k = 0;
    // Bands are the outer loop, so all weapons for floors 1-20 come before any for floors 21-40.
    for (std::size_t band = 0; band < kT20Bands.size(); ++band) {
        for (const T20BandRow& row : rows) {
            // Kind 17 is skipped in the first band and first appears as {17, 5, 21, 40}.
            if (row.pops[band] == 0) continue;
            // Turns a cell into a full row: kind 4 in the first band becomes {4, 5, 1, 20}.
            out[k++] = {row.kind, row.pops[band], kT20Bands[band][0], kT20Bands[band][1]};
        }
    }
    return out;
}
// The table is passed twice, once to count the rows as a template argument and once to build them.
// Both must name the same table.
constexpr auto kT20ShopWeaponRows = BandRows<BandRowCount(kT20ShopWeapons)>(kT20ShopWeapons);
constexpr auto kT20ShopShieldRows = BandRows<BandRowCount(kT20ShopShields)>(kT20ShopShields);

constexpr Row kT20ShopBracelets[] = {{103, 20}, {108, 20}};
constexpr auto kT20ShopRings = RingTableRows<20>();
// Kinds 181 and 359 are here although the general steps remove 181 and turn 359 into 368. As with
// kind 150 above, they last because this list is appended later. Arrow kinds switch to a second
// set of numbers from floor 80.
constexpr Row kT20ShopOthers[] = {
    {129, 150, 1, 79}, {130, 150, 1, 79}, {131, 150, 1, 79}, {132, 10, 1, 79}, {133, 10, 1, 79},
    {129, 50, 80, 99}, {130, 100, 80, 99}, {131, 150, 80, 99}, {132, 50, 80, 99}, {133, 50, 80, 99},
    {147, 300}, {148, 500}, {149, 200}, {151, 500}, {157, 300}, {158, 500}, {159, 100}, {160, 30}, {161, 10},
    {163, 50}, {166, 50}, {164, 500}, {180, 100}, {181, 100},
    {176, 10, 61, 99},
    {191, 30}, {192, 60}, {195, 50}, {196, 30}, {198, 10}, {199, 50}, {202, 200}, {203, 10}, {204, 10}, {206, 10},
    {208, 50}, {209, 30}, {211, 30}, {213, 30}, {214, 20}, {219, 50}, {220, 50}, {221, 20}, {225, 50}, {328, 30},
    {390, 10}, {392, 152}, {397, 608}, {352, 50}, {355, 30}, {356, 80}, {357, 50}, {358, 40}, {359, 50}, {362, 10},
    {364, 10}, {365, 30}, {366, 30}, {367, 50}, {371, 50},
};
constexpr auto kT20CircuitShop = CircuitRows<10>();

// Consecutive lists of one table append as one.
constexpr ItemTableRows kT20Tables[] = {
    {kCircuitFloorTable, kT20CircuitTable},       {kCircuitFloorTable, kT20CircuitTableRings},
    {kCircuitFloorTable, kT20CircuitTableRest},   {kCircuitFloorTable, kT20CircuitTableCircuits},
    {11, kT20ErekiTable},                    {9, kT20StaffTable},
    {5, kT20RiceBallTable},                  {kNormalShop, kT20ShopWeaponRows},
    {kNormalShop, kT20ShopLateWeapon},       {kNormalShop, kT20ShopShieldRows},
    {kNormalShop, kT20ShopBracelets},        {kNormalShop, kT20ShopRings},
    {kNormalShop, kT20ShopOthers},           {kCircuitShop, kT20CircuitShop},
};

// ---- Monsters.

// An edit of the monster table: a key (a family at every level, or a type
// id) removed or its pop numbers mapped, or a type id's row appended.
enum class MonsterStepOp : std::uint8_t { kRemove, kPopNumber, kAdd };
// Which fields count depends on op: kRemove reads byFamily and key, kPopNumber reads popNumber as
// well, and kAdd reads row alone. The small builders below fill just the fields their op needs,
// and types applies to all three.
struct MonsterStep {
    MonsterStepOp op = MonsterStepOp::kRemove;
    // Chooses how key is read. Family numbers and type ids are separate numberings, so the same
    // value means different monsters under each.
    bool byFamily = false;
    std::uint16_t key = 0;
    // Maps an old pop number to a new one. A kPopNumber step has to set it, as the null default is
    // handed on unchecked.
    std::uint16_t (*popNumber)(std::uint16_t) = nullptr;
    MonsterPopRow row{};
    // Types the step runs in.
    game::DungeonSet types = kEveryType;
};
// Takes out the whole family, while Remove below takes a single type id. Mixing them up still
// compiles, since both take a plain number.
constexpr MonsterStep RemoveFamily(std::uint16_t family) {
    return {.op = MonsterStepOp::kRemove, .byFamily = true, .key = family};
}
constexpr MonsterStep Remove(std::uint16_t typeId) { return {.op = MonsterStepOp::kRemove, .key = typeId}; }
constexpr MonsterStep HalfFamily(std::uint16_t family) {
    return {.op = MonsterStepOp::kPopNumber, .byFamily = true, .key = family, .popNumber = PopNumPercent<50>};
}
constexpr MonsterStep Half(std::uint16_t typeId) {
    return {.op = MonsterStepOp::kPopNumber, .key = typeId, .popNumber = PopNumPercent<50>};
}
constexpr MonsterStep Thirty(std::uint16_t typeId) {
    return {.op = MonsterStepOp::kPopNumber, .key = typeId, .popNumber = PopNumPercent<30>};
}
// The arguments run type id, first floor, last floor, pop number: Add(305, 13, 16, 5) puts type
// 305 on floors 13 to 16 at pop number 5.
constexpr MonsterStep Add(std::uint16_t typeId, std::uint16_t first, std::uint16_t last, std::uint8_t pop) {
    return {.op = MonsterStepOp::kAdd, .row = {typeId, first, last, pop}};
}
// Works on its own copy of the step, so a step from any builder can be narrowed inside a constexpr
// list.
constexpr MonsterStep OnlyIn(game::DungeonSet types, MonsterStep step) {
    step.types = types;
    return step;
}

// The defaults of the played type or of type 16.
enum class MonsterDefaults : std::uint8_t { kOwn, kUraHakuja };
// One case per group of dungeon types: load the defaults, run steps, then run thenSteps. The
// second list lets several cases share the same additions and may be empty.
struct MonsterCase {
    game::DungeonSet types;
    MonsterDefaults defaults;
    std::span<const MonsterStep> steps;
    std::span<const MonsterStep> thenSteps;
};

constexpr MonsterStep kHakujaSteps[] = {HalfFamily(78), HalfFamily(96), HalfFamily(98), HalfFamily(131)};
// Family 76 goes in type 16 alone, and the other types of this case keep it. Everything else in
// the list runs for the whole case.
constexpr MonsterStep kUraHakujaSteps[] = {
    OnlyIn(Types({16}), RemoveFamily(76)), HalfFamily(78), HalfFamily(96), HalfFamily(98), Thirty(300),
    HalfFamily(131)};
// Same changes as the list above without the removal of family 76. It is separate because its case
// starts from the played type's own defaults.
constexpr MonsterStep kKotsushinSteps[] = {HalfFamily(78), HalfFamily(96), HalfFamily(98), Thirty(300),
                                           HalfFamily(131)};
// Added in the types of the three cases above.
constexpr MonsterStep kNinjaSteps[] = {
    Add(248, 91, 99, 10), Add(305, 13, 16, 5), Add(306, 31, 35, 5), Add(307, 91, 99, 10),
    Add(311, 51, 60, 5),  Add(311, 91, 99, 5), Add(329, 51, 60, 5)};
// Type ids 225 and 316 are removed and then added again, which replaces their default floors and
// numbers. Swapping such a pair would delete the new row. Type 177 alternates between 1 and 10
// from floor 51 up: 1 on 51-60, 10 on 61-70, 1 on 71-77, 10 on 78-85, 1 on 86-90 and 10 on 91-100.
constexpr MonsterStep kGinnekoSteps[] = {
    RemoveFamily(76),     Add(173, 51, 75, 1),   RemoveFamily(78),     Add(175, 4, 5, 5),    Add(176, 12, 15, 5),
    Add(177, 37, 45, 5),  Add(177, 51, 60, 1),   Add(177, 61, 70, 10), Add(177, 71, 77, 1),  Add(177, 78, 85, 10),
    Add(177, 86, 90, 1),  Add(177, 91, 100, 10), HalfFamily(96),       HalfFamily(98),       HalfFamily(131),
    Remove(225),          Add(225, 23, 28, 5),   Remove(316),          Add(316, 17, 25, 10), Add(305, 14, 15, 5),
    Add(306, 23, 25, 5),  Add(307, 76, 99, 5),   Add(311, 51, 99, 3),  Add(329, 51, 99, 3)};
// Type 248 is replaced the same way, leaving it on floors 36-43 at 10. Half(177) scales a single
// type id, not its family.
constexpr MonsterStep kSarukiSteps[] = {
    HalfFamily(76),       Half(177),           HalfFamily(96),      HalfFamily(98),       HalfFamily(131),
    Remove(248),          Add(248, 36, 43, 10), Add(305, 9, 12, 5),  Add(306, 25, 27, 5),  Add(307, 44, 50, 10),
    Add(311, 31, 40, 5),  Add(329, 41, 43, 5)};
// The added types 298, 299 and 300 follow one another by floor: 298 on 2-4, 299 on 6-16 and 300 on
// 17-90. No row of the three covers floor 5.
constexpr MonsterStep kYuugenSteps[] = {
    HalfFamily(78),      HalfFamily(96),      HalfFamily(98),       RemoveFamily(122),    Add(298, 2, 2, 5),
    Add(298, 3, 4, 10),  Add(299, 6, 8, 5),   Add(299, 9, 16, 15),  Add(300, 17, 75, 20), Add(300, 76, 90, 20),
    Add(305, 13, 16, 5), Add(306, 31, 35, 5), Add(307, 91, 99, 10), Add(329, 51, 60, 5)};

// No type stands in two cases, which matters because the search stops at the first match. A type
// in no case gets no defaults loaded and no steps.
constexpr MonsterCase kMonsterCases[] = {
    {Types({15, 27, 29}), MonsterDefaults::kOwn, kHakujaSteps, kNinjaSteps},
    {Types({16, 22, 28, 30, 31, 33}), MonsterDefaults::kUraHakuja, kUraHakujaSteps, kNinjaSteps},
    {Types({17}), MonsterDefaults::kOwn, kGinnekoSteps, {}},
    {Types({18}), MonsterDefaults::kOwn, kSarukiSteps, {}},
    {Types({19}), MonsterDefaults::kOwn, kYuugenSteps, {}},
    {Types({20}), MonsterDefaults::kOwn, kKotsushinSteps, kNinjaSteps},
};
// Its table stays empty: the game keeps its own rows.
constexpr std::uint8_t kNoMonsterTableType = game::kDungeonMeien;

// Runs the steps strictly in list order against the table as it is at that moment, so a removal or
// scaling also hits rows added by earlier steps.
void ApplyMonsterSteps(hack::MonsterPopControl& monsters, std::span<const MonsterStep> steps, std::uint8_t type) {
    for (const MonsterStep& step : steps) {
        if (!step.types.Has(type)) continue;
        if (step.op == MonsterStepOp::kAdd) {
            // The append call takes a span, so the single row is passed as a span of length one.
            AppendMonsterRows(monsters, std::span(&step.row, 1));
            continue;
        }
        // Two constructors are in play: family with level 0 stands for the family at every level,
        // and a single int is a type id. The int conversion picks the second form explicitly.
        const game::Monster key = step.byFamily ? game::Monster(step.key, 0) : game::Monster(int{step.key});
        if (step.op == MonsterStepOp::kRemove) {
            monsters.Remove(key);
        } else {
            monsters.ChangePopNum(key, step.popNumber);
        }
    }
}

// ---- Traps: a table of their own per dungeon type; a table built on
// another's takes its rows but for the replaced kinds, then its own.

struct TrapTable {
    game::DungeonSet types;
    // Rows shared with other dungeon types. They are filtered while being copied and are not
    // changed themselves.
    std::span<const TrapRow> base;
    // Kinds whose base rows are all dropped, whatever their floors. A kind that should stay in
    // another form needs new rows in own.
    std::span<const std::uint16_t> replacedKinds;
    // Appended unfiltered after the base rows. A kind that is here but not in replacedKinds keeps
    // its base rows too.
    std::span<const TrapRow> own;
};

// Trap rows read kind, first floor, last floor, pop number, so {28, 4, 25, 30} is floors 4 to 25
// at 30. Most rows begin at floor 4 or later, and kind 28 begins exactly there.
constexpr TrapRow kHakujaTraps[] = {
    {4, 4, 75, 10},   {5, 4, 75, 10},   {6, 5, 75, 10},   {7, 10, 100, 10}, {8, 4, 100, 10},  {10, 4, 100, 10},
    {11, 21, 75, 10}, {16, 4, 75, 10},  {17, 4, 75, 10},  {18, 4, 75, 10},  {19, 4, 100, 10}, {20, 21, 100, 10},
    {21, 4, 100, 10}, {23, 4, 100, 10}, {24, 76, 99, 5},  {25, 4, 75, 20},  {26, 4, 75, 10},  {28, 4, 25, 30},
    {28, 26, 50, 20}, {28, 51, 75, 10}, {29, 4, 100, 10}, {31, 4, 9, 10},   {31, 10, 75, 20}, {31, 76, 100, 10},
    {32, 6, 75, 10},  {33, 4, 100, 10}, {34, 4, 75, 10},  {35, 4, 75, 10},  {36, 6, 76, 10},  {37, 6, 76, 10},
    {39, 31, 75, 10},
};
// Fills floors 1-3 for kind 28 ahead of the base row that starts at floor 4. Nothing overlaps, so
// the kind need not be listed as replaced.
constexpr TrapRow kEarlyPitfalls[] = {{28, 1, 3, 10}};
// Three kinds are rewritten for small changes of range: 24 now ends at floor 100 in place of 99,
// and 36 and 37 end at 75 in place of 76. Kind 28 is left out since its new row only adds floors
// 1-3.
constexpr std::uint16_t kMeienReplaced[] = {24, 36, 37};
constexpr TrapRow kMeienOwn[] = {{28, 1, 3, 10}, {24, 76, 100, 5}, {36, 6, 75, 10}, {37, 6, 75, 10}};

constexpr TrapRow kUraHakujaTraps[] = {
    {4, 1, 75, 10},   {5, 1, 75, 10},   {6, 5, 75, 10},   {7, 10, 100, 10}, {8, 1, 100, 10},  {10, 1, 100, 10},
    {11, 1, 75, 10},  {16, 1, 75, 10},  {17, 1, 75, 10},  {18, 1, 75, 10},  {19, 1, 100, 10}, {20, 1, 20, 1},
    {20, 21, 100, 10}, {21, 1, 100, 10}, {22, 76, 90, 5}, {22, 91, 99, 10}, {23, 1, 100, 10}, {25, 1, 75, 2},
    {26, 1, 75, 1},   {28, 1, 50, 20},  {28, 51, 75, 10}, {29, 1, 100, 10}, {31, 1, 75, 20},  {31, 76, 100, 10},
    {32, 1, 75, 10},  {33, 1, 75, 10},  {34, 1, 100, 10}, {35, 1, 75, 10},  {36, 6, 75, 10},  {37, 1, 75, 10},
    {39, 11, 75, 10},
};
// Kind 28 must be dropped from the base here, because the new rows cover the same floors 1-50 and
// 51-75 with 15 and 5 where the base has 20 and 10.
constexpr std::uint16_t kPitfallKind[] = {28};
constexpr TrapRow kKarakuriPitfalls[] = {{28, 1, 50, 15}, {28, 51, 75, 5}};
// Kind 22 has no row in the own list, so it disappears from this type. Kinds 28, 33 and 34 come
// back with other floors or numbers, and kind 24 is new, as the base has none.
constexpr std::uint16_t kIttidannketuReplaced[] = {22, 28, 33, 34};
constexpr TrapRow kIttidannketuOwn[] = {
    {24, 76, 99, 5}, {28, 1, 25, 30}, {28, 26, 50, 20}, {28, 51, 75, 10}, {33, 1, 100, 10}, {34, 1, 75, 10}};

// Kind 28 has a row with pop number 0 for floors 76-99. Zero is not a skip mark here as it is in
// the shop bands, and the row is appended like the others.
constexpr TrapRow kGinnekoTraps[] = {
    {4, 1, 100, 15},  {6, 1, 100, 20},  {7, 1, 100, 20},  {8, 1, 100, 20},  {16, 1, 100, 20}, {23, 1, 100, 20},
    {33, 1, 100, 20}, {34, 1, 100, 20}, {35, 1, 100, 20}, {36, 1, 100, 20}, {37, 1, 100, 20}, {39, 1, 100, 20},
    {17, 1, 100, 10}, {21, 1, 100, 10}, {25, 1, 100, 10}, {26, 1, 100, 5},  {28, 1, 75, 5},   {28, 76, 99, 0},
    {31, 1, 100, 30}, {32, 1, 100, 15},
};
// Most kinds are split into floors 1-39 and 43-51. On floors 40-42 the one kind with a row is 31,
// whose second row runs from 11 to 51.
constexpr TrapRow kSarukiTraps[] = {
    {4, 1, 39, 10},  {4, 43, 51, 10},  {5, 1, 39, 10},  {5, 43, 51, 10},  {6, 1, 39, 10},  {6, 43, 51, 10},
    {8, 1, 39, 10},  {8, 43, 51, 10},  {10, 1, 39, 10}, {10, 43, 51, 10}, {16, 1, 39, 10}, {16, 43, 51, 10},
    {17, 1, 39, 10}, {17, 43, 51, 10}, {19, 1, 39, 10}, {19, 43, 51, 10}, {23, 1, 39, 10}, {23, 43, 51, 10},
    {29, 1, 39, 10}, {29, 43, 51, 10}, {32, 1, 39, 10}, {32, 43, 51, 10}, {33, 1, 39, 10}, {33, 43, 51, 10},
    {34, 1, 39, 10}, {34, 43, 51, 10}, {35, 1, 39, 10}, {35, 43, 51, 10}, {7, 7, 39, 10},  {7, 43, 51, 10},
    {18, 9, 39, 10}, {18, 43, 51, 10}, {21, 9, 39, 10}, {21, 43, 51, 10}, {24, 76, 99, 5}, {31, 1, 10, 10},
    {31, 11, 51, 20},
};
// Kind 31 changes its number by floor: 10 up to floor 14, 15 up to 22, 20 up to 75, then 10 again
// up to 99. Each row starts right after the one before it.
constexpr TrapRow kYuugenTraps[] = {
    {4, 1, 75, 10},   {5, 1, 75, 10},   {6, 1, 75, 10},   {16, 1, 75, 10},  {17, 1, 75, 10},  {32, 1, 75, 10},
    {34, 1, 75, 10},  {35, 1, 75, 10},  {36, 1, 75, 10},  {7, 15, 99, 10},  {8, 1, 100, 10},  {10, 1, 100, 10},
    {19, 1, 100, 10}, {23, 1, 100, 10}, {29, 1, 100, 10}, {18, 15, 75, 10}, {21, 15, 99, 10}, {24, 76, 99, 5},
    {25, 1, 75, 2},   {26, 7, 75, 1},   {28, 1, 25, 30},  {28, 26, 50, 20}, {28, 51, 75, 10}, {31, 1, 14, 10},
    {31, 15, 22, 15}, {31, 23, 75, 20}, {31, 76, 99, 10}, {37, 18, 75, 10}, {39, 23, 75, 10},
};
// Kinds 7, 18 and 21 start at floor 3, the floor where kind 31 goes from 10 to 20.
constexpr TrapRow kChouhiTraps[] = {
    {4, 1, 75, 10},   {5, 1, 75, 10},   {6, 1, 75, 10},   {16, 1, 75, 10},  {17, 1, 75, 10},  {32, 1, 75, 10},
    {34, 1, 75, 10},  {35, 1, 75, 10},  {7, 3, 100, 10},  {8, 1, 100, 10},  {10, 1, 100, 10}, {19, 1, 100, 10},
    {23, 1, 100, 10}, {29, 1, 100, 10}, {33, 1, 100, 10}, {18, 3, 75, 10},  {21, 3, 100, 10}, {24, 76, 99, 5},
    {25, 1, 75, 20},  {26, 1, 75, 10},  {28, 1, 25, 30},  {28, 26, 50, 20}, {28, 51, 75, 10}, {31, 1, 2, 10},
    {31, 3, 75, 20},  {31, 76, 100, 10},
};

// Each dungeon type listed here appears in one row, and the lookup takes the first match. A new
// type added to two rows would get only the earlier table.
constexpr TrapTable kTrapTables[] = {
    {Types({15}), kHakujaTraps, {}, {}},
    {Types({27, 28, 29}), kHakujaTraps, {}, kEarlyPitfalls},
    {Types({23}), kHakujaTraps, kMeienReplaced, kMeienOwn},
    {Types({16, 20, 33}), kUraHakujaTraps, {}, {}},
    {Types({30}), kUraHakujaTraps, kPitfallKind, kKarakuriPitfalls},
    {Types({31}), kUraHakujaTraps, kIttidannketuReplaced, kIttidannketuOwn},
    {Types({17}), kGinnekoTraps, {}, {}},
    {Types({18}), kSarukiTraps, {}, {}},
    {Types({19}), kYuugenTraps, {}, {}},
    {Types({22}), kChouhiTraps, {}, {}},
};

// ---- Houses 9-16.

using H = HouseListEntry;
// Sets just the monster and the last floor, leaving any other field of the entry at its default.
constexpr H E(std::uint16_t monsterId, std::uint16_t lastFloor) {
    return {.monsterId = monsterId, .lastFloor = lastFloor};
}
// An entry carries an end floor and no start. With that end counted in, floor 60 leaves 10 of
// these 15 entries, since those ending at 50 have dropped out, and floor 80 leaves the six that
// run to kLast.
constexpr H kSkyHouse[] = {E(193, 50),   E(194, 75),  E(195, kLast), E(210, 50),  E(211, 50),
                           E(212, 75),   E(213, kLast), E(289, 50),  E(290, 75),  E(291, kLast),
                           E(295, 50),   E(296, 75),  E(297, kLast), E(282, kLast), E(329, kLast)};
// Type 222 ends at floor 75 with no open-ended partner of its own. Other entries here run to
// kLast, so the list does not run dry on deep floors.
constexpr H kGhostHouse[] = {E(193, 50), E(194, 75), E(195, kLast), E(210, 50), E(211, 50), E(212, 75), E(213, kLast),
                             E(214, 50), E(215, 75), E(216, kLast), E(219, 50), E(220, 75), E(221, kLast), E(222, 75),
                             E(283, 50), E(284, 75), E(285, kLast), E(292, 50), E(293, 75), E(294, kLast)};
constexpr H kPowerHouse[] = {E(181, 50), E(182, 75), E(183, kLast), E(265, 50), E(266, 75),
                             E(267, kLast), E(272, 50), E(273, 75), E(274, kLast), E(275, 50),
                             E(276, 75), E(277, kLast), E(286, 50), E(287, 75), E(288, kLast)};
// Types 268 and 269 end at floor 25, earlier than the 50 and 75 used elsewhere in these lists.
constexpr H kDrainHouse[] = {E(174, kLast), E(232, kLast), E(233, 50), E(234, 75), E(235, kLast),
                             E(236, 50),    E(237, 50),    E(238, 75), E(239, kLast), E(268, 25),
                             E(269, 25),    E(270, 75),    E(271, kLast)};
constexpr H kOneEyeHouse[] = {E(175, 50), E(176, 75), E(177, kLast), E(286, 50), E(287, 75),
                              E(288, kLast), E(317, 50), E(318, 75), E(319, kLast), E(272, 50),
                              E(273, 75), E(274, kLast), E(246, 50), E(247, 75), E(248, kLast)};
constexpr H kDragonHouse[] = {E(187, 50), E(188, 75), E(189, kLast), E(223, 50), E(224, 75), E(225, kLast),
                              E(275, 50), E(276, 75), E(277, kLast), E(283, 50), E(284, 75), E(285, kLast),
                              E(289, 50), E(290, 75), E(291, kLast), E(323, 50), E(324, 75), E(325, kLast)};
constexpr H kThrowHouse[] = {E(184, 50), E(185, 75), E(186, kLast), E(196, 50), E(197, 50), E(198, 75), E(199, kLast),
                             E(252, 50), E(253, 75), E(254, kLast), E(255, 50), E(256, 50), E(257, 75), E(258, kLast),
                             E(265, 50), E(266, 75), E(267, kLast), E(305, 50), E(306, 75), E(307, kLast)};
// Types 298, 299 and 300 stop at 50, 50 and 75, so past floor 75 the list is left to its other
// kLast entries.
constexpr H kMagicHouse[] = {E(178, 50), E(179, 75), E(180, kLast), E(259, 50), E(260, 75), E(261, kLast),
                             E(262, 50), E(263, 75), E(264, kLast), E(292, 50), E(293, 75), E(294, kLast),
                             E(298, 50), E(299, 50), E(300, 75), E(175, 50), E(176, 75), E(177, kLast)};
// The first column is the house number. Each number from 9 to 16 is used once, but 16 stands
// first, so a row's position does not tell its number.
constexpr HouseList kHouseLists[] = {
    {16, "スカイハウスだ！", kSkyHouse},     {9, "ゴーストハウスだ！", kGhostHouse},
    {10, "パワーハウスだ！", kPowerHouse},   {11, "ドレインハウスだ！", kDrainHouse},
    {12, "一ツ目ハウスだ！", kOneEyeHouse},  {13, "ドラゴンハウスだ！", kDragonHouse},
    {14, "投げ物ハウスだ！", kThrowHouse},   {15, "マジックハウスだ！", kMagicHouse},
};
// Entry counts in the order of kHouseLists, not of house numbers: the first 15 belongs to house 16
// and the 20 after it to house 9.
constexpr std::size_t kHouseListCounts[] = {15, 20, 15, 13, 15, 18, 20, 18};
// Adding or dropping a house entry without changing its count stops the build, which catches a
// slip in these long lists.
static_assert(HouseListsHaveCounts(kHouseLists, kHouseListCounts));

}  // namespace over_kill_hard_pops

// Rebuilds the monster table in a fixed order: reset, defaults, changes, additions. Each stage
// works on what the one before it left.
void VeyraHackOverKillHard::SetMonsterPopControlData() {
    namespace rows = over_kill_hard_pops;
    ResetAndEnable(monsterPop);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // Returning here also skips AddMonsterPops, since rows from it would keep the table from
    // staying empty.
    if (type == rows::kNoMonsterTableType) return;
    for (const rows::MonsterCase& c : rows::kMonsterCases) {
        if (!c.types.Has(type)) continue;
        const std::uint8_t defaultsType =
            c.defaults == rows::MonsterDefaults::kUraHakuja ? std::uint8_t{game::kDungeonUraHakuja} : type;
        // Has to come before the steps, because removals and percentages act on rows that are
        // already loaded.
        monsterPop.LoadDefault(defaultsType);
        rows::ApplyMonsterSteps(monsterPop, c.steps, type);
        // The shared additions come after the scaling steps, so their pop numbers stay as written
        // and are not halved.
        rows::ApplyMonsterSteps(monsterPop, c.thenSteps, type);
        break;
    }
    // Also reached by types that matched no case. Coming last, its rows are not touched by the
    // removals and percentages above.
    AddMonsterPops();
}

void VeyraHackOverKillHard::SetTrapPopControlData() {
    namespace rows = over_kill_hard_pops;
    ResetAndEnable(trapPop);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // As an example, type 31 copies the base rows except kinds 22, 28, 33 and 34, then appends its
    // six own rows.
    for (const rows::TrapTable& table : rows::kTrapTables) {
        if (!table.types.Has(type)) continue;
        for (const TrapRow& row : table.base) {
            // Rows are appended one at a time because the filter can leave gaps in the base list.
            if (!game::IsListed(table.replacedKinds, row.kind)) AppendTrapRows(trapPop, std::span(&row, 1));
        }
        AppendTrapRows(trapPop, table.own);
        // A type found in no table never gets here and ends with the trap control reset and no
        // rows from this method.
        return;
    }
}

void VeyraHackOverKillHard::SetItemPopControlData() {
    namespace rows = over_kill_hard_pops;
    // Loads the default rows first, as the edits that follow remove, rescale or rename rows that
    // must already exist.
    SetItemPopDataDefault(itemPop);
    SetBraceletPops();
    over_kill_pops::ApplyTypedItemEdits(itemPop, rows::kItemSteps);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // Must stay behind the general steps, which would otherwise strip or change kinds that type
    // 20's tables list on purpose, such as 150, 181 and 359.
    if (type == game::kDungeonKotsushin) SetType20ItemPops();
    // These edits carry no type filter of their own, unlike the typed steps, so the check is made
    // here.
    if (rows::kWindStoneTypes.Has(type)) ApplyItemPopEdits(itemPop, rows::kRemovedWindStone);
}

void VeyraHackOverKillHard::SetMonsterHousePopData() {
    EnableHousePopData(housePop);
    AddHouseLists(housePop, over_kill_hard_pops::kHouseLists);
}

// The steps carry their own dungeon types, so no type test is needed at this level.
void VeyraHackOverKillHard::SetBraceletPops() {
    over_kill_pops::ApplyTypedItemEdits(itemPop, over_kill_hard_pops::kBraceletSteps);
}

void VeyraHackOverKillHard::SetType20ItemPops() { AppendItemTables(itemPop, over_kill_hard_pops::kT20Tables); }

void VeyraHackOverKillHard::AddMonsterPops() { over_kill_pops::AddPelicanAndPaopaoPops(monsterPop); }

}  // namespace hacks
