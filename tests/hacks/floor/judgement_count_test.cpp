// Judgement's count and the judgement at a floor start: the punishments the
// count reaches, the charms given up instead, the first floor start after the
// selection, a new adventure, the misdeeds of the floor left and the window.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "judgement_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

class JudgementCountTest : public JudgementTest {
protected:
    // Selected on floor 9 and judged once there, so that floor 10's start judges.
    Judgement& Judged(std::uint8_t count) {
        SetCount(count);
        Judgement& hack = Play(9);
        Judge(9);
        SetCount(count);
        ClearInventory();
        return hack;
    }
    // Plain uncursed items in inventory rows 10 to 13.
    void PlainItems() {
        for (std::uint32_t k = 0; k < 4; ++k) Carried(330 + k, 10 + k, 146);
    }
    int CursedPlainItems() {
        int cursed = 0;
        for (std::uint32_t k = 0; k < 4; ++k) {
            cursed += (ItemValue(ItemRecord::kFlags, 330 + k) & ItemRecord::kFlagCursed) != 0 ? 1 : 0;
        }
        return cursed;
    }
};

TEST_F(JudgementCountTest, TheCountReachesAPunishmentUnlessCharmsAreGivenUp) {
    struct Case {
        std::uint8_t count;
        std::uint32_t charms;
        std::uint8_t countAfter;
        std::int32_t level;
        std::uint32_t charmsGivenUp;
        int cursed;
        std::uint16_t sealedNextTurn;
    };
    const Case cases[] = {
        {2, 0, 3, 1, 0, 3, 0},   {2, 1, 3, 0, 1, 0, 0},   {3, 2, 3, 0, 0, 0, 0},     {5, 1, 6, 2, 0, 0, 0},
        {5, 2, 6, 0, 2, 0, 0},   {8, 2, 9, 3, 0, 0, 0},   {8, 3, 9, 0, 3, 0, 0},     {13, 3, 14, 4, 0, 0, 100},
        {13, 4, 14, 0, 4, 0, 0}, {16, 4, 0, 5, 0, 0, 100}, {16, 5, 0, 0, 5, 0, 0},   {100, 0, 0, 5, 0, 0, 100},
        {14, 5, 14, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << int{c.count} << " with " << c.charms << " charms");
        Judgement& hack = Judged(c.count);
        for (std::uint32_t k = 0; k < c.charms; ++k) {
            Carried(310 + k, k, static_cast<std::uint16_t>(607 + k), kCharmCategory);
        }
        PlainItems();
        SetHeroU16(CharaRecord::kSealedCounter.Offset(), 0);

        Judge(10);
        EXPECT_EQ(Count(), c.countAfter);
        EXPECT_EQ(hack.penaltyLevel, c.level);
        std::uint32_t gitan = 0;
        for (std::uint32_t k = 0; k < c.charms; ++k) {
            if (KindAt(310 + k) != kGitan) continue;
            ++gitan;
            EXPECT_EQ(ItemValue(ItemRecord::kNumber, 310 + k), 0);
        }
        EXPECT_EQ(gitan, c.charmsGivenUp);
        EXPECT_EQ(CursedPlainItems(), c.cursed);

        // The seal lands at the next turn, not at the floor start.
        EXPECT_EQ(HeroU16(CharaRecord::kSealedCounter.Offset()), 0);
        NewTurn(1);
        EXPECT_EQ(HeroU16(CharaRecord::kSealedCounter.Offset()), c.sealedNextTurn);
        NewTurn(2);
        SetHeroU16(CharaRecord::kSealedCounter.Offset(), 0);
        NewTurn(3);
        EXPECT_EQ(HeroU16(CharaRecord::kSealedCounter.Offset()), 0);
    }
}

TEST_F(JudgementCountTest, CharmsAreDrawnFromThoseNotYetGivenUpInTheInventoryAndItsPots) {
    Judged(8);
    // Row 0 and row 1 are charms, row 2 a pot holding the third.
    Carried(310, 0, 607, kCharmCategory);
    Carried(311, 1, 612, kCharmCategory);
    ClearRecord(313);
    game.Item(313).Kind(624).Set(ItemRecord::kCategory, kCharmCategory);
    Carried(312, 2, 390).Contents({game.Record(313)});
    Carried(314, 3, 608, kCharmCategory);
    // Listed: 310, 311, 313 (in the pot, before it), 314; draws 2, 0, 0 take
    // 313, then 310 of the three left, then 311.
    Judge(10, {kRestoreRoutine, 2, 0, 0});
    EXPECT_EQ(KindAt(310), kGitan);
    EXPECT_EQ(KindAt(311), kGitan);
    EXPECT_EQ(KindAt(313), kGitan);
    EXPECT_EQ(KindAt(314), 608);
    EXPECT_EQ(KindAt(312), 390);
}

TEST_F(JudgementCountTest, AListedAddressThatIsNoRecordIsNoCharm) {
    Judged(5);
    Carried(310, 0, 607, kCharmCategory);
    // Row 1 points four bytes into a charm's record.
    Carried(311, 1, 608, kCharmCategory);
    Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[1],
              game.Record(311).Value() + 4);
    Judgement& hack = Hack();
    Judge(10);
    EXPECT_EQ(hack.penaltyLevel, 2);
    EXPECT_EQ(KindAt(310), 607);
    EXPECT_EQ(KindAt(311), 608);
}

TEST_F(JudgementCountTest, TheFirstFloorStartAfterTheSelectionJudgesNothingOfTheFloorLeft) {
    SetCount(2);
    Judgement& hack = Play(9);
    hack.isSpecialSeen = true;
    hack.isWorkFlagSeen = true;
    PlainItems();
    Judge(10);
    // No misdeed for the floor left, but the count of 2 is judged.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(hack.penaltyLevel, 1);
    EXPECT_EQ(CursedPlainItems(), 3);
    EXPECT_FALSE(hack.isFreshlySelected);
    EXPECT_EQ(InfoText(), "悪行：3\n");
    EXPECT_EQ(hack.judgedFloor, 10);
}

TEST_F(JudgementCountTest, TheFloorLeftAddsItsMisdeeds) {
    struct Case {
        bool seen;
        bool defeated;
        bool workFlag;
        std::uint8_t countAfter;
        bool rewardPending;
    };
    const Case cases[] = {
        {true, false, false, 4, false}, {true, true, false, 3, true}, {false, false, true, 4, false},
        {true, false, true, 6, false},  {false, false, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seen << c.defeated << c.workFlag);
        Judgement& hack = Judged(3);
        hack.isSpecialSeen = c.seen;
        hack.isSpecialDefeated = c.defeated;
        hack.isWorkFlagSeen = c.workFlag;
        hack.isRewardPending = true;
        hack.lastEventText = "ぬすっと が出現";
        Judge(10);
        EXPECT_EQ(Count(), c.countAfter);
        EXPECT_EQ(hack.isRewardPending, c.rewardPending);
        EXPECT_FALSE(hack.isSpecialSeen || hack.isSpecialDefeated || hack.isWorkFlagSeen);
        EXPECT_EQ(InfoText(), "悪行：" + std::to_string(c.countAfter) + "\n");
    }
}

TEST_F(JudgementCountTest, AFloorIsJudgedOnceWhateverItsFloorStartsRepeat) {
    Judgement& hack = Judged(3);
    hack.isSpecialSeen = true;
    Judge(10);
    EXPECT_EQ(Count(), 4);
    // The floor start repeats while the turn counter stays 0.
    hack.isSpecialSeen = true;
    Judge(10);
    EXPECT_EQ(Count(), 4);
    EXPECT_TRUE(hack.isSpecialSeen);
}

TEST_F(JudgementCountTest, ANewAdventureStartsTheCountAgain) {
    Judgement& hack = Judged(12);
    hack.isRewardPending = true;
    hack.isSpecialSeen = true;
    Judge(1);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(hack.isRewardPending);
    EXPECT_EQ(hack.penaltyLevel, 0);
    EXPECT_EQ(InfoText(), "悪行：0\n");

    // Later on floor 1 the count stays, and is judged.
    SetCount(2);
    SetTurns(5);
    Run([&] { hack.Cds1Text(); });
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(hack.penaltyLevel, 1);
}

TEST_F(JudgementCountTest, TheCountNeverPassesAHundred) {
    Judgement& hack = Judged(99);
    Run([&] {
        hack.AddMisdeed();
        hack.AddMisdeed();
    });
    EXPECT_EQ(Count(), 100);
    EXPECT_EQ(InfoText(), "悪行：100\n");
    // A count already held costs no write.
    const std::vector<Write> writes = Run([&] { hack.AddMisdeed(); });
    EXPECT_TRUE(writes.empty());
}

}  // namespace
}  // namespace sim
