// The run seed that the main window's options tick writes at each floor
// start while DailyDungeon runs: the date on floor 1, kept deeper.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/battle/daily_dungeon.h"
#include "platform/headless/headless_window_system.h"
#include "support/attached_game.h"
#include "support/local_date.h"
#include "ui/ui_system.h"
#include "ui/veyra_tools_window.h"

namespace {

constexpr std::uint8_t kHakuja = 15;

class DailySeedTicks : public sim::AttachedGameTest {
protected:
    DailySeedTicks() : AttachedGameTest(sim::Start::kGame) {
        ::ui::SetUiSystem(system_);
        hack::TheHackContext().hack = std::make_unique<hacks::VeyraHackDailyDungeon>();
    }

    // The first ticks of a floor on the local date of `calendarTime`, as
    // the main loop runs the main window's hooks; answers the seed the game
    // then holds.
    std::uint16_t StartFloor(std::uint16_t floor, std::int64_t calendarTime) {
        hack::TheHackContext().calendarTime = calendarTime;
        game.EnterDungeon(kHakuja, floor);
        for (const std::uint16_t turns : {0, 1}) {
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
            Tick([&] {
                window_.PreUpdate(false);
                window_.Update(false);
                window_.PostUpdate(false);
            });
        }
        return Mem().Get(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord502);
    }

    platform::headless::HeadlessWindowSystem system_;
    ::ui::VeyraToolsWindow window_;
};

// A run started on 31 December keeps its seed after midnight; the next run
// started on floor 1 takes the new date.
TEST_F(DailySeedTicks, FloorOneWritesTheDateAndDeeperFloorsKeepIt) {
    Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord502, 0x1111);
    EXPECT_EQ(StartFloor(1, sim::LocalNoon(2028, 12, 31)), 1231);
    EXPECT_EQ(StartFloor(2, sim::LocalNoon(2029, 1, 1)), 1231);
    EXPECT_EQ(StartFloor(3, sim::LocalNoon(2029, 1, 1)), 1231);
    EXPECT_EQ(StartFloor(1, sim::LocalNoon(2029, 1, 1)), 101);
}

}  // namespace
