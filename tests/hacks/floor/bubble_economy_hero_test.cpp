// The BubbleBurst economies and the hero: the condition's durations, speed,
// fullness and keenness on a new turn, and the sundries-Inflation uncursing of
// the carried items.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bubble_burst_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// Checks what the economy states do to the hero on a new turn and to the curses of the items he
// carries. Economy starts a floor, replaces the rolled states with chosen ones and applies them;
// the test then sets six hero words, advances a turn and compares all six at once. The same
// helpers run against the regular hack and the prototype, whose rules differ. The uncursing tests
// call ApplyBubbleMode directly and inspect the writes it makes.
constexpr std::uint16_t kSpeed382 = CharaRecord::kSpeeds[0].Offset();
constexpr std::uint16_t kSpeed384 = CharaRecord::kSpeeds[1].Offset();
constexpr std::uint16_t kFullness = CharaRecord::kFullness.Offset();
constexpr std::uint16_t kSealed = CharaRecord::kSealedCounter.Offset();
constexpr std::uint16_t kSlowTurns = CharaRecord::StatusCounterAt(418).Offset();
constexpr std::uint16_t kKeenTurns = CharaRecord::kEffectiveCounter.Offset();

// The hero's words a rule may change. The hero's write-back carries the speed
// word +384 alone: +382 stays as the game holds it.
struct HeroWords {
    // A counter of 0xFFFF stands for a status without an end, as opposed to a number of turns such
    // as 50 or 60.
    std::uint16_t speed382, speed384, fullness, sealed, slow, keen;
    friend bool operator==(const HeroWords&, const HeroWords&) = default;
    // Lets a failed comparison print the six words in the order of the members.
    friend std::ostream& operator<<(std::ostream& out, const HeroWords& w) {
        return out << "{" << w.speed382 << ", " << w.speed384 << ", " << w.fullness << ", " << w.sealed << ", "
                   << w.slow << ", " << w.keen << "}";
    }
};

template <typename Hack>
class BubbleHeroTest : public BubbleEconomyTest<Hack> {
protected:
    using Fixture = BubbleEconomyTest<Hack>;
    using Fixture::SetHeroU16;
    using Fixture::HeroU16;

    // Writes all six words, so nothing an earlier turn changed carries over into the next check.
    void SetHero(const HeroWords& w) {
        SetHeroU16(kSpeed382, w.speed382);
        SetHeroU16(kSpeed384, w.speed384);
        SetHeroU16(kFullness, w.fullness);
        SetHeroU16(kSealed, w.sealed);
        SetHeroU16(kSlowTurns, w.slow);
        SetHeroU16(kKeenTurns, w.keen);
    }
    HeroWords Hero() {
        // The values are assigned by position and must stay in the order in which HeroWords
        // declares its members.
        return {HeroU16(kSpeed382), HeroU16(kSpeed384), HeroU16(kFullness),
                HeroU16(kSealed),   HeroU16(kSlowTurns), HeroU16(kKeenTurns)};
    }
    // The states set as a roll sets them, with their durations.
    Hack& Economy(const typename Fixture::States& states) {
        // The first tick rolls states of its own, so the chosen ones can only be set after it.
        // ApplyBubbleMode then derives the durations from them, which is why it comes last.
        Hack& hack = this->PlayStarted(30);
        this->SetStates(hack, states);
        hack.ApplyBubbleMode();
        return hack;
    }
};

using BubbleBurstHeroTest = BubbleHeroTest<hacks::VeyraHackBubbleBurst>;
using PrototypeHeroTest = BubbleHeroTest<hacks::VeyraHackBubbleBurstPrototype>;

// Normal speed, no status, and 20 keen turns, which is above the limit of 10 where the food rule
// would step in.
constexpr HeroWords kRested{2, 2, 5000, 0, 0, 20};

// The last state is the condition, and 6 is the burst one. Speed word +384 goes from 3 to 2 and
// then to 1, while +382 keeps its 3 because it is not written back.
TEST_F(BubbleBurstHeroTest, BurstConditionSealsEveryTurnStarvesAndSlowsOnce) {
    Economy({3, 3, 3, 3, 6});
    SetHero({3, 3, 5000, 0, 0, 20});
    NewTurn(11);
    EXPECT_EQ(Hero(), (HeroWords{3, 1, 0, 0xFFFF, 60, 20})) << "the speed of 3 goes back to 2, then slowed";

    // Restoring the rested values between the turns shows which rules act again: the fullness
    // drops to 0 and the seal returns, but speed and slow counter stay.
    SetHero(kRested);
    NewTurn(12);
    EXPECT_EQ(Hero(), (HeroWords{2, 2, 0, 0xFFFF, 0, 20})) << "slowed once only";
}

TEST_F(BubbleBurstHeroTest, DeflatedConditionSealsOnceAndOtherConditionsNotAtAll) {
    Economy({3, 3, 3, 3, 5});
    SetHero(kRested);
    NewTurn(11);
    EXPECT_EQ(Hero(), (HeroWords{2, 2, 5000, 50, 0, 20}));
    // With the seal's 50 turns wiped, a second seal on turn 12 would show at once.
    SetHero(kRested);
    NewTurn(12);
    EXPECT_EQ(Hero(), kRested);

    Economy({3, 3, 3, 3, 4});
    // The hero is not set again, so he must still read as rested from the check above.
    NewTurn(13);
    EXPECT_EQ(Hero(), kRested);
    EXPECT_TRUE(RecordWrites(game::ObjTable::kHeroRecord).empty()) << "nothing changed, nothing written";
}

TEST_F(BubbleBurstHeroTest, BubbleConditionQuickensAndBubbleFoodSharpens) {
    struct Case {
        const char* what;
        typename Fixture::States states;
        std::uint16_t turns;
        HeroWords before;
        HeroWords after;
    };
    // Condition 0 sets speed 3, and another condition takes only a speed of 3 back to 2, so a
    // slowed hero at 1 is left alone. Food state 0 lifts 10 keen turns to 15 but leaves 11, which
    // makes 10 the highest count that is still raised.
    const Case cases[] = {
        {"condition 0 sets speed 3", {3, 3, 3, 3, 0}, 11, {2, 2, 5000, 0, 0, 20}, {2, 3, 5000, 0, 0, 20}},
        {"at speed 3 already", {3, 3, 3, 3, 0}, 11, {2, 3, 5000, 0, 0, 20}, {2, 3, 5000, 0, 0, 20}},
        {"another condition, speed 3 back to 2", {3, 3, 3, 3, 2}, 11, {3, 3, 5000, 0, 0, 20},
         {3, 2, 5000, 0, 0, 20}},
        {"another condition, speed 1 kept", {3, 3, 3, 3, 2}, 11, {1, 1, 5000, 0, 0, 20}, {1, 1, 5000, 0, 0, 20}},
        {"food 0 at 10 turns", {3, 3, 0, 3, 3}, 11, {2, 2, 5000, 0, 0, 10}, {2, 2, 5000, 0, 0, 15}},
        {"food 0 at 11 turns", {3, 3, 0, 3, 3}, 11, {2, 2, 5000, 0, 0, 11}, {2, 2, 5000, 0, 0, 11}},
        {"food 1", {3, 3, 1, 3, 3}, 11, {2, 2, 5000, 0, 0, 3}, {2, 2, 5000, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Economy(c.states);
        SetHero(c.before);
        NewTurn(c.turns);
        EXPECT_EQ(Hero(), c.after);
    }
}

TEST_F(BubbleBurstHeroTest, NothingWithoutANewTurn) {
    Economy({3, 3, 0, 3, 6});
    // This tick uses up turn 11. The plain driver tick below repeats the same turn, so neither the
    // burst condition nor food state 0 may act on the fresh values.
    NewTurn(11);
    SetHero({3, 3, 5000, 0, 0, 5});
    DriverTick();
    EXPECT_EQ(Hero(), (HeroWords{3, 3, 5000, 0, 0, 5}));
}

// Here the slow counter is 0xFFFF instead of 60, and 5 keen turns stay 5 despite food state 0. On
// turn 12 the speed of 3 is kept, since this variant has no rule that takes it back to 2.
TEST_F(PrototypeHeroTest, BurstSlowsForeverOncePerRollWithoutTheSpeedAndKeennessRules) {
    Economy({3, 3, 0, 3, 6});
    SetHero({3, 3, 5000, 0, 0, 5});
    NewTurn(11);
    EXPECT_EQ(Hero(), (HeroWords{3, 1, 0, 0xFFFF, 0xFFFF, 5}));
    SetHero({3, 3, 5000, 0, 0, 5});
    NewTurn(12);
    EXPECT_EQ(Hero(), (HeroWords{3, 3, 0, 0xFFFF, 0, 5})) << "the slow counter once, the seal every turn";

    Economy({3, 3, 3, 3, 0});
    SetHero(kRested);
    NewTurn(13);
    EXPECT_EQ(Hero(), kRested) << "condition 0 does not quicken";
}

// ---- Uncursing at sundries Inflation.

class BubbleUncurseTest : public BubbleEconomyTest<hacks::VeyraHackBubbleBurst> {
protected:
    // Clears the record first, so the flags and kind given here are the ones the uncursing meets
    // even when an index is used twice.
    void Carry(std::uint32_t index, std::uint16_t kind, std::uint8_t flags, std::uint32_t row) {
        ClearRecord(index);
        game.Item(index).Kind(kind).Set(ItemRecord::kFlags, flags).InInventory(row);
    }
    std::uint8_t Flags(std::uint32_t index) { return ItemValue(ItemRecord::kFlags, index); }
};

TEST_F(BubbleUncurseTest, CursedStaffsScrollsAndBraceletsCarriedOrInPotsLoseOneMark) {
    auto& hack = PlayStarted(30);
    Carry(310, 200, 0x05, 0);  // a cursed scroll
    Carry(311, 360, 0x44, 1);  // a blessed and cursed staff
    Carry(312, 5, 0x04, 2);    // a cursed weapon
    Carry(313, 201, 0x40, 3);  // a blessed scroll
    ClearRecord(315);
    game.Item(315).Kind(90).Set(ItemRecord::kFlags, 0x04);  // a cursed bracelet in the pot
    ClearRecord(316);
    game.Item(316).Kind(200).Set(ItemRecord::kFlags, 0x04);
    ClearRecord(314);
    // The pot's second address lies inside record 316, not at a record.
    game.Item(314).Kind(390).Contents({game.Record(315), game.Record(316) + 8}).InInventory(4);
    // Makes the bytes at that inner address look like a cursed scroll. Only the check that an
    // address is the start of a record can then keep them from being changed.
    Mem().SetU16(game.Record(316) + 8 + ItemRecord::kKind.Offset(), 200);
    Mem().SetU8((game.Record(316) + 8 + ItemRecord::kFlags.Offset()).Value(), 0x04);
    Tick();

    // The second state is the sundries one, and 1 is the value that lifts curses.
    SetStates(hack, {3, 1, 3, 3, 3});
    const std::vector<Write> writes = Run([&] { hack.ApplyBubbleMode(); });
    // Only bit 0x04 goes, so 0x05 becomes 0x01. The staff with 0x44 loses 0x40 and keeps 0x04, one
    // mark for one application, while the scroll with 0x40 alone is not cursed and stays
    // unchanged.
    EXPECT_EQ(Flags(310), 0x01);
    EXPECT_EQ(Flags(311), 0x04);
    EXPECT_EQ(Flags(312), 0x04);
    EXPECT_EQ(Flags(313), 0x40);
    EXPECT_EQ(Flags(315), 0x00);
    EXPECT_EQ(Mem().U8(game.Record(316) + 8 + ItemRecord::kFlags.Offset()), 0x04) << "no record there";
    const auto flagAt = [&](std::uint32_t index) { return (Item(index) + ItemRecord::kFlags).address.Value(); };
    std::vector<Write> recordWrites;
    for (const Write& w : writes) {
        // Keeps the writes that start in records 300 to 399, where the test's items lie, and drops
        // what the call writes elsewhere.
        if (w.first >= game.Record(300).Value() && w.first < game.Record(400).Value()) recordWrites.push_back(w);
    }
    EXPECT_EQ(recordWrites, (std::vector<Write>{{flagAt(310), {0x01}}, {flagAt(311), {0x04}}, {flagAt(315), {0x00}}}))
        << "one flag byte of each changed record, nothing else of the records";

    // Other sundries states leave the curses.
    Carry(310, 200, 0x05, 0);
    Tick();
    // The scroll has been cursed afresh, since the first run had cleared it; with sundries state 0
    // its flags must still read 0x05.
    SetStates(hack, {3, 0, 3, 3, 3});
    Run([&] { hack.ApplyBubbleMode(); });
    EXPECT_EQ(Flags(310), 0x05);
}

}  // namespace
}  // namespace sim
