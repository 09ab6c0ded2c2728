// The OverKill family's appearance tables against the simulated game through
// the driver's floor start: the trap and monster rows the game holds by
// floor, and the item and house tables the hack keeps for them.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "hack/item_pop_control.h"
#include "hacks/limit/over_kill.h"
#include "hacks/limit/over_kill_easy.h"
#include "hacks/limit/over_kill_hard.h"
#include "limit_fixture.h"
#include "support/section_rows.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using hacks::VeyraHackOverKill;
using hacks::VeyraHackOverKillEasy;
using hacks::VeyraHackOverKillHard;
using Weights = std::map<int, std::uint32_t>;

// Both capacities size the row lists in RoomyDungeon and are also the fixture's template
// arguments. Using the same constants keeps the rows built and the rows read back in step.
constexpr std::size_t kMonsterCapacity = 60;
constexpr std::size_t kTrapCapacity = 60;

// The deep block of a type with room for the hack's merged rows: its own
// rows first, then rows of kind 0 that the merge drops.
DungeonBlockSpec RoomyDungeon(std::uint8_t type, const std::vector<TrapRowSpec>& traps) {
    // The resize calls only pad behind the rows already there, so the type's own monsters and the
    // given traps keep their places. A list longer than 60 would be cut to 60.
    DungeonBlockSpec spec = DeepDungeonSpec(type);
    spec.traps = traps;
    spec.traps.resize(kTrapCapacity, TrapRowSpec{1, 1, 0, 0});
    spec.monsters.resize(kMonsterCapacity, MonsterRowSpec{1, 1, 0, 0, 0});
    return spec;
}

// The item lists of the tests' dungeons by pop type, {weight, kind}.
const std::map<int, std::vector<PopEntrySpec>> kOwnLists{
    {0, {{5, 28}, {5, 12}, {5, 4}}},
    {1, {{5, 54}, {5, 51}, {5, 63}, {5, 67}, {5, 66}, {5, 58}}},
    {2, {{5, 81}, {5, 87}, {5, 102}, {5, 103}, {5, 108}}},
    {3, {{5, 129}}},
    {6, {{5, 168}, {5, 158}, {5, 173}}},
    {7, {{5, 191}, {5, 215}, {5, 193}, {5, 225}, {5, 192}}},
    {9, {{5, 354}, {5, 353}}},
    {10, {{5, 388}, {5, 397}, {5, 401}}},
    {15, {{5, 191}, {5, 51}}},
};

// The base class reads back the trap and monster rows written into the game; this class adds the
// start of a floor under a chosen hack.
class OverKillPopsTest : public WrittenPopRows<LimitHackTest, kMonsterCapacity, kTrapCapacity> {
protected:
    // `Hack` on `floor` of `type` after a floor start there.
    template <typename Hack>
    Hack& StartIn(std::uint8_t type, std::uint16_t floor, const std::vector<TrapRowSpec>& traps = {}) {
        // The item lists must be in the block before the hack is selected in it, and the tables
        // are read only after StartFloor, which makes the driver merge and write them. Calling
        // this again in a test sets up a new dungeon and selects again.
        DungeonBlockSpec spec = RoomyDungeon(type, traps);
        AddOwnItemLists(spec, kOwnLists);
        Hack& hack = SelectIn<Hack>(spec, floor);
        StartFloor(floor);
        return hack;
    }
    // The trap weights by kind that the game holds for the floor.
    Weights TrapKindsOn(std::uint16_t floor) {
        // The rows are keyed by a pair whose first part is the trap's kind. The weight is
        // assigned, not added, so two keys of the same kind would show the last one's weight.
        Weights weights;
        for (const auto& [key, weight] : TrapsOn(floor)) weights[key.first] = weight;
        return weights;
    }
};

// The weights by kind of an item table on a floor, as the hack holds it
// after the write-out's merge.
Weights ItemWeightsOn(const hack::ItemPopControl& items, int popType, std::uint16_t floor) {
    // Several entries of one kind can cover the same floor, so their weights are added up. An
    // entry with pop number 0 still makes a key here, which matters to callers that ask contains()
    // rather than the weight. The table for popType must exist, since the pointer is dereferenced
    // unchecked.
    Weights weights;
    for (const hack::PopData& entry : *items.GetTable(popType)) {
        if (entry.IsOnFloor(floor)) weights[entry.id] += entry.popNumber;
    }
    return weights;
}
std::uint32_t ItemWeightOn(const hack::ItemPopControl& items, int popType, std::uint16_t kind, std::uint16_t floor) {
    // A kind that isn't in the table reads as 0, the same as one whose entries weigh nothing, so
    // an expected 0 in the tests below covers both.
    const Weights weights = ItemWeightsOn(items, popType, floor);
    const auto found = weights.find(kind);
    return found == weights.end() ? 0 : found->second;
}

// ---- Traps.

// Trap 28 (落し穴) on every floor at 10, 5 at 4 and 10 (トラバサミ) at 6.
const std::vector<TrapRowSpec> kOwnTraps{{1, 99, 10, 28}, {1, 99, 4, 5}, {1, 99, 6, 10}};

// Every case starts from the same own traps: 28 at 10, 5 at 4 and 10 at 6. In type 15 OverKill
// doubles trap 28 to 20 on floor 30, leaves it at 10 on floor 60, and on floor 80 drops 28 and 5
// and brings 24 at 5. The whole map is compared, so a trap too many fails as well as one missing.
TEST_F(OverKillPopsTest, TrapsOfOverKillAndEasyByDungeonType) {
    struct Case {
        std::string name;
        bool easy;
        std::uint8_t type;
        std::uint16_t floor;
        Weights traps;
    };
    const Case cases[] = {
        {"type 15 early", false, 15, 30, {{5, 4}, {10, 6}, {28, 20}}},
        {"type 15 middle", false, 15, 60, {{5, 4}, {10, 6}, {28, 10}}},
        {"type 15 deep: the false stairs", false, 15, 80, {{10, 6}, {24, 5}}},
        {"Easy type 15 keeps its pitfalls", true, 15, 30, {{5, 4}, {10, 6}, {28, 10}}},
        {"Easy type 15 deep", true, 15, 80, {{10, 6}, {24, 5}}},
        {"type 17", false, 17, 80, {{28, 5}}},
        {"Easy type 17", true, 17, 80, {{5, 4}, {10, 6}, {28, 5}}},
        {"type 20 deep", false, 20, 80, {{5, 4}, {10, 6}, {28, 10}}},
        {"Easy type 20 early", true, 20, 30, {{5, 4}, {10, 6}, {28, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.easy) {
            StartIn<VeyraHackOverKillEasy>(c.type, c.floor, kOwnTraps);
        } else {
            StartIn<VeyraHackOverKill>(c.type, c.floor, kOwnTraps);
        }
        EXPECT_EQ(TrapKindsOn(c.floor), c.traps);
    }
}

// Here the hack's table takes the place of the dungeon's. The own traps cover floors 1 to 99, yet
// floor 2 of type 15 expects no trap at all, so none of them may come through.
TEST_F(OverKillPopsTest, OverKillHardWritesATrapTableOfItsOwnPerType) {
    struct Case {
        std::string name;
        std::uint8_t type;
        std::uint16_t floor;
        Weights traps;
    };
    const Weights ginneko{{4, 15},  {6, 20},  {7, 20},  {8, 20},  {16, 20}, {17, 10}, {21, 10},
                          {23, 20}, {25, 10}, {26, 5},  {31, 30}, {32, 15}, {33, 20}, {34, 20},
                          {35, 20}, {36, 20}, {37, 20}, {39, 20}};
    // The early floors have the same weights plus trap 28 at 5, so the deep table is copied rather
    // than written out twice.
    Weights ginnekoEarly = ginneko;
    ginnekoEarly[28] = 5;
    const Case cases[] = {
        // Trap 28's row of pop number 0 on floors 76-99 leaves it out.
        {"type 17 deep", 17, 80, ginneko},
        {"type 17 early", 17, 50, ginnekoEarly},
        {"type 15 before its traps", 15, 2, {}},
        {"type 27 has pitfalls first", 27, 2, {{28, 10}}},
        {"type 15 deep", 15, 80, {{7, 10}, {8, 10}, {10, 10}, {19, 10}, {20, 10}, {21, 10}, {23, 10},
                                  {24, 5}, {29, 10}, {31, 10}, {33, 10}}},
        {"type 31 deep: stairs 24 in place of 22", 31, 80,
         {{7, 10}, {8, 10}, {10, 10}, {19, 10}, {20, 10}, {21, 10}, {23, 10}, {24, 5}, {29, 10}, {31, 10},
          {33, 10}}},
        {"type 30 middle", 30, 60, {{4, 10},  {5, 10},  {6, 10},  {7, 10},  {8, 10},  {10, 10}, {11, 10},
                                    {16, 10}, {17, 10}, {18, 10}, {19, 10}, {20, 10}, {21, 10}, {23, 10},
                                    {25, 2},  {26, 1},  {28, 5},  {29, 10}, {31, 20}, {32, 10}, {33, 10},
                                    {34, 10}, {35, 10}, {36, 10}, {37, 10}, {39, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn<VeyraHackOverKillHard>(c.type, c.floor, kOwnTraps);
        EXPECT_EQ(TrapKindsOn(c.floor), c.traps);
    }
}

// ---- Monsters.

// ヨシツネ丸 (122/3) weighs 20 in type 19 alone; 怪盗ペリカン levels 1-3
// weigh at least 5, and level 3 comes on floors 31-35 as パオパ王ーン on 91
// and deeper, in both rule sets.
TEST_F(OverKillPopsTest, OverKillWeighsYoshitsuneIn19AndThePelicansEverywhere) {
    struct Case {
        std::uint8_t type;
        std::uint32_t yoshitsune;
    };
    for (const Case c : {Case{19, 20}, Case{15, 7}}) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type});
        DungeonBlockSpec spec = RoomyDungeon(c.type, kOwnTraps);
        // Own weights are 7 for 122/3, 2 for 123/1 and 9 for 123/2. The 7 becomes 20 in type 19
        // and stays in type 15. For the pelicans 5 is a minimum: 2 rises to 5 and 9 stays. Level 3
        // has no own row, so its 5 on floor 33 is added by the hack.
        spec.monsters = {{1, 99, 7, 122, 3}, {1, 99, 2, 123, 1}, {1, 99, 9, 123, 2}};
        // The assignment above threw away the padding from RoomyDungeon, so the room for merged
        // rows has to be made again.
        spec.monsters.resize(kMonsterCapacity, MonsterRowSpec{1, 1, 0, 0, 0});
        SelectIn<VeyraHackOverKill>(spec, 33);
        StartFloor(33);
        EXPECT_EQ(MonstersOn(33), (PopWeights{{TypeKey(300), c.yoshitsune},
                                              {TypeKey(301), 5},
                                              {TypeKey(302), 9},
                                              {TypeKey(303), 5}}));
        StartFloor(93);
        EXPECT_EQ(MonstersOn(93), (PopWeights{{TypeKey(300), c.yoshitsune},
                                              {TypeKey(301), 5},
                                              {TypeKey(302), 9},
                                              {TypeKey(261), 10}}));
        // The dungeon stays as it is and only the hack changes, so the same own weight of 7 is the
        // starting point for Easy.
        Select<VeyraHackOverKillEasy>();
        StartFloor(33);
        EXPECT_EQ(MonstersOn(33).at(TypeKey(300)), c.yoshitsune);
    }
}

// The floor is entered and ticked before the hack is selected, which gives the game's own monster
// rows to compare with. After the floor start they must be the same, with the hack's monster table
// empty.
TEST_F(OverKillPopsTest, OverKillHardLeavesTheMonstersOfType23ToTheGame) {
    UseDungeon(RoomyDungeon(23, kOwnTraps));
    Dungeon().Enter(50);
    Tick();
    const PopRows own = MonsterRowsHeld();
    // With no rows to begin with, the comparison at the end would hold without showing anything.
    ASSERT_FALSE(own.empty());
    auto& hack = Select<VeyraHackOverKillHard>();
    StartFloor(50);
    EXPECT_TRUE(hack.monsterPop.table.empty());
    EXPECT_EQ(hack.monsterPop.dungeonType, 23u);
    EXPECT_EQ(MonsterRowsHeld(), own);
    // The trap table is the hack's.
    EXPECT_EQ(TrapKindsOn(50).count(24), 0u);
    // The dungeon's own weight for trap 28 is 10, so 20 can only come from the hack's table.
    EXPECT_EQ(TrapKindsOn(50).at(28), 20u);
}

// The full maps are compared, so these are all the monsters expected on each floor. The second
// StartFloor uses the same selection and shows the rows changing with the floor: 303 at 5 on floor
// 33, 261 at 10 on floor 93.
TEST_F(OverKillPopsTest, OverKillHardAddsNinjasPelicansAndPaopaoOnTheDeepFloors) {
    StartIn<VeyraHackOverKillHard>(15, 93);
    EXPECT_EQ(MonstersOn(93),
              (PopWeights{{TypeKey(248), 10}, {TypeKey(307), 10}, {TypeKey(311), 5}, {TypeKey(261), 10}}));
    StartFloor(33);
    EXPECT_EQ(MonstersOn(33), (PopWeights{{TypeKey(306), 5}, {TypeKey(303), 5}}));
}

// ---- Items.

TEST_F(OverKillPopsTest, ItemEditsOfOverKillAndEasyBySample) {
    struct Case {
        std::string name;
        bool easy;
        std::uint8_t type;
        int popType;
        std::uint16_t kind;
        // Expected weight on floor 5 under OverKill, with Easy's next to it; each case runs both
        // hacks in the same type.
        std::uint32_t overKill;
        std::uint32_t easyWeight;
    };
    // Own items start at weight 5, so a 5 often means no edit, as with bracelet 102, and 0 means
    // the kind is gone or never came. Bracelet 108 goes from 5 to 20 in both. A replaced kind
    // hands its weight on: 358 isn't among the own items and comes out at 5, the weight of the row
    // it replaces.
    const Case cases[] = {
        {"gold sword removed", false, 15, 0, 28, 0, 0},
        {"妖刀かまいたち", false, 15, 0, 12, 5, 15},
        {"shield 54", false, 15, 1, 54, 0, 5},
        {"バトルカウンター on floors", false, 15, 1, 51, 0, 5},
        {"バトルカウンター in the shop", false, 15, 15, 51, 0, 10},
        {"身かわしの盾 where Easy adds none", false, 15, 1, 63, 0, 5},
        {"身かわしの盾 added by Easy in type 16", false, 16, 1, 63, 0, 10},
        {"グランドカウンター added by Easy in type 16", false, 16, 1, 72, 0, 5},
        {"gold shield removed", false, 15, 1, 67, 0, 0},
        {"bracelet 81 out where the rings come", false, 15, 2, 81, 0, 0},
        {"bracelet 102 stays", false, 15, 2, 102, 5, 5},
        {"身代わりの腕輪", false, 15, 2, 108, 20, 20},
        {"ring 111 in type 15", false, 15, 2, 111, 20, 20},
        {"ring 119 in the bracelet shop", false, 15, 21, 119, 20, 20},
        {"no ring in type 17", false, 17, 2, 111, 0, 0},
        {"bracelet 81 out in type 17 too", false, 17, 2, 81, 0, 0},
        {"bad grasses become 毒消し草", false, 15, 6, 171, 10, 10},
        {"弟切草 on floors", false, 15, 6, 158, 200, 200},
        {"識別の巻物 on floors", false, 15, 7, 191, 5, 5},
        {"識別の巻物 added in type 29", false, 29, 7, 191, 10, 10},
        {"識別の巻物 in the shop of type 29", false, 29, 15, 191, 60, 60},
        {"白紙の巻物", false, 15, 7, 215, 0, 1},
        {"白紙の巻物 added by Easy in type 16", false, 16, 7, 215, 0, 7},
        {"転写の巻物", false, 15, 7, 225, 0, 1},
        {"あかりの巻物", false, 15, 7, 192, 60, 5},
        {"不幸の杖 becomes 一時しのぎの杖", false, 15, 9, 358, 5, 0},
        {"しあわせの杖 removed", false, 15, 9, 353, 0, 0},
        {"保存の壺 becomes 回復の壺", false, 15, 10, 392, 5, 5},
        {"回復の壺 in type 19", false, 19, 10, 392, 45, 45},
        {"合成の壺", false, 15, 10, 397, 100, 100},
        {"祝福の壺", false, 15, 10, 401, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OverKill's table is read before Easy is selected, so each one is checked while its own
        // hack is in charge.
        const auto& overKill = StartIn<VeyraHackOverKill>(c.type, 5);
        EXPECT_EQ(ItemWeightOn(overKill.itemPop, c.popType, c.kind, 5), c.overKill) << "OverKill";
        const auto& easy = StartIn<VeyraHackOverKillEasy>(c.type, 5);
        EXPECT_EQ(ItemWeightOn(easy.itemPop, c.popType, c.kind, 5), c.easyWeight) << "OverKillEasy";
    }
}

// Edits of kinds a table lacks leave it as the dungeon has it; the merged
// list is written into the game as the hack holds it.
TEST_F(OverKillPopsTest, KindsATableLacksChangeNothing) {
    // The own list for pop type 3 holds 129 alone at weight 5, and that weight must come through
    // unchanged.
    const auto& hack = StartIn<VeyraHackOverKill>(15, 5);
    const Weights arrows = ItemWeightsOn(hack.itemPop, 3, 5);
    EXPECT_EQ(arrows.at(129), 5u);
    EXPECT_EQ(arrows.size(), 2u);  // and the list's filler
    std::vector<ItemListRow> written;
    // The map runs in ascending order of kind, and the rows in the game are expected in that same
    // order, not just with the same content.
    for (const auto& [kind, weight] : arrows) {
        written.push_back({static_cast<std::uint16_t>(kind), static_cast<std::uint16_t>(weight)});
    }
    EXPECT_EQ(ItemListRows(Mem(), 3), written);
}

// All nine rings share one weight within a dungeon type. Only type 19 keeps bracelet 81 at its own
// 5, and 87 is gone in every type listed. Bracelet 103 rises from 5 to 20 in all of them.
TEST_F(OverKillPopsTest, OverKillHardRingsByDungeonType) {
    struct Case {
        std::uint8_t type;
        std::uint32_t ring;
        std::uint32_t bracelet87;
        std::uint32_t bracelet81;
    };
    const Case cases[] = {
        {15, 20, 0, 0}, {19, 1, 0, 5}, {17, 0, 0, 0}, {18, 0, 0, 0}, {20, 0, 0, 0}, {22, 0, 0, 0}, {23, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto& hack = StartIn<VeyraHackOverKillHard>(c.type, 5);
        for (const int popType : {2, 15, 21}) {
            for (std::uint16_t ring = 111; ring <= 119; ++ring) {
                // Type 20 has no rings in pop types 2 and 21 but 20 of each in pop type 15, so
                // that one table gets its weight added to the row's 0.
                const std::uint32_t typeTwentyShop = c.type == 20 && popType == 15 ? 20 : 0;
                EXPECT_EQ(ItemWeightOn(hack.itemPop, popType, ring, 5), c.ring + typeTwentyShop)
                    << popType << " " << ring;
            }
        }
        EXPECT_EQ(ItemWeightOn(hack.itemPop, 2, 87, 5), c.bracelet87);
        EXPECT_EQ(ItemWeightOn(hack.itemPop, 2, 81, 5), c.bracelet81);
        EXPECT_EQ(ItemWeightOn(hack.itemPop, 2, 103, 5), 20u);
    }
}

// Each listed kind starts at 5 in the dungeon. In type 15 kind 58 stays there while 66 falls to 2,
// 63 to 3 and 51 to 1. In type 16 kinds 66 and 58 are gone and 63 rises to 6.
TEST_F(OverKillPopsTest, OverKillHardShieldsBySample) {
    struct Case {
        std::uint8_t type;
        std::uint16_t kind;
        std::uint32_t weight;
    };
    const Case cases[] = {
        {15, 66, 2}, {15, 58, 5}, {16, 66, 0}, {16, 58, 0}, {16, 63, 6}, {15, 63, 3}, {15, 51, 1}, {29, 51, 0},
        {15, 67, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.kind));
        const auto& hack = StartIn<VeyraHackOverKillHard>(c.type, 5);
        EXPECT_EQ(ItemWeightOn(hack.itemPop, 1, c.kind, 5), c.weight);
    }
}

TEST_F(OverKillPopsTest, OverKillHardType20HasArrowsOnlyOnTheEarlyBands) {
    const auto& hack = StartIn<VeyraHackOverKillHard>(20, 5);
    // One floor start is enough for all 99 floors, because the hack's table keeps floor ranges and
    // ItemWeightsOn picks out the entries for the floor asked about.
    for (std::uint16_t floor = 1; floor <= 99; ++floor) {
        // Arrows come on floors 1 to 21 and 41 to 59, both ends included; the loop also checks
        // that they are missing on 22 to 40 and from 60 up.
        const bool arrows = floor <= 21 || (floor >= 41 && floor <= 59);
        const Weights table = ItemWeightsOn(hack.itemPop, 14, floor);
        for (std::uint16_t arrow = 129; arrow <= 133; ++arrow) {
            EXPECT_EQ(table.contains(arrow), arrows) << floor << " " << arrow;
        }
        // The shop has arrows on every floor.
        EXPECT_TRUE(ItemWeightsOn(hack.itemPop, 15, floor).contains(131)) << floor;
    }
    EXPECT_EQ(ItemWeightOn(hack.itemPop, 14, 129, 10), 400u);
    EXPECT_EQ(ItemWeightOn(hack.itemPop, 14, 130, 20), 240u);
    EXPECT_EQ(ItemWeightOn(hack.itemPop, 15, 17, 10), 0u);
    EXPECT_EQ(ItemWeightOn(hack.itemPop, 15, 17, 30), 5u);
    EXPECT_EQ(ItemWeightOn(hack.itemPop, 15, 18, 70), 5u);
    EXPECT_EQ(ItemWeightOn(hack.itemPop, 26, 621, 5), 10u);
    EXPECT_EQ(ItemWeightOn(hack.itemPop, 14, 567, 5), 0u);
}

// ---- Houses.

TEST_F(OverKillPopsTest, OverKillHardFillsHouseTables9To16) {
    // The tables and messages are indexed by house kind, and the counts are numbers of entries,
    // not sums of weights.
    auto& hack = StartIn<VeyraHackOverKillHard>(15, 5);
    const std::pair<int, std::size_t> counts[] = {{9, 20}, {10, 15}, {11, 13}, {12, 15},
                                                  {13, 18}, {14, 20}, {15, 18}, {16, 15}};
    for (const auto& [kind, count] : counts) EXPECT_EQ(hack.housePop.tables[kind].size(), count) << kind;
    EXPECT_EQ(hack.housePop.messages[16], "スカイハウスだ！");
    EXPECT_EQ(hack.housePop.messages[11], "ドレインハウスだ！");
    // This picks the third entry of table 11, so the order of entries matters here. It must run
    // from floor 1 to 50 at weight 20 and hold the family and level that id 233 stands for.
    const hack::PopData& drain = hack.housePop.tables[11][2];
    const PopKey key = TypeKey(233);
    EXPECT_EQ((std::vector<int>{drain.firstFloor, drain.LastFloor(), drain.popNumber, drain.id, drain.level}),
              (std::vector<int>{1, 50, 20, key.first, key.second}));
}

}  // namespace
}  // namespace sim
