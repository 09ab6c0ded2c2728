// Rainy's floor-start tables: the TRAP byte, the map and house rows, the
// monster statuses and the appearance tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/pop_control.h"
#include "rainy_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using Rec = game::MonsterStatusRecord;

// RainyOwnBlock and the WrittenPopRows base both take their row counts from here and from
// kTrapRows, so the block and the code that reads it back agree on the table sizes.
constexpr std::size_t kMonsterRows = 300;
constexpr std::size_t kTrapRows = 40;
constexpr std::size_t kHouseRows = 25;
// Padding rows run from floor 150 to floor 1, an empty range, so they make room without adding a
// monster or trap to a floor under test.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint8_t kFillerFamily = 73;
// Seventeen different values, 100 plus the column index, so a write to the wrong column shows up
// in the comparison. The map test expects 104 and 107 to be replaced.
const std::vector<std::uint16_t> kOwnSection4Row{100, 101, 102, 103, 104, 105, 106, 107, 108,
                                                 109, 110, 111, 112, 113, 114, 115, 116};

// Type 16 with room for the tables, its own monster rows on floors 1-99 (a
// filler, and rows of the families the table scales or removes), traps and
// item lists the tables change.
DungeonBlockSpec RainyOwnBlock() {
    DungeonBlockSpec spec = DeepDungeonSpec(16);
    // The fields are first floor, last floor, weight, family and level. Weights 10 and 9 are
    // chosen for the scaling: 10 halves to 5, and 80 % of 9 is 7.2, which ends as 7.
    spec.monsters = {{1, 99, 7, kFillerFamily, 1}, {1, 99, 10, 87, 1}, {1, 99, 9, 94, 1},
                     {1, 99, 6, 102, 2},           {1, 99, 6, 108, 4}};
    // The resize has to follow the assignment above, which would otherwise replace the padding
    // with the five rows alone.
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 10, 30}, {1, 99, 10, 5}, {1, 99, 10, 7}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    // House kinds start out with equal filler lists of 25 rows. That leaves kind 7 room for its 14
    // monsters and gives kind 6 known rows that must survive.
    for (std::size_t kind = 0; kind < spec.houseLists.size(); ++kind) {
        spec.houseLists[kind].assign(kHouseRows, {10, kFillerFamily, 1});
    }
    spec.section4Rows = {kOwnSection4Row};
    spec.section7Rows = {{3, 1, 4, 1, 5, 9, 2, 6, 5}};
    // List number first, then pairs of weight and item kind. The starting weight is 10 throughout,
    // so the numbers expected after the hack runs cannot be leftovers.
    AddOwnItemLists(spec, {{0, {{10, 205}, {10, 372}, {10, 31}}},
                           {7, {{10, 205}}},
                           {10, {{10, 399}, {10, 389}}},
                           {15, {{10, 205}, {10, 399}, {10, 372}}},
                           {22, {{10, 399}}}});
    return spec;
}

// The tests select the hack on the block above, run one or more of its hooks through Run, and then
// compare either game memory or the hack's own tables.
class RainyTablesTest : public WrittenPopRows<RainyTest, kMonsterRows, kTrapRows> {
protected:
    // The downpour flag is set by hand after the selection, so a test gets the weather it asks for
    // without a roll. A floor start between this call and the hook under test could roll it again.
    Rainy& PlayOwn(std::uint16_t floor, bool pouring = false) {
        Rainy& hack = SelectIn<Rainy>(RainyOwnBlock(), floor);
        hack.pouring = pouring;
        return hack;
    }
    std::uint8_t GameByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    // Reads the status the hack holds for the type, not the record in game memory.
    const game::MonsterStatusAll& Stored(int type) {
        return Hack().monsterStatus.Statuses().at(game::Monster(type));
    }
    // The whole record is compared, so a field the caller does not list must still have its
    // pristine value.
    void ExpectStored(int type, ExpectedStatus expected) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        EXPECT_EQ(Stored(type).statusRecord, expected.record);
    }
};

TEST_F(RainyTablesTest, TheTrapByteIs50FromFloorNumber65) {
    // Floors 64 and 65 sit on both sides of the change from 30 to 50, and 99 shows that it lasts.
    for (const auto& [floor, byte] : std::map<std::uint16_t, std::uint8_t>{{64, 30}, {65, 50}, {99, 50}}) {
        SCOPED_TRACE(floor);
        PlayOwn(floor);
        Run(&hack::VeyraHack::Cds1Trap);
        EXPECT_EQ(GameByte(0x8E32E), byte);
    }
}

TEST_F(RainyTablesTest, MapRowsByFloorNumberAndTheDownpour) {
    struct Case {
        std::uint16_t floor;
        bool pouring;
        std::uint16_t value7;
    };
    // Column 7 is 2 up to floor 93 and 12 on floor 94. The downpour overrides both: floor 94 gives
    // 32 when it pours, just as floor 30 does.
    for (const Case c : {Case{93, false, 2}, Case{94, false, 12}, Case{30, true, 32}, Case{94, true, 32}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " pouring " << c.pouring);
        PlayOwn(c.floor, c.pouring);
        // Taken before the hook runs, so the columns not edited below are checked to be unchanged.
        // Column 4 becomes 12 in all four cases.
        std::vector<std::vector<std::uint16_t>> expected = SectionRows(Mem(), game::kSection4, 2, 17);
        EXPECT_EQ(expected.front(), kOwnSection4Row);
        for (auto& row : expected) {
            row[4] = 12;
            row[7] = c.value7;
        }
        Run(&hack::VeyraHack::Cds1Map);
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), expected);
    }
}

// Every floor's house kind 7 is the rain-dance house; the section-7 rows
// give it all the weight while it pours.
TEST_F(RainyTablesTest, HouseRowsAndTheRainDanceHouse) {
    const std::vector<HouseMonster> rainDance{{236}, {237}, {238}, {239}, {278}, {279}, {280},
                                              {281}, {314}, {315}, {316}, {252}, {253}, {254}};
    struct Case {
        std::uint16_t floor;
        bool pouring;
        std::vector<std::uint16_t> row;
    };
    // The first column steps from 48 to 30 between floors 30 and 31, and from 30 to 20 between 69
    // and 70. Column 7 belongs to the rain-dance house: it is 0 in dry weather and 100, with zeros
    // around it, in a downpour.
    const Case cases[] = {
        {30, false, {48, 1, 1, 1, 1, 0, 1, 0, 1}},
        {31, false, {30, 1, 1, 1, 1, 0, 1, 0, 1}},
        {69, false, {30, 1, 1, 1, 1, 0, 1, 0, 1}},
        {70, false, {20, 1, 1, 1, 1, 0, 1, 0, 1}},
        {12, true, {0, 0, 0, 0, 0, 0, 0, 100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " pouring " << c.pouring);
        Rainy& hack = PlayOwn(c.floor, c.pouring);
        Run(&hack::VeyraHack::SetMonsterHousePopData);
        // A rebuild lists the house's monsters once.
        Run(&hack::VeyraHack::SetMonsterHousePopData);
        // Appending on the second call would give 28 entries instead of 14.
        EXPECT_EQ(hack.housePop.GetTable(9)->size(), rainDance.size());
        // Saved before Cds1House so that the check below can show the neighbouring list was not
        // touched.
        const std::vector<std::uint8_t> otherKind = HouseListRows(Mem(), 6);
        Run(&hack::VeyraHack::Cds1House);
        EXPECT_EQ(HouseListRows(Mem(), 7), HouseRowsOf(rainDance, kHouseRows));
        // rfind with position 0 can match at the start alone, so this tests the opening words and
        // ignores the rest of the message.
        EXPECT_EQ(HouseMessageText(Mem(), Block(), 7).rfind("あまごいハウスだ", 0), 0u);
        EXPECT_EQ(HouseListRows(Mem(), 6), otherKind);
        for (const auto& row : SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(row, c.row);
    }
}

// The statuses by floor number, each against its pristine record.
TEST_F(RainyTablesTest, StatusesOnFloorNumbers9And10) {
    using W = std::initializer_list<game::StatusWord>;
    // Seven routine words that types 199 and 247 take from type 200. kRoutine6 is not among them,
    // so those two types must keep their own.
    const W fromMamul{Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12,
                      Rec::kRoutine14, Rec::kRoutine16, Rec::kRoutine4};
    PlayOwn(9);
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    ExpectStored(179, ExpectedStatus(179).W(Rec::kRoutine6, 0x0A02));
    ExpectStored(282, ExpectedStatus(282).W(Rec::kRoutine6, 0x0A05));
    ExpectStored(274, ExpectedStatus(274).W(Rec::kRoutine6, 0x0A03));
    ExpectStored(199, ExpectedStatus(199).From(fromMamul, 200));
    ExpectStored(247, ExpectedStatus(247).From(fromMamul, 200));
    ExpectStored(217, ExpectedStatus(217).From({Rec::kRoutine4}, 200));
    ExpectStored(214, ExpectedStatus(214).From({Rec::kRoutine8}, 171));
    ExpectStored(216, ExpectedStatus(216).From({Rec::kRoutine8}, 291));
    ExpectStored(237, ExpectedStatus(237).S(100, 15, 15, 2, 200));
    ExpectStored(239, ExpectedStatus(239).S(145, 35, 25, 2, 800).B(Rec::kByte29, 0));
    ExpectStored(252, ExpectedStatus(252).S(32, 19, 7, 2, 32));
    ExpectStored(281, ExpectedStatus(281).S(98, 50, 18, 2, 1200));
    ExpectStored(316, ExpectedStatus(316).S(82, 27, 12, 2, 121));
    EXPECT_EQ(GameByte(0x2E234), 48);
    EXPECT_EQ(GameByte(0x2E271), 48);
    EXPECT_EQ(GameByte(0x4C8B1), 20);
    EXPECT_EQ(GameByte(0x4C8C3), 40);
    EXPECT_EQ(GameByte(0x4C8CB), 60);

    // From floor 9 to floor 10 the first value grows by half: 32 to 48 for type 252, 98 to 147 for
    // 281, 82 to 123 for 316. The other values stay the same.
    PlayOwn(10);
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    ExpectStored(252, ExpectedStatus(252).S(48, 19, 7, 2, 32));
    ExpectStored(281, ExpectedStatus(281).S(147, 50, 18, 2, 1200));
    ExpectStored(314, ExpectedStatus(314).S(16, 5, 5, 2, 6));
    ExpectStored(316, ExpectedStatus(316).S(123, 27, 12, 2, 121));
}

// Type 239 goes from 145 to 217 between these floors, which is 217.5 with the fraction dropped.
// Its fourth value and kByte29 change too, as does the kRoutine6 word of type 274.
TEST_F(RainyTablesTest, StatusesOnFloorNumbers65And94) {
    PlayOwn(65);
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    ExpectStored(239, ExpectedStatus(239).S(145, 50, 25, 2, 1200).B(Rec::kByte29, 0));
    ExpectStored(316, ExpectedStatus(316).S(210, 65, 10, 2, 2500));
    ExpectStored(274, ExpectedStatus(274).W(Rec::kRoutine6, 0x0A03));

    PlayOwn(94);
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    ExpectStored(239, ExpectedStatus(239).S(217, 50, 25, 4, 1200).B(Rec::kByte29, 1));
    ExpectStored(274, ExpectedStatus(274).W(Rec::kRoutine6, 0x0A01));
}

// The monster table as a floor start writes it.
class RainyMonsterTableTest : public RainyTablesTest {
protected:
    PopWeights WrittenOn(std::uint16_t floor) {
        Rainy& hack = PlayOwn(floor);
        // The table is built first and written second, both within one Run. Writing first would
        // put out the table as it stood before the hack filled it.
        Run([&] {
            hack.SetMonsterPopControlData();
            hack.monsterPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
        });
        return MonstersOn(floor);
    }
};

TEST_F(RainyMonsterTableTest, Floor65HoldsOnlyTheRainsMonsters) {
    // The block's own rows cover floors 1 to 99, so their absence here shows that they were taken
    // out for floor 65 and not merely outweighed.
    EXPECT_EQ(WrittenOn(65),
              (PopWeights{{TypeKey(237), 3}, {TypeKey(238), 4}, {TypeKey(239), 2}, {TypeKey(262), 1}}));
}

TEST_F(RainyMonsterTableTest, ScaledAndRemovedFamiliesAndAddedRows) {
    // 87 at half, 94 at 80 %, 102/2 and 108/4 gone.
    EXPECT_EQ(WrittenOn(6), (PopWeights{{{kFillerFamily, 1}, 7}, {{87, 1}, 5}, {{94, 1}, 7}, {TypeKey(190), 5}}));
    // Type 316 is on both floors 88 and 94, while its partner changes from 258 to 239.
    EXPECT_EQ(WrittenOn(88), (PopWeights{{{kFillerFamily, 1}, 7}, {{87, 1}, 5}, {{94, 1}, 7}, {TypeKey(258), 10},
                                          {TypeKey(316), 10}}));
    EXPECT_EQ(WrittenOn(94), (PopWeights{{{kFillerFamily, 1}, 7}, {{87, 1}, 5}, {{94, 1}, 7}, {TypeKey(239), 10},
                                          {TypeKey(316), 10}}));
}

TEST_F(RainyTablesTest, TrapsAndItemsByTheirRows) {
    Rainy& hack = PlayOwn(20);
    Run([&] {
        hack.SetTrapPopControlData();
        hack.SetItemPopControlData();
    });
    // From a weight of 10 each, trap 30 is halved to 5, trap 5 rises to 15 and trap 7 keeps its
    // 10.
    EXPECT_EQ(TrapTableOf(hack.trapPop),
              (TrapTable{{30, 1, 9999, 5}, {5, 1, 9999, 15}, {7, 1, 9999, 10}}));

    // Fixed numbers only where the dungeon places the item; 372 nowhere.
    const std::set<std::uint16_t> kRainyTableKinds{28, 31, 67, 83, 205, 208, 224, 372, 389, 399};
    // The number depends on the list as well as the kind: 399 gets 60 in list 10, 50 in list 15
    // and 200 in list 22. Kind 372 was put into lists 0 and 15 and must be gone from both.
    const std::map<int, std::map<std::uint16_t, std::uint16_t>> expected{
        {0, {{205, 55}, {31, 1}}}, {7, {{205, 55}}}, {10, {{399, 60}, {389, 15}}},
        {15, {{205, 55}, {399, 50}}}, {22, {{399, 200}}}};
    for (const auto& [popType, kinds] : expected) {
        SCOPED_TRACE(testing::Message() << "table " << popType);
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        // ASSERT ends the test here on a null table, before the loop dereferences it.
        ASSERT_NE(table, nullptr);
        std::map<std::uint16_t, std::uint16_t> held;
        for (const hack::PopData& entry : *table) {
            // Other kinds in the list are ignored. Since the maps are compared whole, a listed
            // kind that turns up in the wrong table fails as well.
            if (kRainyTableKinds.contains(entry.id)) held[entry.id] = entry.popNumber;
        }
        EXPECT_EQ(held, kinds);
    }
}

}  // namespace
}  // namespace sim
