// ShinsouLoop's hero at the start of an adventure, the binding of a
// section's first monsters and the techniques of dungeon type 22.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "shinsou_loop_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;

// Checks what a pass does to the hero, to newly placed monsters and to the technique flags, by
// writing records into game memory, running a pass or a turn and reading the records back. The
// class carries the hero's nine checked values as one struct, so a test can set and compare them
// together. Each table row selects the hack anew with Play before it writes its own state, since
// the pass has to meet exactly that state.
class ShinsouLoopHeroTest : public ShinsouLoopTest {
protected:
    // The defaulted comparison covers all nine values, so one wrong field fails the whole row.
    struct Hero {
        std::uint16_t maxHp, hp, strength, maxStrength, fullness, maxFullness, level;
        std::uint32_t experience, gitan;
        friend bool operator==(const Hero&, const Hero&) = default;
    };
    game::GameAddress HeroRecord() { return game.Record(game::ObjTable::kHeroRecord); }
    void SetHero(const Hero& h) {
        const game::GameAddress r = HeroRecord();
        Mem().Set(r + CharaRecord::kMaxHp, h.maxHp);
        Mem().Set(r + CharaRecord::kHp, h.hp);
        Mem().Set(r + CharaRecord::kStrength, h.strength);
        Mem().Set(r + CharaRecord::kMaxStrength, h.maxStrength);
        Mem().Set(r + CharaRecord::kFullness, h.fullness);
        Mem().Set(r + CharaRecord::kMaxFullness, h.maxFullness);
        Mem().Set(r + CharaRecord::kLevel, h.level);
        Mem().Set(r + CharaRecord::kExperience, h.experience);
        Mem().Set(r + CharaRecord::kGitan, h.gitan);
    }
    Hero GetHero() {
        const game::GameAddress r = HeroRecord();
        // The struct is filled by position, so these reads must stay in the order of its members;
        // two swapped fields of the same width would still compile.
        return {Mem().Get(r + CharaRecord::kMaxHp),      Mem().Get(r + CharaRecord::kHp),
                Mem().Get(r + CharaRecord::kStrength),   Mem().Get(r + CharaRecord::kMaxStrength),
                Mem().Get(r + CharaRecord::kFullness),   Mem().Get(r + CharaRecord::kMaxFullness),
                Mem().Get(r + CharaRecord::kLevel),      Mem().Get(r + CharaRecord::kExperience),
                Mem().Get(r + CharaRecord::kGitan)};
    }
};

TEST_F(ShinsouLoopHeroTest, StartingValuesByDungeonTypeWhileTheAdventureStarts) {
    // Max HP, HP, strength, max strength, fullness, max fullness, level, experience, gitan.
    const Hero fresh{15, 15, 8, 8, 100, 100, 1, 0, 0};
    struct Case {
        std::uint8_t type;
        std::uint32_t totalTurns;
        Hero start;
        Hero expected;
    };
    // The values are minimums: HP 210 of 250 stays when the bound is 200, and strength 20 stays
    // when it is 12. Level 0x0101 becomes 0x0132, so just its low byte goes from 1 to 50 and the
    // high byte survives. The last row shows that two total turns are already too late.
    const Case cases[] = {
        {20, 0, fresh, {200, 200, 8, 8, 200, 200, 35, 120000, 100000}},
        {22, 1, fresh, {300, 300, 8, 8, 200, 200, 60, 1250000, 0}},
        {16, 0, fresh, {300, 300, 12, 12, 200, 200, 50, 750000, 0}},
        {29, 1, fresh, {300, 300, 12, 12, 200, 200, 50, 750000, 0}},
        // Values at or above their bounds, a level other than 1, some experience and gitan stay.
        {20, 0, {250, 210, 8, 8, 300, 300, 2, 5, 7}, {250, 210, 8, 8, 300, 300, 2, 5, 7}},
        {16, 1, {15, 15, 20, 20, 100, 100, 0x0101, 0, 0}, {300, 300, 20, 20, 200, 200, 0x0132, 750000, 0}},
        {16, 2, fresh, fresh},
    };
    for (const Case& c : cases) {
        // Floor 3 shows that the total turn count decides here, not the first floor.
        Play(c.type, 3);
        SetTotalTurns(c.totalTurns);
        SetHero(c.start);
        Pass();
        EXPECT_EQ(GetHero(), c.expected) << int{c.type} << " at " << c.totalTurns;
    }
}

TEST_F(ShinsouLoopHeroTest, MonstersOfTheBandStartASectionBound) {
    struct Case {
        const char* what;
        std::uint8_t type;
        std::uint16_t floor;
        std::uint16_t species;
        std::uint16_t counter;
        bool fresh;  // not yet seen by the driver
        std::uint16_t expected;
    };
    // Species 76 and 132 are bound while 75 and 133 are not, which pins both ends of the band.
    // Floors 1, 10 and 40 start a section, floor 11 does not. A counter of 3 must stay 3 instead
    // of being raised to 5.
    const Case cases[] = {
        {"floor 10", 16, 10, 80, 0, true, 5},
        {"floor 1", 15, 1, 76, 0, true, 5},
        {"top of the band", 16, 40, 132, 0, true, 5},
        {"floor 11", 16, 11, 80, 0, true, 0},
        {"below the band", 16, 10, 75, 0, true, 0},
        {"above the band", 16, 10, 133, 0, true, 0},
        {"already bound", 16, 10, 80, 3, true, 3},
        {"seen before", 16, 10, 80, 0, false, 0},
        {"type 20", 20, 10, 80, 0, true, 0},
        {"type 22", 22, 10, 80, 0, true, 0},
    };
    for (const Case& c : cases) {
        Play(c.type, c.floor, 1);
        CharaBuilder monster = PlaceMonster(c.species, 3);
        monster.Set(CharaRecord::kParalysisCounter, c.counter);
        // A creation level of 0 marks the monster as new to the driver; the "seen before" row
        // leaves it as placed and gets no binding.
        if (c.fresh) monster.Set(CharaRecord::kLevelAtCreation, 0);
        Pass();
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kParalysisCounter), c.expected) << c.what;
    }
}

TEST_F(ShinsouLoopHeroTest, BindingWaitsForTheSectionsStart) {
    // Type, floor and species all qualify for binding here, so the turn number alone keeps the
    // counter at 0.
    Play(16, 10, 10);
    DriverTick();
    PlaceMonster(80, 3).Set(CharaRecord::kLevelAtCreation, 0);
    NewTurn(11);
    EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kParalysisCounter), 0);
}

TEST_F(ShinsouLoopHeroTest, Type22GetsAllTechniquesButEightOnItsKitFloors) {
    // The expected flags are built with the game's own flag helper: every flagged id is set first,
    // then the eight withheld ones are cleared, so the order of the two loops matters.
    game::HigiFlags expected{};
    for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
        game::ChangeHigiFlag(expected, id, game::HigiFlagOp::kSet);
    }
    for (const std::uint16_t id : {263, 291, 296, 297, 300, 301, 311, 333}) {
        game::ChangeHigiFlag(expected, id, game::HigiFlagOp::kClear);
    }
    const std::vector<std::uint8_t> held(12, 0);
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        bool forced;
    };
    for (const Case& c : {Case{22, 10, true}, Case{22, 1, true}, Case{22, 11, false}, Case{16, 10, false}}) {
        Play(c.type, c.floor);
        DriverTick();
        // Withheld ones the game holds are taken away too.
        std::vector<std::uint8_t> start = held;
        // With one byte full and the rest empty, a forced floor has to both set and clear flags,
        // while an unforced floor must return the same bytes, neither adding nor removing any.
        start[1] = 0xFF;
        Mem().SetBytes(game::kHigiFlags.address, start);
        NewTurn(11);
        const std::vector<std::uint8_t> now = Mem().Bytes(game::kHigiFlags.address, 12);
        if (c.forced) {
            EXPECT_EQ(now, std::vector<std::uint8_t>(expected.begin(), expected.end())) << c.floor;
        } else {
            EXPECT_EQ(now, start) << int{c.type} << "/" << c.floor;
        }
    }
}

}  // namespace
}  // namespace sim
