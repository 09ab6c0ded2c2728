// Flight through the driver and the per-object pass against the simulated game: the strength cap, new items
// (seals, bracelets, pots, staffs), traps of kind 8 and the sealed monsters.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hack/trap_pop_control.h"
#include "hacks/escape/flight.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/hero_inventory.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::TrapRecord;

class FlightTest : public HakujaHackTest<hacks::VeyraHackFlight> {
protected:
    // Every test begins on floor 10 with the hack chosen, the floor started and turn 10 taken, in
    // that order; the tests add their object afterwards and run Pass on it.
    FlightTest() {
        Play(10);
        StartOn(10);
        NewTurn(10);
    }
    // Names the hero's record where the helpers would otherwise read or watch the record that the
    // items, traps and monsters are placed in.
    static constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;
};

TEST_F(FlightTest, StrengthAboveEightIsCutToEightAndLowerStrengthIsLeftAlone) {
    SetHero(CharaRecord::kStrength, 10);
    SetHero(CharaRecord::kMaxStrength, 12);
    // The copy is taken after both values are set and then gets 8 in each, so the comparison also
    // proves that nothing else in the hero's record changed.
    game::ObjRecordBuffer want = ReadRecord(kHero);
    game::ObjView(want).Set(CharaRecord::kStrength, 8);
    game::ObjView(want).Set(CharaRecord::kMaxStrength, 8);
    Pass();
    EXPECT_EQ(ReadRecord(kHero), want);

    SetHero(CharaRecord::kStrength, 5);
    SetHero(CharaRecord::kMaxStrength, 7);
    Pass();
    // Strength 5 and maximum 7 lie under the limit, so the hero's record must not be written at
    // all, not even with equal values.
    EXPECT_FALSE(RecordWritten(kHero));
    EXPECT_EQ(Hero(CharaRecord::kStrength), 5);
    EXPECT_EQ(Hero(CharaRecord::kMaxStrength), 7);
}

TEST_F(FlightTest, NewWeaponsAndShieldsFillEveryFreeSealSlot) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::uint16_t capacity;
        std::vector<std::uint8_t> seals;
        // The random numbers handed to the pass, in the order in which it asks for them.
        std::vector<int> draws;
        std::vector<std::uint8_t> want;
        // The count byte as the game claims it, when it differs from the seals.
        int countByte = -1;
        std::size_t drawsUnused = 0;
    };
    const std::vector<std::uint8_t> full(16, 5);
    // Weapons fill their free slots with seal 42 and draw nothing. Shields draw once per free
    // slot: 0x7FFF gives 93 and 0x8000 gives 86, so the split lies at half of the sixteen-bit
    // range.
    const Case cases[] = {
        {"weapon capacity 4", 2, 4, {5}, {}, {5, 42, 42, 42}},
        {"weapon capacity 0", 2, 0, {}, {}, {}},
        {"shield, a draw per slot", 45, 3, {}, {0x7FFF, 0x8000, 0x1FFFF}, {93, 86, 86}},
        // Every slot taken while the count byte claims one seal: nothing added, nothing drawn.
        {"shield with no empty slot", 45, 4, full, {0}, {5}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, c.capacity);
        SetSeals(c.seals);
        // Set after SetSeals so that the false count stands. It makes HeldSeals report one seal,
        // although all sixteen slots are taken.
        if (c.countByte >= 0) Mem().Set(Item() + ItemRecord::kSealCount, c.countByte);
        Pass(c.draws);
        // Draws left over show how many the pass consumed; the full shield must leave its single
        // draw unused.
        EXPECT_EQ(drawsLeft, c.drawsUnused);
        EXPECT_EQ(HeldSeals(), c.want);
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    }

    // Capacity 0: only identified, and stamped by the pass.
    PlaceItem(2).Set(ItemRecord::kSealCapacity, 0);
    game::ObjRecordBuffer want = ReadRecord();
    game::ObjView(want).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
    game::ObjView(want).Set(ItemRecord::kKindStamp, 2);
    game::ObjView(want).Set(ItemRecord::kKindStampCopy, 2);
    Pass();
    EXPECT_EQ(ReadRecord(), want);
}

// Each result owns a stretch of the range from 0 to 65535, and the rows test the first and last
// draw of the stretches. Kind 98, for example, owns 228 to 547, which is 320 draws out of 65536.
// Draw 65536 gives 89 just like draw 0, so the value wraps at sixteen bits.
TEST_F(FlightTest, NewBraceletsAndPotsAreDrawnByWeightAtEachBoundary) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::uint16_t want;
    };
    // The placed kind does not steer the result: 80, 127 and 105 share one table of bracelets, and
    // 387, 412 and 399 share one of pots. A kind may also be drawn again as itself, as pot 399 is.
    const Case cases[] = {
        {80, 0, 89},      {80, 95, 89},     {80, 96, 106},    {80, 191, 106},   {80, 192, 103},  {80, 227, 103},
        {80, 228, 98},    {80, 547, 98},    {80, 548, 99},    {80, 4643, 99},   {80, 4644, 100}, {80, 5667, 100},
        {80, 5668, 105},  {80, 63487, 105}, {127, 63488, 108}, {105, 65535, 108}, {80, 65536, 89},
        {387, 0, 389},    {387, 31999, 389}, {387, 32000, 392}, {387, 63999, 392}, {387, 64000, 394},
        {412, 64511, 394}, {412, 64512, 399}, {399, 65535, 399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind);
        // The kind, the new kind's own number, then a pot's charges: 4 + 3 % 5.
        Pass({c.draw, 8, 3});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.want);
        // The placed kind tells the two groups apart, with pots from 387 on. A bracelet ends with
        // durability 100, while a pot must have used all three draws and hold 7 charges.
        if (c.kind < 387) {
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), 100);
        } else {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), 7);
            EXPECT_EQ(drawsLeft, 0u);
        }
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    }
}

TEST_F(FlightTest, StaffsGetFourToEightChargesBut371KeepsItsOwn) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t want;
    };
    // The charges are 4 plus the draw modulo 5: draw 0 gives 4, draw 4 gives 8 and draw 5 comes
    // round to 4 again. Staff 371 keeps the 3 it was placed with.
    const Case cases[] = {{352, 0, 4}, {352, 4, 8}, {386, 5, 4}, {371, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind, 3);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.want);
        // For staff 371 the draw must still be there, so it is passed over before a number is
        // asked for.
        EXPECT_EQ(drawsLeft, c.kind == 371 ? 1u : 0u);
    }
}

TEST_F(FlightTest, Grass172BecomesGrass176AndBook306IsBlessedBelowHalfTheByteDraws) {
    PlaceItem(172);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 176);

    struct Case {
        int draw;
        std::uint8_t flags;
        std::uint8_t want;
    };
    // Draw 127 blesses the book and takes its curse away, while 128 leaves the curse in place. In
    // every row the item also ends up identified.
    const Case cases[] = {{127, ItemRecord::kFlagCursed, ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified},
                          {128, ItemRecord::kFlagCursed, ItemRecord::kFlagCursed | ItemRecord::kFlagIdentified},
                          {0, ItemRecord::kFlagBlessed, ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified}};
    for (const Case& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.draw));
        PlaceItem(306, 0, c.flags);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.want);
        // The draw is used up in each row, also for the book that is blessed already, so the
        // number of draws does not depend on the flags.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(FlightTest, ItemsAlreadyStampedAreLeftAlone) {
    PlaceKnownItem(80);
    // Draw 0 would turn a new bracelet of kind 80 into 89, so an unchanged record shows that the
    // stamp kept the item out of the pass.
    Pass({0});
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 80);
}

TEST_F(FlightTest, TrapsOfKind8AreShownUnlessLeftAloneOrStamped) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint16_t stamp;
        bool shown;
    };
    // A trap is left alone when bits 0x08 and 0x10 are both set; 0x08 by itself does not protect
    // it. The stamped row already carries stamp 8, so its record must come out unchanged.
    const Case cases[] = {
        {"kind 8", 8, 0, 0, true},
        {"bit 0x08 alone", 8, 0x08, 0, true},
        {"bits 0x08 and 0x10", 8, 0x18, 0, false},
        {"stamped", 8, 0, 8, false},
        {"kind 7", 7, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Traps reuse one record, so it is cleared first to keep the state of the previous row out
        // of this one.
        ClearRecord();
        game.Trap(kRecord, c.kind).At(3, 3).Set(TrapRecord::kPlaceState, c.place).Set(TrapRecord::kKindWord492,
                                                                                        c.stamp);
        game::ObjRecordBuffer want = ReadRecord();
        // The pass stamps every trap's kind.
        game::ObjView(want).Set(TrapRecord::kKindWord492, c.kind);
        if (c.shown) {
            // The shown bit is added to the placed bits, so a trap placed with 0x08 keeps that
            // bit.
            game::ObjView(want).Set(TrapRecord::kPlaceState, static_cast<std::uint8_t>(c.place | TrapRecord::kShown));
            game::ObjView(want).Set(TrapRecord::kState, TrapRecord::kStateShown);
        }
        Pass();
        EXPECT_EQ(ReadRecord(), want);
    }
}

TEST_F(FlightTest, Family102AtLevel4IsHeldSealedAndLevel3IsNot) {
    for (const std::uint16_t level : {4, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlaceMonster(102, level);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        game::ObjRecordBuffer want = before;
        // At level 4 the sealed counter is set to 0xFFFF and nothing else may change; level 3 of
        // the same family expects no write at all.
        if (level == 4) game::ObjView(want).Set(CharaRecord::kSealedCounter, 0xFFFF);
        EXPECT_EQ(ReadRecord(), want);
        if (level == 3) {
            EXPECT_FALSE(RecordWritten());
        }
    }
}

TEST_F(FlightTest, FloorStartSetsTheStrengthLimitItsColumnsAndThePopTables) {
    // The rows are copied before the next floor starts. The expectation is built from these
    // copies, so they have to be taken ahead of StartOn.
    const auto section1Before = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    const auto section5Before = SectionRows(Mem(), game::kSection5, 4, 13);
    const auto section4Before = SectionRows(Mem(), game::kSection4, 2, 17);
    StartOn(12);
    // Each of these five bytes must hold 8, the same limit to which the pass cuts the hero's
    // strength.
    for (const std::uint32_t site : {0x2BBC1u, 0x30A1Cu, 0x30A25u, 0x30A2Bu, 0x30A34u}) {
        EXPECT_EQ(Data(site, 1), std::vector<std::uint8_t>{8}) << std::hex << site;
    }
    struct Section {
        std::string name;
        std::vector<std::vector<std::uint16_t>> before;
        std::vector<std::vector<std::uint16_t>> after;
        std::vector<std::pair<std::size_t, std::uint16_t>> set;
    };
    const Section sections[] = {
        {"section 1", section1Before, SectionRows(Mem(), game::kItemWeightSection, 0, 15),
         {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {12, 0}}},
        {"section 5", section5Before, SectionRows(Mem(), game::kSection5, 4, 13),
         {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}},
        {"section 4", section4Before, SectionRows(Mem(), game::kSection4, 2, 17), {{0, 10}}},
    };
    for (const Section& section : sections) {
        SCOPED_TRACE(section.name);
        ASSERT_FALSE(section.after.empty());
        for (std::size_t row = 0; row < section.after.size(); ++row) {
            // The expected row is the earlier row with the listed columns overwritten, so a change
            // in any other column fails. The ASSERT above keeps an empty section from passing
            // without a comparison.
            auto want = section.before[row];
            for (const auto& [column, value] : section.set) want[column] = value;
            EXPECT_EQ(section.after[row], want) << row;
        }
    }

    // Trap 8 weighs at least 1 wherever it is listed; the rest as the dungeon has them.
    hack::TrapPopControl traps;
    Run([&] { traps.LoadDefault(15); });
    std::vector<hack::PopData> wantTraps = traps.table;
    for (hack::PopData& row : wantTraps) {
        // A weight of 0 is raised to 1, while a trap 8 that already has a weight keeps it.
        if (row.id == 8 && row.popNumber == 0) row.popNumber = 1;
    }
    ASSERT_EQ(Hack().trapPop.table.size(), wantTraps.size());
    for (std::size_t k = 0; k < wantTraps.size(); ++k) {
        EXPECT_EQ(Hack().trapPop.table[k].id, wantTraps[k].id) << k;
        EXPECT_EQ(Hack().trapPop.table[k].popNumber, wantTraps[k].popNumber) << k;
    }

    // Every item table: the dungeon's own rows with the kinds changed; weapons and shields go out as empty lists.
    std::map<std::uint16_t, std::uint16_t> becomes;
    // Each pair lists the kinds that are replaced and the kind they turn into. Kind 176 is in its
    // own list, so it maps to itself.
    const std::pair<std::vector<std::uint16_t>, std::uint16_t> changes[] = {
        {{157, 160, 164, 165}, 158},
        {{168, 169, 170, 171, 172, 176, 179, 180, 181, 182, 173, 174, 175}, 176},
        {{365, 366, 359}, 356},
        {{363, 370}, 376},
        {{191, 193, 197, 198, 201, 203, 204, 206, 207, 208, 210, 211, 213, 215, 216, 217, 218, 219, 220, 221, 222,
          223, 224},
         306},
    };
    for (const auto& [kinds, to] : changes) {
        for (const std::uint16_t kind : kinds) becomes[kind] = to;
    }
    hack::ItemPopControl items;
    Run([&] { items.LoadDefault(15); });
    // Counts the rows whose kind really changes. Without the final check that it is above 0,
    // tables holding none of the listed kinds would pass and prove nothing.
    int changedRows = 0;
    for (int table = 0; table < hack::ItemPopControl::kPopTypeCount; ++table) {
        const hack::PopTable* got = Hack().itemPop.GetTable(table);
        const hack::PopTable* own = items.GetTable(table);
        if (own == nullptr) continue;
        ASSERT_NE(got, nullptr);
        // The write-out merges rows of one kind: the kinds are compared.
        std::set<std::uint16_t> want;
        // Several kinds can fall together, such as 157 and 160, which both become 158; the set
        // then holds 158 once, as the merged table does.
        for (const hack::PopData& row : *own) {
            const std::uint16_t to = becomes.contains(row.id) ? becomes[row.id] : row.id;
            changedRows += to != row.id;
            want.insert(to);
        }
        std::set<std::uint16_t> kinds;
        for (const hack::PopData& row : *got) kinds.insert(row.id);
        EXPECT_EQ(kinds, want) << table;
    }
    EXPECT_GT(changedRows, 0);
    // The filler's rows before the write-out merges them: the dungeon's own, each listed kind changed in place.
    Run(&hack::VeyraHack::SetItemPopControlData);
    // Here order, weights and repeated kinds count as well, since whole rows are compared before
    // any merging.
    for (int table = 0; table < hack::ItemPopControl::kPopTypeCount; ++table) {
        const hack::PopTable* own = items.GetTable(table);
        if (own == nullptr) continue;
        hack::PopTable want = *own;
        for (hack::PopData& row : want) {
            if (!becomes.contains(row.id)) continue;
            row.id = becomes[row.id];
            // A listed row loses its level even if its kind stays the same, as with 176; rows that
            // are not listed keep theirs.
            row.level = 0;
        }
        const hack::PopTable* got = Hack().itemPop.GetTable(table);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(*got, want) << table;
    }
    EXPECT_TRUE(Hack().itemPop.forceEmpty[0]);
    EXPECT_TRUE(Hack().itemPop.forceEmpty[1]);
    EXPECT_FALSE(Hack().itemPop.forceEmpty[2]);
}

TEST_F(FlightTest, TheHeroStartsWithAnIdentifiedBracelet105) {
    EXPECT_EQ(RunAddHaveItem(), 1);
    const game::GameAddress item = InventoryItemAt(game, 0);
    // Without an item in the first entry the reads below would go through a zero address, so the
    // test stops here.
    ASSERT_FALSE(item.IsZero());
    EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), 105);
    // The flags are compared as a whole, so the bracelet must be identified and carry neither a
    // blessing nor a curse.
    EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
    EXPECT_EQ(Mem().Get(item + ItemRecord::kDurability), 100);
    EXPECT_TRUE(InventoryItemAt(game, 1).IsZero());
}

}  // namespace
}  // namespace sim
