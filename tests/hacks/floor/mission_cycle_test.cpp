// The Mission hack's cycle: floor starts, the kept counters, the floor marker.

#include <gtest/gtest.h>

#include "mission_fixture.h"

namespace sim {
namespace {

class MissionCycleTest : public MissionTest {};

TEST_F(MissionCycleTest, FloorStartMarksTheFloorAndKeepsTheCounters) {
    Mission& hack = Play(10);
    Draw(45);
    hack.successCount = 7;
    hack.successStreak = 2;
    EnterFloor(11);
    EXPECT_EQ(FloorEvent(), 0xFF);
    EXPECT_EQ(hack.control.lastMissionIndex, 45);
    EXPECT_EQ(hack.failureStreak, 1);
    EXPECT_EQ(KeptCounters(), (std::vector<std::uint8_t>{7, 0, 1}));
}

}  // namespace
}  // namespace sim
