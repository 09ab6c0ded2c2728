// ArajinGod's and ArajinGodUnforgivable's floor-start patches and rows, their
// new-turn statuses and their appearance tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "aladdin_god_fixture.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "support/house_lists.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using Rec = game::MonsterStatusRecord;
using Words = std::vector<std::uint16_t>;

// Both counts pad the block in GenieOwnBlock and parametrize WrittenPopRows, so the fixture reads
// tables of the size the block was built with. Change them here, not in one of the two places.
constexpr std::size_t kMonsterRows = 300;
constexpr std::size_t kTrapRows = 40;
constexpr std::size_t kItemListRows = 32;
// Padding rows run from floor 150 to floor 1, a range that holds no floor, and even its start lies
// above the highest floor tested here, 98.
constexpr std::uint8_t kUnlistedFloor = 150;
// A family the hacks have no rule for. Its weight of 7 must come through unchanged in both
// classes' monster tables.
constexpr std::uint8_t kFillerFamily = 73;
// Seventeen different words, so a write to the wrong position shows up as a mismatch. The section
// 4 test expects just 100 (word 0) and 109 (word 9) to be replaced.
const Words kOwnSection4Row{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};
// Word 0 is 3, which is neither of the values the house chance test expects there (100 or 0), so a
// hook that wrote nothing would fail on both kinds of floor.
const Words kOwnSection7Row{3, 1, 4, 1, 5, 9, 2, 6, 5};

// The house lists of a block spec name a monster by kind and level, while the tests speak of type
// numbers. The lookup goes through game::Monster, and each entry gets the same 20.
HouseEntrySpec HouseEntry(int type) {
    const game::Monster monster(type);
    return {20, static_cast<std::uint8_t>(monster.kind), static_cast<std::uint8_t>(monster.level)};
}

// Type 16 with rows of its own: monsters of some removed families, of the
// families 101 and 111 and of a filler; houses with two removed types
// around a kept one; section 4 and 7 rows that show the kept words.
DungeonBlockSpec GenieOwnBlock() {
    DungeonBlockSpec spec = DeepDungeonSpec(16);
    // Each row gives first floor, last floor, weight, family and level. The filler has weight 7
    // and the others 9, so a weight in the result tells whether a row was kept, as 89 is at 9, or
    // rewritten, as 101 is at 3.
    spec.monsters = {{1, 99, 7, kFillerFamily, 1}, {1, 99, 9, 81, 1}, {1, 99, 9, 89, 1},
                     {1, 99, 9, 101, 1},           {1, 99, 9, 111, 1}};
    // resize leaves the five rows above in front and only appends, so the real rows must be
    // assigned before this call.
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 10, 30}, {1, 99, 10, 5}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    for (auto& list : spec.houseLists) {
        // 187 and 267 are the removed types and 200 the kept one. With 200 in the middle, the
        // removal has to work at both ends of the list.
        list = {HouseEntry(187), HouseEntry(200), HouseEntry(267)};
    }
    spec.section4Rows = {kOwnSection4Row};
    spec.section7Rows = {kOwnSection7Row};
    return spec;
}

// Item lists long enough for the shop table, kind 205 in floor table 0 and
// the normal shop.
DungeonBlockSpec GenieItemBlock() {
    DungeonBlockSpec spec = DeepDungeonSpec(16);
    // The lists are written over, so they need room for what the hack puts in: the expected shop
    // table has 30 kinds and kItemListRows gives 32 rows. Kind 205 is a seed that must be gone
    // afterwards.
    AddPaddedItemLists(spec, {{0, {{10, 205}}}, {7, {{10, 205}}}, {15, {{10, 205}}}}, kItemListRows, kItemListRows,
                       700);
    return spec;
}

// One fixture serves both hack classes, with the hack as template parameter. Inherited members are
// reached through this-> because the base class depends on Genie and unqualified names would not
// be looked up there.
template <typename Genie>
class GenieTablesTest : public WrittenPopRows<AladdinGodTest<Genie>, kMonsterRows, kTrapRows> {
protected:
    // Returns the selected hack itself, so a test can set its fields, such as lastFloorSlow or
    // specialFloor, or call its setters before running a single hook.
    Genie& PlayOwn(std::uint16_t floor, const DungeonBlockSpec& spec = GenieOwnBlock()) {
        return this->template SelectIn<Genie>(spec, floor);
    }
    // Offsets here count from the start of the dungeon state record, while GameByte counts from
    // the start of the block.
    std::vector<std::uint8_t> StateBytes(std::uint16_t offset, std::size_t count) {
        return this->Mem().Bytes(this->game.Record(game::ObjTable::kDungeonStateRecord) + offset, count);
    }
    std::uint8_t GameByte(std::uint32_t offset) { return this->Mem().U8(this->Block() + offset); }
    // Reads the hack's own monsterStatus store rather than game memory, so these checks cover what
    // the hook decided for a type.
    const game::MonsterStatusAll& Stored(int type) {
        return this->Hack().monsterStatus.Statuses().at(game::Monster(type));
    }
    // Built from the pristine data source, so the look stays a fixed reference even after a hook
    // has given the type another one.
    static std::uint16_t PristineLook(int type) {
        return game::MonsterStatusAll(game::Monster(type), game::DataSource::kPristine)
            .Header()[game::MonsterStatusHeader::kLook];
    }
    std::uint16_t StoredLook(int type) { return Stored(type).Header()[game::MonsterStatusHeader::kLook]; }
    // The appearance table as a floor start writes it.
    PopWeights MonstersWrittenOn(std::uint16_t floor) {
        // The table is filled and written within one Run, then read back from game memory. The
        // result therefore covers both the setter and the write at a floor start.
        Genie& hack = PlayOwn(floor);
        this->Run([&] {
            hack.SetMonsterPopControlData();
            hack.monsterPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
        });
        return this->MonstersOn(floor);
    }
};

using GenieTables = GenieTablesTest<hacks::VeyraHackAladdinGod>;
using UnforgivableTables = GenieTablesTest<hacks::VeyraHackAladdinGodUnforgivable>;

// The whole floor start through the driver: the trap fields, the fixed runs,
// the depth bytes, the item and shop weights, section 9 and the equipment byte.
TEST_F(GenieTables, FloorStartPatchesByDepth) {
    const std::uint16_t kinds[] = {35, 11, 12, 13, 14, 15};
    // The floors sit on both sides of each step: 49 still gives 50, 50 and 94 give 100, and 95
    // gives 101. An off-by-one in either comparison fails here.
    for (const auto& [floor, depth] : std::map<std::uint16_t, std::uint8_t>{{49, 50}, {50, 100}, {94, 100},
                                                                             {95, 101}}) {
        SCOPED_TRACE(floor);
        PlayOn(floor);
        for (const std::uint16_t kind : kinds) {
            // A nonzero seed, as a field that already held 0 would pass the check below without
            // being patched. The 9 at 0xA2667 serves the same end.
            Mem().SetU8(Block() + game::TrapData::Pristine(kind)->record.Value() + 10, 7);
        }
        Mem().SetU8(Block() + 0xA2667, 9);
        StartFloor(floor);
        for (const std::uint16_t kind : kinds) {
            EXPECT_EQ(Mem().U8(Block() + game::TrapData::Pristine(kind)->record.Value() + 10), 0) << kind;
        }
        // The same depth value goes to three separate places in the block, which have to stay in
        // step.
        for (const std::uint32_t site : {0x877Cu, 0x8823u, 0x2C31Du}) EXPECT_EQ(GameByte(site), depth) << site;
        std::vector<std::uint8_t> run{0, 10, 0, 10, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 0, 0, 5};
        // Appends ten zeros to the twenty listed bytes, so the comparison also requires zeros
        // after the last value of 5.
        run.resize(30, 0);
        EXPECT_EQ(StateBytes(game::DungeonStateRecord::kBlessCurseChances.Offset(), 30), run);
        EXPECT_EQ(Mem().Bytes(Block() + 0x7C0B, 3), (std::vector<std::uint8_t>{0x1E, 0x00, 0x01}));
        EXPECT_EQ(GameByte(0xA2667), 0);
        // The last argument of SectionRows is the number of words in a row. Of the 15 words here
        // word 7 alone holds a weight, 50, and each row must look the same.
        for (const auto& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, (Words{0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0}));
        }
        for (const auto& row : SectionRows(Mem(), game::kSection5, 4, 13)) {
            EXPECT_EQ(row, (Words{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        }
        EXPECT_EQ(Mem().Bytes(game::TheGameSnapshot().dungeonSections[game::kMapVariantSection], 8),
                  (std::vector<std::uint8_t>{0x02, 0x00, 0x0A, 0x00, 0x1C, 0x0B, 0xFF, 0xFF}));
    }
}

// The count-pair words by floor number, and section 4 by floor number and a
// slow floor before: words 0 and 9 written, the others the dungeon's.
TEST_F(GenieTables, CountPairsAndSection4ByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        bool afterSlowFloor;
        std::uint16_t rooms;
        std::uint16_t size;
        std::uint16_t section4;
    };
    // Floors 9 and 10 and floors 40 and 41 straddle the two steps. A slow floor before turns
    // section 4's word 0 into 1 from floor 10 on (24 or 9 otherwise), but floor 9 keeps 0 either
    // way.
    const Case cases[] = {
        {9, false, 0, 12, 0},  {10, false, 8, 14, 24}, {40, false, 8, 14, 24}, {41, false, 4, 18, 9},
        {9, true, 0, 12, 0},   {10, true, 8, 14, 1},   {41, true, 4, 18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " after a slow floor " << c.afterSlowFloor);
        hacks::VeyraHackAladdinGod& hack = PlayOwn(c.floor);
        // Set directly on the hack, which spares playing a slow floor first. It must come after
        // PlayOwn, which supplies the object, and before the hook that reads it.
        hack.lastFloorSlow = c.afterSlowFloor ? 1 : 0;
        // Distinct seeds show which words the hook touches: 1, 2 and 8 must survive at positions
        // 0, 1 and 7, while the five between them are replaced.
        SetCountWords({1, 2, 3, 4, 5, 6, 7, 8});
        // Taken from game memory before the hook runs, so words other than 0 and 9 are compared
        // with what the dungeon really held.
        auto expected = SectionRows(Mem(), game::kSection4, 2, 17);
        // Makes sure the block's own row was loaded. Without it the comparison could pass on rows
        // that do not show whether words are kept.
        ASSERT_EQ(expected.front(), kOwnSection4Row);
        for (auto& row : expected) {
            row[0] = c.section4;
            row[9] = 0;
        }
        Run(&hack::VeyraHack::Cds1Map);
        EXPECT_EQ(CountWords(), (Words{1, 2, c.rooms, 0, 16, 10, c.size, 8}));
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), expected);
    }
}

// Sections 3 and 7 on a special floor and on any other.
TEST_F(GenieTables, SpecialFloorLayoutAndHouseChance) {
    const Words layout{200, 0, 0, 0, 10, 10, 10, 10, 3, 1, 0, 0, 0, 0, 10, 4, 0};
    const Words special{0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0};
    for (const bool isSpecial : {false, true}) {
        SCOPED_TRACE(isSpecial);
        hacks::VeyraHackAladdinGod& hack = PlayOwn(20);
        hack.specialFloor = isSpecial ? 1 : 0;
        auto houses = SectionRows(Mem(), game::kSection7, 6, 9);
        ASSERT_EQ(houses.front(), kOwnSection7Row);
        // Just word 0 is changed in the snapshot, so the other eight words of each row must come
        // out of the hooks as they went in.
        for (auto& row : houses) row[0] = isSpecial ? 100 : 0;
        // Both hooks run because the checks below cover the map layout and the houses together.
        Run({&hack::VeyraHack::Cds1Map, &hack::VeyraHack::Cds1House});
        for (const auto& row : SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, isSpecial ? special : layout);
        EXPECT_EQ(SectionRows(Mem(), game::kSection7, 6, 9), houses);
    }
}

// The removed types leave houses 1-4 and 6-8, kind 5 keeps them; a refill
// lists the houses once.
TEST_F(GenieTables, HousesWithoutTheRemovedTypes) {
    hacks::VeyraHackAladdinGod& hack = PlayOwn(20);
    Run([&] {
        // The second call stands for a refill. If the setter appended to a filled table, house 1
        // would hold 200 twice and the size below would be 2.
        hack.SetMonsterHousePopData();
        hack.SetMonsterHousePopData();
    });
    EXPECT_EQ(hack.housePop.GetTable(1)->size(), 1u);
    EXPECT_EQ(hack.housePop.GetTable(5)->size(), 3u);
    Run(&hack::VeyraHack::Cds1House);
    // Kinds 1, 4, 6 and 8 are the ends of the two ranges, read back from game memory after the
    // hook. Kind 5 was checked in the table above.
    for (const int kind : {1, 4, 6, 8}) EXPECT_EQ(HouseListRows(Mem(), kind), HouseRowsOf({{200}}, 3)) << kind;
}

TEST_F(GenieTables, FloorStartStatusesAndDrops) {
    PlayOwn(20);
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    // Types 151, 152 and 92 take this one word of type 171 for both kRoutine14 and kRoutine16. It
    // is read from pristine data, so the order in which the hook edits types cannot affect it.
    const game::MonsterStatusAll from171(game::Monster(171), game::DataSource::kPristine);
    const std::uint16_t word14 = from171.Status()[Rec::kRoutine14];

    EXPECT_EQ(Stored(170).statusRecord,
              ExpectedStatus(170)
                  .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14,
                         Rec::kRoutine16},
                        188)
                  .record);
    // The look comes from another type than the routines do: the six routine words are those of
    // 188, the look is that of 187 plus 1.
    EXPECT_EQ(StoredLook(170), PristineLook(187) + 1);
    for (const int type : {151, 152}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Stored(type).statusRecord, ExpectedStatus(type)
                                                 .S(1, 1, 8, 0, 0)
                                                 .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                        Rec::kRoutine12},
                                                       350)
                                                 .W(Rec::kRoutine14, word14)
                                                 .W(Rec::kRoutine16, word14)
                                                 .record);
        EXPECT_EQ(StoredLook(type), PristineLook(8));
    }
    EXPECT_EQ(Stored(132).statusRecord, ExpectedStatus(132).S(10, 150, 8, 8, 0).B(Rec::kByte29, 0x40).record);
    EXPECT_EQ(StoredLook(132), PristineLook(132));
    EXPECT_EQ(Stored(92).statusRecord, ExpectedStatus(92)
                                           .S(300, 0, 25, 2, 0)
                                           .W(Rec::kRoutine14, word14)
                                           .W(Rec::kRoutine16, word14)
                                           .B(Rec::kByte29, 0x40)
                                           .record);
    // The whole record is compared, so for these eight types a change to anything besides the drop
    // would fail too.
    for (const int type : {181, 183, 286, 288, 259, 264, 295, 297}) {
        EXPECT_EQ(Stored(type).statusRecord, ExpectedStatus(type).Drop(0, 3).record) << type;
    }
}

// Each new turn type 169 takes 264's or 215's status and look, and the
// attack byte follows the same draw's parity.
TEST_F(GenieTables, NewTurnShiftingMonsterAndAttackByte) {
    struct Case {
        int draw;
        int source;
        std::uint8_t attack;
    };
    // One even and one odd draw: 4 selects type 264 and attack 200, 7 selects type 215 and attack
    // 175.
    for (const Case c : {Case{4, 264, 200}, Case{7, 215, 175}}) {
        SCOPED_TRACE(c.source);
        PlayOn(20);
        NextTurn({c.draw, c.draw});
        EXPECT_EQ(Stored(169).statusRecord, ExpectedStatus(c.source).record);
        // The stored look is raised by the source's level less one, so a level 1 source gives its
        // look as it stands and a level 3 source gives that look plus 2.
        EXPECT_EQ(StoredLook(169), PristineLook(c.source) + game::Monster(c.source).level - 1);
        EXPECT_EQ(GameByte(0x2246E), c.attack);
    }
}

TEST_F(GenieTables, MonsterTableWithoutTheRemovedFamilies) {
    // 81 gone, 89 kept, every level of 101 at 3 and of 111 at 5.
    EXPECT_EQ(MonstersWrittenOn(14),
              (PopWeights{{{kFillerFamily, 1}, 7}, {{89, 1}, 9}, {{101, 1}, 3}, {{111, 1}, 5}}));
}

TEST_F(UnforgivableTables, MonsterTablePutsChosenLevelsBack) {
    // The filler's 7 is the only weight left from the block; the others belong to types put back
    // for the floor. TypeKey turns a type number into the family and level pair the table is keyed
    // by.
    EXPECT_EQ(MonstersWrittenOn(14), (PopWeights{{{kFillerFamily, 1}, 7}, {TypeKey(184), 10}, {TypeKey(198), 15},
                                                 {TypeKey(289), 12}}));
    // Two floors later 184 and 198 are gone again and 289 stays, so the types put back have floor
    // ranges of their own.
    EXPECT_EQ(MonstersWrittenOn(16), (PopWeights{{{kFillerFamily, 1}, 7}, {TypeKey(289), 12}}));
    EXPECT_EQ(MonstersWrittenOn(98),
              (PopWeights{{{kFillerFamily, 1}, 7}, {TypeKey(189), 10}, {TypeKey(195), 120}, {TypeKey(204), 30},
                          {TypeKey(213), 30}, {TypeKey(258), 8}, {TypeKey(291), 5}}));
}

// The two traps, floor table 7 and the normal shop; tables 0-2 written
// empty, the shop-only kinds in the shop alone.
TEST_F(UnforgivableTables, TrapAndItemTables) {
    hacks::VeyraHackAladdinGodUnforgivable& hack = PlayOwn(20, GenieItemBlock());
    Run([&] {
        hack.SetTrapPopControlData();
        hack.SetItemPopControlData();
        hack.itemPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
    });
    // Checked in the hack's control, since the block above writes just the item tables to the
    // game. Both traps cover floors 1 to 99, at weights 90 and 10.
    EXPECT_EQ(TrapTableOf(hack.trapPop), (TrapTable{{32, 1, 99, 90}, {11, 1, 99, 10}}));

    const std::map<std::uint16_t, std::uint16_t> shop{
        {103, 5},  {87, 5},   {113, 5},  {89, 5},   {161, 5},   {162, 10}, {176, 40}, {159, 80}, {179, 80},
        {177, 90}, {175, 80}, {214, 10}, {200, 10}, {198, 10},  {206, 30}, {192, 80}, {191, 80}, {208, 64},
        {196, 80}, {217, 40}, {219, 100}, {81, 40}, {388, 200}, {400, 20}, {394, 15}, {309, 10}, {550, 18},
        {551, 56}, {531, 30}, {491, 30}};
    std::map<std::uint16_t, std::uint16_t> floorTable = shop;
    // Floor table 7 is the shop table without these four kinds, so a weight changed in the list
    // above applies to both expectations.
    for (const std::uint16_t shopOnly : {162, 214, 200, 394}) floorTable.erase(shopOnly);
    const auto listed = [&](int popType) {
        std::map<std::uint16_t, std::uint16_t> kinds;
        // Weights of the same kind are added up, so a kind listed twice shows as too high a weight
        // instead of being hidden by the map.
        for (const ItemListRow& row : ItemListRows(Mem(), popType)) kinds[row.kind] += row.weight;
        return kinds;
    };
    EXPECT_EQ(listed(7), floorTable);
    EXPECT_EQ(listed(15), shop);
    // Read from game memory: the 205 seeded in table 0 must have been cleared by the write, not
    // merely be missing from the hack's table.
    for (const int popType : {0, 1, 2}) EXPECT_TRUE(ItemListRows(Mem(), popType).empty()) << popType;
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        // A table that was never created counts as empty here, so the null check has to come
        // before the call to empty().
        if (popType != 7 && popType != 15 && table != nullptr) {
            EXPECT_TRUE(table->empty()) << popType;
        }
    }
}

}  // namespace
}  // namespace sim
