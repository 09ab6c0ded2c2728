// Okezu2 selected as the menu selects it and run through the real driver and
// per-object pass against the simulated game: its special floors, map rows,
// trap and item tables, fake stairs and item rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/monster_status.h"
#include "okezu_fixture.h"
#include "support/status_in_game.h"
#include "support/section_rows.h"

namespace {

using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

// Shared base of the tests below. A test selects the hack with Play2 or SelectIn, places records,
// drives it through StartFloor, NewTurn, DriverTick or a direct Run of one table function, then
// reads either the hack's own tables or the simulated memory back.
class Okezu2Rules : public sim::OkezuTest {
protected:
    std::uint16_t Kind() { return ItemValue(ItemRecord::kKind); }
    // Returns the byte widened to 16 bits so that it compares directly with a floor number.
    std::uint16_t StateByte(std::uint16_t offset) {
        return Mem().U8(game.Record(game::ObjTable::kDungeonStateRecord) + offset);
    }
};

TEST_F(Okezu2Rules, SpecialFloorsTakeTheFixedRowsAndLosePitfalls) {
    // The row expected throughout section 3 on a special floor. It holds 17 words, the width asked
    // of SectionRows below.
    const Words special3{200, 0, 0, 0, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 4, 0};
    struct Case {
        std::uint16_t floor;
        bool special;
    };
    // The floors stand on both sides of the changes at 6/7, 24/25 and 48/49. Nothing between 25
    // and 47 is tried, so these cases do not fix where the second run of special floors begins.
    const Case cases[] = {{6, false}, {7, true}, {16, true}, {20, true}, {24, true},
                          {25, false}, {47, true}, {48, true}, {49, false}};
    // One selected hack goes through all the floors, so a plain floor after a special one (25
    // after 24, 49 after 48) also shows that the special state is undone.
    hacks::VeyraHackOkezu2& hack = Play2();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Dungeon().Enter(c.floor);
        // Both sections are read after entering the floor but before StartFloor, so the copies
        // hold the rows as they were ahead of the hack's edits.
        const auto own3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        StartFloor(c.floor);
        EXPECT_EQ(hack.specialFloor, c.special ? 1 : 0);
        EXPECT_EQ(hack.lastFloorNumber, c.floor);
        // Looks for a kind 28 row whatever its floor range. That is why floor 6 counts as having
        // pitfalls although the row expected in TrapTableInItsOrder starts at floor 11.
        const bool pitfalls = std::any_of(hack.trapPop.table.begin(), hack.trapPop.table.end(),
                                          [](const hack::PopData& row) { return row.id == 28; });
        EXPECT_EQ(pitfalls, !c.special);
        // A plain floor has its own row in every row.
        const auto rows3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        // Must stop the test when empty, because the next line reads rows3[0].
        ASSERT_FALSE(rows3.empty());
        // On a plain floor this compares all rows with the first one, which proves them equal but
        // not where they came from; the search in own3 below settles that.
        EXPECT_EQ(rows3, std::vector<Words>(rows3.size(), c.special ? special3 : rows3[0]));
        if (!c.special) {
            EXPECT_NE(std::find(own3.begin(), own3.end(), rows3[0]), own3.end());
        }
        // Only words 0 and 11 of the earlier copy are changed, so the comparison also fails if the
        // floor start touches another word of the row.
        for (Words& kept : section4) {
            kept[0] = c.special ? 31 : 6;
            kept[11] = c.special ? 0 : 16;
        }
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), section4);
        // The byte stays 0 up to floor 24 and holds the floor number from 25 on, special or not:
        // 24 gives 0, 25 gives 25, 47 gives 47.
        EXPECT_EQ(StateByte(450), c.floor >= 25 ? c.floor : 0);
    }
}

TEST_F(Okezu2Rules, AttackScriptBytesAtFloorStart) {
    Play2();
    StartFloor(6);
    // Six bytes are read although four are expected to be written, 0x2E206 to 0x2E209. The outer
    // two are compared with Pristine, so a write that runs one byte over on either side fails.
    EXPECT_EQ(Mem().Bytes(Block() + 0x2E205, 6),
              (std::vector<std::uint8_t>{Pristine(0x2E205, 1)[0], 0x70, 0x02, 0x00, 0x69, Pristine(0x2E20A, 1)[0]}));
}

TEST_F(Okezu2Rules, TrapTableInItsOrder) {
    hacks::VeyraHackOkezu2& hack = Play2(6);
    // Calls the table function directly, without a floor start, so the result is the plain table
    // with its kind 28 row.
    Run(&hack::VeyraHack::SetTrapPopControlData);
    // {kind, first floor, last floor, pop number}
    using Entry = std::tuple<int, int, int, int>;
    std::vector<Entry> entries;
    for (const hack::PopData& row : hack.trapPop.table)
        entries.emplace_back(row.id, row.firstFloor, row.LastFloor(), row.popNumber);
    // Vector equality checks order as well as content: kind 24 comes after 27, and 28 is last.
    // Kind 20 has two rows that meet without overlap, pop number 1 up to floor 20 and 10 from
    // floor 21.
    const std::vector<Entry> wanted{
        {4, 1, 100, 10},  {5, 1, 100, 10},  {6, 5, 100, 10},  {7, 10, 100, 10}, {8, 1, 100, 10},
        {10, 1, 100, 10}, {11, 1, 100, 10}, {16, 1, 100, 10}, {18, 1, 100, 10}, {19, 1, 100, 10},
        {20, 1, 20, 1},   {20, 21, 100, 10}, {21, 1, 100, 10}, {23, 1, 100, 10}, {25, 1, 100, 1},
        {26, 1, 100, 1},  {27, 1, 100, 1},  {24, 90, 99, 10}, {29, 1, 100, 10}, {30, 1, 100, 10},
        {31, 1, 100, 10}, {32, 1, 100, 10}, {33, 1, 100, 10}, {34, 1, 100, 10}, {35, 1, 100, 10},
        {36, 6, 100, 10}, {37, 1, 100, 10}, {39, 11, 100, 10}, {28, 11, 86, 10},
    };
    EXPECT_EQ(entries, wanted);
    EXPECT_EQ(hack.trapPop.dungeonType, kDungeonType);
    EXPECT_TRUE(hack.trapPop.enabled);
}

TEST_F(Okezu2Rules, FakeStairsRegisteredAsTrapKind24) {
    hacks::VeyraHackOkezu2& hack = Play2();
    EXPECT_EQ(hack.Init(), 0);
    const auto stairs = hacks::VeyraHackOkezu2::CreateOriginalTrapNiseKaidan();
    // The chooser is called below, so the test has to end here if none was set.
    ASSERT_TRUE(stairs->kindChooser);
    // The scripted draws are used in order, one per call: 0 gives kind 6, 26 gives 35 and 39 (27 +
    // 12) gives 17. The kind therefore does not simply rise with the draw.
    game::ScriptRandom({0, 26, 27 + 12});
    EXPECT_EQ(stairs->kindChooser(), 6);
    EXPECT_EQ(stairs->kindChooser(), 35);
    EXPECT_EQ(stairs->kindChooser(), 17);
}

TEST_F(Okezu2Rules, PickaxesWornByChanceAndItemsRememberedOnlyAtFloorStart) {
    struct Case {
        int draw;
        std::uint16_t wanted;
    };
    // The two draws lie on either side of the threshold: 127 wears the durability from 50 down to
    // 1, 128 leaves it at 50.
    for (const Case c : {Case{127, 1}, Case{128, 50}}) {
        SCOPED_TRACE(c.draw);
        Play2();
        PlaceItem(8).Set(ItemRecord::kDurability, 50).PlaceState(ItemRecord::kPlaceState32);
        DriverTick({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.wanted);
    }
    // Late on the floor a new carried item is not remembered: it becomes a gitan pile.
    Play2(5, 1001);
    PlaceItem(5, 3).PlaceState(ItemRecord::kPlaceState16);
    NewTurn(1002);
    EXPECT_EQ(Kind(), 566);
    // At floor start it is remembered and kept.
    PlaceKnownItem(5, 3).PlaceState(ItemRecord::kPlaceState16);
    StartFloor(5);
    NewTurn(2);
    EXPECT_EQ(Kind(), 5);
    // One byte per coordinate: the item lies at x 4, y 4.
    EXPECT_EQ(ItemValue(ItemRecord::kRememberedPosition), 0x0404);
}

// The floor table of pop type 0 and the normal shop (15) each hold the kinds
// the tables lose and kind 40, padded with kinds past the item kinds.
sim::DungeonBlockSpec Okezu2ItemBlock() {
    constexpr int kRows = 8;
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    sim::OneItemListPerPopType(spec, kRows, kRows);
    std::vector<sim::PopEntrySpec> list;
    // An entry is {weight, kind}. Kind 40 is the control that must survive in both lists.
    for (const std::uint16_t kind : {99, 103, 105, 197, 198, 40}) list.push_back({1, kind});
    // The six kinds above leave two rows to fill, k = 6 and 7, which become kinds 1006 and 1007.
    // The closing 0xFFFF row comes on top of the eight.
    for (int k = static_cast<int>(list.size()); k < kRows; ++k) list.push_back({1, static_cast<std::uint16_t>(1000 + k)});
    list.push_back({0xFFFF, 0xFFFF});
    spec.items.lists[0] = list;
    // Shop lists are indexed from the first shop pop type, so the pop type has to be rebased
    // before it is used as an index.
    spec.shops.lists[15 - game::kFirstShopPopType] = list;
    return spec;
}

TEST_F(Okezu2Rules, ItemTablesLoseFiveKinds) {
    auto& hack = SelectIn<hacks::VeyraHackOkezu2>(Okezu2ItemBlock(), 5);
    hack::ItemPopControl own;
    // Builds the dungeon's unedited tables as the baseline that the hack's edited ones are
    // compared with.
    Run([&] { hacks::SetItemPopDataDefault(own); });
    Run(&hack::VeyraHack::SetItemPopControlData);
    // Pop types 0-14 are floor tables, 15-27 shops.
    const auto count = [](const hack::ItemPopControl& control, int popType, std::uint16_t kind) {
        const hack::PopTable* table = control.GetTable(popType);
        // A pop type without a table counts as 0 rows. The explicit type is needed because the
        // lambda's return type is deduced and both returns must agree with what count_if gives.
        if (!table) return std::ptrdiff_t{0};
        return std::count_if(table->begin(), table->end(), [&](const hack::PopData& row) { return row.id == kind; });
    };
    std::ptrdiff_t found = 0;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        const bool shop = popType >= 15;
        for (const std::uint16_t kind : {99, 103, 105, 197, 198, 40}) {
            found += count(own, popType, kind);
            // Kinds 99, 197 and 198 go from all tables, 103 only from the floor tables and 105
            // only from the shops. Where a kind stays, its row count must equal the baseline.
            const bool removed = kind == 99 || kind == 197 || kind == 198 || (kind == 103 && !shop) ||
                                 (kind == 105 && shop);
            EXPECT_EQ(count(hack.itemPop, popType, kind), removed ? 0 : count(own, popType, kind)) << kind;
        }
    }
    // Six kinds in two lists make 12. Without this check the loop would also pass on a block that
    // held none of them, comparing 0 with 0.
    EXPECT_EQ(found, 12);
    EXPECT_TRUE(hack.itemPop.enabled);
}

TEST_F(Okezu2Rules, MonsterTableLosesFamily106AndDrawsType305FromTurn1000) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kDungeonType);
    // Two rows of family 106, levels 1 and 3, give the hack something to remove.
    spec.monsters.push_back({0, 99, 10, 106, 1});
    spec.monsters.push_back({0, 99, 10, 106, 3});
    auto& hack = SelectIn<hacks::VeyraHackOkezu2>(spec, 5);
    hack::MonsterPopControl own;
    Run([&] { hacks::SetMonsterPopDataDefault(own); });
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    // The two family 106 rows go and one row is added at the end. The assertion also protects the
    // call of back() below from an empty table.
    ASSERT_EQ(hack.monsterPop.table.size(), own.table.size() - 2 + 1);
    for (const hack::PopData& row : hack.monsterPop.table) EXPECT_NE(row.id, 106);
    const hack::PopData& late = hack.monsterPop.table.back();
    // Pop rows store a family and a level rather than a type number, so type 305 is translated
    // before comparing.
    const game::MonsterIndexEntry type305 = *game::MonsterIndexEntryOf(305);
    EXPECT_EQ(late.id, type305.family);
    EXPECT_EQ(late.level, type305.level);
    EXPECT_EQ(late.popNumber, 20);
    EXPECT_EQ(late.extra, 1u);
    EXPECT_EQ(late.firstFloor, 1);
    EXPECT_EQ(late.LastFloor(), 9999);

    struct Case {
        std::uint16_t turns;
        std::uint32_t mode;
    };
    // The late row is in the table from the start; what changes with the turn counter is the mode.
    // It switches at 1000 exactly, and the last case shows that it goes back when the counter is
    // low again.
    for (const Case c : {Case{999, hack::kMonsterPopVariant0}, Case{1000, hack::kMonsterPopAll},
                         Case{1001, hack::kMonsterPopAll}, Case{20, hack::kMonsterPopVariant0}}) {
        SCOPED_TRACE(c.turns);
        hack.monsterPop.dirty = false;
        const std::uint32_t before = hack.monsterPop.mode;
        NewTurn(c.turns);
        EXPECT_EQ(hack.monsterPop.mode, c.mode);
        // Clearing dirty first makes this meaningful: a turn that keeps the mode, as 1001 does
        // after 1000, must not flag the table as changed.
        if (before == c.mode) {
            EXPECT_FALSE(hack.monsterPop.dirty);
        }
    }
}

TEST_F(Okezu2Rules, StartingBraceletWhenTheInventoryHasRoom) {
    auto& hack = Play2();
    const game::GameAddress capacity = *game::ResolveDataOffset(game::DataOffset{0xCE6F3});
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (const std::uint8_t room : {20, 0}) {
        SCOPED_TRACE(int{room});
        Mem().Set(game::GameValueAt<std::uint8_t>(capacity), room);
        // Empties the first inventory slot, so that the pass without room does not find the
        // bracelet added by the pass before it.
        Mem().Set(game::GameValueAt<std::uint32_t>(inventory + 192), std::uint32_t{0});
        int answer = 0;
        Run([&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            answer = hack.AddHaveItem();
        });
        // The answer is 1 with and without room, so it does not tell whether an item was added;
        // the slot does.
        EXPECT_EQ(answer, 1);
        const game::GameAddress item{Mem().U32((inventory + 192).Value())};
        if (room == 0) {
            EXPECT_TRUE(item.IsZero());
            continue;
        }
        ASSERT_FALSE(item.IsZero());
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), 104);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), 0x09);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), 0);
    }
}

TEST_F(Okezu2Rules, HouseListsRefilledNotDoubled) {
    auto& hack = Play2(5);
    // Row counts of the ten house tables 9 to 18, in the order of the list below.
    const auto sizes = [&] {
        std::vector<std::size_t> counts;
        for (int kind = 9; kind <= 18; ++kind) counts.push_back(hack.housePop.GetTable(kind)->size());
        return counts;
    };
    const std::vector<std::size_t> wanted{20, 15, 13, 9, 18, 17, 15, 14, 10, 17};
    // Covers a new floor and a second start of the same floor. Rows appended to the old ones would
    // make the sizes grow at either step.
    for (const std::uint16_t floor : {5, 6, 6}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        EXPECT_EQ(sizes(), wanted);
        const hack::PopData& blast = hack.housePop.GetTable(17)->back();
        EXPECT_EQ(blast.id, 94);
        // The level follows the floor, 5 and then 6, so a table that merely kept its old rows
        // would fail here even with the right size.
        EXPECT_EQ(blast.level, floor);
        EXPECT_EQ(blast.popNumber, 20);
        EXPECT_EQ(blast.LastFloor(), 99);
    }
    // A change of dungeon type refills them too.
    hack.housePop.dungeonType = 15;
    Run(&hack::VeyraHack::SetMonsterHousePopData);
    EXPECT_EQ(sizes(), wanted);
    EXPECT_EQ(hack.housePop.dungeonType, kDungeonType);
    const hack::PopData& first = hack.housePop.GetTable(9)->front();
    const game::MonsterIndexEntry type193 = *game::MonsterIndexEntryOf(193);
    EXPECT_EQ(first.id, type193.family);
    EXPECT_EQ(first.level, type193.level);
    EXPECT_EQ(first.LastFloor(), 24);
}

TEST_F(Okezu2Rules, StatusesOfTypes301To305And247To248) {
    using Rec = game::MonsterStatusRecord;
    using game::Monster;
    const auto word = [](int type, game::StatusWord w) { return sim::ExpectedStatus(type).View()[w]; };
    // Expected record of type 305: its own status with five routine words taken from type 259 and
    // fixed values on top. Only the arguments change with the floor.
    const auto devil = [&](std::uint16_t hp, std::uint16_t attack, std::uint16_t defence, std::uint16_t exp,
                           std::uint8_t rate) {
        return sim::ExpectedStatus(305)
            .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine16}, 259)
            .W(Rec::kWord28, 0x0040)
            .W(Rec::kRoutine6, 0x0A01)
            .S(hp, attack, defence, 4, exp)
            .Drop(0, rate)
            .B(Rec::kSleep, 0xFF)
            .B(Rec::kWake46, 0xFF)
            .B(Rec::kWake47, 0xFF)
            .W(Rec::kRoutine18, 2348);
    };
    // Types 301 and 304 share these edits. The word for kRoutine16 comes from type 301's
    // kRoutine14 in both cases, not from the type's own.
    const auto family123 = [&](int type) {
        return sim::ExpectedStatus(type)
            .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 200)
            .W(Rec::kRoutine16, word(301, Rec::kRoutine14));
    };
    struct Case {
        std::uint16_t floor;
        int type;
        sim::ExpectedStatus expected;
        std::string name;
    };
    // The values of type 305 change at floors 25 and 75, so both sides of each step are listed. An
    // empty name skips the name check.
    const Case cases[] = {
        {24, 305, devil(50, 23, 12, 100, 26), "ひとくいデビル"},
        {25, 305, devil(75, 60, 25, 1000, 77), "むらぐいデビル"},
        {74, 305, devil(100, 90, 40, 6000, 102), "やまぐいデビル"},
        {75, 305, devil(150, 120, 60, 9000, 128), "しまぐいデビル"},
        {5, 301, family123(301), ""},
        {5, 304, family123(304), ""},
        {5, 247, sim::ExpectedStatus(247).From({Rec::kRoutine4}, 246), ""},
        {5, 248, sim::ExpectedStatus(248).From({Rec::kRoutine4}, 246), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
        // Selects the hack one floor below, so the checked values come from starting the floor
        // itself.
        auto& hack = Play2(c.floor - 1);
        StartFloor(c.floor);
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(c.type)), c.expected.record);
        if (!c.name.empty()) {
            EXPECT_EQ(hack.monsterStatus.GetOrCreate(Monster(c.type)).name, c.name);
        }
    }
}

}  // namespace
