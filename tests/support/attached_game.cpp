/*
 * Puts a simulated game and its data resource in place for a test, then runs ticks on it. The
 * constructor and OpenHandle fill the program-wide attach record that Tick reads its state from.
 * The write helpers turn the game's log into plain pairs for comparison.
 */
#include "support/attached_game.h"

#include <string>

#include "game/attach/after_release.h"
#include "game/attach/game_process_state.h"
#include "game/attach/game_tick_guard.h"
#include "game/data/game_data_resource.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"

namespace sim {

AttachedGameTest::AttachedGameTest(Start start) {
    game::SetGameDataResource(&SyntheticDataResource());
    // `game` stays unbuilt here, so the test must assign one before calling OpenHandle.
    if (start == Start::kNoGame) return;
    game = GameBuilder().Build(host);
    if (start == Start::kGameOpen) OpenHandle();
}

void AttachedGameTest::OpenHandle() {
    game::GameProcessState& state = game::TheGameProcessState();
    state.process = host.OpenProcess(game.Pid());
    state.objTableAddress = game.ObjTable();
    state.dataBlockAddress = game.DataBlock();
}

// Only the handle goes; the two addresses stay in the record.
void AttachedGameTest::CloseHandle() { game::TheGameProcessState().process.reset(); }

int AttachedGameTest::Tick(const std::function<void()>& inside) {
    int state = 0;
    {
        // The inner scope destroys the guard before Released() runs.
        game::GameTickGuard tick(gameProcess);
        if (tick.Freeze() && inside) inside();
        state = game::TheGameProcessState().state;
    }
    Released();
    return state;
}

void AttachedGameTest::Released() {
    game::TheAfterRelease().Run([](const std::string& detail) { ADD_FAILURE() << "after the release: " << detail; });
}

std::vector<AttachedGameTest::Write> AttachedGameTest::Writes() {
    std::vector<Write> writes;
    for (const WriteRecord& record : game.WriteLog()) writes.emplace_back(record.address, record.bytes);
    return writes;
}

std::vector<AttachedGameTest::Write> AttachedGameTest::BlockWrites() {
    std::vector<Write> writes = Writes();
    // With the block at 0x1000, address 0x1010 becomes 0x10; one below the block wraps to a huge
    // offset.
    for (Write& write : writes) write.first -= Block().Value();
    return writes;
}

std::vector<std::uint8_t> AttachedGameTest::Pristine(std::uint32_t offset, std::uint32_t count) {
    const auto& bytes = SyntheticResource();
    // Offset 4 and count 2 give bytes 4 and 5; offset + count must not pass the resource's end.
    return {bytes.begin() + offset, bytes.begin() + offset + count};
}

}  // namespace sim
