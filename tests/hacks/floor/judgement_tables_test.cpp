// Judgement's floor start tables and every-tick rules: the section rows, the
// CHR bytes, the appearance tables with the charms in the shops, the reward
// for a defeated special monster and the game's work flag.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/pop_control.h"
#include "judgement_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

// Kinds the tables take out, and a kind they keep.
constexpr std::uint16_t kRemovedKinds[] = {71, 180, 182, 388, 99, 103, 101};
// The control for the removal checks: it sits in the same lists as the removed kinds, so finding
// it shows that a table was really built and that a removed kind is missing from a filled table.
constexpr std::uint16_t kKeptKind = 147;

// The block played here lists the removed kinds on purpose. A kind absent from the hack's tables
// was therefore taken out by the hack.
class JudgementTablesTest : public JudgementTest {
protected:
    // Gives one {first floor, last floor, pop number} row for each entry of the kind, in table
    // order, and an empty list when there is none. Comparing with a one-row list therefore also
    // proves that the kind is not entered twice.
    static std::vector<Words> EntriesOf(const hack::PopTable& table, std::uint16_t kind) {
        std::vector<Words> entries;
        for (const hack::PopData& entry : table) {
            if (entry.id == kind) entries.push_back({entry.firstFloor, entry.LastFloor(), entry.popNumber});
        }
        return entries;
    }
    void SetWorkFlag(std::uint8_t value) {
        Mem().SetU8(game.ObjTable() + game::GameWorkArea::kFlagByte401A4.Offset(), value);
    }
    std::uint8_t WorkFlag() { return Mem().U8(game.ObjTable() + game::GameWorkArea::kFlagByte401A4.Offset()); }

private:
    // The removed kinds in the floor lists and the shops, beside a kept one;
    // キグニ族 among the monsters.
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        std::vector<PopEntrySpec> entries{{5, kKeptKind}};
        for (const std::uint16_t kind : kRemovedKinds) entries.push_back({5, kind});
        // The same entries go to an item list and two shop lists. The tests meet them again as pop
        // type 2 for the items and 15 for shop list 0, each with pop number 5.
        spec.items.lists[2] = entries;
        spec.shops.lists[0] = entries;
        spec.shops.lists[6] = entries;
        // The fourth value is the kind that the monster test looks up as the entry's id: 95 has to
        // go and 57 has to stay.
        spec.monsters.push_back({1, 99, 10, 95, 1});
        spec.monsters.push_back({1, 99, 10, 57, 1});
        return spec;
    }
};

TEST_F(JudgementTablesTest, SectionRowsKeepTheGamesWordsButTheirOwn) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t firstMapValue;
    };
    for (const Case c : {Case{7, 15}, Case{8, 6}, Case{1, 15}}) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        std::vector<Words> weights;
        std::vector<Words> shops;
        std::vector<Words> section4;
        std::vector<Words> section3;
        Run([&] {
            // The rows are read before the hooks run. Read afterwards, they would already hold the
            // hack's words and the comparison would prove nothing.
            weights = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
            shops = SectionRows(Mem(), game::kSection5, 4, 13);
            section4 = SectionRows(Mem(), game::kSection4, 2, 17);
            section3 = SectionRows(Mem(), game::kSection3, 3, 17);
        });
        // Only the words the hack owns are overwritten in the saved rows. Any other word the hooks
        // changed, and any row they added or lost, makes the comparisons below fail.
        for (Words& row : weights) row[2] = 2;
        for (Words& row : shops) row[6] = 0;
        for (Words& row : section4) {
            // On floor 8 the first word becomes 6, on floors 1 and 7 it becomes 15; words 5 and 12
            // are cleared on all three.
            row[0] = c.firstMapValue;
            row[5] = row[12] = 0;
        }
        for (Words& row : section3) {
            for (const std::size_t at : {1, 2, 3, 10, 11, 12, 13}) row[at] = 0;
        }
        Run({&hack::VeyraHack::Cds1Item, &hack::VeyraHack::Cds1Map});
        EXPECT_EQ(SectionRows(Mem(), game::kItemWeightSection, 0, 15), weights);
        EXPECT_EQ(SectionRows(Mem(), game::kSection5, 4, 13), shops);
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4);
        EXPECT_EQ(SectionRows(Mem(), game::kSection3, 3, 17), section3);
    }
}

TEST_F(JudgementTablesTest, ChrBytesOfTheFloorStart) {
    // The two floors differ in the last byte alone: 20 on floor 20 and 33 on floor 21.
    for (const std::uint16_t floor : {20, 21}) {
        SCOPED_TRACE(floor);
        Play(floor);
        Run(&hack::VeyraHack::Cds1MonsterAttack);
        std::vector<std::uint8_t> bytes;
        // Offsets from the start of the block, in the order of the expected bytes: 0x1F704 has to
        // hold 2, 0x34BFF 0x5A, and 0x231E1 the value that depends on the floor.
        for (const std::uint32_t at : {0x1F704u, 0x1F72Bu, 0x1F6FFu, 0x34BFFu, 0x34C04u, 0x231E1u}) {
            bytes.push_back(Mem().U8(Block() + at));
        }
        EXPECT_EQ(bytes, (std::vector<std::uint8_t>{2, 2, 0, 0x5A, 0x7E, std::uint8_t(floor == 20 ? 20 : 33)}));
    }
}

TEST_F(JudgementTablesTest, TheItemsThatWouldSpareTheHeroAreGoneAndTheShopsSellTheCharms) {
    Judgement& hack = Play(10);
    Run(&hack::VeyraHack::SetItemPopControlData);
    // Without this the removal checks would also pass on a table that was never filled.
    ASSERT_FALSE(EntriesOf(*hack.itemPop.GetTable(2), kKeptKind).empty());
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        // Some pop types may have no table. Tables 2 and 15 are read without this check, so they
        // have to exist on this floor.
        if (table == nullptr) continue;
        for (const std::uint16_t kind : kRemovedKinds) EXPECT_TRUE(EntriesOf(*table, kind).empty()) << popType;
        for (std::uint16_t charm = 607; charm <= 624; ++charm) {
            const std::vector<Words> sold{{1, 9999, 10}};
            // The charms belong in tables 15 and 21 only, with one entry each for floors 1 to 9999
            // at pop number 10. In any other table an empty list is expected, so a charm that
            // leaks into the floor items fails.
            const bool shop = popType == 15 || popType == 21;
            EXPECT_EQ(EntriesOf(*table, charm), shop ? sold : std::vector<Words>{}) << popType << " " << charm;
        }
    }
    EXPECT_EQ(EntriesOf(*hack.itemPop.GetTable(15), kKeptKind), (std::vector<Words>{{1, 9999, 5}}));
    EXPECT_TRUE(hack.itemPop.dirty);

    // No キグニ族 appears by the tables; the other monsters stay.
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    // Two findings are needed: an empty monster table would satisfy the first alone, and kind 57
    // rules that out.
    bool kiguni = false;
    bool other = false;
    for (const hack::PopData& entry : hack.monsterPop.table) {
        kiguni = kiguni || entry.id == 95;
        other = other || entry.id == 57;
    }
    EXPECT_FALSE(kiguni);
    EXPECT_TRUE(other);
}

TEST_F(JudgementTablesTest, TheCharmsAreRegisteredOnEveryFloor) {
    Judgement& hack = Play(10);
    // No hook is run after Play, so the charms have to be registered by the time it returns. The
    // size is asserted because the loop indexes up to 17.
    ASSERT_EQ(hack.OriginalItems().size(), 18u);
    for (std::size_t k = 0; k < 18; ++k) {
        EXPECT_EQ(hack.OriginalItems()[k].itemKind, 607 + k);
        EXPECT_EQ(hack.OriginalItems()[k].firstFloor, 1);
        EXPECT_EQ(hack.OriginalItems()[k].lastFloor, 9999);
    }
}

// The block of the other tests: no write-out of the tables draws.
class JudgementRewardTest : public JudgementTest {};

TEST_F(JudgementRewardTest, ADefeatEarnsACharmOrAPreservingPotAtTheNextFloorStart) {
    struct Case {
        std::uint16_t floor;
        // The first draw decides the reward: on floors 35 and 99, 229 still gives a charm and 230
        // a pot, while on floor 34 the edge lies between 169 and 170. For a charm the second draw
        // counts up from 607, so 5 gives 612 and 17 gives 624.
        std::vector<int> draws;
        std::uint16_t kind;
        // Compared for pots alone. The last draw counts up from 4, so a draw of 2 gives 6.
        std::int32_t number;
    };
    // A pot's kind change draws its own number first, which the reward replaces.
    const Case cases[] = {
        {35, {229, 5}, 612, 0},   {35, {230, 0, 2}, 388, 6},  {34, {169, 17}, 624, 0}, {34, {170, 0, 0}, 388, 4},
        {99, {229, 0}, 607, 0},   {99, {230, 0, 1}, 388, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draws[0]);
        Judgement& hack = Play(static_cast<std::uint16_t>(c.floor - 1));
        Judge(static_cast<std::uint16_t>(c.floor - 1));
        // Set between the two Judge calls: the defeat belongs to the floor being left, and the
        // reward is due when the next one starts.
        hack.isSpecialDefeated = true;
        Mem().SetU8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter.Offset(), 0);
        PlaceItem(146, 1);
        ClearRecord(301);
        // A second floor item that the reward could have taken. Record 300 is the one that
        // changes.
        game.Item(301).Kind(157).At(5, 5).PlaceState(ItemRecord::kPlaceState16);
        // The two shops selling the charms hold more than their lists: each is picked by a draw.
        std::vector<int> draws{kRestoreRoutine, 0, 0};
        // The tables take their draws before the reward does, so the case's own draws have to come
        // last.
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        Judge(c.floor, draws);
        // Every scripted draw has to be used up, two by a charm and three by a pot.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_TRUE(hack.isRewardPending);
        EXPECT_EQ(KindAt(300), c.kind);
        if (c.kind == 388) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        }
        // One item a floor.
        EXPECT_EQ(KindAt(301), 157);
    }
}

TEST_F(JudgementRewardTest, WithoutADefeatTheFloorsItemsStay) {
    Judgement& hack = Play(9);
    Judge(9);
    // Seeing the special monster is not enough; isSpecialDefeated is left alone here.
    hack.isSpecialSeen = true;
    PlaceItem(146, 1);
    // The zeros after the shops' two would serve a reward if one were drawn. Low draws gave charms
    // in the test above, so kind 146 staying shows that there was no reward.
    Judge(10, {kRestoreRoutine, 0, 0, 0, 0});
    EXPECT_FALSE(hack.isRewardPending);
    EXPECT_EQ(KindAt(300), 146);
}

TEST_F(JudgementTablesTest, TheWorkFlagSeenOnTheFloorIsAMisdeedUnlessItIsThePunishment) {
    struct Case {
        const char* what;
        // Bit 0x40 is what counts: 0x41 is seen although another bit is set, and 0x3F is not seen
        // although all the lower bits are.
        std::uint8_t flag;
        std::uint16_t turns;
        std::uint16_t currentFloor;
        // At level 5 the tick raises the flag itself, 0x00 becoming 0x40, and must not count that
        // as a misdeed. Level 4 is still judged like level 0.
        std::int32_t level;
        bool seen;
        std::uint8_t flagAfter;
    };
    const Case cases[] = {
        {"set", 0x41, 5, 10, 0, true, 0x41},
        {"clear", 0x3F, 5, 10, 0, false, 0x3F},
        {"on turn 0", 0x40, 0, 10, 0, false, 0x40},
        {"the floor number ahead of the floor", 0x40, 5, 9, 0, false, 0x40},
        {"the punishment of level 5", 0x00, 5, 10, 5, false, 0x40},
        {"level 4", 0x40, 5, 10, 4, true, 0x40},
    };
    Run([] { ASSERT_EQ(game::LastFloorOf(16), game::RecordLastFloorOf(16)); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Judgement& hack = Play(10, c.turns);
        hack.penaltyLevel = c.level;
        SetWorkFlag(c.flag);
        // Written after Play, which puts every case on floor 10. A value of 9 makes the two floor
        // numbers disagree, and the flag is then ignored.
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kCurrentFloor.Offset()), c.currentFloor);
        Run(&hack::VeyraHack::OnTick);
        EXPECT_EQ(hack.isWorkFlagSeen, c.seen);
        EXPECT_EQ(WorkFlag(), c.flagAfter);
    }
}

}  // namespace
}  // namespace sim
