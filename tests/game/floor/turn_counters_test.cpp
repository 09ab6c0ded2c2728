/*
 * Checks that both setters store a value in the snapshot and write its low two bytes to the game,
 * and that without a game the snapshot still changes.
 */
#include "game/floor/turn_counters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using TurnCounters = sim::AttachedGameTest;

TEST_F(TurnCounters, SettersWriteTwoBytesAndTheSnapshot) {
    const GameAddress table = game.ObjTable();
    // A nonzero high half shows how wide the write is: four bytes would turn 0x00050001 into
    // 0x0000ABCD. The snapshot takes just the value passed in, without that high half.
    game.SetWorkArea(GameWorkArea::kTotalTurns, 0x00050001);
    SetFloorTurnCount(0x1234);
    SetAdventureCounter(0xABCD);
    EXPECT_EQ(Writes(), (std::vector<Write>{{(table + 0x40472).Value(), Bytes{0x34, 0x12}},
                                            {(table + 0x4021C).Value(), Bytes{0xCD, 0xAB}}}));
    EXPECT_EQ(TheGameSnapshot().floorTurns, 0x1234);
    EXPECT_EQ(TheGameSnapshot().totalTurns, 0xABCDu);
    EXPECT_EQ(Mem().U32(table + 0x4021C), 0x0005ABCDu);  // the high half stays

    game.ClearWriteLog();
    CloseHandle();
    SetFloorTurnCount(7);
    SetAdventureCounter(8);
    EXPECT_TRUE(game.WriteLog().empty());
    EXPECT_EQ(TheGameSnapshot().floorTurns, 7);
    EXPECT_EQ(TheGameSnapshot().totalTurns, 8u);
}

}  // namespace
