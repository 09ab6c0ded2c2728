// ArajinGod's and ArajinGodUnforgivable's rules: the floor timing with its
// rewards and penalties, the hero, the inventory and the floor's objects.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "aladdin_god_fixture.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/trap_record.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// Each test selects the hack on a floor, sets up the records one rule looks at, crosses to the
// next floor with Arrive or advances with NextTurn, and reads the records back. The inventory
// helpers share one layout: Carry fills row r from item record 400 + r, while RowItem follows the
// address the row holds now, so a row the hack refills is read correctly. Order matters: what is
// set before PlayOn is already seen by its ticks, what is placed afterwards only by later ones.
// Cases in a loop share one simulated game, so each must set again whatever an earlier case may
// have changed.
class AladdinGodRulesTest : public AladdinGodTest<> {
protected:
    // At total turn 1 the hack sets the gitan to 5001, whatever the hero held. 500 keeps the tests
    // clear of that; the gitan test goes back to 1 on purpose.
    AladdinGodRulesTest() { SetTotalTurns(500); }

    // A tick's draws, all answering `value`.
    static std::vector<int> Draws(int value) { return std::vector<int>(40, value); }

    // Lies above records 400 to 419, which Carry uses for rows 0 to 19, so a pot's content never
    // shares a record with a carried item.
    static constexpr std::uint32_t kContent = 450;

    // The row of an item that new items are made from.
    static constexpr std::uint32_t kTemplateRow = 9;

    // The item record an inventory row holds; none when empty.
    game::GameAddress RowItem(std::uint32_t row) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        return game::GameAddress(Mem().U32(inventory + game::HeroInventoryRecord::kItems[row].Offset()));
    }
    // Reads through the row's address without checking it, so the row must hold an item. Where a
    // row may be empty, test RowItem(row).IsZero() first.
    std::uint16_t RowKind(std::uint32_t row) { return Mem().U16(RowItem(row) + ItemRecord::kKind.Offset()); }
    std::uint8_t RowFlags(std::uint32_t row) { return Mem().U8(RowItem(row) + ItemRecord::kFlags.Offset()); }
    // Kind `kind` carried in inventory row `row`, item record 400 + row.
    ItemBuilder Carry(std::uint32_t row, std::uint16_t kind, std::uint8_t flags = 0) {
        // Carrying again in the same row reuses the same record; the pot test relies on this to
        // give its last pot a content.
        return game.Item(400 + row).Kind(kind).PlaceState(ItemRecord::kPlaceState16).Set(ItemRecord::kFlags, flags)
            .InInventory(row);
    }
    // The monster of type `type` as the game has just changed it to.
    CharaBuilder PlaceChangedMonster(std::uint32_t type) {
        // The index entry turns the type into species and level. Zeroing both creation fields
        // keeps them from matching the current ones, which is how the monster differs from one set
        // by PlaceMonster alone.
        const auto entry = game::MonsterIndexEntryOf(type);
        return PlaceMonster(entry->family, entry->level)
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0);
    }
};

// The other tests run the base class only. The cast ties them to the second hack: it is the same
// class underneath, selected under another name.
TEST_F(AladdinGodRulesTest, UnforgivableIsTheSameHackUnderItsOwnName) {
    auto& hack = Select<hacks::VeyraHackAladdinGodUnforgivable>();
    EXPECT_NE(dynamic_cast<hacks::VeyraHackAladdinGod*>(&hack), nullptr);
    EXPECT_EQ(hack.GetHackName(), "ArajinGodUnforgivable");
    EXPECT_EQ(hack.pendingGitan, 0);
}

// A floor is slow from 108,000 clock units on; 107,999 is still quick. Slow floors in a row cost
// nothing, 1,000, 3,000, then all gitan, and a quick floor pays 1,000 unless it is unpaid. The
// last digit is then replaced by the floor modulo 3: on floor 12, 49,002 - 3,000 = 46,002 ends as
// 46,000.
TEST_F(AladdinGodRulesTest, FloorTimesPayQuickFloorsAndChargeSlowStreaks) {
    struct Row {
        std::uint16_t floor;
        std::int64_t span;  // play time since the previous floor start
        std::uint32_t gitan;
        std::int32_t streak;
        // Quick floors that still go without a reward. Losing all gitan on floor 13 sets it to 3,
        // floors 14, 15 and 16 count it down to 0, and floor 17 is the first paid again.
        std::int32_t unpaid;
    };
    // Floor 10 is the first floor seen, slow against the clock's start.
    const Row rows[] = {
        {11, 108000, 49002, 2, 0},   // -1,000, last digit 11 mod 3
        {12, 108000, 46000, 3, 0},   // -3,000
        {13, 150000, 1, 4, 3},       // all gitan
        {14, 107999, 2, 0, 2},       // three quick floors unpaid
        {15, 1000, 0, 0, 1},
        {16, 1000, 1, 0, 0},
        {17, 107999, 1002, 0, 0},    // +1,000
        {18, 108000, 1000, 1, 0},    // the first slow floor costs nothing
        {19, 108000, 1001, 0, 0},    // reset: 20 is a multiple of 10
        {20, 108000, 1002, 1, 0},
        {21, 108000, 0, 2, 0},       // -1,000
        {22, -5, 1, 0, 0},           // reset: the clock went back
        {23, 108000, 2, 1, 0},
        {98, 108000, 2, 0, 0},       // reset: 99
        {2, 108000, 2, 1, 0},
        {1, 108000, 1, 0, 0},        // reset: floor 1
    };
    // Floor 10 counts as slow because the clock already stands at 1,000,000, but the first slow
    // floor is free: only the last digit changes, 50,000 to 50,001.
    SetHero(CharaRecord::kGitan, 50000);
    auto& hack = PlayOn(10, 1000000);
    EXPECT_EQ(Hero(CharaRecord::kGitan), 50001u);
    std::uint32_t clock = 1000000;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "floor " << row.floor);
        // The rows build on each other through one running clock, so they can't be reordered. The
        // span is signed so that -5 can turn the clock back.
        clock = static_cast<std::uint32_t>(clock + row.span);
        Arrive(row.floor, clock);
        // The arrival tick already settles the floor. One more turn must leave the sum alone, so
        // an amount paid or charged twice would show here.
        NextTurn();
        EXPECT_EQ(Hero(CharaRecord::kGitan), row.gitan);
        EXPECT_EQ(hack.slowStreak, row.streak);
        EXPECT_EQ(hack.penaltyFloors, row.unpaid);
        EXPECT_EQ(hack.lastFloorSlow, row.streak > 0 ? 1 : 0);
        EXPECT_EQ(hack.pendingGitan, 0);
    }
}

// On floor 31 the cap is 8 from the start, drops to 7 at exactly 148,500 and reaches 1 by 175,500,
// where it stays even at 400,000. Floors 30 and 99 keep the full 20, though strength 1 and maximum
// fullness 200 hold there too.
TEST_F(AladdinGodRulesTest, TheHpCapFallsLateOnAFloorButNotOnEveryTenth) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t span;
        std::uint16_t maxHp;
    };
    const Case cases[] = {
        {31, 0, 8}, {31, 148499, 8}, {31, 148500, 7}, {31, 150000, 7}, {31, 175500, 1}, {31, 400000, 1},
        {30, 150000, 20}, {99, 400000, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " span " << c.span);
        // Set again for each case: the one before may have left 1, and floors 30 and 99 expect to
        // find 20 untouched.
        SetHero(CharaRecord::kMaxHp, 20);
        auto& hack = PlayOn(c.floor, 5000);
        // Counted from the start time the hack itself recorded, so the boundary at 148,500 is hit
        // to the unit.
        SetPlayTime(hack.floorStartTime + c.span);
        NextTurn();
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.maxHp);
        EXPECT_EQ(Hero(CharaRecord::kStrength), 1);
        EXPECT_EQ(Hero(CharaRecord::kMaxFullness), 200);
    }
}

// Only the last digit is replaced, not the sum rounded: on floor 7, 7 % 3 = 1 turns 12,345 into
// 12,341.
TEST_F(AladdinGodRulesTest, GitanEndsInTheFloorModThreeAndStartsAt5001) {
    PlayOn(7, 200000);
    SetHero(CharaRecord::kGitan, 12345);
    NextTurn();
    EXPECT_EQ(Hero(CharaRecord::kGitan), 12341u);
    SetTotalTurns(1);
    NextTurn();
    EXPECT_EQ(Hero(CharaRecord::kGitan), 5001u);
}

// On floor 1 the 1,000 stays pending and only the digit rule runs, 2,000 to 2,001. On floor 2 the
// reward is paid in the arrival tick itself: 2,001 + 1,000 = 3,001, then last digit 2 % 3 gives
// 3,002.
TEST_F(AladdinGodRulesTest, APendingRewardWaitsOnFloor1) {
    auto& hack = PlayOn(1);
    SetHero(CharaRecord::kGitan, 2000);
    hack.pendingGitan = 1000;
    NextTurn();
    EXPECT_EQ(Hero(CharaRecord::kGitan), 2001u);
    EXPECT_EQ(hack.pendingGitan, 1000);
    // A slow first floor leaves the reward as it is.
    Arrive(2, hack.floorStartTime + 200000);
    EXPECT_EQ(Hero(CharaRecord::kGitan), 3002u);
    EXPECT_EQ(hack.pendingGitan, 0);
}

// The speed becomes 6 either way, but neighbouring counters part: 11 becomes 21 and 12 becomes 30.
TEST_F(AladdinGodRulesTest, Speed4BecomesSixWithTheStatusCounter) {
    for (const auto& [counter, after] : {std::pair{12, 30}, std::pair{11, 21}}) {
        PlayOn(5);
        SetHero(CharaRecord::kSpeeds[1], 4);
        SetHero(CharaRecord::StatusCounterAt(418), counter);
        NextTurn();
        EXPECT_EQ(Hero(CharaRecord::kSpeeds[1]), 6);
        EXPECT_EQ(Hero(CharaRecord::StatusCounterAt(418)), after);
    }
}

// Pots are counted from row 0 up, so the highest rows lose out. Floors 55 and 85 each have one pot
// too many, while floor 20 keeps all 20. Kept pots become corrosion-proof; the surplus one turns
// into kind 566 with number 0.
TEST_F(AladdinGodRulesTest, CarriedPotsBeyondTheFloorsLimitBecomeEmptyGitan) {
    for (const auto& [floor, pots, kept] : {std::tuple{55, 7, 6}, std::tuple{20, 20, 20}, std::tuple{85, 4, 3}}) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(pots); ++row) Carry(row, 388);
        // The last pot holds a kind-150 rice ball.
        game.Item(kContent).Kind(150);
        // The last row is the one over the limit on floors 55 and 85, so the pot with a content is
        // the one converted.
        Carry(static_cast<std::uint32_t>(pots - 1), 388).Contents({game.Record(kContent)});
        PlayOn(static_cast<std::uint16_t>(floor - 1), 0, 10);
        Arrive(static_cast<std::uint16_t>(floor), 10);
        for (int row = 0; row < pots; ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row);
            const bool stays = row < kept;
            EXPECT_EQ(RowKind(row), stays ? 388 : 566);
            EXPECT_EQ(RowFlags(row) & ItemRecord::kFlagCorrosionProof, stays ? ItemRecord::kFlagCorrosionProof : 0);
        }
        if (pots > kept) {
            EXPECT_EQ(Mem().U32(RowItem(pots - 1) + ItemRecord::kNumber.Offset()), 0u);
            // The emptied pot's rice ball is freed, not made gitan.
            EXPECT_EQ(Mem().U16(game.Record(kContent).Value()), game::kFreeObjMarker);
        }
    }
}

TEST_F(AladdinGodRulesTest, InventoryAddressesOutsideTheTableAreLeftAlone) {
    PlayOn(79);
    // Floor 80 keeps three pots; row 1 points inside record 410, where a
    // copy of a pot lies.
    Carry(0, 388);
    Carry(1, 388);
    Carry(2, 388);
    Carry(3, 388);
    // Record 410 is used by no carried row here, and two bytes in is not the start of a record.
    const game::GameAddress inside = game.Record(410) + 2;
    // With a pot's bytes there, following the address would read kind 388. Counting it would make
    // row 3 the fourth pot and turn it into kind 566.
    Mem().SetBytes(inside, ReadRecord(400));
    Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[1],
              inside.Value());
    const std::vector<std::uint8_t> before = Mem().Bytes(inside, game::ObjLayout::kSize);
    Arrive(80, 10);
    EXPECT_EQ(Mem().Bytes(inside, game::ObjLayout::kSize), before);
    // The fourth pot is the third counted.
    EXPECT_EQ(RowKind(0), 388);
    EXPECT_EQ(RowKind(2), 388);
    EXPECT_EQ(RowKind(3), 388);
}

// Kind 87 is worn in one pair and merely carried in the other, so the outcome depends on the
// equipment slot and not on the kind. The rice ball in a bracelet slot becomes 566, not 126.
TEST_F(AladdinGodRulesTest, EquippedBraceletsTurnIntoKind126OnArrival) {
    for (const auto& [worn, unworn] : {std::pair{87, 103}, std::pair{113, 87}}) {
        SCOPED_TRACE(testing::Message() << "worn " << worn);
        PlayOn(5);
        WearKinds(game, {1, 44, static_cast<std::uint16_t>(worn), static_cast<std::uint16_t>(unworn)});
        // The second bracelet slot taken by a kind-150 rice ball.
        Carry(3, static_cast<std::uint16_t>(unworn), ItemRecord::kFlagBlessed);
        Carry(4, 150);
        // Points the slot at record 404, the item of row 4, so the bracelet in row 3 is carried
        // without being worn.
        Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kEquipment[3],
                  game.Record(404).Value());
        Carry(5, 12);
        Arrive(6, 10);
        EXPECT_EQ(RowKind(2), 126);
        EXPECT_EQ(RowKind(3), unworn);
        EXPECT_EQ(RowKind(4), 566);
        EXPECT_EQ(RowKind(5), 12);
    }
}

// The cases are one run of consecutive floors, and the place in the cycle carries over, so their
// order is part of the expectation: 100 turns give the same gifts on floors 5 and 8. 500 turns
// still bring gifts, 501 bring none.
TEST_F(AladdinGodRulesTest, ArrivalGiftsFollowTheTurnsSpentAndTheCycle) {
    struct Case {
        std::uint16_t turns;
        std::vector<int> draws;
        std::vector<std::uint16_t> gifts;
    };
    // Quick floors go round the cycle, whose first gift the floor of the
    // selection took. Every draw of the arrival answers the same (never a
    // special floor).
    const Case cases[] = {
        {100, {}, {214, 192}}, {50, {}, {193}}, {0, {}, {162, 192}}, {100, {}, {214, 192}},
        {101, Draws(255), {192, 176}}, {500, Draws(259), {192, 177}}, {300, Draws(260), {131, 159}}, {501, {}, {}},
    };
    Carry(kTemplateRow, 1);
    PlayOn(4);
    std::uint16_t floor = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turns " << c.turns);
        // Empties the rows so that only this arrival's gifts are found, but spares the row new
        // items are made from.
        for (std::uint32_t row = 0; row < 20; ++row) {
            if (row == kTemplateRow) continue;
            Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[row], 0);
        }
        ++floor;
        // The clock moves 1,000 per floor, 5,000 on the first arrival, far below the 108,000 of a
        // slow floor.
        Arrive(floor, floor * 1000, c.turns, c.draws);
        NextTurn();
        NextTurn();
        std::vector<std::uint16_t> given;
        // Collected in row order, so the expected lists fix the order of the gifts as well as
        // their kinds.
        for (std::uint32_t row = 0; row < 20; ++row) {
            if (row != kTemplateRow && !RowItem(row).IsZero()) given.push_back(RowKind(row));
        }
        EXPECT_EQ(given, c.gifts);
        if (c.turns == 300) {
            EXPECT_EQ(Mem().U32(RowItem(0) + ItemRecord::kNumber.Offset()), 99u);
        }
    }
}

// Draw 79 fills the pot with kind 601 and makes it corrosion-proof; draw 80 fills it with kind 577
// and does not. The 3 it was placed with gives way to 5, and the sixth content stays 0.
TEST_F(AladdinGodRulesTest, ANewKind388PotHoldsFiveItemsOfOneKind) {
    for (const auto& [draw, content, proof] : {std::tuple{79, 601, true}, std::tuple{80, 577, false}}) {
        PlayOn(5);
        Carry(kTemplateRow, 1);
        PlaceItem(388, 3);
        // The turn counter has not moved since PlayOn, so a new pot is filled without waiting for
        // a new turn.
        DriverTick({draw});
        EXPECT_EQ(ItemValue(ItemRecord::kPotCount), 5);
        EXPECT_EQ((ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagCorrosionProof) != 0, proof);
        for (std::uint32_t k = 0; k < 5; ++k) {
            const game::GameAddress at(ItemValue(ItemRecord::kPotContents[k]));
            EXPECT_EQ(Mem().U16(at + ItemRecord::kKind.Offset()), content);
        }
        EXPECT_EQ(ItemValue(ItemRecord::kPotContents[5]), 0u);
    }
}

// Carried items the game made for the new floor, not stamped yet.
TEST_F(AladdinGodRulesTest, OnFloor86TheFirstCarriedItemBecomesTheSealedShield) {
    // Floor 87 is the counter-check: the same items, entered the same way, stay as they are.
    for (const std::uint16_t floor : {86, 87}) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        PlayOn(static_cast<std::uint16_t>(floor - 1));
        // Leaving and entering are split so that the items are placed between the two ticks.
        // Placed earlier, the last tick on the old floor would already have met them.
        LeaveFloor(10);
        PlaceItem(12, 3, ItemRecord::kFlagBlessed);
        game.Item(kRecord + 1).Kind(13).At(4, 4).PlaceState(ItemRecord::kPlaceState16);
        EnterFloor(floor, 10);
        if (floor == 87) {
            EXPECT_EQ(ItemValue(ItemRecord::kKind), 12);
            continue;
        }
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 73);
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 1), 13);
        // Fourteen seals 61 and one 39 make the 15 that count and capacity must both show; the
        // closing 0 checks that the sixteenth place stays empty.
        std::vector<std::uint8_t> seals(14, 61);
        seals.push_back(39);
        seals.push_back(0);
        EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), 16), seals);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 15);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 15);
        // The item was placed blessed and must lose that while becoming identified, hence both
        // bits in the mask and one in the result.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed),
                  ItemRecord::kFlagIdentified);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
    }
}

// Only the buy price depends on the kind, 500 for 160 and 1,000 for 195; the others keep the 77
// set here. Sell price 1 and price step 0 apply to every kind listed.
TEST_F(AladdinGodRulesTest, GrassAndScrollsArePricedOnANewTurn) {
    struct Case {
        std::uint16_t kind;
        std::uint32_t buy;
    };
    const Case cases[] = {{160, 500}, {162, 77}, {195, 1000}, {200, 77}, {214, 77}, {12, 77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        PlayOn(5);
        PlaceKnownItem(c.kind).Set(ItemRecord::kBuyPrice, 77).Set(ItemRecord::kSellPrice, 40)
            .Set(ItemRecord::kPriceStep, 5);
        NextTurn();
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), c.buy);
        EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 1u);
        EXPECT_EQ(ItemValue(ItemRecord::kPriceStep), 0);
    }
}

// Both conditions are needed: kind 160 forgets on floor 21 but not on 22, and kinds 162 and 12
// stay identified even on 21.
TEST_F(AladdinGodRulesTest, CarriedGrassAndScrollsForgetOnFloorsEndingIn1) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        bool forgets;
    };
    const Case cases[] = {{21, 160, true}, {21, 195, true}, {21, 162, false}, {21, 12, false}, {22, 160, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " kind " << c.kind);
        PlayOn(c.floor, 0, 1);
        PlaceKnownItem(c.kind, 0).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
        // PlayOn ended at turn 1, so the counter goes back to 0 and is seen there once; otherwise
        // moving to turn 1 would not count as a new turn.
        SetTurns(0);
        Tick();
        NewTurn(1);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, c.forgets ? 0 : 1);
    }
}

// For type 169 the experience given selects the result: 800 and 105 lead to different species, 9
// leaves the monster as it was. The expected values for that case come from the index table, so
// they follow the type's own entry.
TEST_F(AladdinGodRulesTest, ChangedMonstersOfTypes169And170BecomeOthers) {
    struct Case {
        std::uint32_t type;
        std::uint16_t experience;
        std::uint16_t species;
        std::uint16_t level;
        const char* name;
    };
    const auto t169 = game::MonsterIndexEntryOf(169);
    const Case cases[] = {
        {169, 800, 110, 3, "デビルカンガルー+"},
        {169, 105, 93, 2, "めまわし大根+"},
        {169, 9, t169->family, t169->level, "ケルナ"},
        {170, 9, 82, 2, "スカイドラゴン+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " +380 " << c.experience);
        PlayOn(5);
        PlaceChangedMonster(c.type).Set(CharaRecord::kExperienceGiven, c.experience);
        NextTurn();
        const game::ObjRecordBuffer monster = ReadRecord();
        const game::ConstObjView view(monster);
        EXPECT_EQ(view[CharaRecord::kSpecies], c.species);
        EXPECT_EQ(view[CharaRecord::kLevel], c.level);
        // The move bit comes with species 110 only; the other results must not carry it.
        EXPECT_EQ(view[CharaRecord::kMove2] & 0x08, c.species == 110 ? 0x08 : 0);
    }
}

TEST_F(AladdinGodRulesTest, AType132MonsterRunsAtSpeed8AlsoWhenItsOtherMarksAreSet) {
    PlayOn(5);
    const auto entry = game::MonsterIndexEntryOf(132);
    // PlaceMonster alone leaves the creation fields set, unlike PlaceChangedMonster, so the speed
    // rule is tested on a monster that was not just changed.
    PlaceMonster(entry->family, entry->level)
        .Set(CharaRecord::StatusCounterAt(404), 0x4001)
        .Set(CharaRecord::kFlagByte103, 0x01)
        .Set(CharaRecord::kSpeeds[1], 2);
    NextTurn();
    const game::ObjRecordBuffer monster = ReadRecord();
    EXPECT_EQ(game::ConstObjView(monster)[CharaRecord::kSpeeds[1]], 8);
}

// Every trap ends up shown. Kind 12 loses bit 0x10 and kind 28 gains it, both without touching
// byte 344. For kind 32 the draw decides: 127 sets the bit and writes 0, 128 leaves it clear and
// writes 2.
TEST_F(AladdinGodRulesTest, TrapsShowAndTakeTheirBits) {
    using game::TrapRecord;
    struct Case {
        std::uint16_t kind;
        std::uint8_t placeBefore;
        std::vector<int> draws;
        std::uint8_t bit10After;
        std::uint8_t byte344;
    };
    const Case cases[] = {
        {12, 0x10, {}, 0, 0xEE}, {28, 0, {}, 0x10, 0xEE}, {32, 0, Draws(127), 0x10, 0}, {32, 0, Draws(128), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " draws " << c.draws.size());
        PlayOn(5);
        // The same record is used for each case, so what the previous trap left has to go first.
        ClearRecord();
        // 0xEE is a marker that none of the rules write: finding it afterwards proves that byte
        // 344 was left alone.
        game.Trap(kRecord, c.kind).At(3, 3).PlaceState(c.placeBefore).Set(TrapRecord::kKindWord492, 0)
            .Set(game::ObjField<std::uint8_t>{344}, 0xEE);
        NextTurn(c.draws);
        EXPECT_EQ(Mem().U8(Item() + 96) & 0x10, c.bit10After);
        EXPECT_EQ(Mem().U8(Item() + 96) & TrapRecord::kShown, TrapRecord::kShown);
        EXPECT_EQ(Mem().U8(Item() + 344), c.byte344);
    }
}

}  // namespace
}  // namespace sim
