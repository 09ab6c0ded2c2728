// KaneNoMouja's monsters through the driver: the shopkeepers' statuses, the
// gitan frogs by floor band on their first visit, and what a frog's flags,
// anger and held item do on every pass and on new turns.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "kane_no_mouja_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint16_t kFrog = 76;

class KaneMonsters : public sim::KaneNoMoujaTest {
protected:
    struct Strength {
        std::uint16_t maxHp, attack, defence, speed, exp;
        bool operator==(const Strength&) const = default;
    };
    Strength StrengthNow() {
        return {ItemValue(CharaRecord::kMaxHp), ItemValue(CharaRecord::kStrength), ItemValue(CharaRecord::kDefence),
                ItemValue(CharaRecord::kSpeeds[0]), ItemValue(CharaRecord::kExperienceGiven)};
    }
    // The routine words +464..+481 of the record as the game holds it.
    std::vector<std::uint8_t> RoutineWords() { return Mem().Bytes(game.Record(kRecord) + 464, 18); }
    // The same words of the record after the monsters' routines given, in order.
    std::vector<std::uint8_t> RoutineWordsFrom(const std::vector<std::pair<int, game::CharaChangeMode>>& routines) {
        game::ObjRecordBuffer record = ReadRecord();
        Run([&] {
            for (const auto& [type, mode] : routines) game::ApplyMonsterToChara(game::ObjView(record), type, mode);
        });
        return {record.begin() + 464, record.begin() + 482};
    }
};

// ---- Shopkeepers.

TEST_F(KaneMonsters, ShopkeepersTakeTheStatusOfTheirLevel) {
    struct Case {
        std::uint16_t level;
        Strength after;
        bool marked;
    };
    const Case cases[] = {
        {1, {500, 200, 50, 6, 0}, true},
        {2, {700, 300, 70, 6, 0}, true},
        {3, {900, 400, 90, 6, 0}, true},
        {4, {20, 7, 5, 2, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Play(20);
        PlaceMonster(73, c.level);
        DriverTick();
        EXPECT_EQ(StrengthNow(), c.after);
        EXPECT_EQ(Name(), c.marked ? "ケルナ+" : "ケルナ");
    }
}

// ---- The frogs' first visit.

// Name (Shift-JIS), status, colour and byte +482 by the band of ten floors;
// the deepest band from floor 91 on.
TEST_F(KaneMonsters, AFrogTakesTheBandOfItsFloor) {
    struct Case {
        std::uint16_t floor;
        std::string name;
        Strength after;
        std::uint8_t colour;
    };
    const Case cases[] = {
        {1, "\x8E\x71\x83\x4B\x83\x7D\x83\x89+", {4, 5, 99, 1, 4}, 164},
        {10, "\x8E\x71\x83\x4B\x83\x7D\x83\x89+", {4, 5, 99, 1, 4}, 164},
        {11, "\x83\x4B\x83\x7D\x83\x89+", {6, 20, 99, 2, 36}, 112},
        {30, "\x83\x4B\x83\x7D\x83\x4F\x83\x62\x83\x60+", {7, 35, 99, 2, 57}, 112},
        {31, "\x83\x4B\x83\x7D\x83\x53\x83\x93+", {8, 40, 99, 2, 68}, 112},
        {41, "\x83\x4B\x83\x7D\x83\x68\x81\x5B\x83\x93+", {10, 50, 99, 4, 180}, 161},
        {55, "\x83\x4B\x83\x7D\x83\x89\x81\x5B\x83\x57+", {15, 60, 99, 5, 800}, 122},
        {65, "\x83\x4B\x83\x7D\x83\x89\x83\x43\x83\x68+", {20, 70, 99, 6, 1800}, 141},
        {80, "\x94\x9A\x94\xAD\x83\x4B\x83\x7D\x83\x89+", {25, 80, 99, 6, 5000}, 112},
        {85, "\x89\xA9\x8B\xE0\x83\x4B\x83\x7D\x83\x89+", {20, 45, 99, 6, 25000}, 173},
        {91, "\x83\x4B\x83\x7D\x83\x89\x90\x5F+", {350, 80, 0, 2, 30000}, 160},
        {99, "\x83\x4B\x83\x7D\x83\x89\x90\x5F+", {350, 80, 0, 2, 30000}, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        PlaceMonster(kFrog, 1);
        MakeRoomForAHeldItem();
        DriverTick();
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(StrengthNow(), c.after);
        EXPECT_EQ(ItemValue(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(ItemValue(CharaRecord::kByte482), 44);
        EXPECT_EQ(HeldKind(), c.floor >= 51 && c.floor <= 60 ? 566 : 0);
        EXPECT_EQ(ItemValue(CharaRecord::kFlagByte102), c.floor >= 71 && c.floor <= 80 ? 12 : 0);
    }
}

// Floors 51-60: the frog carries a pile of 0 gitan, identified.
TEST_F(KaneMonsters, AFrogOfFloors51To60HoldsGitan) {
    Play(55);
    PlaceMonster(kFrog, 2);
    MakeRoomForAHeldItem();
    DriverTick();
    const game::GameAddress held{ItemValue(CharaRecord::kHeldItems[0])};
    ASSERT_FALSE(held.IsZero());
    EXPECT_EQ(Mem().Get(held + ItemRecord::kKind), 566);
    EXPECT_EQ(Mem().Get(held + ItemRecord::kNumber), 0);
    EXPECT_EQ(Mem().Get(held + ItemRecord::kFlags), 1);
}

// The golden frog and the frog god take their movement bits and the routine
// words of monsters 268, 200 and 173 in the listed order and modes.
TEST_F(KaneMonsters, DeepFrogsTakeRoutineWords) {
    using Mode = game::CharaChangeMode;
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte343;
        std::uint8_t byte103;
        std::vector<std::pair<int, Mode>> routines;
    };
    const Case cases[] = {
        {85, 0x40, 0x01, {{268, Mode::kRoutines468To472}, {200, Mode::kRoutine474From14}, {173, Mode::kRoutine468}}},
        {91, 0x28, 0x00,
         {{268, Mode::kRoutine466}, {268, Mode::kRoutines468To472}, {200, Mode::kRoutine474From14},
          {173, Mode::kRoutine468}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        PlaceMonster(kFrog, 1);
        const std::vector<std::uint8_t> expected = RoutineWordsFrom(c.routines);
        ASSERT_NE(RoutineWords(), expected);
        DriverTick();
        EXPECT_EQ(RoutineWords(), expected);
        EXPECT_EQ(ItemValue(CharaRecord::kMove2), c.byte343);
        EXPECT_EQ(ItemValue(CharaRecord::kFlagByte103), c.byte103);
    }
}

// A marked frog is not changed again; a steady tick writes nothing.
TEST_F(KaneMonsters, AMarkedFrogStaysAsItIs) {
    Play(11);
    PlaceMonster(kFrog, 1);
    DriverTick();
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    PlaceMonster(kFrog, 1, 20, 20, "X+");
    DriverTick();
    EXPECT_EQ(Name(), "X+");
    EXPECT_EQ(StrengthNow(), (Strength{20, 7, 5, 2, 9}));
}

// ---- Every pass and new turns.

// A frog that has stolen (+504) loses the flag and runs at its band's speed
// in the same pass; on floors 81-90 only on a new turn, taking routine word 3
// of monster 200; elsewhere the flag stays.
TEST_F(KaneMonsters, AStolenFlagSpeedsTheFrogUp) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t speed;  // 0: the flag stays
    };
    const Case cases[] = {{45, 4}, {55, 5}, {61, 6}, {80, 6}, {95, 2}, {30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        PlaceMonster(kFrog, 1, 20, 20, "X+").Set(CharaRecord::kPairByte504, 1);
        DriverTick();
        EXPECT_EQ(ItemValue(CharaRecord::kPairByte504), c.speed == 0 ? 1 : 0);
        EXPECT_EQ(ItemValue(CharaRecord::kSpeeds[0]), c.speed == 0 ? 2 : c.speed);
        EXPECT_EQ(ItemValue(CharaRecord::kSpeeds[1]), c.speed == 0 ? 2 : c.speed);
    }

    Play(85);
    PlaceMonster(kFrog, 1, 20, 20, "X+").Set(CharaRecord::kPairByte504, 1);
    DriverTick();
    EXPECT_EQ(ItemValue(CharaRecord::kPairByte504), 1) << "no new turn";
    const std::vector<std::uint8_t> expected = RoutineWordsFrom({{200, game::CharaChangeMode::kRoutines468To472}});
    NewTurn(11);
    EXPECT_EQ(ItemValue(CharaRecord::kPairByte504), 0);
    EXPECT_EQ(RoutineWords(), expected);
    EXPECT_EQ(ItemValue(CharaRecord::kSpeeds[0]), 2);
}

// On floors 1-80 a frog's anger counter goes back to 0xFFFF every pass.
TEST_F(KaneMonsters, AFrogsAngerIsClearedOnFloors1To80) {
    for (const std::uint16_t floor : {1, 80, 81}) {
        SCOPED_TRACE(floor);
        Play(floor);
        PlaceMonster(kFrog, 1, 20, 20, "X+").Set(CharaRecord::kAngerCounter, 5);
        DriverTick();
        EXPECT_EQ(ItemValue(CharaRecord::kAngerCounter), floor <= 80 ? 0xFFFF : 5);
    }
}

// On a new turn a frog that holds an item has it replaced: gitan of 0 on
// floors 61-70, kind 596 on 71-80; one that holds nothing gets nothing.
TEST_F(KaneMonsters, AFrogsHeldItemIsReplacedOnNewTurns) {
    struct Case {
        std::uint16_t floor;
        bool holding;
        std::uint16_t after;
    };
    const Case cases[] = {{65, true, 566}, {75, true, 596}, {65, false, 0}, {85, true, 100}, {60, true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << (c.holding ? " holding" : ""));
        Play(c.floor);
        PlaceMonster(kFrog, 1, 20, 20, "X+");
        if (c.holding) GiveHeldItem(100);
        DriverTick();
        EXPECT_EQ(HeldKind(), c.holding ? 100 : 0) << "not on the same turn";
        NewTurn(11);
        EXPECT_EQ(HeldKind(), c.after);
        if (c.after == 566 || c.after == 596) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber, kHeld), 0);
            EXPECT_EQ(ItemValue(ItemRecord::kFlags, kHeld), 1);
            EXPECT_EQ(ItemValue(CharaRecord::kHeldItems[0]), game.Record(kHeld).Value()) << "in the held item's record";
        }
    }
}

}  // namespace
