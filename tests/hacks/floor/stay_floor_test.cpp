// StayFloor against the simulated game through the driver: the hero's
// maxima on arriving after a stay floor, the hunger-stop bit on it, the
// thieves and lasting counters at 1300 turns, the wooden sword and the
// staffs' charges.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/floor/stay_floor.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

class StayFloorTest : public HakujaHackTest<hacks::VeyraHackStayFloor> {
protected:
    // The driver's tick on the first turn of `to`, the floor-turn counter
    // of the floor left as the previous tick saw it.
    void Arrive(std::uint16_t to) {
        Dungeon().Enter(to);
        SetTurns(0);
        DriverTick();
    }
    // A plain monster as the game makes it: no species or level at creation.
    CharaBuilder PlacePlainMonster(std::uint16_t species) {
        return PlaceMonster(species, 1)
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0);
    }
    std::uint16_t MonsterU16(game::ObjField<std::uint16_t> field) { return Mem().Get(Item() + field); }
    static std::uint16_t FamilyOf(std::uint32_t monsterId) { return game::MonsterIndexEntryOf(monsterId)->family; }
};

// Arriving on floor 41, 46 ... after 1000 turns or more on the stay floor
// raises maximum strength by 1 (at most 99) and maximum HP by 5 (at most
// 999); after fewer they fall by 1 (not below 0) and 10 (not below 1) with
// the current values capped. Other arrivals change nothing.
TEST_F(StayFloorTest, ArrivalAfterAStayFloorChangesTheMaxima) {
    struct Case {
        std::string what;
        std::uint16_t from, turns, to;
        std::array<std::uint16_t, 4> before;  // maximum strength, strength, maximum HP, HP
        std::array<std::uint16_t, 4> after;
    };
    const Case cases[] = {
        {"1000 turns on 40", 40, 1000, 41, {20, 18, 100, 90}, {21, 18, 105, 90}},
        {"999 turns on 40", 40, 999, 41, {20, 20, 100, 95}, {19, 19, 90, 90}},
        {"at the caps", 40, 1000, 41, {99, 99, 997, 997}, {99, 99, 999, 997}},
        {"at the bounds", 40, 999, 41, {0, 0, 5, 5}, {0, 0, 1, 1}},
        {"2000 turns on 45", 45, 2000, 46, {12, 12, 60, 60}, {13, 12, 65, 60}},
        {"10 turns on 50", 50, 10, 51, {12, 12, 60, 60}, {11, 11, 50, 50}},
        {"arrival on 36", 35, 999, 36, {20, 20, 100, 95}, {20, 20, 100, 95}},
        {"arrival on 40", 39, 999, 40, {20, 20, 100, 95}, {20, 20, 100, 95}},
        {"arrival on 42", 41, 999, 42, {20, 20, 100, 95}, {20, 20, 100, 95}},
    };
    const std::uint16_t fields[] = {CharaRecord::kMaxStrength.Offset(), CharaRecord::kStrength.Offset(),
                                    CharaRecord::kMaxHp.Offset(), CharaRecord::kHp.Offset()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.from, c.turns);
        for (std::size_t k = 0; k < 4; ++k) SetHeroU16(fields[k], c.before[k]);
        Arrive(c.to);
        std::array<std::uint16_t, 4> after{};
        for (std::size_t k = 0; k < 4; ++k) after[k] = HeroU16(fields[k]);
        EXPECT_EQ(after, c.after);
    }
}

// The first tick after the tool attaches has no floor before it: on floor 41
// it is not an arrival from floor 40.
TEST_F(StayFloorTest, FirstTickAfterAttachingIsNoArrival) {
    Play(40, 1000);
    SetHeroU16(CharaRecord::kMaxStrength.Offset(), 20);
    SetHeroU16(CharaRecord::kMaxHp.Offset(), 100);
    Dungeon().Enter(41);
    SetTurns(3);
    game::TheGameSnapshot().floorTurns = game::kUnknownFloorTurns;
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kMaxStrength.Offset()), 20);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), 100);
}

// On floors 40, 45 ... the bit is set once a turn has passed there (the
// arrival counts as one); it is never cleared, and other floors leave it.
TEST_F(StayFloorTest, TheHungerStopBitOnStayFloors) {
    constexpr std::uint8_t kBit = 0x02;
    struct Case {
        std::uint16_t floor;
        bool newTurn;
        std::uint8_t flags;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {40, false, 0x00, 0x00}, {40, true, 0x00, kBit},    {45, true, 0x40, 0x40 | kBit}, {95, true, 0x00, kBit}, 
        {41, true, 0x00, 0x00},  {35, true, 0x00, 0x00},    {41, true, kBit, kBit},        {40, true, kBit, kBit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " new turn " << c.newTurn);
        Play(c.floor);
        SetHeroU8(CharaRecord::kFlagByte101.Offset(), c.flags);
        NewTurn(c.newTurn ? 11 : 10);
        EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kFlagByte101.Offset())), c.expected);
    }
    Play(39, 20);
    Arrive(40);
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kFlagByte101.Offset())) & kBit, kBit);
}

// On the tick the floor-turn counter reaches 1300 a plain monster turns
// into 怪盗ペリカン２世 (draws 64/256, then 51/256) or デビルカンガルー and loses
// what it held; it is tried once, and not at all when the counter had passed.
TEST_F(StayFloorTest, PlainMonstersTurnIntoThievesAtTurn1300) {
    struct Case {
        std::string what;
        std::uint16_t placed;
        std::uint16_t before, after;
        std::vector<int> draws;
        std::uint16_t species;
        std::size_t drawsLeft;
    };
    const Case cases[] = {
        {"pelican", 100, 1299, 1300, {63, 50}, FamilyOf(302), 0},
        {"kangaroo", 100, 1299, 1300, {63, 51}, FamilyOf(264), 0},
        {"no thief", 100, 1299, 1300, {64, 0}, 100, 1},
        {"crossed from 1200", 100, 1200, 1305, {0, 0}, FamilyOf(302), 0},
        {"already past", 100, 1305, 1306, {0, 0}, 100, 2},
        {"before it", 100, 1298, 1299, {0, 0}, 100, 2},
        {"species 91 is not plain", 91, 1299, 1300, {0, 0}, 91, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(5, c.before);
        game.Item(310).Kind(146);
        const game::GameAddress held[] = {game.Record(310)};
        PlacePlainMonster(c.placed).Holding(held);
        NewTurn(c.after, c.draws);
        EXPECT_EQ(MonsterU16(CharaRecord::kSpecies), c.species);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        const bool changed = c.species != c.placed;
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kHeldItems[0]), changed ? 0u : game.Record(310).Value());
        NewTurn(c.after + 1, {0, 0});
        EXPECT_EQ(MonsterU16(CharaRecord::kSpecies), c.species);
    }
    // A monster of its creation's species and level is not plain.
    Play(5, 1299);
    PlaceMonster(100, 1);
    NewTurn(1300, {0, 0});
    EXPECT_EQ(MonsterU16(CharaRecord::kSpecies), 100);
    EXPECT_EQ(drawsLeft, 2u);
}

// On each new turn the counters +400 to +444 of species 76-132 from 2 on
// become 0xFFFF; 0, 1, 0xFFFF, the counters after +444 and other species stay.
TEST_F(StayFloorTest, StatusCountersLastOnNewTurns) {
    const std::vector<std::uint16_t> counters{0, 1, 2, 5, 0xFFFF, 300};
    const std::vector<std::uint16_t> lasting{0, 1, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    struct Case {
        std::uint16_t species;
        bool newTurn;
        bool lasts;
    };
    for (const Case c : {Case{76, true, true}, Case{132, true, true}, Case{100, false, false}, Case{75, true, false},
                         Case{133, true, false}}) {
        SCOPED_TRACE(testing::Message() << "species " << c.species << " new turn " << c.newTurn);
        Play(5);
        PlaceMonster(c.species, 1);
        for (std::size_t k = 0; k < counters.size(); ++k) {
            Mem().Set(Item() + CharaRecord::kStatusCounters[k], counters[k]);
        }
        for (const std::size_t k : {22u, 23u, 24u}) {
            Mem().Set(Item() + CharaRecord::kStatusCounters[k], std::uint16_t{9});
        }
        NewTurn(c.newTurn ? 11 : 10);
        std::vector<std::uint16_t> after;
        for (std::size_t k = 0; k < counters.size(); ++k) after.push_back(MonsterU16(CharaRecord::kStatusCounters[k]));
        EXPECT_EQ(after, c.lasts ? lasting : counters);
        EXPECT_EQ(MonsterU16(CharaRecord::kStatusCounters[22]), c.lasts ? 0xFFFF : 9);
        EXPECT_EQ(MonsterU16(CharaRecord::kStatusCounters[23]), 9);
        EXPECT_EQ(MonsterU16(CharaRecord::kStatusCounters[24]), 9);
    }
}

// A new weapon on a new turn becomes 鍛えた木刀 at 8/256 (its durability drawn
// by the change of kind) with seal 25 + draw % 5;
// special weapons, known weapons and weapons of the same turn are not
// drawn for. A new staff with charges gets 2 + draw % 4; one with none keeps 0.
TEST_F(StayFloorTest, NewWeaponsAndStaffs) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        bool known;
        bool newTurn;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        std::uint8_t seal;  // 0: none
        std::int32_t expectedNumber;
        std::size_t drawsLeft;
    };
    const Case cases[] = {
        {"wooden sword, seal 27", 3, 2, false, true, {7, 0, 7}, 29, 27, -1, 0},
        {"wooden sword, seal 25", 3, 2, false, true, {0, 0, 260}, 29, 25, -1, 0},
        {"sword kept at 8", 3, 2, false, true, {8, 0}, 3, 0, 2, 1},
        {"special weapon", 9, 2, false, true, {0, 0}, 9, 0, 2, 2},
        {"known weapon", 3, 2, true, true, {0, 0}, 3, 0, 2, 2},
        {"same turn", 3, 2, false, false, {0, 0}, 3, 0, 2, 2},
        {"staff of 5, draw 1", 360, 5, false, false, {1}, 360, 0, 3, 0},
        {"staff of 5, draw 4", 360, 5, false, true, {4}, 360, 0, 2, 0},
        {"staff of 0", 351, 0, false, true, {1}, 351, 0, 0, 1},
        {"known staff", 360, 5, true, true, {1}, 360, 0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(5);
        // The category of the kind, as the game gives it.
        const game::ItemDefinition definition(c.kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
        (c.known ? PlaceKnownItem(c.kind, c.number) : PlaceItem(c.kind, c.number))
            .Set(ItemRecord::kCategory, definition.itemClass);
        NewTurn(c.newTurn ? 11 : 10, c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.expectedKind);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.expectedKind);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        if (c.seal != 0) {
            EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), 2), (std::vector<std::uint8_t>{c.seal, 0}));
            EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 1);
        } else {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expectedNumber);
        }
    }
}

}  // namespace
}  // namespace sim
