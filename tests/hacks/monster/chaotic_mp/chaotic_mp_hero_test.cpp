// ChaoticMP+'s hero rules through the driver and its per-object pass: the
// hero's floor events with their messages, the limits, the held events, the
// changed-turn rules, the death without gitan and the bonus counter. Each
// case compares the hero's whole record in the game with the one expected.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ObjView;
using Codes = std::array<std::int32_t, 3>;

constexpr std::uint16_t kEndless = 0xFFFF;
constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;

class ChaoticMpHero : public sim::ChaoticMpTest {
protected:
    void SetUp() override { chaotic = &Play(); }

    // A floor start on `floor` with a hero well within the limits, the codes
    // held, none used yet, and the floor at `turns` (a tick at turn 0 is a
    // floor start again, which draws), not a changed turn for the next run.
    void On(std::uint16_t floor, Codes codes = {}, std::uint16_t turns = 5) {
        game.Hero()
            .Level(10)
            .Hp(50)
            .Set(CharaRecord::kMaxHp, 50)
            .Set(CharaRecord::kStrength, 8)
            .Set(CharaRecord::kMaxStrength, 8)
            .Set(CharaRecord::kExperience, 730)
            .Set(CharaRecord::kGitan, 1000)
            .Set(CharaRecord::kSpeeds[0], 2)
            .Set(CharaRecord::kSpeeds[1], 2)
            .Set(CharaRecord::kSpeeds[2], 2)
            .Set(CharaRecord::kFlagByte101, 0x01)
            .Set(CharaRecord::kFlagByte102, 0x01);
        for (std::size_t k = 0; k < CharaRecord::kStatusCounters.kCount; ++k) {
            game.Hero().Set(CharaRecord::kStatusCounters[k], 0);
        }
        StartFloor(floor);
        SetTurns(turns);
        Tick();
        chaotic->eventIds = codes;
        chaotic->eventUseCounts = {};
    }

    // The hero's record as the game holds it, changed by `edit`.
    game::ObjRecordBuffer HeroWith(const std::function<void(ObjView)>& edit) {
        game::ObjRecordBuffer record = ReadRecord(kHero);
        edit(ObjView(record));
        return record;
    }
    // The hero's record in the game is `expected`, byte for byte.
    void ExpectHero(const game::ObjRecordBuffer& expected) {
        const game::ObjRecordBuffer actual = ReadRecord(kHero);
        for (std::size_t k = 0; k < actual.size(); ++k) {
            EXPECT_EQ(+actual[k], +expected[k]) << "hero byte +" << k;
        }
    }
    // The next turn through the per-object pass, the hero's draws first.
    void NextTurn(const std::vector<int>& draws) {
        SetTurns(static_cast<std::uint16_t>(game::TheGameSnapshot().floorTurns + 1));
        Pass(draws);
    }
    std::string LastMessage() const { return chaotic->eventMessages.messages.back(); }
    GameAddress EffectWord2() { return game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + 2; }

    hacks::VeyraHackChaoticMP* chaotic = nullptr;
};

// Event 3 lowers the maximum strength by 2 (not below 0) unless the guarded
// hero's draw is below 128; event 10 raises both by 1, or by 2 for a guarded
// hero's draw below 128. Only a guarded hero draws.
TEST_F(ChaoticMpHero, StrengthEvents) {
    enum class Guard { kNone, kFlagBit, kBracelet, kSeal95, kSeal66 };
    struct Case {
        const char* name;
        std::int32_t code;
        Guard guard;
        std::vector<int> draws;
        std::uint16_t strength, maxStrength;
        std::uint16_t expectedStrength, expectedMax;
        const char* message;
        std::size_t drawsLeft;
    };
    const char* lowered = " [Event]ちからが2下がった";
    const char* kept = " [Event]しかし、ちからは下がらなかった";
    const Case cases[] = {
        {"lowered", 3, Guard::kNone, {0}, 8, 8, 8, 6, lowered, 1},
        {"lowered to 0", 3, Guard::kNone, {}, 1, 1, 1, 0, lowered, 0},
        {"bracelet, draw 127", 3, Guard::kBracelet, {127}, 8, 8, 8, 8, kept, 0},
        {"bracelet, draw 128", 3, Guard::kBracelet, {128}, 8, 8, 8, 6, lowered, 0},
        {"flag bit, draw 0", 3, Guard::kFlagBit, {0}, 8, 8, 8, 8, kept, 0},
        {"seal 66, draw 0", 3, Guard::kSeal66, {0}, 8, 8, 8, 8, kept, 0},
        {"raised by 1", 10, Guard::kNone, {0}, 8, 8, 9, 9, " [Event]ちからが1上がった", 1},
        {"guarded, draw 127", 10, Guard::kSeal95, {127}, 8, 8, 10, 10, " [Event]ちからが2上がった", 0},
        {"guarded, draw 128", 10, Guard::kSeal95, {128}, 8, 8, 9, 9, " [Event]ちからが1上がった", 0},
        // 99 and 99 at most, then held to the limit of 30; the message says 2.
        {"guarded at 98", 10, Guard::kBracelet, {0}, 98, 98, 30, 30, " [Event]ちからが2上がった", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        On(60, {0, c.code, 0});
        sim::WearKinds(game, {2, 45, c.guard == Guard::kBracelet ? std::uint16_t{107} : std::uint16_t{103}});
        game.Item(400).Seals({c.guard == Guard::kSeal95 ? std::uint8_t{95} : std::uint8_t{3}});
        game.Item(401).Seals({c.guard == Guard::kSeal66 ? std::uint8_t{66} : std::uint8_t{3}});
        StampItems({400, 401, 402});
        game.Hero()
            .Set(CharaRecord::kStrength, c.strength)
            .Set(CharaRecord::kMaxStrength, c.maxStrength)
            .Set(CharaRecord::kFlagByte101, c.guard == Guard::kFlagBit ? 0x05 : 0x01);
        const auto expected = HeroWith([&](ObjView hero) {
            hero.Set(CharaRecord::kStrength, c.expectedStrength);
            hero.Set(CharaRecord::kMaxStrength, c.expectedMax);
        });
        DriverTick(c.draws);
        ExpectHero(expected);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        EXPECT_EQ(chaotic->eventUseCounts, (Codes{0, 1, 0}));

        // Applied once per draw of the event.
        const std::size_t lines = chaotic->eventMessages.messages.size();
        DriverTick(c.draws);
        ExpectHero(expected);
        EXPECT_EQ(chaotic->eventMessages.messages.size(), lines);
    }
}

// Event 5: one of five statuses by a draw of 5, 10 turns on floors 81-99
// and 100 elsewhere; on floors 1-80 the bind and the slowness last without
// end when a second draw is below 32.
TEST_F(ChaoticMpHero, BadStatusEvent) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        std::uint16_t counter, value;
        const char* message;
        std::size_t drawsLeft;
    };
    const Case cases[] = {
        {85, {0}, 436, 10, " [Event]からぶり状態になった(10T)", 0},
        {85, {1}, 400, 10, " [Event]封印状態になった(10T)", 0},
        {85, {2, 0}, 402, 10, " [Event]かなしばり状態になった(10T)", 1},
        {85, {3, 0}, 418, 10, " [Event]鈍足状態になった(10T)", 1},
        {85, {4}, 404, 10 * 256 + 1, " [Event]衰弱状態になった(10T)", 0},
        {50, {2, 31}, 402, kEndless, " [Event]かなしばり状態になった(無限T)", 0},
        {50, {2, 32}, 402, 100, " [Event]かなしばり状態になった(100T)", 0},
        {50, {5 + 3, 31}, 418, kEndless, " [Event]鈍足状態になった(無限T)", 0},
        {50, {4}, 404, 100 * 256 + 1, " [Event]衰弱状態になった(100T)", 0},
        {80, {3, 32}, 418, 100, " [Event]鈍足状態になった(100T)", 0},
        {81, {2, 0}, 402, 10, " [Event]かなしばり状態になった(10T)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + ", counter " + std::to_string(c.counter));
        On(c.floor, {5, 0, 0});
        const auto expected = HeroWith([&](ObjView hero) {
            hero.Set(CharaRecord::StatusCounterAt(c.counter), c.value);
            // Only +384 of the speed words is written back.
            if (c.counter == 418) hero.Set(CharaRecord::kSpeeds[1], 1);
        });
        DriverTick(c.draws);
        ExpectHero(expected);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

// The limits hold on every call: level 75 within the call, experience,
// gitan, maximum HP and strength.
TEST_F(ChaoticMpHero, Limits) {
    On(30);
    game.Hero()
        .Level(80)
        .Hp(300)
        .Set(CharaRecord::kMaxHp, 300)
        .Set(CharaRecord::kStrength, 40)
        .Set(CharaRecord::kMaxStrength, 40)
        .Set(CharaRecord::kExperience, 3000000)
        .Set(CharaRecord::kGitan, 200000);
    // Five levels down, each 2 to 8 maximum HP less by its draw.
    auto expected = HeroWith([](ObjView hero) {
        hero.Set(CharaRecord::kLevel, 75);
        hero.Set(CharaRecord::kHp, 300 - 2 - 8 - 3 - 2 - 2);
        hero.Set(CharaRecord::kMaxHp, 300 - 2 - 8 - 3 - 2 - 2);
        hero.Set(CharaRecord::kStrength, 30);
        hero.Set(CharaRecord::kMaxStrength, 30);
        hero.Set(CharaRecord::kExperience, 2150000);
        hero.Set(CharaRecord::kGitan, 100000);
    });
    DriverTick({0, 6, 1, 0, 0});
    ExpectHero(expected);
    EXPECT_EQ(drawsLeft, 0u);

    // The experience alone, and the maximum HP above 450.
    game.Hero().Hp(460).Set(CharaRecord::kMaxHp, 500).Set(CharaRecord::kExperience, 2150001);
    expected = HeroWith([](ObjView hero) {
        hero.Set(CharaRecord::kHp, 450);
        hero.Set(CharaRecord::kMaxHp, 450);
        hero.Set(CharaRecord::kExperience, 2150000);
    });
    DriverTick();
    ExpectHero(expected);

    // A level byte that LevelDown cannot lower ends the loop; the tick ends.
    game.Hero().Level(150);
    expected = ReadRecord(kHero);
    DriverTick();
    ExpectHero(expected);
}

// Event 14 holds bit 0x02 of +101, event 16 bit 0x20 of +102 and, once the
// floor's turn counter is not 0, double speed; on every call while held.
TEST_F(ChaoticMpHero, HeldEvents) {
    On(60, {0, 14, 16}, 0);
    game.Hero().Set(CharaRecord::kFlagByte101, 0x01).Set(CharaRecord::kFlagByte102, 0x01);
    auto expected = HeroWith([](ObjView hero) {
        hero.Set(CharaRecord::kFlagByte101, 0x03);
        hero.Set(CharaRecord::kFlagByte102, 0x21);
    });
    DriverTick();
    ExpectHero(expected);

    // Still held: set again; at turn 7 the speed word +384 becomes 4.
    game.Hero().Set(CharaRecord::kFlagByte101, 0x01).Set(CharaRecord::kFlagByte102, 0x01);
    SetTurns(7);
    Tick();
    expected = HeroWith([](ObjView hero) {
        hero.Set(CharaRecord::kFlagByte101, 0x03);
        hero.Set(CharaRecord::kFlagByte102, 0x21);
        hero.Set(CharaRecord::kSpeeds[1], 4);
    });
    DriverTick();
    ExpectHero(expected);

    // No longer held: nothing is set.
    chaotic->eventIds = {};
    game.Hero().Set(CharaRecord::kFlagByte101, 0x01).Set(CharaRecord::kFlagByte102, 0x01);
    expected = ReadRecord(kHero);
    DriverTick();
    ExpectHero(expected);
}

// On a changed turn: sure-hit on floors 1-20 and while +434 runs; +400
// endless above 50; above 80 the running counters end with 16 (from 90: 32)
// in 256 each; from 94 a running +402 is latched at 50 with effect word 2.
TEST_F(ChaoticMpHero, ChangedTurnRules) {
    struct Case {
        const char* name;
        std::uint16_t floor;
        std::vector<std::pair<std::uint16_t, std::uint16_t>> counters, expected;
        std::vector<int> draws;
        std::uint8_t flags102 = 0x01;
        std::size_t drawsLeft = 0;
    };
    const Case cases[] = {
        {"sure-hit on 20", 20, {}, {}, {}, 0x21},
        {"no sure-hit on 21", 21, {}, {}, {}, 0x01},
        {"sure-hit while +434 runs", 40, {{434, 3}}, {{434, 3}}, {}, 0x21},
        {"seal running on 50", 50, {{400, 5}}, {{400, 5}}, {}},
        {"seal endless on 51", 51, {{400, 5}}, {{400, kEndless}}, {}},
        {"no recovery on 80", 80, {{408, 3}}, {{408, 3}}, {0}, 0x01, 1},
        {"recovery on 85",
         85,
         {{400, 5}, {402, 0}, {408, 3}, {410, 1}, {438, 7}},
         {{400, 1}, {402, 0}, {408, 3}, {410, 1}, {438, 1}},
         {15, 16, 0}},
        {"recovery on 90", 90, {{402, 4}, {410, 4}}, {{402, 1}, {410, 4}}, {31, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        On(c.floor);
        for (const auto& [offset, value] : c.counters) game.Hero().Set(CharaRecord::StatusCounterAt(offset), value);
        const auto expected = HeroWith([&](ObjView hero) {
            hero.Set(CharaRecord::kFlagByte102, c.flags102);
            for (const auto& [offset, value] : c.expected) hero.Set(CharaRecord::StatusCounterAt(offset), value);
        });
        NextTurn(c.draws);
        ExpectHero(expected);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }

    // Without a changed turn none of them acts.
    On(85);
    game.Hero().Set(CharaRecord::StatusCounterAt(400), 5);
    const auto unchanged = ReadRecord(kHero);
    Pass({0});
    ExpectHero(unchanged);
}

TEST_F(ChaoticMpHero, BindLatchedFromFloor94) {
    const auto bind = CharaRecord::StatusCounterAt(402);
    const auto latch = CharaRecord::StatusCounterAt(430);
    On(94);
    game.Hero().Set(bind, 5);
    Mem().SetU16(EffectWord2(), 0);
    auto expected = HeroWith([&](ObjView hero) {
        hero.Set(bind, 50);
        hero.Set(latch, kEndless);
    });
    NextTurn({255});  // the recovery's draw
    ExpectHero(expected);
    EXPECT_EQ(Mem().U16(EffectWord2()), kEndless);

    // Latched: left alone while it runs.
    expected = ReadRecord(kHero);
    NextTurn({255});
    ExpectHero(expected);

    // Ended: the latch and the effect word go off.
    game.Hero().Set(bind, 0);
    expected = HeroWith([&](ObjView hero) { hero.Set(latch, 0); });
    NextTurn({});
    ExpectHero(expected);
    EXPECT_EQ(Mem().U16(EffectWord2()), 0);

    // Not on 93.
    On(93);
    game.Hero().Set(bind, 5).Set(latch, 0);
    Mem().SetU16(EffectWord2(), 0);
    expected = ReadRecord(kHero);
    NextTurn({255});
    ExpectHero(expected);
    EXPECT_EQ(Mem().U16(EffectWord2()), 0);
}

// From floor 77 a hero without gitan dies.
TEST_F(ChaoticMpHero, NoGitanFromFloor77IsDeath) {
    On(76);
    game.Hero().Set(CharaRecord::kGitan, 0);
    DriverTick();
    EXPECT_FALSE(RecordWritten(kHero));

    On(77);
    game.Hero().Set(CharaRecord::kGitan, 0);
    const auto expected = HeroWith([&](ObjView hero) {
        hero.Set(CharaRecord::kDeadMark, 1);
        hero.Set(CharaRecord::kDeathTable, game.Record(kHero).Value());
    });
    DriverTick();
    ExpectHero(expected);
}

// 73 in +399 adds 146 to the bonus counter and clears the word +398, once.
TEST_F(ChaoticMpHero, BonusMarkFeedsTheCounter) {
    On(30);
    chaotic->bonusCounter = 4;
    game.Hero().Set(CharaRecord::kWord398, 72 * 256 + 5);
    DriverTick();
    EXPECT_EQ(chaotic->bonusCounter, 4);
    EXPECT_FALSE(RecordWritten(kHero));

    game.Hero().Set(CharaRecord::kWord398, 73 * 256 + 5);
    const auto expected = HeroWith([](ObjView hero) { hero.Set(CharaRecord::kWord398, 0); });
    DriverTick();
    ExpectHero(expected);
    EXPECT_EQ(chaotic->bonusCounter, 4 + 146);
    DriverTick();
    EXPECT_EQ(chaotic->bonusCounter, 4 + 146);
}

}  // namespace
