// The item tables of the QuarterHamabe chain. Each class chooses a list by
// the current dungeon type and runs it on the emptied control; a list is step
// rows that one interpreter runs in order. QuarterHamabe and the Hard hack
// edit the dungeon's own rows; QHFrightNight builds its floor tables from
// nothing with one of two weight sets, then edits the dungeon's shop rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>

#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

namespace quarter_hamabe_item_pop {
namespace {

using hack::kLastFloorOfAll;

// These constants name groups of tables, which an edit covers in one step. They are not single
// table numbers such as kNormalShop.
constexpr int kAll = kAllItemTables;
constexpr int kFloors = kFloorItemTables;
constexpr int kShops = kShopItemTables;
// A category's floor table, the normal shop and the category's shop.
constexpr int kWeapons = 106;
constexpr int kShields = 107;
constexpr int kBracelets = 108;
constexpr int kGrass = 112;
constexpr int kScrolls = 113;
constexpr int kStaffs = 115;
constexpr int kPots = 116;
using item_pop_tables::kStaffFloorTable;
using item_pop_tables::kNormalShop;

using PopNumberFn = std::uint16_t (*)(std::uint16_t);

// The operation decides which fields of a Step RunStep reads; the rest keep their defaults and are
// ignored.
enum class StepOp : std::uint8_t { kLoadAll, kEdit, kFloorAndShopWeights, kAddToGroup };

// QHFrightNight's two weight sets; a step of its list runs in both unless
// it names one (First, Second).
enum class WeightSet : std::uint8_t { kFirst, kSecond };
enum class StepSets : std::uint8_t { kBoth, kFirstOnly, kSecondOnly };

// One row type for all operations, so a list can mix them in a plain constexpr array. kEdit reads
// edit; kFloorAndShopWeights reads kind and the two functions; kAddToGroup reads kind, group and
// groupWeights; kLoadAll reads none of these. Build steps with the functions below, which fill the
// matching fields.
struct Step {
    StepOp op = StepOp::kEdit;
    StepSets sets = StepSets::kBoth;
    ItemPopRow edit{};
    std::uint16_t kind = 0;
    // kFloorAndShopWeights: the weight in the floor tables and in the shops.
    PopNumberFn floorWeight = nullptr;
    // Null unless Weights built the step, so a hand-written kFloorAndShopWeights step must set
    // both functions.
    PopNumberFn shopWeight = nullptr;
    // kAddToGroup: the group, and its tables' weights in the group's order.
    int group = 0;
    // In the order floor table, normal shop, category shop.
    std::array<std::uint16_t, 3> groupWeights{};
};

// --- Builders of steps.
constexpr Step LoadAll() { return {.op = StepOp::kLoadAll}; }
// Leaves op at its default, kEdit, as do the other builders that only fill edit.
constexpr Step Remove(int group, std::uint16_t kind) { return {.edit = item_pop_rows::Remove(group, kind)}; }
// The position in a list matters: later steps on newKind also reach the entries changed here. In
// kH16Steps kind 95 becomes 81, and the later Weights<23, 18>(81) sets the weight of those entries
// too.
constexpr Step Retype(int group, std::uint16_t kind, std::uint16_t newKind) {
    return {.edit = item_pop_rows::ChangeKind(group, kind, newKind)};
}
// Every entry of the kind weighs W in the group.
template <std::uint16_t W>
constexpr Step Weight(int group, std::uint16_t kind) {
    // One weight for one group. Weights below is the short form for a kind whose floor and shop
    // weights differ, as Weights<25, 10>(73) gives 25 on the floor and 10 in the shops.
    return {.edit = item_pop_rows::PopNumber<W>(group, kind)};
}
// Every entry of the kind weighs Floor in the floor tables, Shop in the shops.
template <std::uint16_t Floor, std::uint16_t Shop>
constexpr Step Weights(std::uint16_t kind) {
    // The weights are template arguments because a plain function pointer can carry no captured
    // value: PopNumFixed<Floor> and PopNumFixed<Shop> are two separate functions.
    return {.op = StepOp::kFloorAndShopWeights,
            .kind = kind,
            .floorWeight = PopNumFixed<Floor>,
            .shopWeight = PopNumFixed<Shop>};
}
// The kind on all floors of the group's three tables.
constexpr Step AddTo(int group, std::uint16_t kind, std::uint16_t first, std::uint16_t second, std::uint16_t third) {
    // A first weight of 0 is how a list aims at the shops: AddTo(kWeapons, 38, 0, 5, 5) gives kind
    // 38 weight 0 in the floor table and 5 in the normal shop and the weapon shop.
    return {.op = StepOp::kAddToGroup, .kind = kind, .group = group, .groupWeights = {first, second, third}};
}
// The kind on all floors of one table.
constexpr Step Put(int popType, std::uint16_t kind, std::uint16_t weight) {
    // Takes a single table number, not a group, so it can fill the normal shop without touching
    // the category's other two tables.
    return {.edit = item_pop_rows::AddOnAllFloors(popType, kind, weight)};
}
// The step with the first weight set only, or the second only.
constexpr Step First(Step step) {
    // The step comes in by value, so this marks a copy and returns it, and the call can wrap any
    // builder inside a constexpr list.
    step.sets = StepSets::kFirstOnly;
    return step;
}
constexpr Step Second(Step step) {
    step.sets = StepSets::kSecondOnly;
    return step;
}
// Shared by RunList and the static_assert counts below, so the numbers checked at build time are
// those of the steps that really run.
constexpr bool RunsIn(const Step& step, WeightSet set) {
    switch (step.sets) {
    case StepSets::kFirstOnly: return set == WeightSet::kFirst;
    case StepSets::kSecondOnly: return set == WeightSet::kSecond;
    case StepSets::kBoth: break;
    }
    return true;
}

// --- Floor tables built from nothing: each kind once on all floors, with
// the weight of the list's weight set.
// A kind the set does not add.
constexpr std::uint16_t kNotAdded = 0xFFFF;
// A weight of 0 is not the same as kNotAdded: 0 still adds the entry, while kNotAdded skips the
// call altogether.
struct BuiltRow {
    std::uint16_t kind;
    std::uint16_t first;
    std::uint16_t second;
};
// The span only points at its rows, so they must outlive the table. The arrays used here are
// constants at namespace scope and last for the whole program.
struct BuiltTable {
    int popType;
    std::span<const BuiltRow> rows;
};

// Each part is empty by default, so a list that names only its steps skips the other two phases.
struct ItemList {
    // Built first, then the dungeon's own rows of the loaded tables, then
    // the steps of the weight set.
    std::span<const BuiltTable> built = {};
    // Matters only where rows or steps differ between the sets. The lists without built tables
    // keep this default, and all their steps run in both.
    WeightSet set = WeightSet::kFirst;
    std::span<const int> loaded = {};
    std::span<const Step> steps = {};
};

// Does not look at step.sets; RunList has already filtered the steps by weight set.
void RunStep(hack::ItemPopControl& items, const Step& step, std::uint8_t dungeonType) {
    switch (step.op) {
    // Stands first in the lists that use it, because the removals, new kinds and weights after it
    // need the dungeon's rows to work on.
    case StepOp::kLoadAll: items.LoadDefault(dungeonType); break;
    // ApplyItemPopEdits takes a span of rows, so the single row is passed as a span of length one.
    case StepOp::kEdit: ApplyItemPopEdits(items, std::span(&step.edit, 1)); break;
    case StepOp::kFloorAndShopWeights:
        // Two calls, because a kind can weigh differently on the floor and in the shops:
        // Weights<17, 56>(45) sets 17 here and 56 in the next call.
        items.ChangePopNum(kFloors, step.kind, step.floorWeight);
        items.ChangePopNum(kShops, step.kind, step.shopWeight);
        break;
    case StepOp::kAddToGroup:
        // The single kind is added to the group's three tables from floor 1 to the last floor,
        // each table with its own weight.
        items.AddOnFloorsWithPopNums(
            step.group, 1, kLastFloorOfAll,
            {step.groupWeights[0], step.groupWeights[1], step.groupWeights[2]}, step.kind);
        break;
    }
}

// The order of the three phases is fixed: the steps edit what the first two put in, so running
// them earlier would leave the loaded shops unedited.
void RunList(hack::ItemPopControl& items, const ItemList& list, std::uint8_t dungeonType) {
    for (const BuiltTable& table : list.built) {
        for (const BuiltRow& row : table.rows) {
            const std::uint16_t weight = list.set == WeightSet::kFirst ? row.first : row.second;
            // The check has to come before the call, since kNotAdded is itself a valid 16-bit
            // number and would go in as a weight of 65535.
            if (weight != kNotAdded) items.AddWithPopNum(table.popType, weight, row.kind);
        }
    }
    // Loads table by table and not with LoadDefault, so that the dungeon's own floor rows do not
    // join the built ones.
    for (const int popType : list.loaded) items.LoadDefaultTable(dungeonType, popType);
    for (const Step& step : list.steps) {
        // Skipped steps leave the order of the others unchanged, so both weight sets can share one
        // list.
        if (RunsIn(step, list.set)) RunStep(items, step, dungeonType);
    }
}

// Which list runs in which dungeon type; kAnyType matches every type.
constexpr std::uint8_t kAnyType = 0;
// Holds a pointer to a list, so two dungeon types can share one without a copy.
struct ListChoice {
    std::uint8_t dungeonType;
    const ItemList* list;
};

// The control emptied and set for the current dungeon type, then the first
// list chosen for it; none leaves every table empty.
void SetTables(hack::ItemPopControl& items, std::span<const ListChoice> choices) {
    // Runs before the search, so a dungeon type with no list ends with empty tables and not with
    // those of an earlier dungeon.
    ResetItemPopData(items);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    for (const ListChoice& choice : choices) {
        // The first match wins, so a kAnyType entry must come last: anything after it would never
        // be reached.
        if (choice.dungeonType != kAnyType && choice.dungeonType != type) continue;
        // Passes the current type and not choice.dungeonType, which is 0 for a kAnyType entry and
        // names no dungeon whose rows could be loaded.
        RunList(items, *choice.list, type);
        return;
    }
}

// clang-format off
constexpr Step kQSteps[] = {
    LoadAll(),
    Remove(kAll, 20), Remove(kAll, 22), Remove(kAll, 26), Remove(kAll, 10),
    Retype(kAll, 18, 6),
    Weights<30, 11>(25), Weights<10, 6>(12), Weights<15, 20>(40), Weights<19, 26>(28), Weights<7, 12>(29),
    Weights<15, 8>(24), Weights<25, 10>(73), Weights<48, 24>(75), Weights<17, 56>(45), Weights<10, 10>(69),
    Remove(kAll, 100), Remove(kAll, 95), Remove(kAll, 97),
    Retype(kAll, 98, 113), Retype(kAll, 99, 113), Retype(kAll, 82, 113), Retype(kAll, 84, 93),
    Retype(kAll, 109, 96), Retype(kAll, 105, 94), Retype(kAll, 108, 88),
    Weights<5, 5>(103), Weights<38, 38>(81),
    AddTo(kBracelets, 89, 35, 20, 20),
    Retype(kFloors, 167, 162), Retype(kFloors, 170, 162),
    Remove(kAll, 180),
    Weights<16, 83>(163), Weights<21, 133>(164), Weights<7, 83>(166),
    AddTo(kGrass, 162, 1, 1, 1),
    Weight<15>(kAll, 358),
    Remove(kAll, 225), Remove(kAll, 213),
    Retype(kAll, 223, 227),
    Weights<7, 20>(212), Weights<38, 335>(203), Weights<12, 62>(205), Weights<30, 65>(199), Weights<25, 45>(209),
    AddTo(kScrolls, 215, 3, 13, 13),
    Retype(kFloors, 401, 397),
    Weights<40, 48>(389), Weights<310, 52>(392),
};

// The order within a kind matters. Remove(kAll, 17) must come before Retype(kAll, 20, 17), or the
// entries that were kind 20 would be removed as well; kinds 32 and 36 follow the same pattern.
// Kind 167 becomes 162 in the floor tables only, so the later Weight<11>(kShops, 167) still has
// its shop entries to change.
constexpr Step kH15Steps[] = {
    LoadAll(),
    Remove(kAll, 10), Remove(kAll, 22), Remove(kAll, 26), Remove(kAll, 40), Remove(kAll, 35), Remove(kAll, 32),
    Remove(kAll, 17),
    Retype(kAll, 20, 17), Retype(kAll, 36, 32),
    Weights<3, 8>(6), Weights<18, 23>(28), Weight<7>(kAll, 29), Weight<15>(kAll, 75), Weights<65, 45>(45),
    Weight<3>(kShops, 50),
    Remove(kAll, 72),
    Weight<10>(kShops, 47), Weight<15>(kShops, 63),
    Remove(kAll, 98), Remove(kAll, 82), Remove(kAll, 84), Remove(kAll, 97), Remove(kAll, 89), Remove(kAll, 105),
    Remove(kAll, 108), Remove(kAll, 91),
    Retype(kAll, 99, 120), Retype(kAll, 95, 112), Retype(kAll, 106, 113), Retype(kAll, 109, 88),
    Retype(kAll, 100, 96), Retype(kAll, 103, 81),
    Retype(kFloors, 167, 162), Retype(kFloors, 170, 162),
    Weight<5>(kAll, 176), Weights<4, 9>(161), Weight<11>(kShops, 167),
    Remove(kFloors, 358),
    Weight<15>(kShops, 358),
    AddTo(kStaffs, 382, 30, 15, 15),
    Remove(kAll, 225), Remove(kAll, 213),
    Retype(kAll, 223, 227),
    Weights<23, 40>(196), Weights<28, 60>(199), Weights<23, 40>(209), Weights<13, 63>(205), Weights<33, 313>(204),
    Weights<7, 32>(215),
    AddTo(kScrolls, 218, 5, 12, 12),
    Weights<10, 25>(208), Weights<35, 312>(203),
    AddTo(kScrolls, 278, 5, 13, 13),
    Remove(kAll, 395),
    Retype(kShops, 400, 390),
    Weights<20, 4>(389), Weights<310, 12>(392), Weights<40, 12>(397),
    AddTo(kPots, 403, 2, 10, 10),
    Remove(kShops, 527),
};

// Kinds 103 and 100 become 120 and 112 with the weights they had.
constexpr Step kH16Steps[] = {
    LoadAll(),
    Weights<16, 14>(32), Weights<8, 8>(4), Weight<3>(kShops, 6), Weights<30, 11>(25), Weights<10, 6>(12),
    Retype(kAll, 20, 28),
    Remove(kAll, 22), Remove(kAll, 26), Remove(kAll, 18), Remove(kAll, 40), Remove(kAll, 10),
    Weights<16, 23>(28), Weights<7, 12>(29), Weights<15, 8>(24), Weights<20, 8>(73), Weights<40, 20>(75),
    Weights<17, 56>(45), Weights<10, 10>(69), Weight<3>(kShops, 50), Weight<10>(kAll, 71), Weights<2, 6>(54),
    Weight<8>(kAll, 53),
    Retype(kAll, 98, 113), Retype(kAll, 99, 113), Retype(kAll, 82, 113), Retype(kAll, 95, 81),
    Retype(kAll, 109, 96), Retype(kAll, 105, 94), Retype(kAll, 108, 88), Retype(kAll, 103, 120),
    Retype(kAll, 97, 112), Retype(kAll, 100, 112),
    Remove(kAll, 84),
    Weights<23, 18>(81),
    Retype(kFloors, 167, 162), Retype(kFloors, 170, 162),
    Weights<10, 5>(176),
    AddTo(kGrass, 162, 1, 1, 1),
    Remove(kFloors, 358),
    Weight<15>(kShops, 358),
    Put(kStaffFloorTable, 382, 15),
    Remove(kAll, 225), Remove(kAll, 213),
    Retype(kAll, 223, 227),
    Weights<35, 325>(203), Weights<12, 62>(205), Weights<30, 65>(199), Weights<25, 45>(209), Weights<10, 25>(208),
    AddTo(kScrolls, 215, 3, 13, 13), AddTo(kScrolls, 218, 5, 12, 12), AddTo(kScrolls, 278, 5, 13, 13),
    Retype(kFloors, 401, 397),
    Weights<40, 48>(389), Weights<310, 52>(392),
    Retype(kShops, 400, 388),
};

// Only the normal shop, from nothing.
constexpr Step kH22Steps[] = {
    Put(kNormalShop, 19, 30), Put(kNormalShop, 57, 30), Put(kNormalShop, 323, 10), Put(kNormalShop, 266, 10),
    Put(kNormalShop, 286, 1), Put(kNormalShop, 317, 50), Put(kNormalShop, 256, 5), Put(kNormalShop, 316, 10),
    Put(kNormalShop, 319, 10), Put(kNormalShop, 264, 5), Put(kNormalShop, 309, 10), Put(kNormalShop, 271, 10),
    Put(kNormalShop, 279, 10), Put(kNormalShop, 277, 5), Put(kNormalShop, 270, 10), Put(kNormalShop, 282, 10),
    Put(kNormalShop, 284, 10), Put(kNormalShop, 331, 1), Put(kNormalShop, 329, 3), Put(kNormalShop, 274, 10),
    Put(kNormalShop, 306, 3), Put(kNormalShop, 294, 5), Put(kNormalShop, 298, 5), Put(kNormalShop, 260, 5),
    Put(kNormalShop, 296, 1), Put(kNormalShop, 322, 2), Put(kNormalShop, 325, 10), Put(kNormalShop, 312, 80),
    Put(kNormalShop, 257, 10), Put(kNormalShop, 328, 3), Put(kNormalShop, 305, 10), Put(kNormalShop, 307, 5),
    Put(kNormalShop, 269, 10), Put(kNormalShop, 299, 5), Put(kNormalShop, 314, 5), Put(kNormalShop, 283, 10),
    Put(kNormalShop, 292, 5), Put(kNormalShop, 267, 10), Put(kNormalShop, 326, 10), Put(kNormalShop, 302, 10),
    Put(kNormalShop, 259, 5), Put(kNormalShop, 258, 10), Put(kNormalShop, 324, 10), Put(kNormalShop, 315, 3),
    Put(kNormalShop, 268, 10), Put(kNormalShop, 291, 1), Put(kNormalShop, 262, 5), Put(kNormalShop, 327, 10),
    Put(kNormalShop, 321, 5), Put(kNormalShop, 265, 10), Put(kNormalShop, 308, 5), Put(kNormalShop, 396, 30),
};

// QHFrightNight's floor tables: {kind, first weight, second weight}.
constexpr BuiltRow kFWeapons[] = {
    {1, 80, 160}, {2, 50, 100}, {3, 30, 60}, {4, 5, 5}, {5, 15, 20}, {6, 1, 1}, {7, 8, 10}, {8, 20, 40},
    {10, 5, 5}, {12, 5, 2}, {13, 10, 20}, {14, 10, 20}, {17, 15, 20}, {19, 30, 60}, {20, 3, 3}, {22, 30, 60},
    {24, 10, 20}, {25, 20, 40}, {26, 20, 40}, {27, 10, 20}, {28, 12, 25}, {29, 5, 12}, {31, 10, 20}, {32, 8, 10},
    {34, 10, 30}, {37, 20, 30}, {38, 12, 12}, {40, 10, 20},
};
// The second set is not a plain multiple of the first: kind 46 goes from 80 to 200, kind 45 stays
// at 50 and kind 54 drops from 5 to 3. Change the two columns separately.
constexpr BuiltRow kFShields[] = {
    {45, 50, 50}, {46, 80, 200}, {47, 5, 10}, {48, 30, 100}, {49, 5, 20}, {50, 1, 1}, {51, 10, 20},
    {52, 15, 80}, {53, 5, 8}, {54, 5, 3}, {55, 20, 40}, {56, 15, 50}, {57, 20, 60}, {58, 10, 20}, {59, 10, 20},
    {61, 30, 50}, {64, 5, 20}, {65, 10, 20}, {66, 30, 60}, {67, 15, 30}, {68, 10, 20}, {69, 10, 20}, {71, 5, 10},
    {73, 5, 15}, {75, 20, 20}, {77, 5, 10},
};
// Kind 100 is the one row that differs in presence: the first set adds no entry, while the second
// adds one with weight 0. This is why the two counts asserted below differ.
constexpr BuiltRow kFBracelets[] = {
    {81, 2, 2}, {82, 2, 2}, {83, 10, 10}, {84, 1, 1}, {85, 1, 1}, {86, 6, 6}, {87, 6, 6}, {88, 2, 2},
    {90, 10, 10}, {94, 4, 2}, {95, 3, 3}, {96, 10, 10}, {100, kNotAdded, 0}, {101, 6, 6}, {104, 10, 6},
    {107, 10, 10}, {108, 3, 3}, {112, 6, 6}, {113, 4, 2}, {114, 4, 2}, {116, 2, 1}, {120, 2, 1},
};
// No row has a lower weight in the second set than in the first; kind 158 goes from 60 to 100,
// while kind 171 stays at 30.
constexpr BuiltRow kFGrass[] = {
    {157, 40, 80}, {158, 60, 100}, {159, 7, 10}, {160, 10, 20}, {161, 5, 10}, {162, 1, 1}, {163, 15, 15},
    {164, 10, 20}, {165, 10, 20}, {166, 3, 6}, {168, 5, 10}, {169, 5, 10}, {171, 30, 30}, {172, 15, 15},
    {173, 5, 10}, {174, 5, 10}, {175, 5, 10}, {176, 7, 10}, {177, 10, 20}, {178, 1, 1}, {179, 5, 10},
    {180, 3, 3}, {181, 10, 20}, {182, 1, 1},
};
// These rows reach the floor table only. Kind 213 is listed here and stays on the floor, although
// kFShopSteps removes it from the shops.
constexpr BuiltRow kFScrolls[] = {
    {191, 20, 20}, {192, 6, 12}, {193, 1, 2}, {195, 4, 8}, {196, 4, 8}, {197, 3, 6}, {198, 1, 2}, {199, 6, 12},
    {201, 1, 2}, {202, 10, 10}, {203, 9, 15}, {204, 6, 12}, {205, 3, 6}, {206, 1, 2}, {208, 4, 4}, {209, 4, 8},
    {210, 2, 4}, {211, 3, 6}, {212, 2, 4}, {213, 3, 4}, {214, 1, 2}, {217, 3, 6}, {218, 2, 2}, {219, 3, 6},
    {220, 3, 6}, {221, 2, 4}, {222, 3, 4}, {224, 3, 6}, {225, 2, 4}, {278, 2, 3},
};
// Both columns are equal in every row, and the weights total 90 in each set. A change meant for
// both dungeon groups must be made in both columns.
constexpr BuiltRow kFStaffs[] = {
    {352, 6, 6}, {353, 1, 1}, {354, 4, 4}, {355, 3, 3}, {356, 6, 6}, {357, 6, 6}, {359, 4, 4}, {360, 6, 6},
    {361, 3, 3}, {363, 1, 1}, {364, 1, 1}, {365, 3, 3}, {366, 3, 3}, {367, 1, 1}, {368, 2, 2}, {369, 3, 3},
    {370, 1, 1}, {371, 6, 6}, {372, 6, 6}, {373, 3, 3}, {374, 1, 1}, {375, 2, 2}, {376, 2, 2}, {378, 2, 2},
    {379, 3, 3}, {382, 6, 6}, {383, 3, 3}, {384, 2, 2},
};
// The sets differ most in kind 388: 30 of a total of 104 in the first, but only 2 of 57 in the
// second.
constexpr BuiltRow kFPots[] = {
    {388, 30, 2}, {389, 10, 6}, {390, 1, 1}, {391, 10, 8}, {392, 12, 8}, {393, 5, 4}, {394, 1, 2},
    {396, 10, 8}, {397, 10, 4}, {398, 5, 3}, {399, 5, 3}, {400, 1, 4}, {402, 2, 2}, {403, 2, 2},
};
// The first field is a single table number, not one of the groups such as kWeapons, so the shops
// get nothing from these rows.
constexpr BuiltTable kFFloorTables[] = {
    {0, kFWeapons}, {1, kFShields}, {2, kFBracelets}, {6, kFGrass}, {7, kFScrolls}, {kStaffFloorTable, kFStaffs},
    {10, kFPots},
};
// None of these numbers appears in kFFloorTables, so loading them adds no rows to a table that was
// just built.
constexpr int kFLoadedShops[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 25};

// The shop steps in order; a step that one weight set alone runs names it.
constexpr Step kFShopSteps[] = {
    First(Remove(kShops, 20)), First(Remove(kShops, 35)), First(Remove(kShops, 39)),
    Second(Remove(kShops, 18)), Second(Remove(kShops, 7)),
    Weight<20>(kShops, 17), Weight<15>(kShops, 32), First(Weight<15>(kShops, 7)), First(Weight<20>(kShops, 36)),
    First(AddTo(kWeapons, 38, 0, 5, 5)),
    Second(AddTo(kWeapons, 36, 0, 5, 5)), Second(AddTo(kWeapons, 38, 0, 15, 15)),
    First(Remove(kShops, 72)),
    First(Weight<5>(kShops, 63)), First(Weight<5>(kShops, 71)), First(Weight<20>(kShops, 75)),
    First(Weight<7>(kShops, 73)),
    Second(Weight<30>(kShops, 45)), Second(Weight<7>(kShops, 53)), Second(Weight<7>(kShops, 71)),
    Second(Weight<10>(kShops, 75)),
    Second(AddTo(kShields, 63, 0, 10, 10)), AddTo(kShields, 77, 0, 5, 5),
    Remove(kShops, 100), Remove(kShops, 109), First(Remove(kShops, 89)), First(Remove(kShops, 91)),
    First(Remove(kShops, 106)), First(Remove(kShops, 93)), Remove(kShops, 97), Remove(kShops, 98),
    Remove(kShops, 99), Remove(kShops, 103), Remove(kShops, 105),
    Weight<15>(kShops, 87), Weight<20>(kShops, 88), Weight<10>(kShops, 95), Weight<60>(kShops, 96),
    First(Weight<20>(kShops, 108)), Second(Weight<10>(kShops, 108)),
    AddTo(kBracelets, 113, 0, 10, 10), AddTo(kBracelets, 112, 0, 15, 15),
    First(AddTo(kBracelets, 120, 0, 15, 15)), Second(AddTo(kBracelets, 120, 0, 8, 8)),
    AddTo(kBracelets, 116, 0, 8, 8),
    First(AddTo(kBracelets, 114, 0, 8, 8)), Second(AddTo(kBracelets, 114, 0, 15, 15)),
    First(Remove(kShops, 200)), First(Remove(kShops, 215)), First(Remove(kShops, 216)), First(Remove(kShops, 207)),
    Remove(kShops, 213),
    Retype(kShops, 223, 227),
    Weight<25>(kShops, 208), First(Weight<60>(kShops, 199)), Second(Weight<75>(kShops, 199)),
    AddTo(kScrolls, 218, 0, 20, 20),
    Remove(kShops, 362),
    Weight<15>(kShops, 358),
    AddTo(kStaffs, 382, 0, 15, 15), AddTo(kStaffs, 374, 0, 5, 5), AddTo(kStaffs, 375, 0, 5, 5),
    Retype(kShops, 400, 388),
    First(Weight<50>(kShops, 389)), Second(Weight<25>(kShops, 389)),
    AddTo(kPots, 403, 0, 20, 20), AddTo(kPots, 402, 0, 20, 20),
    First(Remove(kShops, 527)),
};
// clang-format on

// The transcription's step and kind counts.
static_assert(std::size(kQSteps) == 49);
// The counts include the LoadAll step. They catch a dropped or doubled step at build time, but not
// a wrong kind or weight, and must be updated when a step is added on purpose.
static_assert(std::size(kH15Steps) == 61);
static_assert(std::size(kH16Steps) == 57);
static_assert(std::size(kH22Steps) == 52);
// A step marked kBoth counts for either set, so the two results overlap and do not add up to the
// length of the list.
constexpr std::size_t StepsIn(std::span<const Step> steps, WeightSet set) {
    std::size_t count = 0;
    for (const Step& step : steps) count += RunsIn(step, set) ? 1 : 0;
    return count;
}
// The list has 68 steps: 29 run in both sets, 25 in the first only and 14 in the second only. That
// gives 29 + 25 = 54 and 29 + 14 = 43.
static_assert(StepsIn(kFShopSteps, WeightSet::kFirst) == 54 && StepsIn(kFShopSteps, WeightSet::kSecond) == 43);

// Applies the same kNotAdded test as RunList, so a row with weight 0 still counts. The comparison
// yields a bool, which adds 1 or 0.
constexpr std::size_t AddedKinds(std::span<const BuiltRow> rows, WeightSet set) {
    std::size_t count = 0;
    for (const BuiltRow& row : rows) count += (set == WeightSet::kFirst ? row.first : row.second) != kNotAdded;
    return count;
}
static_assert(AddedKinds(kFWeapons, WeightSet::kFirst) == 28 && AddedKinds(kFWeapons, WeightSet::kSecond) == 28);
static_assert(AddedKinds(kFShields, WeightSet::kFirst) == 26 && AddedKinds(kFShields, WeightSet::kSecond) == 26);
// Of the 22 rows the first set leaves out kind 100, which gives 21; in the second that row has
// weight 0 and is counted.
static_assert(AddedKinds(kFBracelets, WeightSet::kFirst) == 21 &&
              AddedKinds(kFBracelets, WeightSet::kSecond) == 22);
static_assert(AddedKinds(kFGrass, WeightSet::kFirst) == 24 && AddedKinds(kFGrass, WeightSet::kSecond) == 24);
static_assert(AddedKinds(kFScrolls, WeightSet::kFirst) == 30 && AddedKinds(kFScrolls, WeightSet::kSecond) == 30);
static_assert(AddedKinds(kFStaffs, WeightSet::kFirst) == 28 && AddedKinds(kFStaffs, WeightSet::kSecond) == 28);
static_assert(AddedKinds(kFPots, WeightSet::kFirst) == 14 && AddedKinds(kFPots, WeightSet::kSecond) == 14);

constexpr ItemList kListQ{.steps = kQSteps};
constexpr ItemList kListH15{.steps = kH15Steps};
constexpr ItemList kListH16{.steps = kH16Steps};
// Has neither a LoadAll step nor loaded tables, so whatever its steps do not fill stays empty
// after the reset.
constexpr ItemList kListH22{.steps = kH22Steps};
// The built tables take their first column, and the steps marked Second are skipped.
constexpr ItemList kListFFirst{.built = kFFloorTables,
                               .set = WeightSet::kFirst,
                               .loaded = kFLoadedShops,
                               .steps = kFShopSteps};
// Shares its tables, shops and steps with kListFFirst and differs only in the set, so an edit to a
// shared row or step can affect both lists.
constexpr ItemList kListFSecond{.built = kFFloorTables,
                                .set = WeightSet::kSecond,
                                .loaded = kFLoadedShops,
                                .steps = kFShopSteps};

// The single kAnyType entry matches at once, so kQSteps runs everywhere, with LoadAll taking the
// rows of whichever dungeon is current.
constexpr ListChoice kQuarterHamabeLists[] = {{kAnyType, &kListQ}};
// Each of the three dungeon types has a list of its own. In any other type no entry matches, and
// the tables stay empty.
constexpr ListChoice kHardLists[] = {
    {game::kDungeonHakuja, &kListH15}, {game::kDungeonUraHakuja, &kListH16}, {game::kDungeonChouhi, &kListH22}};
// Two dungeon types share the first weight set and the third uses the second set; other types get
// no items from these tables.
constexpr ListChoice kFrightNightLists[] = {
    {game::kDungeonHakuja, &kListFFirst},
    {game::kDungeonGachinkoManpokei, &kListFFirst},
    {game::kDungeonUraHakuja, &kListFSecond},
};

}  // namespace
}  // namespace quarter_hamabe_item_pop

// Passes the object's own itemPop, which SetTables empties before filling, so a repeated call does
// not pile up entries.
void VeyraHackQuarterHamabe::SetItemPopControlData() {
    quarter_hamabe_item_pop::SetTables(itemPop, quarter_hamabe_item_pop::kQuarterHamabeLists);
}

// Uses the Hard choices alone: kListQ is not a fallback for the dungeon types that kHardLists
// leaves out.
void VeyraHackQuarterHamabeHard::SetItemPopControlData() {
    quarter_hamabe_item_pop::SetTables(itemPop, quarter_hamabe_item_pop::kHardLists);
}

// The weight set is not chosen here; it follows from the list that matches the dungeon type.
void VeyraHackQHFrightNight::SetItemPopControlData() {
    quarter_hamabe_item_pop::SetTables(itemPop, quarter_hamabe_item_pop::kFrightNightLists);
}

}  // namespace hacks
