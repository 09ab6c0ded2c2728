// Penpen selected as the menu selects it and run against the simulated game:
// the candidates among the carried items by floor, the one conversion on a
// new floor, and the item tables without three bracelets.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "small_reproduce_fixture.h"

namespace {

using game::ItemRecord;
using Penpen = hacks::VeyraHackPenpen;

// The tests lay out the hero's inventory by record address and then either ask for the candidates
// directly or let a floor start do the conversion. Direct calls go through Run and show the
// counting order; the floor-start tests show when a conversion happens at all.
class PenpenRules : public sim::PenpenTest {
protected:
    static constexpr std::uint32_t kFirst = 400;
    static constexpr std::uint16_t kWeapon = 2;
    static constexpr std::uint16_t kGrass = 160;
    static constexpr std::uint16_t kScroll = 200;
    static constexpr std::uint16_t kBook = 300;
    static constexpr std::uint16_t kStaff = 360;
    static constexpr std::uint16_t kPot = 390;

    // The record the hook runs for.
    static constexpr std::uint32_t kInventoryPoint = 460;

    // Hides the base fixture's Play to add the inventory point record. Tests should start through
    // this one, because the hook runs for that record and a floor start would otherwise have
    // nothing to trigger the conversion.
    hacks::VeyraHackPenpen& Play(std::uint16_t floor, std::uint16_t turns = 10) {
        auto& hack = sim::PenpenTest::Play(floor, turns);
        game.Item(kInventoryPoint).Set(game::ObjRecord::kTypeWord, game::ObjType::kInventoryPoint);
        return hack;
    }
    // Kinds carried in inventory rows 0, 1, ... (records 400, 401, ...), the
    // other rows empty.
    void Carry(const std::vector<std::uint16_t>& kinds) {
        const game::GameAddress list = game.Record(game::ObjTable::kHeroInventoryRecord);
        // All rows are cleared first, so that items carried in an earlier case of the same test
        // are not counted again.
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            Mem().SetU32(list + game::HeroInventoryRecord::kItems[row].Offset(), 0);
        }
        for (std::uint32_t row = 0; row < kinds.size(); ++row) {
            game.Item(kFirst + row).Kind(kinds[row]).InInventory(row);
        }
    }
    // A pot carried in row `row` (record 450) holding one item of `kind` (record 451).
    void CarryPotHolding(std::uint32_t row, std::uint16_t kind) {
        // The inner item gets no inventory row of its own. It can be reached only through the
        // pot's contents, which is what the pot test relies on.
        game.Item(451).Kind(kind);
        game.Item(450).Kind(kPot).Contents({game.Record(451)}).InInventory(row);
    }
    int Candidates() {
        int count = -1;
        // Argument 0 matches no candidate, since they are numbered from 1, so the call goes
        // through them all and returns how many there are. The starting -1 cannot be mistaken for
        // an empty result.
        Run([&] { count = Penpen::ConvertCandidate(0); });
        return count;
    }
    std::uint16_t KindAt(std::uint32_t record) { return Mem().U16(game.Record(record) + ItemRecord::kKind.Offset()); }
};

TEST_F(PenpenRules, CandidatesByKindAndFloor) {
    struct Case {
        std::string what;
        std::uint16_t floor;
        std::vector<std::uint16_t> kinds;
        int count;
    };
    // Each threshold is tried on the floor before it and on its first floor: 10 for scrolls and
    // books, 25 for staffs, 66 for pots. Grass counts from floor 1, and weapons do not count even
    // on floor 50.
    const Case cases[] = {
        {"only weapons", 50, {kWeapon, kWeapon}, 0},
        {"grass on floor 1", 1, {kGrass, kWeapon}, 1},
        {"scroll and book on floor 9", 9, {kScroll, kBook}, 0},
        {"scroll and book on floor 10", 10, {kScroll, kBook}, 2},
        {"staff on floor 24", 24, {kStaff}, 0},
        {"staff on floor 25", 25, {kStaff}, 1},
        {"pot on floor 65", 65, {kPot}, 0},
        {"pot on floor 66", 66, {kPot}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.floor);
        Carry(c.kinds);
        EXPECT_EQ(Candidates(), c.count);
    }
}

TEST_F(PenpenRules, AnItemInACarriedPotIsACandidateAfterThePot) {
    Play(70);
    Carry({kWeapon});
    CarryPotHolding(1, kGrass);
    EXPECT_EQ(Candidates(), 2);
    // On floor 70 the pot itself is candidate 1 and the grass inside it candidate 2. The weapon in
    // row 0 takes no number. The call returns 0 once it has converted its candidate, and the pot
    // around the item stays a pot.
    Run([] { EXPECT_EQ(Penpen::ConvertCandidate(2), 0); });
    EXPECT_EQ(KindAt(451), Penpen::kGoldenStone);
    EXPECT_EQ(KindAt(450), kPot);
}

TEST_F(PenpenRules, AnAddressOutsideTheTableIsSkipped) {
    Play(10);
    Carry({kWeapon, kScroll});
    const game::GameAddress list = game.Record(game::ObjTable::kHeroInventoryRecord);
    // Four bytes into the inventory record is a readable address but not the start of an item
    // record. The row must be passed over without ending the walk, so the scroll in row 1 still
    // becomes candidate 1.
    const game::GameAddress outside = list + 4;
    Mem().SetU32(list + game::HeroInventoryRecord::kItems[0].Offset(), outside.Value());
    Tick();
    EXPECT_EQ(Candidates(), 1);
    const std::vector<Write> writes = Run([] { EXPECT_EQ(Penpen::ConvertCandidate(1), 0); });
    EXPECT_EQ(KindAt(kFirst + 1), Penpen::kGoldenStone);
    ASSERT_FALSE(writes.empty());
    // Each write must lie between the start of record 401 and the start of record 402. A
    // conversion that followed the bad address would write outside that range even if the scroll
    // came out right.
    for (const Write& write : writes) {
        EXPECT_GE(write.first, Item(kFirst + 1).Value()) << "only the scroll's record is written";
        EXPECT_LE(write.first + write.second.size(), Item(kFirst + 2).Value());
    }
}

TEST_F(PenpenRules, OneCandidateChangesOnANewFloorOnly) {
    Play(10, 10);
    // With the scroll as the only candidate, the result does not depend on which candidate is
    // picked.
    Carry({kWeapon, kScroll});
    StartFloor(11);
    EXPECT_EQ(KindAt(kFirst + 1), Penpen::kGoldenStone);
    EXPECT_EQ(KindAt(kFirst), kWeapon);
    // The scroll is put back so that there is a candidate again; without it the second check would
    // pass simply because nothing was left to convert.
    game.Item(kFirst + 1).Kind(kScroll).InInventory(1);
    NewTurn(12);
    EXPECT_EQ(KindAt(kFirst + 1), kScroll) << "the same floor converts nothing";
}

TEST_F(PenpenRules, NoCandidateChangesNothing) {
    Play(10, 10);
    // With no candidates the floor start must neither pick one nor fall back to the first carried
    // item.
    Carry({kWeapon, kWeapon});
    StartFloor(11);
    EXPECT_EQ(KindAt(kFirst), kWeapon);
    EXPECT_EQ(KindAt(kFirst + 1), kWeapon);
}

TEST_F(PenpenRules, ItemTablesLoseThreeBracelets) {
    // Kind 106 is the control: it stays exactly once in each table, so the other three were
    // removed individually and the lists were not just emptied.
    auto& hack = PlayWithItemLists({103, 99, 105, 106});
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        // Not every pop type has a table, and those without one have nothing to count.
        if (hack.itemPop.GetTable(popType) == nullptr) continue;
        for (const std::uint16_t kind : {103, 99, 105}) EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, kind), 0);
        EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, 106), 1);
    }
}

}  // namespace
