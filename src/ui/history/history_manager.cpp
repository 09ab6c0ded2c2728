/*
 * Follows a run as a two-state machine driven by Update. Each tick first closes a run that has
 * ended, then may open a new one, and only then collects data for the displayed floor into
 * `floors`. The report goes through the injected writer, which is handed this object, so the
 * records must still be there when it is called and Clear has to come afterwards.
 */
#include "ui/history/history_manager.h"

#include <mutex>
#include <utility>

#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "hack/hack_context.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"

namespace ui {
namespace {

// The floor's terrain is copied when its first turn is seen and, on floor 1,
// once more on its second turn.
bool IsTerrainCopyTurn(const game::GameSnapshot& snapshot) {
    const std::uint16_t turn = snapshot.floorTurns;
    const std::uint16_t previous = snapshot.previousFloorTurns;
    if (turn == previous) return false;
    // A tick may miss turns, so jumps count as well: previous 0 with turn 3 gives true, and on
    // floor 1 so does previous 1 with turn 3, while previous 2 with turn 3 gives false.
    if (turn == 1 || (turn >= 2 && previous == 0)) return true;
    return snapshot.currentFloor == 1 && (turn == 2 || (turn >= 3 && previous == 1));
}

// The running hack's name and version when it runs in this dungeon, else
// empty; and whether it does.
std::pair<std::string, HistoryHackActive> RunningHackHere() {
    hack::HackContext& context = hack::TheHackContext();
    std::lock_guard lock(context.hackLock);
    if (!hack::HackAcceptsDungeon()) return {std::string(), HistoryHackActive::kNo};
    return {context.hack->GetHackName() + " " + context.hack->GetVersion(), HistoryHackActive::kYes};
}

}  // namespace

HistoryManager::HistoryManager() : HistoryManager(Writer(&ui::WriteHistoryFile)) {}

HistoryManager::HistoryManager(Writer writer) : writer_(std::move(writer)) { Clear(); }

void HistoryManager::Clear() {
    state = HistoryState::kIdle;
    acquireNow = false;
    floors.Clear();
}

void HistoryManager::Abandon() { state = HistoryState::kIdle; }

void HistoryManager::GameGone() {
    if (state != HistoryState::kRecording) return;
    WriteHistoryFile(options.iws8nn1 ? HistoryWithItems::kYes : HistoryWithItems::kNo);
    Clear();
}

void HistoryManager::Update() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // A direct change of dungeon passes through both blocks in one tick: the old run is reported,
    // then the new one starts.
    if (state == HistoryState::kRecording &&
        (snapshot.totalTurns == 0 || snapshot.dungeonType != runDungeonType)) {
        WriteHistoryFile(HistoryWithItems::kYes);
        state = HistoryState::kIdle;
    }
    if (state == HistoryState::kIdle) {
        if (game::LastFloorOf(snapshot.dungeonType) == 0 || snapshot.totalTurns == 0) return;
        Clear();
        state = HistoryState::kRecording;
        runDungeonType = snapshot.dungeonType;
        lastFloor = 0;
    }

    if (!options.iasd && !acquireNow) return;
    // The request is spent even when the floor below turns out to be 0.
    acquireNow = false;
    const std::uint16_t floor = snapshot.displayedFloor;
    if (floor == 0) return;

    game::ObjTableView view;
    auto [hackName, hackActive] = RunningHackHere();
    // Returning to an earlier floor counts as new: going 3, 4, 3 replaces the first record of
    // floor 3.
    if (floor != lastFloor) {
        lastFloor = floor;
        floors.AddFloorRecord();
        hackText = std::move(hackName);
    }
    if (IsTerrainCopyTurn(snapshot)) floors.CaptureFloorMap();
    HistoryFloorRecord* record = floors.Find(floor);
    if (record == nullptr) return;
    record->Scan(hackActive);
    record->seen = true;
}

void HistoryManager::WriteHistoryFile(HistoryWithItems withItems) const {
    if (writer_) writer_(*this, withItems);
}

}  // namespace ui
