// KotsushinPlus2 against the simulated game, through the driver and the
// per-object pass: its circuit slots, new-box draws, circuit and treasure
// pots, held items and item tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "hack/item_pop_control.h"
#include "hacks/ereki/kotsushin_fixture.h"
#include "hacks/ereki/kotsushin_plus.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Plus2 = hacks::VeyraHackKotsushinPlus2;

// Runs the KotsushinPlus2 rules on hand-placed items and monsters. A test plays a floor, places
// records, then calls StartFloor, DriverTick or NewTurn and reads the same records back. Where an
// outcome is random, the draws are scripted, so a value such as a pot's size follows from the
// number passed in. Records are named by index: 311 serves for a second item or a pot's contents
// and kHeldRecord for a held item, while calls without an index use the fixture's default record.
class KotsushinPlus2Test : public KotsushinTest<Plus2> {};

TEST_F(KotsushinPlus2Test, Box527GetsOneSlotOnTheObjectOnlyAnd441KeepsItsOwn) {
    Play(5);
    const std::uint16_t table527 = TableSlots(527);
    const std::uint16_t table441 = TableSlots(441);
    StartFloor(6);
    EXPECT_EQ(TableSlots(527), table527);
    EXPECT_EQ(TableSlots(441), table441);
    // The contrast to 527: 448 shows its single slot in the table itself, while 527 gets its 1 on
    // the object during the tick below.
    EXPECT_EQ(TableSlots(448), 1);
    // Both capacities start at values other than 1, so a write to 527 shows and a wrong one to 441
    // would too.
    PlaceKnownItem(527).Set(ItemRecord::kSealCapacity, 4);
    PlaceKnownItem(441, 0, 311).Set(ItemRecord::kSealCapacity, 5);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 1);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, 311), 5);
}

TEST_F(KotsushinPlus2Test, ANewBoxOnFloorTwentyChangesThroughDrawsThreeFiveSevenNineAndEleven) {
    // Entry k is the kind expected when draw k + 1 alone is 0, and 450 means unchanged. The third
    // draw gives 454, for example, and the fifth 432.
    const std::uint16_t onTwenty[] = {450, 450, 454, 450, 432, 450, 419, 450, 546, 450, 527};
    // The count holds for this floor only. Measuring it plays and starts a floor of its own, so
    // each round below has to begin with Play again.
    const std::size_t before = DrawsBeforeTheItems(20);
    for (std::size_t k = 0; k < 11; ++k) {
        SCOPED_TRACE(k + 1);
        Play(19);
        PlaceItem(450);
        std::vector<int> draws(before + 11, 255);
        // Places one 0 among draws of 255. With k = 2 it lands at before + 2, the third draw the
        // item hooks take.
        draws[before + k] = 0;
        StartFloor(20, draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), onTwenty[k]);
    }
}

TEST_F(KotsushinPlus2Test, ANewCircuitPotHoldsThreeToTen) {
    // Both ends and the wrap: 0 gives 3, 7 gives 10, and 8 starts over at 3.
    for (const int draw : {0, 7, 8}) {
        SCOPED_TRACE(draw);
        Play(5);
        PlaceItem(405);
        DriverTick(std::vector<int>(kKotsushinManyDraws, draw));
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 3 + draw % 8);
    }
}

TEST_F(KotsushinPlus2Test, TheTreasurePotConvertsFiveThousandGitanAndKeepsTenThousand) {
    Play(5);
    PlaceKnownItem(566, 10000, 311).PlaceState(0);
    PlaceKnownItem(403, 4).Contents({game.Record(311)});
    NewTurn(11, std::vector<int>(kKotsushinManyDraws, 0));
    // Stricter than comparing the amount, since a rewrite with the same 10000 would also fail.
    EXPECT_FALSE(RecordWritten(311));

    // Entry 6 of the nine prizes is 番犬's box, entry 8 gitan.
    PlaceKnownItem(566, 5000, 311).PlaceState(0);
    PlaceKnownItem(403, 4).Contents({game.Record(311)});
    NewTurn(12, std::vector<int>(kKotsushinManyDraws, 6));
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), 414);

    // Record 311 became a box in the previous step, so the 5000 gitan and the pot are placed
    // afresh.
    PlaceKnownItem(566, 5000, 311).PlaceState(0);
    PlaceKnownItem(403, 4).Contents({game.Record(311)});
    NewTurn(13, std::vector<int>(kKotsushinManyDraws, 8));
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), 566);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, 311), 10000);
}

TEST_F(KotsushinPlus2Test, ShopkeepersKeepWhatTheyHoldAndTakeLevelTwo) {
    Play(5);
    MonsterHolding(73, 3, 2, "大店長");
    DriverTick();
    EXPECT_EQ(MonsterName(), "大店長+");
    // The monster was placed at level 3, so this shows the level being lowered. Under
    // KotsushinPlus the same monster's item turns into a pot instead.
    EXPECT_EQ(Mem().U16(game.Record(kRecord) + CharaRecord::kLevel.Offset()), 2);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeldRecord), 2);
}

TEST_F(KotsushinPlus2Test, AnUnchangedIronTodoHoldsAPotOfThreeToFive) {
    // The two ends of the range: 0 gives 3 and 2 gives 5. The 3 + draw below holds only for draws
    // under 3.
    for (const int draw : {0, 2}) {
        SCOPED_TRACE(draw);
        Play(5);
        const game::Monster todo(192);
        // Never transformed: +492 and +496 zero.
        MonsterHolding(todo.kind, static_cast<std::uint16_t>(todo.level), 2, "アイアントド")
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0);
        DriverTick(std::vector<int>(kKotsushinManyDraws, draw));
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeldRecord), 403);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber, kHeldRecord), 3 + draw);
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kPairByte504.Offset()), 2);
    }
}

TEST_F(KotsushinPlus2Test, ItemTablesAreTheFourOfItsOwn) {
    Play(5);
    // Fills the tables directly, without a floor start, so what is checked is the hack's own data
    // and not the game's memory.
    Run(&hack::VeyraHack::SetItemPopControlData);
    const hack::ItemPopControl& items = Hack().itemPop;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        const hack::PopTable* table = items.GetTable(popType);
        if (table == nullptr) continue;
        const bool own = popType == 9 || popType == 14 || popType == 15 || popType == 26;
        EXPECT_EQ(table->empty(), !own);
    }
    const hack::PopTable& staffs = *items.GetTable(9);
    ASSERT_EQ(staffs.size(), 27u);
    EXPECT_EQ(staffs.front(), (hack::PopData{1, 2, 60, 367, 0, 0}));
    // Rows read as first floor, number of floors, weight and id, so this one covers floors 3 to 99
    // with weight 5 for item 399.
    EXPECT_EQ(staffs.back(), (hack::PopData{3, 97, 5, 399, 0, 0}));
    for (const hack::PopData& entry : *items.GetTable(14)) EXPECT_TRUE(entry.id != 614 && entry.id != 627);
    EXPECT_EQ(items.GetTable(15)->size(), 39u);
    EXPECT_EQ(items.GetTable(15)->front(), (hack::PopData{1, 9999, 10, 86, 0, 0}));
    const hack::PopTable& circuitShop = *items.GetTable(26);
    ASSERT_EQ(circuitShop.size(), 21u);
    // A row of weight 0 stays in the table and counts towards the 21.
    EXPECT_EQ(circuitShop[7], (hack::PopData{1, 9999, 0, 614, 0, 0}));
}

TEST_F(KotsushinPlus2Test, FloorStartWritesTheMadnessAttack) {
    using Bytes = std::vector<std::uint8_t>;
    Play(5);
    StartFloor(6);
    for (const std::uint32_t offset : {0x3ECDE, 0x3ECF0, 0x3ECF8}) EXPECT_EQ(Mem().U8(Block() + offset), 0x63);
    for (const std::uint32_t offset : {0x3EC4E, 0x3EAE4, 0x3EB08}) EXPECT_EQ(Mem().U8(Block() + offset), 0x02);
    EXPECT_EQ(Mem().Bytes(Block() + 0x43C6B, 1), Bytes{0x0A});
    // Parentheses here, so nineteen bytes of 6. They end at 0x3A035, and the four bytes before the
    // next checked offset are not compared.
    EXPECT_EQ(Mem().Bytes(Block() + 0x3A023, 19), Bytes(19, 0x06));
    EXPECT_EQ(Mem().Bytes(Block() + 0x3A03A, 2), (Bytes{0x00, 0xB2}));
    for (const std::uint32_t offset : {0x236B2, 0x236C4, 0x236CC}) EXPECT_EQ(Mem().U8(Block() + offset), 20);
    // "は狂いだした！　" and its zero.
    const Bytes text{0x82, 0xCD, 0x8B, 0xB6, 0x82, 0xA2, 0x82, 0xBE, 0x82,
                     0xB5, 0x82, 0xBD, 0x81, 0x49, 0x81, 0x40, 0x00};
    EXPECT_EQ(Mem().Bytes(Block() + 0x3AB56, 17), text);
    EXPECT_EQ(Mem().U8(Block() + 0x2B5F4), 0x00);
}

}  // namespace
}  // namespace sim
