// KotsushinPlus against the simulated game, through the driver and the
// per-object pass: circuit slots in the Ereki table and on the boxes, the
// new-box draws, the strengthening pot, the treasure pot, the shopkeepers
// and pelicans' held items, and the pop tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/ereki/kotsushin_fixture.h"
#include "hacks/ereki/kotsushin_plus.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Plus = hacks::VeyraHackKotsushinPlus;

// Runs the KotsushinPlus rules through the simulated game and reads the outcome from item, monster
// and data-block memory. Tests of single objects place records after Play and then run a tick or a
// new turn; tests of tables and patches start a floor or call the hack's Set methods through Run.
// Scripted draws decide the random results, and RecordWritten tells a value left alone from one
// rewritten unchanged. Placed records and turn numbers carry on within a test, so loops place
// their items again for each case.
class KotsushinPlusTest : public KotsushinTest<Plus> {};

// ---- Circuit slots

TEST_F(KotsushinPlusTest, FloorStartWritesTheSlotsOfExactlyTheListedKinds) {
    Play(5);
    std::map<std::uint16_t, std::uint16_t> before;
    // The snapshot has to come before StartFloor, which overwrites the slots of the listed kinds.
    for (std::uint16_t kind = 413; kind <= 564; ++kind) before[kind] = TableSlots(kind);
    StartFloor(6);
    int written = 0;
    for (std::uint16_t kind = 413; kind <= 564; ++kind) {
        SCOPED_TRACE(kind);
        const int slots = Hack().GetErekiValue(kind);
        // -1 marks a kind outside the list, whose table entry must keep its earlier value.
        if (slots == -1) {
            EXPECT_EQ(TableSlots(kind), before[kind]);
        } else {
            EXPECT_EQ(TableSlots(kind), slots);
            ++written;
        }
    }
    // Pins the length of the list: 109 of the 152 kinds from 413 to 564. Without it, a lookup
    // answering -1 for each kind would still pass the loop.
    EXPECT_EQ(written, 109);
    EXPECT_EQ(TableSlots(485), 10);
    EXPECT_EQ(TableSlots(441), before[441]);
}

TEST_F(KotsushinPlusTest, BoxCapacityFollowsTheSlotCountAndAnEqualOneIsNotRewritten) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t capacity;
        std::uint16_t expected;
        bool written;
    };
    // 485 is raised from 3 to 10 and 414 lowered from 16 to 3. 415 already has its 2, and 441
    // keeps the 3 it was given, so neither record may be written.
    const Case cases[] = {{485, 3, 10, true}, {441, 3, 3, false}, {415, 2, 2, false}, {414, 16, 3, true}};
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind).Set(ItemRecord::kSealCapacity, c.capacity).Set(ItemRecord::kLook, 20);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.expected);
        EXPECT_EQ(RecordWritten(), c.written);
    }
}

// ---- New boxes

TEST_F(KotsushinPlusTest, ANewBoxOnFloorThirtyChangesOnlyThroughDrawsOneFiveAndSix) {
    // Draw k alone below 32: the kind it gives, or the box unchanged.
    const std::uint16_t onThirty[] = {441, 450, 450, 450, 433, 462, 450, 450, 450, 450};
    // The number of draws taken before the item hooks, measured on floor 30 itself. The scripts
    // below are offset by it so that the single 0 meets the intended draw.
    const std::size_t before = DrawsBeforeTheItems(30);
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(k + 1);
        Play(29);
        PlaceItem(450);
        // 255 is above the limit of 32, so these draws change nothing and any change comes from
        // the one entry set to 0.
        std::vector<int> draws(before + 10, 255);
        draws[before + k] = 0;
        StartFloor(30, draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), onThirty[k]);
    }
}

TEST_F(KotsushinPlusTest, ANewBoxOnFloorHundredNeverChanges) {
    Play(99);
    PlaceItem(450);
    // A single well-placed 0 changes the box on floor 30; here each scripted draw is 0 and the
    // kind still stays.
    StartFloor(100, std::vector<int>(10, 0));
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 450);
}

// ---- The strengthening pot

TEST_F(KotsushinPlusTest, TheStrengtheningPotChangesItsContentsOnANewTurn) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::uint16_t becomes;
        std::uint8_t flags;
    };
    // The draw picks the result where a kind has several, as 5 does for 607. 612 is expected to
    // stay as it is, and 147, 150 and 154 all end as 149.
    const Case cases[] = {
        {147, 0, 149, 0}, {154, 0, 149, 0}, {166, 0, 167, ItemRecord::kFlagIdentified}, {566, 0, 416, 0},
        {607, 5, 534, 0}, {608, 1, 553, 0}, {620, 1, 491, 0}, {625, 3, 494, 0},      {629, 0, 628, 0},
        {612, 0, 612, 0}, {150, 0, 149, 0},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind, 1, 311).PlaceState(0);
        PlaceKnownItem(390, 4).Contents({game.Record(311)});
        // Adding the kind gives each case a turn number of its own, 167 for the first and 174 for
        // the second, so each call is a new turn.
        NewTurn(static_cast<std::uint16_t>(20 + c.kind), std::vector<int>(kKotsushinManyDraws, c.draw));
        EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), c.becomes);
        // Tests only the flags a case names; with 0 the comparison always holds.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags, 311) & c.flags, c.flags);
        // Empties the record so that the next case does not build on this one's result.
        game.Free(311);
    }
}

// ---- The treasure pot

TEST_F(KotsushinPlusTest, TheTreasurePotKeepsFiveThousandGitanAndConvertsFiveHundred) {
    Play(5);
    PlaceKnownItem(566, 5000, 311).PlaceState(0);
    PlaceKnownItem(403, 4).Contents({game.Record(311)});
    NewTurn(11, std::vector<int>(kKotsushinManyDraws, 0));
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, 311), 5000);
    // The amount alone would not reveal a rewrite with the same 5000.
    EXPECT_FALSE(RecordWritten(311));

    // Entry 6 of the prizes is gitan: 500 becomes 5000.
    PlaceKnownItem(566, 500, 311).PlaceState(0);
    PlaceKnownItem(403, 4).Contents({game.Record(311)});
    NewTurn(12, std::vector<int>(kKotsushinManyDraws, 6));
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), 566);
    // Ten times the 500 put in, and also an amount this rule set leaves alone, as the first part
    // shows. KotsushinPlus2 converts 5000 and stops at 10000.
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, 311), 5000);

    // Entry 0: a blessed and cursed sword loses only the blessing.
    PlaceKnownItem(2, 0, 311).PlaceState(0).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed);
    PlaceKnownItem(403, 4).Contents({game.Record(311)});
    NewTurn(13, std::vector<int>(kKotsushinManyDraws, 0));
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), 108);
    // Masking both flags and comparing with the curse alone checks two things at once: the
    // blessing is gone and the curse remains.
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, 311) & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed),
              ItemRecord::kFlagCursed);
}

// ---- Held items

TEST_F(KotsushinPlusTest, AShopkeeperWithoutAHeldItemGetsATreasurePot) {
    Play(5);
    // An inventory item: the template of the new record.
    PlaceKnownItem(2, 0, 310).PlaceState(0).InInventory(0);
    // Runs before the monster exists, so the shopkeeper is first handled in the DriverTick below.
    Tick();
    PlaceMonster(73, 1, 20, 20, "店主");
    game.Free(kHeldRecord);
    DriverTick(std::vector<int>(kKotsushinManyDraws, 0));
    EXPECT_EQ(MonsterName(), "店主+");
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kFlagByte103.Offset()) & 0x01, 0x01);
    // The new item's record is not known beforehand, so it is found through the monster's own held
    // address and read by address.
    const std::uint32_t held = HeldAddress();
    // ASSERT, because the reads below would otherwise go through address zero.
    ASSERT_NE(held, 0u);
    EXPECT_EQ(Mem().U16(game::GameAddress(held) + ItemRecord::kKind.Offset()), 403);
    EXPECT_EQ(Mem().Get(game::GameAddress(held) + ItemRecord::kNumber), 1);
}

TEST_F(KotsushinPlusTest, AShopkeeperHoldingAnItemKeepsItButIsMarked) {
    Play(5);
    MonsterHolding(73, 1, 2, "店主");
    DriverTick(std::vector<int>(kKotsushinManyDraws, 0));
    EXPECT_EQ(MonsterName(), "店主+");
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kFlagByte103.Offset()) & 0x01, 0x01);
    // The same address as well as the same kind: a fresh record holding an equal item would not
    // pass.
    EXPECT_EQ(HeldAddress(), game.Record(kHeldRecord).Value());
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeldRecord), 2);
}

TEST_F(KotsushinPlusTest, TheChiefShopkeeperAlwaysHoldsAPotOfFour) {
    Play(5);
    MonsterHolding(73, 3, 2, "大店長");
    DriverTick();
    EXPECT_EQ(MonsterName(), "大店長+");
    // Reads the original held record, so the item has to be changed into the pot in place and not
    // replaced by a new record.
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeldRecord), 403);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, kHeldRecord), 4);
}

TEST_F(KotsushinPlusTest, APelicanOfFamily66LosesItsHeldItem) {
    Play(5);
    MonsterHolding(66, 1, 2, "怪盗ペリカン+");
    DriverTick();
    EXPECT_EQ(HeldAddress(), 0u);
    // The other half of the removal: clearing the monster's address alone would leave the item's
    // record occupied.
    EXPECT_EQ(Mem().U16(game.Record(kHeldRecord)), game::kFreeObjMarker);
}

TEST_F(KotsushinPlusTest, AHeldAddressOutsideTheTableIsNeitherReadNorWritten) {
    Play(5);
    // Four bytes past the start of a record, so it is not the address of any record, although it
    // lies close to one.
    const game::GameAddress outside = game.Record(kHeldRecord) + 4;
    // The same family that loses its item in the previous test, so the removal would be attempted
    // here if the address were accepted.
    PlaceMonster(66, 1, 20, 20, "怪盗ペリカン+").Holding(std::vector<game::GameAddress>{outside});
    DriverTick();
    EXPECT_EQ(HeldAddress(), outside.Value());
    EXPECT_TRUE(RecordWrites(kRecord).empty());
}

// ---- Pop tables

TEST_F(KotsushinPlusTest, MonsterTableIsTheDefaultTimesTwentyWithTheDoubledRowsAt400) {
    Play(5);
    StartFloor(6);
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint32_t> onFloor1;
    for (const hack::PopData& entry : Hack().monsterPop.table) {
        // Weights are summed because one monster and level can have several rows covering the
        // floor.
        if (entry.IsOnFloor(1)) onFloor1[{entry.id, entry.level}] += entry.popNumber;
    }
    // マムル (200), あなぐらマムル (201) and チンタラ (240) on floors 1-2.
    for (const int id : {200, 201, 240}) {
        const game::Monster m(id);
        SCOPED_TRACE(id);
        const std::uint32_t weight = onFloor1[{m.kind, static_cast<std::uint8_t>(m.level)}];
        // For type 200, two fixed rows of 200 already give 400 and scaled default rows can add to
        // that, hence a lower bound. A monster missing from the map reads as 0 and fails.
        EXPECT_GE(weight, 400u);
    }
}

TEST_F(KotsushinPlusTest, MonsterTableStartsWithTheDefaultRowsTimesTwenty) {
    Play(5);
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    hack::MonsterPopControl defaults;
    defaults.LoadDefault(20);
    // Without ンドゥバ (91/1) and 怪盗ペリカン４世 (123/4), which leave the table.
    hack::PopTable want;
    for (hack::PopData entry : defaults.table) {
        if ((entry.id == 91 && entry.level == 1) || (entry.id == 123 && entry.level == 4)) continue;
        // A default weight of 3 becomes 60, and 0 becomes 1 so that the row keeps some weight. The
        // cast back to 16 bits holds products up to 65535, that is, default weights up to 3276.
        entry.popNumber = static_cast<std::uint16_t>(entry.popNumber * 20 == 0 ? 1 : entry.popNumber * 20);
        want.push_back(entry);
    }
    const hack::PopTable& table = Hack().monsterPop.table;
    ASSERT_GT(want.size(), 0u);
    // Must hold before the next comparison, which steps want.size() rows into the table, and
    // strictly so, since the fixed rows come after.
    ASSERT_GT(table.size(), want.size());
    EXPECT_EQ(hack::PopTable(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(want.size())), want);
    // The fixed rows follow, マムル's twice.
    const game::Monster mamul(200);
    const auto isMamul = [&](const hack::PopData& e) {
        return e.id == mamul.kind && e.level == mamul.level && e.firstFloor == 1 && e.floorCount == 2 &&
               e.popNumber == 200;
    };
    EXPECT_EQ(std::count_if(table.begin(), table.end(), isMamul), 2);
}

TEST_F(KotsushinPlusTest, TrapTableHoldsTheTwentyEightRows) {
    Play(5);
    Run(&hack::VeyraHack::SetTrapPopControlData);
    const hack::PopTable& traps = Hack().trapPop.table;
    ASSERT_EQ(traps.size(), 28u);
    EXPECT_EQ(traps.front(), (hack::PopData{1, 100, 10, 4, 0, 0}));
    EXPECT_EQ(traps[7], (hack::PopData{1, 100, 0, 17, 0, 0}));
    // First floor 9 for 11 floors, so floors 9 to 19.
    EXPECT_EQ(traps[17], (hack::PopData{9, 11, 5, 29, 0, 0}));
    EXPECT_EQ(traps.back(), (hack::PopData{11, 90, 10, 39, 0, 0}));
}

// What the game holds after a floor start: the rows that cover the floor,
// as many as the block has room for, are drawn from the table's rows on that
// floor.
TEST_F(KotsushinPlusTest, TheGameTrapRowsOfAFloorAreTheTablesRows) {
    Play(10);
    StartFloor(11);
    const std::uint16_t floor = 11;
    std::vector<std::uint8_t> want;
    for (const hack::PopData& entry : Hack().trapPop.table) {
        if (entry.IsOnFloor(floor)) want.push_back(static_cast<std::uint8_t>(entry.id));
    }
    const auto capacity = static_cast<std::size_t>(game::DungeonDataOf(kErekiDungeonType).trapRowCount);
    std::vector<std::uint8_t> held;
    for (const std::vector<std::uint8_t>& row :
         sim::PopSectionRows(Mem(), game::kTrapRowSection, game::kTrapRowSize, capacity)) {
        // Bytes 0 and 1 are the first floor and the number of floors. A row of 9 and 11 covers
        // floor 11, since 9 <= 11 < 20. Byte 3 is the trap id.
        if (row[0] <= floor && floor < row[0] + row[1]) held.push_back(row[3]);
    }
    std::sort(want.begin(), want.end());
    std::sort(held.begin(), held.end());
    // More candidates than room, so the test really exercises a choice; with fewer, a full block
    // could not be expected.
    ASSERT_GT(want.size(), capacity);
    EXPECT_EQ(held.size(), capacity);
    // std::includes needs both lists sorted and respects repeats: an id held twice must also occur
    // twice among the table's rows.
    EXPECT_TRUE(std::includes(want.begin(), want.end(), held.begin(), held.end()));
}

// ---- Floor-start patches

TEST_F(KotsushinPlusTest, FloorStartWritesTheFifteenChrBytes) {
    struct Site {
        std::uint32_t offset;
        std::uint8_t value;
    };
    // The last nine sites form three groups with the same spacing, the second 0x12 and the third
    // 0x1A after the first. KotsushinPlus2 writes 0x0A at 0x43C6B, where 0x0F is expected here.
    const Site sites[] = {{0x4000D, 0x08}, {0x40013, 0x01}, {0x2E599, 0x00}, {0x2E59A, 0x9B}, {0x2E581, 0x00},
                          {0x2E582, 0x93}, {0x4308E, 0x02}, {0x430A0, 0x04}, {0x430A8, 0x06}, {0x430BA, 0x01},
                          {0x430CC, 0x02}, {0x430D4, 0x03}, {0x43C6B, 0x0F}, {0x43C7D, 0x0A}, {0x43C85, 0x05}};
    Play(5);
    StartFloor(6);
    for (const Site& site : sites) EXPECT_EQ(Mem().U8(Block() + site.offset), site.value) << std::hex << site.offset;
}

TEST_F(KotsushinPlusTest, OnFloorNinetyTheTwoStateWordsAreOneAndThree) {
    const game::GameAddress words = game.Record(game::ObjTable::kDungeonStateRecord) + 358;
    Play(88);
    // 7 and 8 differ from the 1 and 3 written later, so a write on floor 89 would be seen. They
    // are set after Play and before the first floor start.
    Mem().SetU16(words, 7);
    Mem().SetU16(words + 2, 8);
    StartFloor(89);
    EXPECT_EQ(Mem().U16(words), 7);
    EXPECT_EQ(Mem().U16(words + 2), 8);
    // Follows directly on floor 89 with the markers still in place, so the floor number is what
    // brings the change.
    StartFloor(90);
    EXPECT_EQ(Mem().U16(words), 1);
    EXPECT_EQ(Mem().U16(words + 2), 3);
}

}  // namespace
}  // namespace sim
