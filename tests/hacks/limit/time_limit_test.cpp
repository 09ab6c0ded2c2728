// The play-time limits of TimeLimit, SelectTimeAttack and MixTimeAttack at
// their limit and one unit above, through the driver; TimeLimit's bands and
// its identification of pots, staffs and scrolls.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "hacks/limit/mix_time_attack.h"
#include "hacks/limit/select_time_attack.h"
#include "hacks/limit/time_limit.h"
#include "hacks/limit/time_limit_mix.h"
#include "limit_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;

// The members are public because LimitCase, outside the class, holds pointers to them.
class TimeLimitsTest : public LimitHackTest {
public:
    using Play = void (TimeLimitsTest::*)(std::uint8_t type, std::uint16_t floor);
    // PlayIn returns the hack it selects, whose type differs from hack to hack. This wrapper drops
    // the result, so that the selections of all three hacks fit the one pointer type Play and can
    // stand in one table.
    template <typename Hack>
    void PlayHack(std::uint8_t type, std::uint16_t floor) {
        PlayIn<Hack>(type, floor);
    }

    // A hero of 30/30 HP at the play time and total turns, then a new turn.
    void TickHero(std::uint32_t playTime, std::uint32_t totalTurns, std::uint16_t turn = 11) {
        SetHero(CharaRecord::kHp, 30);
        SetHero(CharaRecord::kMaxHp, 30);
        SetPlayTime(playTime);
        SetTotalTurns(totalTurns);
        NewTurn(turn);
    }
};

// Capped means that HP and maximum HP both become 1. A held counter is set back to 1 and an ended
// one to 10000, while the hero's record stays as it was.
enum class Outcome { kUntouched, kMaxHpCapped, kDead, kCounterHeld, kCounterEnded };

struct LimitCase {
    std::string name;
    TimeLimitsTest::Play play;
    std::uint8_t type;
    std::uint16_t floor;
    std::uint32_t playTime;
    std::uint32_t totalTurns;
    Outcome outcome;
};

TEST_F(TimeLimitsTest, EachLimitHoldsAtItsValueAndActsOneUnitAbove) {
    const Play timeLimit = &TimeLimitsTest::PlayHack<hacks::VeyraHackTimeLimit>;
    const Play select = &TimeLimitsTest::PlayHack<hacks::VeyraHackSelectTimeAttack>;
    const Play mix = &TimeLimitsTest::PlayHack<hacks::VeyraHackMixTimeAttack>;
    // An hour is 216000 units, so floor 9 allows 25 minutes (90000). Floor 10 must belong to a
    // later band, since 26 minutes (93600) do no harm there. The dungeon type matters too: floor
    // 25 allows 60 minutes in type 15, and 70 minutes still pass in type 16. MixTimeAttack allows
    // 85 minutes (306000); below that it leaves totals of 0 and 1 alone, above it even a total of
    // 0 becomes 10000.
    const LimitCase cases[] = {
            {"TimeLimit floor 9 at the limit", timeLimit, 15, 9, 90000, 5, Outcome::kUntouched},
            {"TimeLimit floor 9 above", timeLimit, 15, 9, 90001, 5, Outcome::kMaxHpCapped},
            {"TimeLimit 16 floor 9 above", timeLimit, 16, 9, 90001, 5, Outcome::kMaxHpCapped},
            {"TimeLimit floor 10 at 26 minutes", timeLimit, 15, 10, 93600, 5, Outcome::kUntouched},
            {"TimeLimit 15 floor 25 at 60 minutes", timeLimit, 15, 25, 216000, 5, Outcome::kUntouched},
            {"TimeLimit 15 floor 25 above", timeLimit, 15, 25, 216001, 5, Outcome::kMaxHpCapped},
            {"TimeLimit 16 floor 25 at 70 minutes", timeLimit, 16, 25, 252000, 5, Outcome::kUntouched},
            {"TimeLimit 16 floor 95 above", timeLimit, 16, 95, 648001, 5, Outcome::kMaxHpCapped},
            {"TimeLimit 15 floor 99 at the limit", timeLimit, 15, 99, 540000, 5, Outcome::kUntouched},
            {"TimeLimit 15 floor 99 above", timeLimit, 15, 99, 540001, 5, Outcome::kMaxHpCapped},
            {"SelectTimeAttack at the limit", select, 15, 5, 216000, 5, Outcome::kUntouched},
            {"SelectTimeAttack above", select, 27, 5, 216001, 5, Outcome::kDead},
            {"MixTimeAttack at the limit", mix, 27, 5, 306000, 5, Outcome::kCounterHeld},
            {"MixTimeAttack above", mix, 28, 5, 306001, 5, Outcome::kCounterEnded},
            {"MixTimeAttack above at total 0", mix, 27, 5, 306001, 0, Outcome::kCounterEnded},
            {"MixTimeAttack total 0", mix, 27, 5, 1000, 0, Outcome::kUntouched},
            {"MixTimeAttack total 1", mix, 27, 5, 1000, 1, Outcome::kUntouched},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(c.type, c.floor);
        // The snapshot is taken after the selection and before the turn, so what differs later
        // comes from TickHero or from the hack.
        const std::vector<std::uint8_t> before = HeroBytes();
        TickHero(c.playTime, c.totalTurns);
        std::vector<std::uint8_t> expected = before;
        // Patches a 16-bit field into the snapshot, low byte first as the game stores it.
        const auto set16 = [&](game::ObjField<std::uint16_t> field, std::uint16_t value) {
            expected[field.Offset()] = static_cast<std::uint8_t>(value);
            expected[field.Offset() + 1] = static_cast<std::uint8_t>(value >> 8);
        };
        // TickHero itself writes 30/30 HP, so the expected record needs these values before the
        // outcome is applied.
        set16(CharaRecord::kHp, 30);
        set16(CharaRecord::kMaxHp, 30);
        std::uint32_t turns = c.totalTurns;
        switch (c.outcome) {
            case Outcome::kUntouched: break;
            case Outcome::kMaxHpCapped:
                set16(CharaRecord::kHp, 1);
                set16(CharaRecord::kMaxHp, 1);
                break;
            case Outcome::kDead: EXPECT_TRUE(HeroDead()); break;
            case Outcome::kCounterHeld: turns = 1; break;
            case Outcome::kCounterEnded: turns = 10000; break;
        }
        EXPECT_EQ(TotalTurns(), turns);
        // A dead hero's record is not compared, as the outcome describes only the death and not
        // the other bytes it may change. In the other cases the whole record must match, which
        // also catches a stray write to another field.
        if (c.outcome != Outcome::kDead) {
            EXPECT_EQ(HeroBytes(), expected);
        }
    }
}

TEST_F(TimeLimitsTest, AMaximumHpCappedInAnEarlierBandStaysWhenTheNextAllowsMore) {
    PlayIn<hacks::VeyraHackTimeLimit>(15, 9);
    TickHero(90001, 5);
    // Without the cap from floor 9 the rest would prove nothing, so the test stops here if it is
    // missing.
    ASSERT_EQ(Hero(CharaRecord::kMaxHp), 1);
    StartFloor(10);
    SetPlayTime(93600);
    // A plain new turn is used because TickHero would set the hero back to 30/30 and hide whether
    // the cap has stayed.
    NewTurn(12);
    EXPECT_EQ(Hero(CharaRecord::kMaxHp), 1);
    EXPECT_EQ(Hero(CharaRecord::kHp), 1);
}

TEST_F(TimeLimitsTest, PotsStaffsAndScrollsAreIdentifiedInTheGame) {
    PlayIn<hacks::VeyraHackTimeLimit>(15, 1);
    // The whole range is zeroed first, so that a byte of 0xFF afterwards can only come from the
    // hack.
    Mem().Fill(game::GameAddress{0xCADB20}, 0xA0, 0);
    Run(&hack::VeyraHack::ChangeShikibetsu);
    EXPECT_EQ(Mem().Bytes(game::GameAddress{0xCADB20}, 25), std::vector<std::uint8_t>(25, 0xFF));
    // The 25 bytes from 0xCADB20 end at 0xCADB38. The seven up to the next group at 0xCADB40
    // belong to no kind that is identified and must stay zero.
    EXPECT_EQ(Mem().Bytes(game::GameAddress{0xCADB39}, 7), std::vector<std::uint8_t>(7, 0));
    EXPECT_EQ(Mem().Bytes(game::GameAddress{0xCADB40}, 35), std::vector<std::uint8_t>(35, 0xFF));
    EXPECT_EQ(Mem().Bytes(game::GameAddress{0xCADB80}, 64), std::vector<std::uint8_t>(64, 0xFF));
}


class TimeLimitMixTest : public TimeLimitsTest {
protected:
    // This Play hides the pointer type of the same name in the base class, and returns the hack
    // itself.
    hacks::VeyraHackTimeLimitMix& Play(std::uint8_t type = 15, std::uint16_t floor = 5) {
        return PlayIn<hacks::VeyraHackTimeLimitMix>(type, floor);
    }
    std::uint16_t Monster(game::ObjField<std::uint16_t> field) { return Mem().Get(game.Record(kRecord) + field); }
};

TEST_F(TimeLimitMixTest, TheHeroDiesAfterThirtyMinutesAndMovesAtDoubleSpeed) {
    Play();
    // Thirty minutes are 30 * 3600 = 108000 units, and the limit itself is still survived.
    TickHero(108000, 5);
    EXPECT_FALSE(HeroDead());
    EXPECT_EQ(Hero(CharaRecord::kSpeeds[1]), 4);
    // The turn is given here because the default of 11 has already been played.
    TickHero(108001, 5, 12);
    EXPECT_TRUE(HeroDead());
}

TEST_F(TimeLimitMixTest, ADefeatedDebutaGrowsTheHeroAndAnyOtherOnlyClearsTheWord) {
    struct Case {
        std::string name;
        std::uint16_t defeated;
        std::uint16_t hp, maxHp, strength, maxStrength, fullness;
        std::uint16_t wantHp, wantMaxHp, wantStrength, wantMaxStrength, wantFullness;
    };
    // The high byte of the word is the family, and the low byte runs from 1 to 3 in the rows of
    // family 81 without changing the rule. Full HP keeps its value and raises the maximum, by a
    // single point at 998. HP below the maximum gains 50 but stops there: 180 becomes 200, not
    // 230. Fullness gains 30 up to its own maximum, so 90 becomes 100. Family 82 gives nothing.
    const Case cases[] = {
            {"full HP rises its maximum to 999 at most", 81 << 8 | 1, 998, 998, 10, 12, 50, 998, 999, 11, 13, 80},
            {"HP below its maximum heals 50", 81 << 8 | 3, 100, 200, 8, 8, 90, 150, 200, 9, 9, 100},
            {"maximum strength 99 stays", 81 << 8 | 2, 180, 200, 99, 99, 100, 200, 200, 99, 99, 100},
            {"another family", 82 << 8 | 1, 100, 200, 8, 8, 50, 100, 200, 8, 8, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play();
        SetHero(CharaRecord::kHp, c.hp);
        SetHero(CharaRecord::kMaxHp, c.maxHp);
        SetHero(CharaRecord::kStrength, c.strength);
        SetHero(CharaRecord::kMaxStrength, c.maxStrength);
        SetHero(CharaRecord::kFullness, c.fullness);
        SetHero(CharaRecord::kMaxFullness, 100);
        SetHero(CharaRecord::kWord398, c.defeated);
        // No play time has passed, so the thirty-minute limit can't interfere with the values
        // checked.
        SetPlayTime(0);
        NewTurn(11);
        EXPECT_EQ(Hero(CharaRecord::kHp), c.wantHp);
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.wantMaxHp);
        EXPECT_EQ(Hero(CharaRecord::kStrength), c.wantStrength);
        EXPECT_EQ(Hero(CharaRecord::kMaxStrength), c.wantMaxStrength);
        EXPECT_EQ(Hero(CharaRecord::kFullness), c.wantFullness);
        EXPECT_EQ(Hero(CharaRecord::kWord398), 0);
    }
}

TEST_F(TimeLimitMixTest, AFamily81MonsterDrawsItsExperienceThenItsSpeed) {
    Play();
    PlaceMonster(81, 2);
    // The order of the draws matters: 1234 is taken for the experience and leaves 234, then 7
    // gives the speed of 6. Swapped, both values would come out differently.
    Pass({1234, 7});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Monster(CharaRecord::kMaxHp), 1);
    EXPECT_EQ(Monster(CharaRecord::kExperienceGiven), 234);
    EXPECT_EQ(Monster(CharaRecord::kSpeeds[1]), 6);
    // The monster was placed at level 2, so the pass must have lowered it.
    EXPECT_EQ(Monster(CharaRecord::kLevel), 1);
    // Marked now: no more draws.
    Pass({5, 5});
    EXPECT_EQ(drawsLeft, 2u);
}

TEST_F(TimeLimitMixTest, TheFloorStartWordsAndRowsFollowTheDungeonType) {
    const auto words = [&] {
        return Mem().Bytes(game.Record(game::ObjTable::kDungeonStateRecord) + 350, 16);
    };
    // The bytes are little-endian words: 4, 7, 7 and 5, two words that keep the filler 0xAA, then
    // 1 and 5. Type 17 differs only in the last two, which are 10 and 20.
    const std::vector<std::uint8_t> plain = {4, 0, 7, 0, 7, 0, 5, 0, 0xAA, 0xAA, 0xAA, 0xAA, 1, 0, 5, 0};
    const std::vector<std::uint8_t> ginneko = {4, 0, 7, 0, 7, 0, 5, 0, 0xAA, 0xAA, 0xAA, 0xAA, 10, 0, 20, 0};
    std::size_t writes15 = 0;
    // Type 15 has to come first, because its number of writes is the measure for types 18 and 22,
    // which must write less although their words are the same.
    for (const std::uint8_t type : {15, 17, 18, 22}) {
        SCOPED_TRACE(int{type});
        Play(type);
        // The filler makes a word that the hack skips visible, and removes what the previous type
        // wrote.
        Mem().Fill(game.Record(game::ObjTable::kDungeonStateRecord) + 350, 16, 0xAA);
        const std::size_t writes = Run(&hack::VeyraHack::Cds1Map).size();
        EXPECT_EQ(words(), type == 17 ? ginneko : plain);
        if (type == 15) writes15 = writes;
        if (type == 18 || type == 22) {
            EXPECT_LT(writes, writes15);
        }
    }
}

}  // namespace
}  // namespace sim
