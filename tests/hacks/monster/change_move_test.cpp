// The ChangeMove classes, CharSenyou and DevilKangaroo against the simulated
// game through the real selection, driver and per-object pass: what a new
// monster takes, which families and floors, the held-back ghost, and that a
// monster is looked at once.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/obj_record.h"
#include "hacks/monster/change_move_child_tank.h"
#include "hacks/monster/change_move_pakorepu.h"
#include "hacks/monster/change_move_polygon.h"
#include "hacks/monster/char_senyou.h"
#include "hacks/monster/devil_kangaroo.h"
#include "movement_fixture.h"

namespace {

using game::ObjExtRecord;

enum class Mover { kChildTank, kPakorepu, kPolygon };

class ChangeMoveTest : public sim::MovementHackTest {
protected:
    void PlayMover(Mover mover) {
        switch (mover) {
        case Mover::kChildTank: Play<hacks::VeyraHackChangeMoveChildTank>(5); break;
        case Mover::kPakorepu: Play<hacks::VeyraHackChangeMovePakorepu>(5); break;
        case Mover::kPolygon: Play<hacks::VeyraHackChangeMovePolygon>(5); break;
        }
    }
    // The record with the class's movement.
    static Buffer Moved(Buffer record, Mover mover) {
        switch (mover) {
        case Mover::kChildTank: return WithRoutinesOf(record, 197, std::vector{kWord466});
        case Mover::kPolygon: return WithRoutinesOf(record, 232, std::vector{kWord466});
        case Mover::kPakorepu: break;
        }
        record = WithRoutinesOf(record, 193, std::vector{kWord466, kWord470, kWord474From14});
        game::ObjView view(record);
        view.Set(C::kMove1, view[C::kMove1] | 0x80);
        view.Set(C::kMove2, view[C::kMove2] | 0x80);
        return record;
    }
};

constexpr Mover kMovers[] = {Mover::kChildTank, Mover::kPakorepu, Mover::kPolygon};

// The types the classes borrow from hold distinct, non-zero routines.
TEST_F(ChangeMoveTest, BorrowedTypesHoldRoutines) {
    for (const int type : {197, 232, 193}) {
        SCOPED_TRACE(type);
        EXPECT_NE(PristineWord(type, S::kRoutine2), 0);
    }
    EXPECT_NE(PristineWord(197, S::kRoutine2), PristineWord(232, S::kRoutine2));
    EXPECT_NE(PristineWord(193, S::kRoutine10), 0);
    EXPECT_NE(PristineWord(193, S::kRoutine14), 0);
}

// Families 74 to 132 take the movement once when new or changed; families
// outside, and monsters unchanged since their creation, are left alone.
// Stamped, a monster keeps what the game gives it later.
TEST_F(ChangeMoveTest, NewMonstersOfFamilies74To132TakeTheMovementOnce) {
    struct Case {
        std::uint16_t family, level;
        bool changed;
        bool moved;
    };
    const Case cases[] = {
        {74, 1, true, true},   {75, 1, true, true},   {100, 2, true, true},
        {132, 1, true, true},  {97, 1, true, true},   {73, 1, true, false},
        {133, 1, true, false}, {100, 2, false, false},
    };
    for (const Mover mover : kMovers) {
        PlayMover(mover);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(mover)) + ": " + std::to_string(c.family) + "/" +
                         std::to_string(c.level) + (c.changed ? " new" : ""));
            if (c.changed) {
                NewMonster(c.family, c.level).WithExtRecord();
            } else {
                PlaceMonster(c.family, c.level).WithExtRecord();
            }
            Buffer expected = ReadRecord();
            if (c.changed) expected = Stamped(expected);
            expected = c.moved ? Moved(expected, mover) : MarkedIfFamily73(expected);
            DriverTick();
            EXPECT_EQ(ReadRecord(), expected);
            // Seen once: the game's own routine stays.
            Mem().Set(game.Record(kRecord) + C::kRoutineWord466, 7);
            game::ObjView(expected).Set(C::kRoutineWord466, 7);
            DriverTick();
            EXPECT_EQ(ReadRecord(), expected);
        }
    }
}

// A ghost with byte +60 at 8, without an extension record or with 17 at its
// extension byte 0 is held back: untouched and unstamped on every pass,
// then moved on the pass after the state changes.
TEST_F(ChangeMoveTest, HeldBackGhostIsTakenOnThePassAfterItsStateChanges) {
    enum class Hold { kByte60, kNoExtRecord, kExtByte17 };
    for (const Mover mover : kMovers) {
        PlayMover(mover);
        for (const Hold hold : {Hold::kByte60, Hold::kNoExtRecord, Hold::kExtByte17}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(mover)) + "/" + std::to_string(static_cast<int>(hold)));
            sim::CharaBuilder ghost = NewMonster(97, 1);
            const game::GameAddress ext = game.ExtRecord(kRecord);
            Mem().Set(ext + ObjExtRecord::kByte0, 0);
            if (hold != Hold::kNoExtRecord) ghost.WithExtRecord();
            if (hold == Hold::kByte60) ghost.Set(C::kByte60, 8);
            if (hold == Hold::kExtByte17) Mem().Set(ext + ObjExtRecord::kByte0, 17);
            const Buffer held = ReadRecord();
            for (int pass = 0; pass < 2; ++pass) {
                DriverTick();
                EXPECT_EQ(ReadRecord(), held);
            }
            switch (hold) {
            case Hold::kByte60: ghost.Set(C::kByte60, 0); break;
            case Hold::kNoExtRecord: ghost.WithExtRecord(); break;
            case Hold::kExtByte17: Mem().Set(ext + ObjExtRecord::kByte0, 16); break;
            }
            const Buffer expected = Moved(Stamped(ReadRecord()), mover);
            DriverTick();
            EXPECT_EQ(ReadRecord(), expected);
        }
    }
}

// ---- CharSenyou.

// The 21 listed monsters come at speed 6 (every speed word); other levels
// of the same families, unlisted families and unchanged monsters keep 2.
TEST_F(ChangeMoveTest, CharSenyouSpeedsUpItsTwentyOneMonsters) {
    struct Pair {
        std::uint16_t family, level;
    };
    const Pair fast[] = {{73, 1},  {114, 1}, {79, 2},  {82, 2},  {87, 2},  {90, 2},  {106, 2},
                         {113, 2}, {128, 2}, {78, 3},  {80, 3},  {99, 3},  {100, 3}, {105, 3},
                         {107, 3}, {112, 3}, {115, 3}, {118, 3}, {92, 4},  {101, 4}, {123, 4}};
    const Pair slow[] = {{73, 2}, {73, 3}, {92, 1}, {92, 2}, {92, 3}, {74, 1}, {75, 1}, {114, 2}, {123, 3}};
    Play<hacks::VeyraHackCharSenyou>(5);
    const auto check = [&](const Pair& pair, bool isNew, std::uint16_t speed) {
        SCOPED_TRACE(std::to_string(pair.family) + "/" + std::to_string(pair.level) + (isNew ? " new" : ""));
        if (isNew) {
            NewMonster(pair.family, pair.level);
        } else {
            PlaceMonster(pair.family, pair.level);
        }
        Buffer expected = isNew ? Stamped(ReadRecord()) : ReadRecord();
        for (std::size_t k = 0; k < 3; ++k) game::ObjView(expected).Set(C::kSpeeds[k], speed);
        if (isNew && speed != 6) expected = MarkedIfFamily73(expected);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
    };
    for (const Pair& pair : fast) check(pair, true, 6);
    for (const Pair& pair : slow) check(pair, true, 2);
    check(fast[0], false, 2);
}

// ---- DevilKangaroo.

// On current floors from 50, or from 25 in dungeon type 18, a new monster
// of an allowed family draws 1 in 16 for the routines of type 264 (modes 2,
// 3 and 13). Kept families and shallower floors draw nothing.
TEST_F(ChangeMoveTest, DevilKangarooByFloorAndFamily) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint16_t family;
        int draw;
        bool drawn;
        bool taken;
    };
    const Case cases[] = {
        {18, 49, 80, 0, true, true},   {15, 49, 80, 0, false, false}, {15, 50, 80, 16, true, true},
        {18, 24, 80, 0, false, false}, {18, 25, 80, 0, true, true},   {16, 60, 80, 1, true, false},
        {15, 60, 76, 0, true, true},   {15, 60, 131, 0, true, true},  {15, 60, 75, 0, false, false},
        {15, 60, 132, 0, false, false}, {15, 60, 89, 0, false, false}, {15, 60, 97, 0, false, false},
        {15, 60, 130, 0, false, false},
    };
    constexpr sim::RoutineCopy kTaken[] = {kWord466, kWord468, kWord470, kWord472, kWord476From16};
    for (const int word : {0, 1, 2, 3, 4}) EXPECT_NE(PristineWord(264, kTaken[word].status), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " floor " + std::to_string(c.floor) + " family " +
                     std::to_string(c.family));
        Play<hacks::VeyraHackDevilKangaroo>(c.floor, c.type);
        NewMonster(c.family, 1).WithExtRecord();
        Buffer expected = Stamped(ReadRecord());
        if (c.taken) expected = WithRoutinesOf(expected, 264, kTaken);
        DriverTick({c.draw});
        EXPECT_EQ(drawsLeft, c.drawn ? 0u : 1u);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// A monster that failed its draw is stamped and never drawn for again.
TEST_F(ChangeMoveTest, DevilKangarooDrawsOncePerMonster) {
    Play<hacks::VeyraHackDevilKangaroo>(60);
    NewMonster(80, 2).WithExtRecord();
    const Buffer expected = Stamped(ReadRecord());
    DriverTick({5});
    EXPECT_EQ(drawsLeft, 0u);
    DriverTick({0});
    EXPECT_EQ(drawsLeft, 1u);
    NewTurn(11, {0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(ReadRecord(), expected);
}

}  // namespace
