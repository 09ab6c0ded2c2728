// Jaguar2 selected as the menu selects it and run through the real driver
// against the simulated game: its registrations, statuses, monster, trap and
// item tables, themed houses and starting bracelet.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/memory/game_memory.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/house_pop_support.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "items/original_item.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"
#include "jaguar_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using game::ItemRecord;
using sim::TypeKey;

// Passed to WrittenPopRows as well as used to pad the block, so the rows written and the rows read
// back agree in number.
constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 40;
constexpr std::size_t kHouseRows = 25;
// Lies beyond the floors up to 99 that the tests visit, so padding rows give the hack room without
// showing up in any floor's weights.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint8_t kFillerHouseFamily = 73;
constexpr int kGrassPopType = 6;
constexpr int kPopTypeWithoutList = 13;

// The block's own monsters {first floor, floors, weight, family, level},
// traps {first floor, floors, weight, kind}, item lists {weight, kind} and
// house lists, each with room for the hack's rows.
sim::DungeonBlockSpec Jaguar2Block() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    // The first two rows are meant to disappear and the last two to survive. Their weights all
    // differ, so a surviving row can be told from a replaced one.
    spec.monsters = {{1, 99, 7, 82, 3}, {1, 99, 4, 117, 3}, {1, 99, 5, 88, 1}, {1, 99, 6, 82, 2}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 28}, {1, 99, 5, 4}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    // Eleven kinds of weight 3 that the hack replaces, and kind 40 of weight 4. The same rows go
    // into lists 0 and 15, so floors and the normal shop are checked alike.
    const std::vector<sim::PopEntrySpec> changed{{3, 53},  {3, 98},  {3, 99},  {3, 157}, {3, 158}, {3, 170},
                                                 {3, 198}, {3, 195}, {3, 373}, {3, 392}, {3, 401}, {4, 40}};
    // The grass list holds kinds the hack leaves alone on ordinary floors, which makes its swap on
    // every tenth floor visible.
    sim::AddPaddedItemLists(spec, {{0, changed}, {15, changed}, {kGrassPopType, {{10, 160}, {5, 161}}}}, 20, 20,
                            1000);
    // The largest support table has 20 rows, so 25 rows in each list leave room for all of them.
    for (std::vector<sim::HouseEntrySpec>& list : spec.houseLists) list.assign(kHouseRows, {10, kFillerHouseFamily, 1});
    return spec;
}

class Jaguar2Setup : public sim::WrittenPopRows<sim::Jaguar2Test, kMonsterRows, kTrapRows> {
protected:
    // For tests that need the block above with its known rows; the others call Play and take the
    // fixture's own setup.
    hacks::VeyraHackJaguar2& PlayOwn(std::uint16_t floor) {
        return SelectIn<hacks::VeyraHackJaguar2>(Jaguar2Block(), floor);
    }
};

TEST_F(Jaguar2Setup, InitRegistersThePotAndTheRiceBallTrap) {
    const hacks::VeyraHackJaguar2& hack = Play(10);
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    const hack::OriginalItemEntry& pot = hack.OriginalItems()[0];
    EXPECT_EQ(pot.itemKind, 394);
    EXPECT_EQ(std::pair(pot.firstFloor, pot.lastFloor), std::pair(1, hack::kToLastFloor));
    ASSERT_NE(items::ItemOf(pot), nullptr);
    // Compares the exact class: unlike a dynamic_cast, this also fails for a class derived from
    // it.
    EXPECT_EQ(typeid(*items::ItemOf(pot)), typeid(items::OriginalItemTsuboOharai));
    ASSERT_EQ(hack.OriginalTraps().size(), 1u);
    const hack::OriginalTrapSet& trap = hack.OriginalTraps()[0];
    EXPECT_EQ(trap.trapKind, 10);
    EXPECT_EQ(std::pair(trap.firstFloor, trap.lastFloor), std::pair(1, hack::kToLastFloor));
    // Casting to a reference throws on a wrong class, so the test fails here before it reads the
    // fields.
    const auto& riceBall = dynamic_cast<const items::OriginalTrapOnigiri&>(*trap.trap);
    EXPECT_EQ(riceBall.trapDataValue, 5);
    EXPECT_EQ(riceBall.parameter, 10);
    // The rice-ball routine's bytes in the game from the floor start on.
    StartFloor(11);
    EXPECT_EQ(Mem().U8(Block() + 579250), 0x4D);
    EXPECT_EQ(Mem().U8(Block() + 579273), 10);
}

TEST_F(Jaguar2Setup, StatusesByFloorNumber) {
    using Rec = game::MonsterStatusRecord;
    // Keeps the type's own record and takes only routine words 2, 8, 10 and 12 from type 268.
    const auto routinesOf268 = [](int type) {
        return sim::ExpectedStatus(type).From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 268);
    };
    struct Case {
        std::uint16_t floor;
        int type;
        sim::ExpectedStatus expected;
        // Left empty, the name is not checked.
        std::string name;
    };
    // Types 300, 199 and 208 appear on both sides of their switch: 300 has only the routines on
    // floor 67 and gains its stats on 68, while 199 and 208 change between 86 and 87.
    const Case cases[] = {
        {67, 298, routinesOf268(298), ""},
        {87, 299, routinesOf268(299), ""},
        {67, 300, routinesOf268(300), ""},
        {68, 300, routinesOf268(300).S(78, 63, 16, 4, 1800), ""},
        {86, 199, sim::ExpectedStatus(199).S(80, 15, 11, 2, 800), "ガンコ戦車"},
        {87, 199, sim::ExpectedStatus(199).S(100, 100, 40, 4, 5000), "イッテツ戦車"},
        {86, 208, sim::ExpectedStatus(208), ""},
        {87, 208, sim::ExpectedStatus(208).S(150, 70, 15, 2, 4000), ""},
        {5, 247, sim::ExpectedStatus(247).S(100, 40, 25, 2, 500).From({Rec::kRoutine4}, 246), ""},
        {5, 248, sim::ExpectedStatus(248).From({Rec::kRoutine4}, 246), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
        // Selected on the floor before, so a case just past a switch also crosses it: floor 87 is
        // entered from 86.
        hacks::VeyraHackJaguar2& hack = Play(c.floor - 1);
        StartFloor(c.floor);
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(c.type)), c.expected.record);
        if (!c.name.empty()) {
            // The name is read from the hack's status cache, while the record above is read from
            // the game.
            EXPECT_EQ(hack.monsterStatus.GetOrCreate(game::Monster(c.type)).name, c.name);
        }
    }
}

// 82/3 leaves; 117/3 leaves before type 285 (117/3 itself) comes back on
// its two floor bands.
TEST_F(Jaguar2Setup, MonsterTableAsTheGameHoldsIt) {
    PlayOwn(5);
    // What remains of the block's own four rows, expected on each floor whatever the hack adds.
    const sim::PopWeights own{{{88, 1}, 5}, {{82, 2}, 6}};
    struct Case {
        std::uint16_t floor;
        sim::PopWeights added;
    };
    const Case cases[] = {
        {78, {}},
        {79, {{TypeKey(285), 10}}},
        {81, {{TypeKey(285), 10}}},
        {82, {}},
        {84, {{TypeKey(285), 10}}},
        {86, {{TypeKey(285), 10}}},
        {87, {{TypeKey(199), 5}, {TypeKey(208), 10}}},
        {99, {{TypeKey(199), 5}, {TypeKey(208), 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // The hack is selected once for all cases, so floor 82 also shows that the row added for
        // 81 is taken out again.
        StartFloor(c.floor);
        sim::PopWeights wanted = own;
        // insert does not change a weight already present, so an added type must not share its
        // family and level with an own row.
        wanted.insert(c.added.begin(), c.added.end());
        EXPECT_EQ(MonstersOn(c.floor), wanted);
    }
}

TEST_F(Jaguar2Setup, TrapTableIsTheHacksAlone) {
    hacks::VeyraHackJaguar2& hack = PlayOwn(5);
    // Runs the hook directly so that the hack's table can be compared before any floor start
    // writes it to the game.
    Run(&hack::VeyraHack::SetTrapPopControlData);
    // Each row is {kind, first floor, last floor, weight}, both floors included. Kind 20 has two
    // rows that meet without overlap: weight 1 up to floor 20 and weight 10 from 21.
    const sim::TrapTable wanted{
        {4, 1, 100, 10},  {5, 1, 100, 10},  {6, 5, 100, 10},  {7, 10, 100, 10}, {8, 1, 100, 10},
        {10, 11, 100, 10}, {16, 1, 100, 10}, {17, 1, 100, 10}, {18, 1, 100, 10}, {19, 1, 100, 10},
        {20, 1, 20, 1},   {20, 21, 100, 10}, {21, 1, 100, 10}, {23, 1, 100, 10}, {25, 1, 100, 1},
        {26, 1, 100, 1},  {27, 1, 100, 1},  {29, 1, 100, 10}, {30, 11, 100, 1}, {38, 11, 100, 10},
        {32, 1, 100, 10}, {33, 1, 100, 10}, {34, 1, 100, 10}, {35, 1, 100, 10}, {36, 6, 100, 10},
        {37, 1, 100, 10}, {39, 11, 100, 10},
    };
    EXPECT_EQ(sim::TrapTableOf(hack.trapPop), wanted);
    EXPECT_EQ(hack.trapPop.dungeonType, 16u);
    EXPECT_TRUE(hack.trapPop.enabled);
    // In the game: the rows of the floor, the block's own kind 28 gone.
    for (const std::uint16_t floor : {10, 11, 21}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        sim::PopWeights onFloor;
        // Derives the floor's weights from the same rows. Floor 11 gains kinds 10, 30, 38 and 39
        // over floor 10, and on floor 21 kind 20 weighs 10 instead of 1.
        for (const auto& [kind, first, last, weight] : wanted) {
            if (first <= floor && floor <= last) onFloor[{kind, 0}] += static_cast<std::uint32_t>(weight);
        }
        EXPECT_EQ(TrapsOn(floor), onFloor);
    }
}

TEST_F(Jaguar2Setup, ItemKindsReplacedAndRevivalGrassAloneOnEveryTenthFloor) {
    PlayOwn(5);
    StartFloor(29);
    // {kind: weight} in the floor table 0 and the normal shop 15.
    const std::map<std::uint16_t, std::uint32_t> replaced{{132, 3}, {130, 3}, {133, 3}, {164, 3}, {129, 3},
                                                          {131, 3}, {142, 3}, {397, 6}, {388, 3}, {402, 3}, {40, 4}};
    // Kind 397 weighs 6 because two of the replaced kinds become it and their rows of 3 add up.
    // Kind 40 keeps its 4.
    for (const auto& [kind, weight] : replaced) {
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), (std::map<int, std::uint32_t>{{0, weight}, {15, weight}}))
            << kind;
    }
    // The eleven kinds of weight 3 must be gone from the lists, not merely joined by their
    // replacements.
    for (const std::uint16_t gone : {53, 98, 99, 157, 158, 170, 198, 195, 373, 392, 401}) {
        EXPECT_TRUE(ItemWeights(gone, kPopTypeWithoutList).empty()) << gone;
    }
    const std::vector<sim::ItemListRow> ownGrass{{160, 10}, {161, 5}};
    struct Case {
        std::uint16_t floor;
        std::vector<sim::ItemListRow> grass;
    };
    // Floor 31 follows 30 under the same selection, so it proves that the block's own grass comes
    // back after a floor that held only kind 162.
    const Case cases[] = {{29, ownGrass}, {30, {{162, 10}}}, {31, ownGrass}, {90, {{162, 10}}}, {99, ownGrass}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        EXPECT_EQ(sim::ItemListRows(Mem(), kGrassPopType), c.grass);
    }
}

// House kinds 1-4 and 6-8 take support kinds 9-15 with their messages; kind
// 5 keeps the game's rows. Levels 1 and 2 come to floor 50 only.
TEST_F(Jaguar2Setup, ThemedHousesByFloor) {
    hacks::VeyraHackJaguar2& hack = PlayOwn(5);
    // Counts the support tables from kind 9 to 15 in that order, so the first number in the wanted
    // list belongs to kind 9.
    const auto sizes = [&] {
        std::vector<std::size_t> counts;
        for (int kind = 9; kind <= 15; ++kind) counts.push_back(hack.housePop.GetTable(kind)->size());
        return counts;
    };
    const std::vector<std::size_t> wanted{20, 15, 13, 9, 18, 17, 15};
    StartFloor(6);
    EXPECT_EQ(sizes(), wanted);
    // A change of dungeon type refills them.
    hack.housePop.dungeonType = 15;
    Run(&hack::VeyraHack::SetMonsterHousePopData);
    // The same sizes again mean that the tables were replaced; rows added to the old ones would
    // give 40 instead of 20 for kind 9.
    EXPECT_EQ(sizes(), wanted);
    EXPECT_EQ(hack.housePop.dungeonType, 16u);

    // Copied after the start of floor 6 and compared after each later start, so a write to this
    // list on one of those floors would show.
    const std::vector<std::uint8_t> kind5 = sim::HouseListRows(Mem(), 5);
    using Members = std::vector<sim::HouseMonster>;
    struct Case {
        std::uint16_t floor;
        int houseKind;
        Members members;
    };
    // House kind 4 comes on floors 50 and 51 in a row: nine members shrink to three, and of 175,
    // 176 and 177 only 177 stays.
    const Case cases[] = {
        {50, 4, {{175}, {176}, {177}, {286}, {287}, {288}, {317}, {318}, {319}}},
        {51, 4, {{177}, {288}, {319}}},
        {51, 1, {{195}, {212}, {213}, {216}, {221}, {285}, {294}}},
        {51, 7, {{186}, {254}, {257}, {258}, {267}}},
        {99, 8, {{180}, {261}, {264}, {294}, {300}}},
        {30, 6, {{187}, {188}, {189}, {223}, {224}, {225}, {275}, {276}, {277},
                 {283}, {284}, {285}, {289}, {290}, {291}, {323}, {324}, {325}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " house kind " << c.houseKind);
        StartFloor(c.floor);
        // Compared over the list's full 25 rows, so members left over from a longer earlier list
        // would be noticed.
        EXPECT_EQ(sim::HouseListRows(Mem(), c.houseKind), sim::HouseRowsOf(c.members, kHouseRows));
        EXPECT_EQ(sim::HouseListRows(Mem(), 5), kind5);
    }
    const std::pair<int, std::string> messages[] = {
        {1, "ゴーストハウスだ！"}, {2, "パワーハウスだ！"}, {3, "ドレインハウスだ！"}, {4, "一ツ目ハウスだ！"},
        {6, "ドラゴンハウスだ！"}, {7, "投げ物ハウスだ！"}, {8, "マジックハウスだ！"},
    };
    for (const auto& [kind, text] : messages) EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), kind), text) << kind;
}

// At the first turn of floor 1 the bracelet goes into the first free entry
// after the hero's one item; with room for that item only, nothing is
// placed. Counted as handed out both times, so the next turn gives nothing.
TEST_F(Jaguar2Setup, StartingBraceletEvenWithAFullInventory) {
    // The address of the inventory capacity byte, which each round overwrites to make the
    // inventory full or roomy.
    const auto capacity = game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3}));
    // Reads the item address stored in an inventory entry; zero means that the entry is free.
    const auto entry = [&](std::size_t index) {
        const game::GameAddress at =
            game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[index].Offset();
        return game::GameAddress{Mem().U32(at.Value())};
    };
    const auto given = [&] { return Mem().Get(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven); };
    for (const std::uint8_t room : {1, 20}) {
        SCOPED_TRACE(room == 1 ? "full" : "free");
        Mem().Set(capacity, room);
        // Takes entry 0, so entry 1 is the first free one and the place where the bracelet is
        // expected.
        game.Item(300).Kind(1).InInventory(0);
        // The first round ends with this at 1, which would keep the second from handing out
        // anything, so it is cleared before each selection.
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        // Starts at turn 0 so that NewTurn(1) is the first turn change the hack sees on floor 1.
        Play(1, 0);
        NewTurn(1);
        const game::GameAddress item = entry(1);
        if (room == 1) {
            EXPECT_TRUE(item.IsZero());
        } else {
            // The reads below go through this address, so the test stops if it is zero.
            ASSERT_FALSE(item.IsZero());
            EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), 108);
            // Equality rather than a bit test: the identified flag must be the only one set.
            EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
            EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), 0);
        }
        EXPECT_EQ(given(), 1);
        NewTurn(2);
        EXPECT_EQ(given(), 1);
        // In the round with room, a second bracelet would land in this entry.
        EXPECT_TRUE(entry(2).IsZero());
    }
}

}  // namespace
