// GrassOnly's rules through the driver and the per-object pass against the simulated game: the hero, single
// arrows, the technique set, the floor start's weights, count pair and script bytes, and the pair synthesis.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "grass_only_fixture.h"
#include "support/synthesis_monster.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

// The base constructor has already selected the hack, so the tests can place objects and run a
// pass at once.
class GrassOnlyRules : public sim::GrassOnlyTest<hacks::VeyraHackGrassOnly> {};

TEST_F(GrassOnlyRules, HeroCounter420IsHeldAndWrittenOnlyWhenItDiffers) {
    SetHero(CharaRecord::kEffectiveCounter, 3);
    Pass();
    EXPECT_EQ(Hero(CharaRecord::kEffectiveCounter), 0xFFFF);
    Pass();
    // The counter already reads 0xFFFF after the first pass, so the second has nothing to change
    // and must not write the same value again.
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
}

TEST_F(GrassOnlyRules, OnlySingleArrowsLyingOnTheFloorBecomeWeeds) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t placeState;
        std::uint16_t want;
    };
    // Numbers 2 and 0 show that exactly one arrow is required, and 131 is left out even as a
    // single one. The places 48, 80 and 17 all contain the bit 16 with one more bit, so the place
    // state must equal 16 as a whole; testing the bit alone would let them through.
    const Case cases[] = {
        {129, 1, 16, 178}, {130, 1, 16, 178}, {134, 1, 16, 178},
        {130, 2, 16, 130}, {130, 0, 16, 130}, {131, 1, 16, 131},
        {130, 1, 0, 130},  {130, 1, 48, 130}, {130, 1, 80, 130}, {130, 1, 17, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " number " << c.number << " place "
                                        << int{c.placeState});
        PlaceKnownItem(c.kind, c.number).PlaceState(c.placeState);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.want);
        // An arrow that stays what it is must cause no write at all.
        EXPECT_EQ(RecordWritten(), c.want != c.kind);
    }
}

TEST_F(GrassOnlyRules, EveryNewTurnLeavesTheHeroTheFourTechniquesAlone) {
    // Bits outside the techniques' stay as they are.
    game::HigiFlags learnt{};
    // Starting with all bits set makes each bit that the turn clears show up in the comparison.
    learnt.fill(0xFF);
    game::HigiFlags kept{};
    kept[0] = 0x01;
    kept[3] = 0x20 | 0x40 | 0x80;
    kept[7] = 0x80;
    kept[9] = 0x80;
    // These two bytes must come through the turn with all their bits.
    kept[10] = kept[11] = 0xFF;
    SetGameHigiFlags(Mem(), learnt);
    NewTurn(11);
    EXPECT_EQ(GameHigiFlags(Mem()), kept);

    // A technique learnt stays until the next new turn.
    game::HigiFlags more = kept;
    // One flag is set and another cleared, so the tick has to leave both kinds of change alone,
    // and the next new turn has to bring back exactly the kept set.
    game::ChangeHigiFlag(more, 256, game::HigiFlagOp::kSet);
    game::ChangeHigiFlag(more, 285, game::HigiFlagOp::kClear);
    SetGameHigiFlags(Mem(), more);
    DriverTick();
    EXPECT_EQ(GameHigiFlags(Mem()), more);
    NewTurn(12);
    EXPECT_EQ(GameHigiFlags(Mem()), kept);
    // Nothing differs: nothing written.
    for (const auto& [address, bytes] : NewTurn(13)) {
        // True when a write overlaps the 12 flag bytes anywhere, even if it starts before them.
        // Other writes of the turn are allowed.
        EXPECT_FALSE(address < game::kHigiFlags.address.Value() + 12 &&
                     address + bytes.size() > game::kHigiFlags.address.Value());
    }
}

TEST_F(GrassOnlyRules, FloorStartWritesGrassWeightsCountPairAndScriptBytes) {
    // Read before the floor start, because fields 11 and 12 of each row are later compared with
    // what they were here.
    const auto section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    // The pristine script bytes differ from what the floor start writes.
    ASSERT_EQ(Data(0xB8DAE, 1), Bytes{64});
    ASSERT_EQ(Data(0xB8DA8, 1), Bytes{1});
    ASSERT_NE(Data(0xAEBC, 5), (Bytes{0x1F, 0xB0, 0x04, 0x00, 0x02}));
    ASSERT_NE(Data(0xA7E0, 1), Bytes{0x00});
    ASSERT_FALSE(section5.empty());
    // Eight different numbers show which words change: only the third and fourth become 10 and 11,
    // and the rest keep their place and value.
    SetCountWords({1, 2, 3, 4, 5, 6, 7, 8});
    StartOn(12);
    // All the weight goes to index 6; the other 14 entries must be zero in each row.
    const Words weights{0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, weights);
    const auto rows = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    // The loop reads the old rows by the same index, so the counts have to match first.
    ASSERT_EQ(rows.size(), section5.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Fields 11 and 12 keep the game's.
        EXPECT_EQ(rows[i], (Words{0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, section5[i][11], section5[i][12]})) << i;
    }
    EXPECT_EQ(CountWords(), (Words{1, 2, 10, 11, 5, 6, 7, 8}));
    // The CAMP values 64 and 1 become 1 and 0, variable 0xB004 is set to 2, the command byte at 0xA7E0 dropped.
    EXPECT_EQ(Data(0xB8DAE, 1), Bytes{1});
    EXPECT_EQ(Data(0xB8DA8, 1), Bytes{0});
    EXPECT_EQ(Data(0xAEBC, 5), (Bytes{0x1F, 0xB0, 0x04, 0x00, 0x02}));
    EXPECT_EQ(Data(0xA7E0, 1), Bytes{0x00});
}

TEST_F(GrassOnlyRules, KindsOutsideTheDropRowsKeepTheirDrops) {
    StartOn(12);
    for (const int type : {181, 183, 259, 264, 286, 288}) {
        EXPECT_EQ(StatusWord(type, game::MonsterStatusRecord::kDropItem.Offset()), 0) << type;
    }
    // Type 297 is compared with its pristine drop, since GrassOnly leaves it alone while Hard
    // gives it kind 167.
    EXPECT_EQ(StatusWord(297, game::MonsterStatusRecord::kDropItem.Offset()),
              sim::PristineStatus(game::Monster(297)).Status()[game::MonsterStatusRecord::kDropItem]);
}

// --- Two grasses of one kind held by a synthesis monster.

template <typename Hack>
class PairSynthesis : public sim::SynthesisMonsterTest<sim::GrassOnlyTest<Hack>> {
protected:
    // Holds two items, runs a pass and looks at both. Where a rule applies, the first turns
    // blessed and the second is freed; otherwise neither happens. The pair 157 and 158 shows that
    // two different grasses do not combine.
    void ExpectPairs() {
        struct Case {
            std::uint16_t first, second;
            bool blessed;
        };
        // 170 has no rule; 186 has one, placed or not.
        const Case cases[] = {{157, 157, true}, {186, 186, true}, {187, 187, true}, {159, 159, true},
                              {170, 170, false}, {157, 158, false}, {2, 2, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.first << " with " << c.second);
            const auto items = this->Hold(c.first, c.second);
            this->Pass();
            // The first item keeps its kind in either case, so a merge changes its flags and not
            // what it is.
            EXPECT_EQ(this->Mem().U16(items[0] + ItemRecord::kKind.Offset()), c.first);
            const std::uint8_t flags = this->Mem().U8(items[0] + ItemRecord::kFlags.Offset());
            EXPECT_EQ((flags & ItemRecord::kFlagBlessed) != 0, c.blessed);
            EXPECT_EQ(this->Freed(items[1]), c.blessed);
        }
    }
};

// The same rules in a synthesis pot.
class GrassOnlyPotPairs : public PairSynthesis<hacks::VeyraHackGrassOnly> {
protected:
    static constexpr std::uint32_t kPotRecord = 320;
};

using GrassOnlyPairs = PairSynthesis<hacks::VeyraHackGrassOnly>;
using GrassOnlyHardPairs = PairSynthesis<hacks::VeyraHackGrassOnlyHard>;

TEST_F(GrassOnlyPairs, TwoOfAListedKindGiveABlessedOne) {
    // The total is checked too, since the cases in ExpectPairs try only a few of the rules, and
    // one lost or added elsewhere would go unnoticed.
    EXPECT_EQ(Hack().TokushuGouseiEntries().size(), 28u);
    ExpectPairs();
}

// Kind 170 has no rule here either, although Hard puts it in its lists on floors 1 to 49.
TEST_F(GrassOnlyHardPairs, TheSameRulesInHard) { ExpectPairs(); }

TEST_F(GrassOnlyPotPairs, TwoOfAListedKindGiveABlessedOne) {
    // One kind with a rule and one without: two of 186 leave a blessed one and a freed record, two
    // of 170 stay as they are.
    for (const std::uint16_t kind : {186, 170}) {
        SCOPED_TRACE(kind);
        const auto items = InPot(kind, kind, kPotRecord);
        Pass();
        const bool blessed = kind != 170;
        EXPECT_EQ((Mem().U8(items[0] + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagBlessed) != 0, blessed);
        EXPECT_EQ(Freed(items[1]), blessed);
    }
}

}  // namespace
