/*
 * Describes each economy as one BubbleVariantRow in kVariants, so that the shared methods of
 * VeyraHackBubbleBurstBase can take numbers and branches from the row instead of asking which
 * variant runs. A row points at its floor bands and item edits through spans; a band gives a floor
 * range either weighted tables of states, one per sector, or one fixed state. States run from 0 to
 * 6 and index the seven-entry tables that use them. The data is constexpr and nothing changes it
 * at run time, so a new difference needs a field in the struct and a value in both rows.
 */
#pragma once

// The rows in which the two BubbleBurst economies differ, one per variant.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/util/random.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/bubble_burst.h"

namespace hacks {

// The states drawn on a band of floor numbers: per sector a weighted table,
// or none for the band's fixed state.
struct BubbleBand {
    game::FloorRange floors;
    // Indexed by sector. The spans own nothing, so the tables they point at need static storage,
    // as the constexpr arrays below have. An empty span means that no draw takes place and
    // fixedState counts.
    std::array<std::span<const game::WeightedValue>, kBubbleSectorCount> draws{};
    std::int32_t fixedState = 0;
};

enum class BubbleSealShiftRule : std::uint8_t { kNone, kEquippedSeals };
enum class BubbleUncursing : std::uint8_t { kNone, kCarriedAtInflation };
// kSpeedAndKeenness: the condition sets the speed and the food state the keenness counter.
enum class BubbleHeroRules : std::uint8_t { kDurationsOnly, kSpeedAndKeenness };
// The condition-0 script patch of the item series.
enum class BubbleScriptPatch : std::uint8_t { kOperand5B23, kNoOps5B24 };
// With kNone the byte is neither written nor restored; with kAtBubble it is written at food state
// kBubble and restored at the other states.
enum class BubbleFoodByte : std::uint8_t { kNone, kAtBubble };
// kRebuiltWithPatches makes Cds3Item end with a call of SetItemPopControlData, which still skips
// the work when its tables are filled and need no build.
enum class BubbleItemTables : std::uint8_t { kKept, kRebuiltWithPatches };

// A group-101 kind range that becomes another kind.
struct BubbleKindSwap {
    // Both ends belong to the range: 81 to 101 covers 21 kinds.
    std::uint16_t first;
    std::uint16_t last;
    std::uint16_t newKind;
};

struct BubbleVariantRow {
    std::span<const BubbleBand> bands;
    BubbleSealShiftRule sealShift;
    std::int32_t sealAtDeflation;
    std::int32_t slowAtBurst;
    BubbleUncursing uncursing;
    BubbleHeroRules heroRules;
    // What seal 83 gets above its equipped count at condition 0.
    int seal83AtBubble;
    // Section 4 column 0 unless the floors take the arms-Bubble rows.
    std::uint16_t section4Column0;
    BubbleScriptPatch scriptPatch;
    BubbleFoodByte foodByte;
    BubbleItemTables itemTablesWithPatches;
    // A drop item other than the pristine one: type 0 for none.
    int dropSwapType;
    // Read only for the monster type in dropSwapType. It replaces the item alone; the drop rate
    // still follows the monsters state.
    std::uint16_t dropSwapKind;
    std::span<const ItemPopRow> itemPopEdits;
    // At sundries Burst these floor scrolls become kind 174.
    BubbleKindSwap burstScrolls;
};

namespace bubble_rows {

using game::WeightedValue;
// Each pair is a weight and then a state. The weights here add up to 8, so state 3 comes up 6
// times in 8 and states 2 and 4 once in 8 each; the extremes 0 and 6 cannot be drawn before floor
// 51.
constexpr WeightedValue kFloors1To25[] = {{1, 2}, {6, 3}, {1, 4}};
constexpr WeightedValue kFloors26To50[] = {{1, 1}, {6, 2}, {18, 3}, {6, 4}, {1, 5}};
constexpr WeightedValue kFloors51To85[] = {{1, 0}, {3, 1}, {5, 2}, {14, 3}, {5, 4}, {3, 5}, {1, 6}};
// State 3 is left out on purpose of the weights: the six other states share the draw evenly, one
// in six each.
constexpr WeightedValue kFloors92To99[] = {{1, 0}, {1, 1}, {1, 2}, {1, 4}, {1, 5}, {1, 6}};
constexpr WeightedValue kPrototype1To50[] = {{1, 1}, {3, 2}, {8, 3}, {3, 4}, {1, 5}};
constexpr WeightedValue kPrototype92To99[] = {{1, 0}, {2, 3}, {1, 6}};
// Stops at state 2, so these monsters never reach the upper states here: 0 and 2 come up once in 4
// each, 1 twice in 4.
constexpr WeightedValue kPrototypeMonsters92To99[] = {{1, 0}, {2, 1}, {1, 2}};

constexpr BubbleBand Drawn(std::uint16_t first, std::uint16_t last, std::span<const WeightedValue> draw) {
    return {{first, last}, {draw, draw, draw, draw, draw}};
}
// The empty braces leave the spans empty, which is what marks the band as fixed; the state then
// holds for the sectors alike.
constexpr BubbleBand Fixed(std::uint16_t first, std::uint16_t last, std::int32_t state) {
    return {{first, last}, {}, state};
}
// The monsters drawn from their own table.
constexpr BubbleBand DrawnApartFromMonsters(std::uint16_t first, std::uint16_t last,
                                            std::span<const WeightedValue> draw,
                                            std::span<const WeightedValue> monsters) {
    // The position in this list is the sector index, so the monsters table has to stay in the
    // fourth place.
    return {{first, last}, {draw, draw, draw, monsters, draw}};
}

// The bands join without gap or overlap from floor 1 to 99. When one bound moves, its neighbour
// has to move with it, or a floor ends up in two bands or in none.
constexpr BubbleBand kBubbleBands[] = {
    Drawn(1, 25, kFloors1To25), Drawn(26, 50, kFloors26To50), Drawn(51, 85, kFloors51To85),
    Fixed(86, 90, 0),           Fixed(91, 91, 6),             Drawn(92, 99, kFloors92To99),
};
constexpr BubbleBand kPrototypeBands[] = {
    Drawn(1, 50, kPrototype1To50), Drawn(51, 85, kFloors51To85), Fixed(86, 90, 0), Fixed(91, 91, 6),
    DrawnApartFromMonsters(92, 99, kPrototype92To99, kPrototypeMonsters92To99),
};

namespace ip = item_pop_rows;
using item_pop_tables::kScrollFloorTable;
using item_pop_tables::kScrollShop;
constexpr ItemPopRow kBubbleItemPopEdits[] = {
    ip::PopNumber<3>(kFloorItemTables, 166),    ip::PopNumber<25>(kShopItemTables, 166),
    ip::PopNumber<5>(kFloorItemTables, 169),    ip::PopNumber<10>(kShopItemTables, 169),
    ip::PopNumber<10>(kAllItemTables, 65),      ip::PopNumber<10>(kAllItemTables, 69),
    ip::PopNumber<80>(kScrollFloorTable, 202),
    ip::AddOnAllFloors(kScrollFloorTable, 215, 5),  ip::AddOnAllFloors(kScrollFloorTable, 200, 1),
    ip::AddOnAllFloors(kScrollFloorTable, 228, 3),  ip::AddOnAllFloors(kScrollFloorTable, 227, 15),
    ip::AddOnAllFloors(kScrollFloorTable, 229, 20), ip::AddOnAllFloors(kScrollFloorTable, 230, 3),
    ip::AddOnAllFloors(kScrollFloorTable, 232, 10),
    ip::PopNumber<300>(kScrollShop, 202),
    ip::AddOnAllFloors(kScrollShop, 215, 10),   ip::AddOnAllFloors(kScrollShop, 200, 10),
    ip::AddOnAllFloors(kScrollShop, 228, 10),   ip::AddOnAllFloors(kScrollShop, 227, 60),
    ip::AddOnAllFloors(kScrollShop, 229, 90),   ip::AddOnAllFloors(kScrollShop, 230, 10),
    ip::AddOnAllFloors(kScrollShop, 232, 50),
};
// Kinds 227 to 230 and 232 get the same numbers as in kBubbleItemPopEdits; the variants part at
// 202, 214, 200 and 215. The four removed kinds also lie inside the ranges of
// kBubbleShortageSwaps.
constexpr ItemPopRow kPrototypeItemPopEdits[] = {
    ip::PopNumber<100>(kScrollFloorTable, 202),     ip::PopNumber<1>(kScrollFloorTable, 214),
    ip::AddOnAllFloors(kScrollFloorTable, 228, 3),  ip::AddOnAllFloors(kScrollFloorTable, 227, 15),
    ip::AddOnAllFloors(kScrollFloorTable, 229, 20), ip::AddOnAllFloors(kScrollFloorTable, 230, 3),
    ip::AddOnAllFloors(kScrollFloorTable, 232, 10),
    ip::PopNumber<200>(kScrollShop, 202),       ip::PopNumber<2>(kScrollShop, 214),
    ip::AddOnAllFloors(kScrollShop, 228, 10),   ip::AddOnAllFloors(kScrollShop, 227, 60),
    ip::AddOnAllFloors(kScrollShop, 229, 90),   ip::AddOnAllFloors(kScrollShop, 230, 10),
    ip::AddOnAllFloors(kScrollShop, 232, 50),
    ip::Remove(kAllItemTables, 99),             ip::Remove(kAllItemTables, 103),
    ip::Remove(kAllItemTables, 390),            ip::Remove(kAllItemTables, 401),
};

constexpr std::int32_t kEveryTurn = VeyraHackBubbleBurstBase::kEveryTurn;
constexpr std::uint16_t kConfusionGrass = 174;

// By BubbleVariant.
constexpr std::array<BubbleVariantRow, 2> kVariants{{
    {.bands = kBubbleBands, .sealShift = BubbleSealShiftRule::kEquippedSeals, .sealAtDeflation = 50,
     .slowAtBurst = 30, .uncursing = BubbleUncursing::kCarriedAtInflation,
     .heroRules = BubbleHeroRules::kSpeedAndKeenness, .seal83AtBubble = 5, .section4Column0 = 10,
     .scriptPatch = BubbleScriptPatch::kOperand5B23, .foodByte = BubbleFoodByte::kAtBubble,
     .itemTablesWithPatches = BubbleItemTables::kRebuiltWithPatches, .dropSwapType = 296, .dropSwapKind = 227,
     .itemPopEdits = kBubbleItemPopEdits, .burstScrolls = {190, 225, kConfusionGrass}},
    {.bands = kPrototypeBands, .sealShift = BubbleSealShiftRule::kNone, .sealAtDeflation = 50,
     .slowAtBurst = kEveryTurn, .uncursing = BubbleUncursing::kNone, .heroRules = BubbleHeroRules::kDurationsOnly,
     .seal83AtBubble = 3, .section4Column0 = 6, .scriptPatch = BubbleScriptPatch::kNoOps5B24,
     .foodByte = BubbleFoodByte::kNone, .itemTablesWithPatches = BubbleItemTables::kKept, .dropSwapType = 0,
     .dropSwapKind = 0, .itemPopEdits = kPrototypeItemPopEdits, .burstScrolls = {191, 225, kConfusionGrass}},
}};

}  // namespace bubble_rows

const BubbleVariantRow& BubbleRowOf(BubbleVariant variant);

}  // namespace hacks
