#pragma once

// The ZibunHojo hack's tables: staff charges, the strengthening tiers by
// dungeon type and floor, the floor-start weights and drops, and the staff
// pop numbers.

#include <array>
#include <iterator>
#include <cstdint>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_types.h"
#include "game/memory/game_address.h"
#include "hacks/common/draw_chance.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks::zibun_hojo_rows {

// --- Custom staffs, on every floor.
inline constexpr std::uint16_t kTakatobiStaff = 356;
inline constexpr std::uint16_t kYarisugoStaff = 359;
inline constexpr std::uint16_t kMutekiStaff = 355;

// --- The hero.
inline constexpr std::uint32_t kGitanCap = 20000;

// --- Items: the charges of a new staff, first + a draw below the spread
// (spread 0: first, no draw).
struct ChargeRow {
    std::array<std::uint16_t, 5> kinds;
    std::int32_t first;
    std::uint32_t spread;
};
inline constexpr ChargeRow kCharges[] = {
    {{352, 356, 362, 367, 376}, 3, 4},
    {{355, 377}, 2, 3},
    {{358}, 1, 0},
    {{359, 363, 372, 373}, 7, 5},
};
// Kinds that become others whenever met.
inline constexpr std::uint16_t kScrollStaff = 354;
inline constexpr std::uint16_t kScrollOfStaff = 202;
inline constexpr std::uint16_t kRiceBallStaff = 353;
inline constexpr std::uint16_t kRiceBallOfStaff = 148;

// --- Monsters: families strengthened once, when new.
inline constexpr std::uint16_t kFirstStrongFamily = 74;
inline constexpr std::uint16_t kLastStrongFamily = 132;
inline constexpr std::uint16_t kNeverStrongFamilies[] = {91, 92, 97};
inline constexpr std::uint16_t kLevelOneOnlyFamily = 122;
// Families whose +343 bit is kept set.
inline constexpr std::uint16_t kFirstMarkedFamily = 73;
inline constexpr std::uint16_t kLastMarkedFamily = 132;
inline constexpr std::uint8_t kMarkedBit = 0x02;

// A tier row: on its floors of its dungeon types, a first draw decides
// whether the monster is strengthened, a second which of the two tiers.
inline constexpr game::DungeonSet kHakujaLike{game::kDungeonHakuja, game::kDungeonMeien,
                                              game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken,
                                              game::kDungeonMumyouJigoku};
inline constexpr game::DungeonSet kUraHakuja{game::kDungeonUraHakuja};
struct TierRow {
    game::DungeonSet types;
    std::array<game::FloorRange, 3> floors;
    DrawChance strengthened;
    DrawChance lowTier;
    std::uint8_t low;
    std::uint8_t high;
};
constexpr DrawChance Percent(std::uint32_t below) { return {100, below}; }
constexpr DrawChance Of(std::uint32_t modulus, std::uint32_t below) { return {modulus, below}; }
inline constexpr TierRow kTiers[] = {
    {kHakujaLike, {{{19, 21}}}, Percent(10), kSure, 1, 1},
    {kHakujaLike, {{{26, 30}}}, Percent(15), Of(15, 10), 2, 3},
    {kHakujaLike, {{{41, 50}, {61, 70}}}, Percent(15), Of(15, 10), 4, 5},
    {kUraHakuja, {{{19, 21}}}, Percent(30), kSure, 1, 1},
    {kUraHakuja, {{{36, 40}, {47, 52}}}, Percent(40), Of(45, 30), 2, 3},
    {kUraHakuja, {{{61, 65}, {71, 75}, {82, 86}}}, Percent(20), Of(20, 15), 4, 5},
    {kUraHakuja, {{{94, 96}}}, Percent(25), Of(25, 20), 4, 5},
    {kUraHakuja, {{{97, 99}}}, Percent(40), Of(40, 30), 4, 5},
};

// What a tier gives: a speed rise (at most kSpeedMost) and the +442 counter.
enum class Counter442 : std::uint8_t { kKept, kSet };
struct TierEffect {
    std::int32_t speedRise;
    Counter442 counter;
};
inline constexpr std::int32_t kSpeedMost = 6;
inline constexpr std::uint16_t kCounter442Value = 50;
inline constexpr TierEffect kTierEffects[] = {
    {0, Counter442::kKept},  // tier 0: none
    {0, Counter442::kSet},
    {2, Counter442::kKept},
    {4, Counter442::kKept},
    {2, Counter442::kSet},
    {4, Counter442::kSet},
};
// Every tier a row draws has its effect.
constexpr bool EveryTierHasAnEffect() {
    for (const TierRow& row : kTiers) {
        if (row.low >= std::size(kTierEffects) || row.high >= std::size(kTierEffects)) return false;
    }
    return true;
}
static_assert(EveryTierHasAnEffect());
inline constexpr std::uint8_t kStrongColour = 141;
inline constexpr std::uint8_t kPlainColour = 112;

// --- Cds1Item.
inline constexpr std::uint16_t kStaffCategory = 9;
constexpr std::array<std::uint16_t, game::kItemCategoryCount> StaffCategoryOnly() {
    std::array<std::uint16_t, game::kItemCategoryCount> weights{};
    weights[kStaffCategory] = 100;
    return weights;
}
inline constexpr std::array<std::uint16_t, game::kItemCategoryCount> kCategoryWeights = StaffCategoryOnly();
inline constexpr std::array<std::uint16_t, 13> kSection5Row{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0};

// --- Cds1MonsterStatus: drops in order (type 203 and 204 twice, as listed).
inline constexpr std::uint8_t kNoDropRate = 0;
constexpr RatedDrop NoDrop(int type) { return {type, 0, kNoDropRate}; }
constexpr RatedDrop Drops(int type, std::uint16_t staff) { return {type, staff, 20}; }
inline constexpr RatedDrop kDrops[] = {
    NoDrop(259),        NoDrop(260),        NoDrop(261),        NoDrop(203),        NoDrop(204),
    Drops(264, 377),    Drops(210, 362),    Drops(211, 362),    Drops(212, 362),    Drops(213, 362),
    Drops(246, 372),    Drops(247, 372),    Drops(248, 372),    Drops(249, 371),    Drops(250, 371),
    Drops(251, 371),    Drops(265, 356),    Drops(266, 356),    Drops(267, 356),    Drops(282, 367),
    Drops(289, 352),    Drops(290, 352),    Drops(291, 352),    NoDrop(203),        NoDrop(204),
};

// --- SetItemPopControlData: the dungeon's own rows, then these edits in order.
namespace ipr = item_pop_rows;
inline constexpr int kFloors = kFloorItemTables;
inline constexpr int kShops = kShopItemTables;
inline constexpr ItemPopRow kItemPopEdits[] = {
    ipr::PopNumber<5>(kFloors, 359), ipr::PopNumber<5>(kFloors, 352), ipr::PopNumber<5>(kFloors, 373),
    ipr::PopNumber<5>(kFloors, 356), ipr::PopNumber<3>(kFloors, 372), ipr::PopNumber<3>(kFloors, 363),
    ipr::PopNumber<3>(kFloors, 376), ipr::PopNumber<3>(kFloors, 362), ipr::PopNumber<3>(kFloors, 355),
    ipr::PopNumber<1>(kFloors, 367), ipr::PopNumber<1>(kFloors, 377), ipr::PopNumber<1>(kFloors, 358),
    ipr::Remove(kFloors, 354),       ipr::Remove(kFloors, 371),       ipr::PopNumber<3>(kFloors, 353),
    ipr::PopNumber<1>(kShops, 359),  ipr::PopNumber<1>(kShops, 352),  ipr::PopNumber<1>(kShops, 373),
    ipr::PopNumber<1>(kShops, 356),  ipr::PopNumber<3>(kShops, 372),  ipr::PopNumber<3>(kShops, 363),
    ipr::PopNumber<3>(kShops, 376),  ipr::PopNumber<3>(kShops, 362),  ipr::PopNumber<3>(kShops, 355),
    ipr::PopNumber<5>(kShops, 367),  ipr::PopNumber<5>(kShops, 377),  ipr::Remove(kShops, 358),
    ipr::PopNumber<2>(kShops, 354),  ipr::PopNumber<2>(kShops, 371),  ipr::PopNumber<3>(kShops, 353),
    ipr::Remove(kAllItemTables, 357), ipr::Remove(kAllItemTables, 360), ipr::Remove(kAllItemTables, 361),
    ipr::Remove(kAllItemTables, 364), ipr::Remove(kAllItemTables, 365), ipr::Remove(kAllItemTables, 366),
    ipr::Remove(kAllItemTables, 368), ipr::Remove(kAllItemTables, 369), ipr::Remove(kAllItemTables, 370),
    ipr::Remove(kAllItemTables, 374),
};

}  // namespace hacks::zibun_hojo_rows
