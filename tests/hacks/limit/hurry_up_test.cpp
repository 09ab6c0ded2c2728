// HurryUp and FuryUp: speed 6 for the hero's side, FuryUp's counter +442,
// and death after the play time, through the real driver against the game.

#include <gtest/gtest.h>

#include <cstdint>

#include "attack_fixture.h"
#include "game/records/chara_record.h"
#include "hack/hack_factory.h"
#include "hacks/limit/fury_up.h"
#include "hacks/limit/hurry_up.h"

namespace {

using game::CharaRecord;

class HurryUpTest : public sim::AttackTest {
protected:
    // Offsets count from the start of the hero's record, which HeroAt(0) gives.
    std::uint16_t Hero16(std::uint32_t offset) { return Mem().U16(HeroAt(0).Value() + offset); }
    // Reads the record at Item(), which is also where PlaceMonster puts the companion or enemy
    // under test.
    std::uint16_t Chara16(std::uint32_t offset) { return Mem().U16(Item().Value() + offset); }
};

TEST_F(HurryUpTest, TheHeroDiesOneUnitAboveThePlayTime) {
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint32_t playTime;
        bool dead;
    };
    // At 60 units a second, 144000 is 40 minutes and 126000 is 35. Each limit is tried exactly and
    // one above, so the hero must survive the limit itself.
    const Case cases[] = {
        {"HurryUp at 144000", hack::MakeFactory<hacks::VeyraHackHurryUp>(), 144000, false},
        {"HurryUp at 144001", hack::MakeFactory<hacks::VeyraHackHurryUp>(), 144001, true},
        {"FuryUp at 126000", hack::MakeFactory<hacks::VeyraHackFuryUp>(), 126000, false},
        {"FuryUp at 126001", hack::MakeFactory<hacks::VeyraHackFuryUp>(), 126001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.factory, 15, 5);
        // Clears the mark so that a death in the case before cannot pass for one here.
        Mem().SetU16(HeroAt(CharaRecord::kDeadMark.Offset()).Value(), 0);
        SetPlayTime(c.playTime);
        NewTurn(11);
        EXPECT_EQ(HeroDead(), c.dead);
        // Checked in the deadly cases too: the speed is set even on the turn the hero dies.
        EXPECT_EQ(Hero16(CharaRecord::kSpeeds[1].Offset()), 6);
    }
}

// FuryUp holds the hero's +442 at 0xFFFF; HurryUp leaves it.
TEST_F(HurryUpTest, FuryUpHoldsTheHerosCounter) {
    Play<hacks::VeyraHackHurryUp>(15, 5);
    // 3 is neither 0 nor 0xFFFF, so both a reset and a hold by HurryUp would show.
    Mem().SetU16(HeroAt(CharaRecord::kAngerCounter.Offset()).Value(), 3);
    NewTurn(11);
    EXPECT_EQ(Hero16(CharaRecord::kAngerCounter.Offset()), 3);
    Play<hacks::VeyraHackFuryUp>(15, 5);
    NewTurn(12);
    EXPECT_EQ(Hero16(CharaRecord::kAngerCounter.Offset()), 0xFFFF);
}

// Companions (5-10, 17-71) move at speed 6; one already at 6 is left alone
// by HurryUp, while FuryUp still sets its +442; an enemy is left alone.
TEST_F(HurryUpTest, CompanionsMoveAtSpeedSix) {
    struct Case {
        std::uint16_t species;
        std::uint16_t speed;
        bool fury;
        std::uint16_t speedAfter;
        std::uint16_t counterAfter;
        bool written;
    };
    // Species 5 and 40 lie in the two companion ranges and 80 lies outside both. The two rows with
    // species 40 already at speed 6 differ only in the hack: HurryUp has nothing to change and
    // writes nothing, while FuryUp writes for the counter alone.
    const Case cases[] = {
        {5, 2, false, 6, 0, true},       {40, 2, false, 6, 0, true}, {40, 6, false, 6, 0, false},
        {40, 6, true, 6, 0xFFFF, true}, {80, 2, true, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " speed " << c.speed << " fury " << c.fury);
        if (c.fury) {
            Play<hacks::VeyraHackFuryUp>(15, 5);
        } else {
            Play<hacks::VeyraHackHurryUp>(15, 5);
        }
        // Both speed fields start at the case's speed, though only the second is checked
        // afterwards.
        PlaceMonster(c.species, 1).Set(CharaRecord::kSpeeds[1], c.speed).Set(CharaRecord::kSpeeds[0], c.speed);
        NewTurn(11);
        EXPECT_EQ(Chara16(CharaRecord::kSpeeds[1].Offset()), c.speedAfter);
        EXPECT_EQ(Chara16(CharaRecord::kAngerCounter.Offset()), c.counterAfter);
        // Equal values are not enough for a case left alone: no record write at all may have
        // happened.
        EXPECT_EQ(!RecordWrites().empty(), c.written);
    }
}

}  // namespace
