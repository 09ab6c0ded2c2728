// Baika's rules on the hero, items and monsters, through the driver and the per-object pass against the
// simulated game, and its starting book.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "baika_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/seals.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

// Tests here set up the hero, an item or a monster, then run the rules through DriverTick, Pass or
// NewTurn and read the result back. The numbers in braces are the scripted draws, which is what
// lets random results be worked out by hand. Item() is the address of the object just placed, a
// monster included, and RecordWritten() lets a test show that a rule left that object alone.
class BaikaObjectsTest : public sim::BaikaTest {
protected:
    std::uint16_t ItemU16(game::ObjField<std::uint16_t> field) { return ItemValue(field); }
    std::int32_t Number() { return ItemValue(ItemRecord::kNumber); }
};

// --- The hero at the start of an adventure.

TEST_F(BaikaObjectsTest, HeroStartsWithAtLeast30HpAndStrength16OnTotalTurns0And1Only) {
    struct Case {
        std::uint32_t totalTurns;
        std::uint16_t hp, maxHp, strength, maxStrength;
        std::uint16_t wantHp, wantMaxHp, wantStrength, wantMaxStrength;
    };
    // The minimums are 30 for both HP fields and 16 for both strength fields, and each strength
    // field is raised by itself. In the second row strength 20 stays while max strength goes from
    // 12 to 16, so the current value may remain above the maximum.
    const Case cases[] = {
        {1, 40, 45, 8, 8, 40, 45, 16, 16},   // max HP kept with the HP, strength raised
        {0, 12, 15, 20, 12, 30, 30, 20, 16},  // HP and max HP 30, max strength alone
        {1, 30, 30, 16, 16, 30, 30, 16, 16},  // nothing below
        {2, 12, 15, 8, 8, 12, 15, 8, 8},      // too late
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("total turns " + std::to_string(c.totalTurns) + " max HP " + std::to_string(c.maxHp));
        // The same hero serves all rows, so all four fields are set again; the tick of the row
        // before may have raised them.
        SetHero(CharaRecord::kHp, c.hp);
        SetHero(CharaRecord::kMaxHp, c.maxHp);
        SetHero(CharaRecord::kStrength, c.strength);
        SetHero(CharaRecord::kMaxStrength, c.maxStrength);
        SetTotalTurns(c.totalTurns);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kHp), c.wantHp);
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.wantMaxHp);
        EXPECT_EQ(Hero(CharaRecord::kStrength), c.wantStrength);
        EXPECT_EQ(Hero(CharaRecord::kMaxStrength), c.wantMaxStrength);
    }
}

// --- Items.

TEST_F(BaikaObjectsTest, ThrownStacksOf2To15AreRedrawnAndDoubled) {
    constexpr int kDraw = 7;
    std::int32_t fresh = 0;
    // The number the game itself rolls for kind 129 on this draw. The pass below gets the same
    // draw, so the result can be stated as 2 * fresh without copying the game's formula into the
    // test.
    RunDrawing({kDraw}, [&] { fresh = game::RandomInitialItemNumber(129); });
    // 1 and 16 lie just outside the range and keep their number. Inside it the number found is
    // dropped: stacks of 2, 5 and 15 all end at the same 2 * fresh.
    for (const std::int32_t number : {1, 2, 5, 15, 16}) {
        SCOPED_TRACE("stack of " + std::to_string(number));
        PlaceItem(129, number);
        Pass({kDraw});
        EXPECT_EQ(Number(), number < 2 || number > 15 ? number : 2 * fresh);
        // The kind is stamped whether or not the number was redrawn.
        EXPECT_EQ(ItemU16(ItemRecord::kKindStamp), 129);
    }
}

TEST_F(BaikaObjectsTest, NewPotsAndStaffsGetTheirDrawnNumbersButStaff371KeepsItsCharges) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        std::int32_t want;
    };
    // For 388 and 352 the result is 4 plus the draw, not a sum with the number found: 388 holding
    // 3 goes to 4 on draw 0 and to 8 on draw 4. Kind 371 is offered a draw of 3 and must still
    // hold 1.
    const Case cases[] = {
        {388, 3, 0, 4}, {388, 3, 4, 8}, {352, 2, 0, 4}, {352, 2, 3, 7}, {371, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind, c.number);
        Pass({c.draw});
        EXPECT_EQ(Number(), c.want);
    }
}

TEST_F(BaikaObjectsTest, CutBraceletsStayBelow25AndOtherBraceletsAreDrawnOnceWhenNew) {
    // Kind 99 found at 30: cut at once to (draw % 11 + 25) / 2 and (draw % 10 + 5) / 2.
    PlaceItem(99).Set(ItemRecord::kDurability, 30).Set(ItemRecord::kAuxValue, 14);
    // The first draw goes to the durability, the second to kAuxValue: (10 + 25) / 2 = 17 with the
    // half dropped, and (9 + 5) / 2 = 7. Both draws are the largest their remainders allow.
    Pass({10, 9});
    EXPECT_EQ(ItemU16(ItemRecord::kDurability), 17);
    EXPECT_EQ(ItemU16(ItemRecord::kAuxValue), 7);
    // Below 25 it is left alone on a new turn; raised to 25 it is cut again.
    Mem().SetU16(Item() + ItemRecord::kDurability.Offset(), 24);
    NewTurn(11, {0, 0});
    EXPECT_EQ(ItemU16(ItemRecord::kDurability), 24);
    Mem().SetU16(Item() + ItemRecord::kDurability.Offset(), 25);
    SetTurns(12);
    // Zero draws give the lowest results, 25 / 2 = 12 and 5 / 2 = 2. A cut durability thus lies
    // between 12 and 17, below the threshold of 25, so one cut can't set off the next.
    Pass({0, 0});
    EXPECT_EQ(ItemU16(ItemRecord::kDurability), 12);
    EXPECT_EQ(ItemU16(ItemRecord::kAuxValue), 2);

    // Kind 100: 50-70 and 10-28 when new, never again.
    PlaceItem(100).Set(ItemRecord::kDurability, 30).Set(ItemRecord::kAuxValue, 14);
    // The same draws as for kind 99, doubled instead of halved: 2 * (10 + 25) = 70 and 2 * (9 + 5)
    // = 28.
    Pass({10, 9});
    EXPECT_EQ(ItemU16(ItemRecord::kDurability), 70);
    EXPECT_EQ(ItemU16(ItemRecord::kAuxValue), 28);
    // 90 is beyond what a draw can give, so a second roll would show; on zero draws it would leave
    // 50.
    Mem().SetU16(Item() + ItemRecord::kDurability.Offset(), 90);
    NewTurn(13, {0, 0});
    EXPECT_EQ(ItemU16(ItemRecord::kDurability), 90);
    EXPECT_EQ(ItemU16(ItemRecord::kAuxValue), 28);
}

// The strength is derived from the pristine definition and not from what the record holds, so the
// planted 3 has no part in the result. Doubling the held value instead would make it grow with
// each turn.
TEST_F(BaikaObjectsTest, WeaponsAndShieldsHoldTwiceTheirPristineStrengthFromEachNewTurn) {
    for (const std::uint16_t kind : {2, 16, 57}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const std::uint16_t pristine = game::ItemDefinition(kind, game::DataSource::kPristine).baseStrength;
        PlaceKnownItem(kind).Set(ItemRecord::kBaseStrength, 3);
        DriverTick();
        EXPECT_EQ(ItemU16(ItemRecord::kBaseStrength), 3) << "not before a new turn";
        // Adding the kind keeps the turn rising through the loop, 22 and 23, then 36 and 37, then
        // 77 and 78, so each call is a new turn.
        NewTurn(20 + kind);
        EXPECT_EQ(ItemU16(ItemRecord::kBaseStrength), 2 * pristine);
        NewTurn(21 + kind);
        EXPECT_FALSE(RecordWritten()) << "nothing differs";
    }
}

TEST_F(BaikaObjectsTest, Kind19ShedsSeal10OnANewTurn) {
    PlaceKnownItem(19).Set(ItemRecord::kSealCapacity, 5);
    // The record as it should come back: seals 3 and 7 with their bits, the strength doubled.
    SetSeals({3, 7});
    // The expected record is built from the same item before seal 10 is put on. Comparing whole
    // records then also covers the seal bits, which must agree with the list of seals left.
    game::ObjRecordBuffer want = ReadRecord();
    game::RebuildSealBits(game::ObjView(want));
    game::ObjView(want).Set(ItemRecord::kBaseStrength,
                            2 * game::ItemDefinition(19, game::DataSource::kPristine).baseStrength);
    // Seal 10 is held twice, first and in the middle: both copies have to go, and 3 and 7 must
    // close up in their old order.
    SetSeals({10, 3, 10, 7});
    NewTurn(11);
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{3, 7}));
    EXPECT_EQ(ReadRecord(), want);
    // Another weapon keeps it.
    PlaceKnownItem(18).Set(ItemRecord::kSealCapacity, 5);
    // Kind 18 holds the same seal 10 through a new turn, which shows that the rule goes by kind.
    SetSeals({10, 3});
    NewTurn(12);
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{10, 3}));
}

// --- Monsters.

struct SpeedCase {
    std::uint16_t currentFloor;
    std::uint16_t floorNumber;  // 0: the current floor's
    std::uint16_t species;
    std::string name;
    std::uint16_t wantSpeed;  // 0: twice the pristine speed class, raised on floors 81-99
    // Whether bit 0x20 of kFlagByte102 is set after the turn.
    bool wantFlag;
};

// Two separate rules meet here. The speed conversion depends on the species and on a name without
// "+", while the flag appears on current floor 94 and not on 93 or below. Species 40 on 94 keeps
// speed 2 yet gets the flag; species 80 already named with "+" gets neither.
TEST_F(BaikaObjectsTest, MonsterSpeedOnceByFloorAndTheDeepFlag) {
    const SpeedCase cases[] = {
        {80, 0, 80, "ケルナ", 0, false},  {81, 0, 80, "ケルナ", 0, false},  {94, 0, 80, "ケルナ", 0, true},
        {94, 0, 80, "ケルナ+", 2, false}, {94, 0, 40, "ケルナ", 2, true},  {93, 0, 40, "ケルナ", 2, false},
        // The current floor decides, not the floor number.
        {81, 80, 80, "ケルナ", 0, false}, {80, 81, 80, "ケルナ", 0, false}, {93, 94, 40, "ケルナ", 2, false},
        {94, 93, 40, "ケルナ", 2, true},
        // A boss outside the families.
        {81, 0, 140, "ケルナ", 0, false},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.currentFloor) + " number " + std::to_string(c.floorNumber) +
                     " species " + std::to_string(c.species) + " " + c.name);
        OnCurrentFloor(c.currentFloor);
        // The floor number is overwritten after OnCurrentFloor, so that the two disagree and the
        // case shows which one is used.
        if (c.floorNumber != 0) {
            Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), c.floorNumber);
        }
        PlaceMonster(c.species, 1, 20, 20, c.name);
        NewTurn(30);
        std::uint16_t want = c.wantSpeed;
        const bool converted = want == 0;
        if (converted) {
            const std::uint16_t speedClass =
                game::MonsterStatusAll(game::Monster(c.species, 1), game::DataSource::kPristine)
                    .Status()[game::MonsterStatusRecord::kSpeedClass];
            // Class 1 is raised to 2, classes 2 and 3 to 4, others stay. Class 1 therefore gives 2
            // * 1 = 2 on floor 80 and 2 * 2 = 4 on 81, and class 3 gives 6 and 8.
            const std::uint16_t raised = speedClass == 1 ? 2 : speedClass >= 2 && speedClass <= 3 ? 4 : speedClass;
            want = static_cast<std::uint16_t>(2 * (c.currentFloor >= 81 ? raised : speedClass));
        }
        EXPECT_EQ(Mem().U16(Item() + CharaRecord::kSpeeds[0].Offset()), want);
        EXPECT_EQ(Mem().U16(Item() + CharaRecord::kSpeeds[1].Offset()), want);
        const std::string name = game::CharaName(game::ConstObjView(ReadRecord()));
        // A converted monster gains a "+" at the end of its name; one that came with it must not
        // gain a second.
        EXPECT_EQ(name.ends_with("+"), converted || c.name.ends_with("+"));
        EXPECT_EQ(name.find("++"), std::string::npos);
        EXPECT_EQ((Mem().U8(Item() + CharaRecord::kFlagByte102.Offset()) & 0x20) != 0, c.wantFlag);
        // Converted once: the next turn changes nothing.
        NewTurn(31);
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(BaikaObjectsTest, AMonsterOfALevelWithoutStatusKeepsItsSpeed) {
    OnCurrentFloor(94);
    // The levels just outside 1 to 99. With no status to take a speed class from, the speed stays
    // at 2, but the name gets its "+" all the same.
    for (const std::uint16_t level : {0, 100}) {
        PlaceMonster(80, level);
        NewTurn(40 + level);
        EXPECT_EQ(Mem().U16(Item() + CharaRecord::kSpeeds[0].Offset()), 2) << "level " << level;
        EXPECT_TRUE(game::CharaName(game::ConstObjView(ReadRecord())).ends_with("+"));
    }
}

TEST_F(BaikaObjectsTest, TheMonsterHookAnswersTheObjectBlockOnFloor94) {
    OnCurrentFloor(94);
    PlaceMonster(80, 1);
    game::WriteBackMask mask = 0;
    Run([&] {
        // The hook is called directly on a local copy of the record, so its answer is checked here
        // and not a write to the object. It must be exactly kMainFields, with no further bit.
        game::ObjRecordBuffer record = ReadRecord();
        game::ObjExtBuffer ext{};
        mask = Hack().ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), Item());
    });
    EXPECT_EQ(mask, game::WriteBack::kMainFields);
}

// --- The starting book.

TEST_F(BaikaObjectsTest, AddHaveItemGivesBook313AndNothingIntoAFullInventory) {
    using game::HeroInventoryRecord;
    const game::GameAddress inventory = sim::HeroInventory(game);
    sim::EmptyInventory(game, sim::EquipmentToo::kYes);
    EXPECT_EQ(RunAddHaveItem(), 0);
    // An inventory entry holds the address of an item record, or 0 when empty. The 0 in the second
    // entry shows that a single book was added.
    const game::GameAddress book{Mem().Get(inventory + HeroInventoryRecord::kItems[0])};
    ASSERT_FALSE(book.IsZero());
    EXPECT_EQ(Mem().Get(book + ItemRecord::kKind), 313);
    EXPECT_EQ(Mem().Get(inventory + HeroInventoryRecord::kItems[1]), 0u);

    const std::uint32_t taken = game.Record(301).Value();
    for (std::size_t row = 0; row < HeroInventoryRecord::kItems.kCount; ++row) {
        sim::SetInventoryEntry(game, row, taken);
    }
    // The return value is 0 here as on the empty inventory, so it doesn't tell whether a book was
    // given; the lack of writes does.
    EXPECT_EQ(RunAddHaveItem(), 0);
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
