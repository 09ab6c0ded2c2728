/*
 * Populates a simulated dungeon floor from one running object index, and runs single loop ticks
 * whose window pass calls the current hack's Update under the hack lock.
 */
#include "support/shell/full_floor.h"

#include <mutex>
#include <utility>

#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"
#include "support/shell/tick_harness.h"

namespace sim {

namespace {

constexpr std::uint16_t kFloor = 5;
constexpr int kMonsters = 60;
constexpr int kItems = 200;
constexpr int kTraps = 7;

}  // namespace

void FillFullFloor(Game& game, ExtLayout layout) {
    game.SetExtLayout(layout);
    game.EnterDungeon(kFullFloorDungeonType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, kFullFloorFirstTurn);
    game.Hero().WithExtRecord();
    game.FloorState(11).WithExtRecord();
    // Runs on through the three loops so that no index is used twice: monsters take 12 to 71,
    // items 72 to 271, traps 272 to 278.
    std::uint32_t index = 12;
    // Gives each index a cell of its own in rows of 60: 12 lands on (13, 1), 60 on (1, 2), 278 on
    // (39, 5).
    const auto at = [](std::uint32_t k) {
        return std::pair{static_cast<std::uint8_t>(1 + k % 60), static_cast<std::uint8_t>(1 + k / 60)};
    };
    for (int k = 0; k < kMonsters; ++k, ++index) {
        const auto [x, y] = at(index);
        game.Monster(index, static_cast<std::uint16_t>(1 + k)).Level(2).Hp(20).At(x, y).WithExtRecord();
    }
    for (int k = 0; k < kItems; ++k, ++index) {
        const auto [x, y] = at(index);
        game.Item(index).Kind(static_cast<std::uint16_t>(1 + k)).At(x, y).WithExtRecord();
    }
    for (int k = 0; k < kTraps; ++k, ++index) {
        const auto [x, y] = at(index);
        game.Trap(index, static_cast<std::uint16_t>(1 + k)).At(x, y).WithExtRecord();
    }
}

void HackWindowTick(TickHarness& ticks) {
    ticks.RunTicks(1, [](int) {
        hack::HackContext& context = hack::TheHackContext();
        std::lock_guard lock(context.hackLock);
        if (hack::HackRunsInDungeon()) context.hack->Update();
    });
    // Empties the queue, past a quit too; a quit left there would meet the loop of the next call.
    int exitCode = 0;
    while (ticks.windowSystem.HasMessage()) ticks.windowSystem.DispatchOne(exitCode);
}

}  // namespace sim
