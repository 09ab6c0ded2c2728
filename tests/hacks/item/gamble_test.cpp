// Gamble: its registrations, the pot grant, the numbering of new pots, the
// floor-start patches, the monster-script staffs and the appearance tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "gamble_fixture.h"
#include "game/records/inventory.h"
#include "items/original_item_staff.h"
#include "support/custom_item_checks.h"
#include "support/section_rows.h"

namespace sim {
namespace {

// Runs Gamble's item registrations, its pot grant, its patches of the dungeon data block and its
// appearance tables, each against fixed expected values. Grants and numbering go through whole
// driver passes, while the floor patches are run one step at a time with RunOn and read back from
// the block. Floors are mostly picked on both sides of a boundary, so a range that is off by one
// shows up. Many tests reuse one game for a series of floors, so they also show that values from
// an earlier floor do not linger.
class GambleHackTest : public GambleTest {
protected:
    std::vector<std::uint8_t> BlockBytes(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    }
    std::uint8_t BlockU8(std::uint32_t offset) { return Mem().U8((Block() + offset).Value()); }
    // A big-endian word of the data block.
    std::uint16_t BlockU16BE(std::uint32_t offset) {
        // Read byte by byte, since the words are big-endian and some of them start at odd offsets
        // such as 0x27525.
        const std::vector<std::uint8_t> bytes = BlockBytes(offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    // The step on `floor`, the floor number there as well.
    void RunOn(std::uint16_t floor, Step step, const std::vector<int>& draws = {}) {
        // The tick after Enter brings the new floor number into the game's memory, where the step
        // looks for it. Without it the step would still work for the floor before.
        Dungeon().Enter(floor);
        Tick();
        RunDrawing(draws, step);
    }
};

TEST_F(GambleHackTest, InitRegistersTheStaffsAndThePotInOrder) {
    const Gamble& hack = Play();
    ExpectItemRegistrations(hack, {{378, typeid(items::OriginalItemStaffNedayashi)},
                                   {382, typeid(items::OriginalItemStaffSuimin)},
                                   {381, typeid(items::OriginalItemStaffDragon)},
                                   {386, typeid(items::OriginalItemStaffMuteki)},
                                   {385, typeid(items::OriginalItemStaffToumei)},
                                   {403, typeid(Gamble::OriginalItemTsuboGamble_l)}});
    // The cast relies on the order checked above: index 4 is the fifth registration, the staff of
    // kind 385.
    const auto& toumei = static_cast<const items::OriginalItemStaffToumei&>(*hack.OriginalItems()[4].item);
    EXPECT_EQ(toumei.routineId, 4076);
    EXPECT_EQ(toumei.stateValue, 10);
}

TEST_F(GambleHackTest, ThePotIsGrantedAtTheStartOfFloors7To47ByTens) {
    Play(5);
    // The grants fall on 7, 17, 27, 37 and 47. The loop runs on to 58 so that 57, which also ends
    // in 7, shows the upper limit.
    for (std::uint16_t floor = 6; floor <= 58; ++floor) {
        // A request left over from the previous floor would otherwise count as a grant of this
        // one.
        Hack().addItemSystem.Clear();
        StartFloor(floor);
        const bool granted = floor % 10 == 7 && floor <= 47;
        // By the end of the floor start the pot may still be queued or already be in the
        // inventory, so either place counts.
        EXPECT_EQ(Hack().addItemSystem.HasRequestOfKind(kGamblePot) ||
                      game::HasInventoryItemOfKind(kGamblePot),
                  granted)
            << floor;
        // Later ticks of the floor grant nothing more.
        Hack().addItemSystem.Clear();
        NewTurn(3);
        EXPECT_FALSE(Hack().addItemSystem.HasRequestOfKind(kGamblePot)) << floor;
    }
}

// On floor 1 a restart shows in the turn counter alone: back to 0 from 1 or
// more, or to 1 from 2 or more; the floor number decides the grant.
TEST_F(GambleHackTest, ARestartedFirstFloorGrantsByItsFloorNumber) {
    struct Case {
        std::uint16_t turnsBefore;
        std::uint16_t turns;
        bool granted;
    };
    // Only a counter that falls is a restart: 1 to 0, 5 to 0 and 2 to 1 grant a pot. An unchanged
    // 1 and the steps from 0 to 1 and from 3 to 4 are ordinary play and grant none.
    const Case cases[] = {{1, 0, true}, {5, 0, true}, {2, 1, true}, {1, 1, false}, {0, 1, false}, {3, 4, false}};
    // Pots carried or waiting to be handed over.
    const auto pots = [&] {
        int count = 0;
        Run([&] {
            count = game::CountInventoryItemsOfKind(kGamblePot) +
                    (Hack().addItemSystem.HasRequestOfKind(kGamblePot) ? 1 : 0);
        });
        return count;
    };
    for (const Case& c : cases) {
        Play(1, c.turnsBefore);
        // An adventure under way, its starting items given: the driver keeps
        // what is queued on floor 1.
        SetTotalTurns(500);
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 1);
        // The floor index is set to 7, a floor that grants, although the game was started on floor
        // 1. The grant in the restart cases therefore follows from this number.
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()).Value(), 7);
        DriverTick();
        Hack().addItemSystem.Clear();
        // Counted after the tick and after the queue is cleared, so pots that were already carried
        // cancel out and only what the new turn adds is measured.
        const int before = pots();
        NewTurn(c.turns);
        EXPECT_EQ(pots() - before, c.granted ? 1 : 0) << c.turnsBefore << " -> " << c.turns;
    }
}

TEST_F(GambleHackTest, ANewOrChangedGamblePotGetsNumberOne) {
    Play(12);
    // The pot is placed with number 4, so the 1 found after the pass can only have been written by
    // the hack.
    PlaceItem(kGamblePot, 4);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 1);
    // Seen once, its number is its own.
    Mem().Set(Item() + ItemRecord::kNumber, 3);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 3);
    // Another new item keeps its number.
    PlaceItem(387, 4);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 4);
}

TEST_F(GambleHackTest, MapRowsOnFloor7AndAfter) {
    Play(5);
    const auto stateWords = [&] {
        return std::vector<std::uint16_t>{CountWords()[2], CountWords()[3]};
    };
    // Floor 7 runs before floor 8, so its special rows are already in the block when the next
    // floor has to replace them.
    RunOn(7, &hack::VeyraHack::Cds1Map);
    EXPECT_EQ(stateWords(), (std::vector<std::uint16_t>{5, 4}));
    const std::vector<std::uint16_t> special{200, 0, 0, 0, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 4, 0};
    for (const auto& row : SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, special);
    for (const auto& row : SectionRows(Mem(), game::kSection4, 2, 17)) {
        EXPECT_EQ(row[0], 31);
        EXPECT_EQ(row[11], 0);
    }

    const std::vector<std::uint16_t> keptWords = CountWords();
    RunOn(8, &hack::VeyraHack::Cds1Map);
    // The expected words are those of floor 7 with just the two state words changed, which also
    // proves that floor 8 leaves the other count words alone.
    std::vector<std::uint16_t> words = keptWords;
    words[2] = 3;
    words[3] = 3;
    EXPECT_EQ(CountWords(), words);
    const auto rows3 = SectionRows(Mem(), game::kSection3, 3, 17);
    EXPECT_NE(rows3.front(), special);
    for (const auto& row : SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row[0], 6);
}

TEST_F(GambleHackTest, MonsterStatusPatchesByFloor) {
    Play(5);
    const auto expectedText = [](const std::string& text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    const std::string maxHp = "最大HPが減ってしまった！ 　　　　　";
    const std::string hp = "HPが減ってしまった！ 　　　　　";
    struct Case {
        std::uint16_t floor;
        std::uint8_t v;
        std::uint8_t attack;
        std::uint8_t a;
        std::uint8_t c;
    };
    // Each pair of neighbouring floors brackets a change. The column a is 20 up to floor 40, 3
    // from 41, 1 from 53 and 20 again from 63; c goes from 6 to 20 at 53, attack from 174 to 170
    // at 76, and v from 30 to 50 at 94.
    const Case cases[] = {
        {40, 30, 174, 20, 6},  {41, 30, 174, 3, 6},  {52, 30, 174, 3, 6},  {53, 30, 174, 1, 20},
        {62, 30, 174, 1, 20},  {63, 30, 174, 20, 20}, {75, 30, 174, 20, 20}, {76, 30, 170, 20, 20},
        {93, 30, 170, 20, 20}, {94, 50, 170, 20, 20}, {99, 50, 170, 20, 20},
    };
    for (const Case& c : cases) {
        // These four bytes lie close to patched ones, for example 0x1F413 and 0x1F432 on either
        // side of 0x1F42A. They are read before the step because they must come out of it
        // unchanged.
        const std::uint8_t before413 = BlockU8(0x1F413);
        const std::uint8_t before432 = BlockU8(0x1F432);
        const std::uint8_t before39299 = BlockU8(0x39299);
        const std::uint8_t before261BD = BlockU8(0x261BD);
        RunOn(c.floor, &hack::VeyraHack::Cds1MonsterStatus);
        EXPECT_EQ(BlockU8(0x46A05), 198) << c.floor;
        EXPECT_EQ(BlockU16BE(0x46A08), 246) << c.floor;
        // The trailing wide spaces belong to the text that is written, so the length compared
        // includes them.
        EXPECT_EQ(BlockBytes(0x46A1C, maxHp.size()), expectedText(maxHp)) << c.floor;
        EXPECT_EQ(BlockBytes(0x46A6C, hp.size()), expectedText(hp)) << c.floor;
        EXPECT_EQ(BlockU8(0x1F42A), c.v) << c.floor;
        EXPECT_EQ(BlockU8(0x1F413), before413) << c.floor;
        EXPECT_EQ(BlockU8(0x1F432), before432) << c.floor;
        EXPECT_EQ(BlockU8(0x2246E), c.attack) << c.floor;
        // One floor value goes to two places in the block, here and at 0x394FF, and the two have
        // to stay equal.
        EXPECT_EQ(BlockU8(0x392AB), c.a) << c.floor;
        EXPECT_EQ(BlockU8(0x394FF), c.a) << c.floor;
        EXPECT_EQ(BlockU8(0x39299), before39299) << c.floor;
        EXPECT_EQ(BlockU8(0x261B0), c.c) << c.floor;
        EXPECT_EQ(BlockU8(0x261BD), before261BD) << c.floor;
        EXPECT_EQ(BlockU8(0x3B21E), 50) << c.floor;
    }
    // The texts are written without their terminating zero.
    bool terminated = false;
    for (const auto& [address, bytes] : Writes()) {
        // A write that carried a terminating zero would start at the same address but be one byte
        // longer than the text, so the length gives it away.
        if (address == (Block() + 0x46A1C).Value()) terminated = bytes.size() != maxHp.size();
    }
    EXPECT_FALSE(terminated);
}

TEST_F(GambleHackTest, TheScriptStaffsAreDrawnByFloorOnEveryNewTurn) {
    Play(5);
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint16_t level1;
        std::uint16_t level2;
        std::uint16_t level3;
    };
    // A draw matters only inside a level's own floors. Level 1 has 382 or 381 on floors 17 to 24
    // and always 378 from 66 to 99; level 2 has 386 or 377 on the tested floors from 63 to 99;
    // level 3 has 385 or 363 on 50 and 52. Elsewhere the words are 357, 363 and 377, as on floor
    // 100.
    const Case cases[] = {
        {16, 0, 357, 363, 377}, {17, 0, 382, 363, 377}, {24, 1, 381, 363, 377}, {25, 1, 357, 363, 377},
        {50, 0, 357, 363, 385}, {52, 1, 357, 363, 363}, {53, 0, 357, 363, 377}, {63, 1, 357, 377, 377},
        {65, 0, 357, 386, 377}, {66, 0, 378, 386, 377}, {99, 1, 378, 377, 377}, {100, 0, 357, 363, 377},
    };
    for (const Case& c : cases) {
        // All three draws have the same value, so the result does not depend on which level draws
        // first.
        RunOn(c.floor, &hack::VeyraHack::Cds3MonsterAttack, {c.draw, c.draw, c.draw});
        EXPECT_EQ(BlockU16BE(0x27525), c.level1) << c.floor;
        EXPECT_EQ(BlockU16BE(0x27AB9), c.level2) << c.floor;
        EXPECT_EQ(BlockU16BE(0x27ACA), c.level3) << c.floor;
    }
    // Drawn again on each new turn through the driver.
    Dungeon().Enter(63);
    Tick();
    // The floor stays at 63 for both turns, so the change from 386 to 377 can only come from the
    // new draw.
    NewTurn(11, {0, 0, 0});
    EXPECT_EQ(BlockU16BE(0x27AB9), 386);
    NewTurn(12, {1, 1, 1});
    EXPECT_EQ(BlockU16BE(0x27AB9), 377);
}

TEST_F(GambleHackTest, HouseRowsByFloor) {
    Play(5);
    const auto rows = [&] { return SectionRows(Mem(), game::kSection7, 6, 9); };
    RunOn(60, &hack::VeyraHack::Cds1House);
    const auto deep = rows();
    RunOn(59, &hack::VeyraHack::Cds1House);
    const auto own = rows();
    // Floor 0 is run after 59 on purpose: getting the rows of floor 60 again shows that those of
    // 59 are gone and that the two floors outside the range agree.
    RunOn(0, &hack::VeyraHack::Cds1House);
    EXPECT_EQ(rows(), deep);
    EXPECT_NE(own, deep);
}

TEST_F(GambleHackTest, TheAppearanceTables) {
    Gamble& hack = Play(5);
    // The three tables are filled by direct calls, with no floor or driver pass involved, and are
    // then read from the hack object.
    Run([&] {
        hack.SetItemPopControlData();
        hack.SetMonsterPopControlData();
        hack.SetMonsterHousePopData();
    });
    const std::vector<std::uint16_t> removed{4, 5, 6, 12, 28, 49, 50, 53, 54, 63, 67, 81, 99, 103, 105};
    // The fourth value is the item's id. The two entries differ only in the third, 40 against 200,
    // which is how the checks below tell them apart.
    const hack::PopData pot{1, 9999, 40, kGamblePot};
    const hack::PopData shopPot{1, 9999, 200, kGamblePot};
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        // Not every type has a table, and those without one are skipped.
        if (table == nullptr) continue;
        for (const hack::PopData& entry : *table) {
            EXPECT_EQ(std::ranges::count(removed, entry.id), 0) << popType << " " << entry.id;
            // The types split at 15: below it item 2 is checked for 150, from 15 on item 388 is
            // checked for 400. An item that a table does not list passes.
            if (popType < 15 && entry.id == 2) {
                EXPECT_EQ(entry.popNumber, 150);
            }
            if (popType >= 15 && entry.id == 388) {
                EXPECT_EQ(entry.popNumber, 400);
            }
        }
        // Whole entries are compared and must occur exactly once, so a doubled pot fails as surely
        // as a missing one. Type 10 lists the 40 entry, types 15 and 22 the 200 entry.
        const bool potListed = std::ranges::count(*table, pot) == 1;
        const bool shopPotListed = std::ranges::count(*table, shopPot) == 1;
        EXPECT_EQ(potListed, popType == 10) << popType;
        EXPECT_EQ(shopPotListed, popType == 15 || popType == 22) << popType;
    }

    std::vector<hack::PopData> pelicans;
    std::vector<hack::PopData> kangaroos;
    // The matches are collected in table order and compared as whole lists, so an extra, missing
    // or reordered entry for these two monsters fails.
    for (const hack::PopData& entry : hack.monsterPop.table) {
        if (entry.id == 123 && entry.level == 1) pelicans.push_back(entry);
        if (entry.id == 110 && entry.level == 2) kangaroos.push_back(entry);
    }
    EXPECT_EQ(pelicans, (std::vector<hack::PopData>{{7, 1, 8, 123, 1}, {8, 2, 2, 123, 1}}));
    EXPECT_EQ(kangaroos, (std::vector<hack::PopData>{{36, 5, 5, 110, 2}, {50, 3, 5, 110, 2}}));

    const std::vector<std::uint16_t> families{79, 82, 93, 109, 110, 120};
    // The listed families may not appear in any of the house tables that exist among kinds 1 to 8.
    for (int kind = 1; kind <= 8; ++kind) {
        const hack::PopTable* table = hack.housePop.GetTable(kind);
        if (table == nullptr) continue;
        for (const hack::PopData& entry : *table) {
            EXPECT_EQ(std::ranges::count(families, entry.id), 0) << kind << " " << entry.id;
        }
    }
}

}  // namespace
}  // namespace sim
