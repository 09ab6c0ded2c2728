/*
 * Finds the running game by the name of its executable, opens it and fills the shared attach
 * record in order: process id, handle, window, object table address, then a snapshot. One call to
 * Attach makes one attempt and leaves its outcome in the record's state: 1 for no process, 2 for a
 * process that did not open, 3 for no object table, 5 for attached. Freezing is separate from
 * that: handles of suspended threads stay in this object until SuspendThreads(false), which Detach
 * and the destructor also call.
 */
#include "app/attach/game_process.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "app/attach/game_process_state.h"
#include "app/memory/game_memory.h"
#include "app/snapshot/game_snapshot.h"
#include "app/snapshot/snapshot_reader.h"
#include "app/util/bytes.h"
#include "app/util/sjis_text.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// Has to stay in upper case, because IsGameExeName raises the process name and not this fragment.
constexpr std::string_view kGameExeFragment = "QMDLX";
// The game's window title, Shift-JIS.
constexpr std::string_view kGameTitle = "迷宮探訪記";

// Folds a-z only and accepts the fragment anywhere, so "qmdlx_2.exe" matches. The name is taken by
// value because it is changed in place.
bool IsGameExeName(std::string name) {
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name.find(kGameExeFragment) != std::string::npos;
}

// Searches at character boundaries only, so that a match never starts on a
// trail byte.
bool ContainsSjisText(std::string_view text, std::string_view part) {
    // The sum on the left avoids the unsigned wrap that a subtraction would give for a text
    // shorter than the part. A two-byte step past the end just ends the loop.
    for (std::size_t at = 0; at + part.size() <= text.size();) {
        if (text.compare(at, part.size(), part) == 0) return true;
        at += IsSjisLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
    }
    return false;
}

// Leaves the value untouched on failure, so callers preset what a failed read should mean.
bool ReadU32(std::uint32_t address, std::uint32_t& value) {
    std::uint8_t bytes[4];
    if (!ReadGameMemory(address, bytes, sizeof bytes)) return false;
    value = ReadU32At(bytes, 0);
    return true;
}

}  // namespace

GameProcess::GameProcess(platform::GameHost& host) : host_(host) {}

GameProcess::~GameProcess() {
    // Never leave the game frozen.
    try {
        // An exception leaving a destructor would end the program, so a failure to resume is
        // swallowed here.
        SuspendThreads(false);
    } catch (...) {
    }
}

// Works from state 0 only. After an attempt that ended in state 1, 2 or 3, further calls return at
// once until the state is 0 again, as Detach makes it.
void GameProcess::Attach() {
    if (TheGameProcessState().state != 0) return;
    try {
        AttachSteps();
    } catch (...) {
        // The process id is kept, so the next attempt starts from state 0 without necessarily
        // listing the processes again.
        TheGameProcessState().process.reset();
        TheGameProcessState().state = 0;
        throw;
    }
}

void GameProcess::AttachSteps() {
    GameProcessState& state = TheGameProcessState();
    ++state.rescanCounter;
    // Listing the processes is limited to attempts without a known id and to one in
    // kProcessRescanInterval otherwise; RescanProcesses sets the counter back to 0.
    if (state.processId == 0 || state.rescanCounter >= kProcessRescanInterval) {
        RescanProcesses();
    }
    // Opened before the window lookup, so that a window of a program that took
    // over the id is never taken for the game's.
    if (state.processId != 0) {
        state.process = host_.OpenProcess(state.processId);
        // A reused process id: the game has gone, whatever runs now under its id.
        if (state.process && !IsGameExeName(state.process->ExeName())) {
            state.process.reset();
            state.processId = 0;
        }
    }
    // Reached when no process matched or when the id was just rejected. The reset puts the state
    // to 0, so state 1 has to be stored after it.
    if (state.processId == 0) {
        listProcessId_ = 0;
        ResetGameProcessState();
        state.state = 1;
        return;
    }
    FindGameWindow();
    if (!state.process) {
        // Without an id the next attempt lists the processes again instead of retrying the one
        // that did not open.
        state.processId = 0;
        state.state = 2;
        return;
    }

    // Preset to 0, so a failed read is handled like a null root pointer.
    std::uint32_t root = 0;
    ReadU32(ObjTable::kRootPointerAddress, root);
    if (root != 0) {
        // An address at which the hero is still found is kept, even if the root now gives another
        // one; it is replaced when there is none yet or the hero record no longer fits.
        if (state.objTableAddress == 0 || !IsHeroPresent()) {
            state.objTableAddress = root + ObjTable::kRootOffset;
        }
        ReadU32(root + kRootDataBlockOffset, state.dataBlockAddress);
        ReadU32(root + kRootWord0COffset, state.rootWord0C);
    }
    // A null root alone does not lead here: a table address kept from an earlier attempt still
    // goes on to state 5.
    if (state.objTableAddress == 0) {
        state.process.reset();
        state.state = 3;
        return;
    }
    state.state = 5;
    ReadSnapshot();
}

void GameProcess::RescanProcesses() {
    GameProcessState& state = TheGameProcessState();
    // Cleared first, so that finding no match leaves 0, which AttachSteps takes as no game. The
    // first matching entry wins.
    state.processId = 0;
    state.rescanCounter = 0;
    threadListStale_ = true;
    for (const platform::ProcessEntry& entry : host_.ListProcesses()) {
        if (IsGameExeName(entry.exeName)) {
            state.processId = entry.pid;
            break;
        }
    }
}

void GameProcess::FindGameWindow() {
    GameProcessState& state = TheGameProcessState();
    // The last matching window wins.
    for (const platform::WindowEntry& window : host_.ListTopLevelWindows()) {
        // Without a match the record keeps its former window and rectangle.
        if (window.ownerPid == state.processId && ContainsSjisText(window.title, kGameTitle)) {
            state.gameWindowRect = window.rect;
            state.gameWindow = window.handle;
        }
    }
}

// Needs the process handle, since ReadGameMemory fails without one; a failed read counts as no
// hero.
bool GameProcess::IsHeroPresent() {
    const GameProcessState& state = TheGameProcessState();
    if (state.objTableAddress == 0) return false;
    std::uint8_t record[ObjTable::kRecordSize];
    if (!ReadGameMemory(ObjRecordAddress(state.objTableAddress, ObjTable::kHeroRecord), record, sizeof record)) {
        return false;
    }
    return record[CharaRecord::kType] == ObjType::kChara && record[CharaRecord::kSpecies] == CharaRecord::kHeroSpecies;
}

void GameProcess::RefreshThreadList() {
    const std::uint32_t pid = TheGameProcessState().processId;
    threadIds_.fill(0);
    const std::vector<std::uint32_t> tids = host_.ListThreads(pid);
    // Copies no more ids than the array holds. Slots left over stay 0, which FreezeListedThreads
    // skips.
    std::copy_n(tids.begin(), std::min(tids.size(), threadIds_.size()), threadIds_.begin());
    listProcessId_ = pid;
    threadListStale_ = false;
}

bool GameProcess::IsFrozen(std::uint32_t tid) const {
    return std::any_of(frozen_.begin(), frozen_.end(), [tid](const auto& thread) { return thread->Tid() == tid; });
}

// False means that a listed thread could not be opened, which SuspendThreads takes as a sign of an
// outdated list. A thread that opens but does not suspend is left out of frozen_ without changing
// the result.
bool GameProcess::FreezeListedThreads() {
    const std::uint32_t pid = TheGameProcessState().processId;
    bool allOpened = true;
    for (std::uint32_t tid : threadIds_) {
        if (tid == 0 || IsFrozen(tid)) continue;
        // Fails for a thread that has ended or whose id now belongs to another process.
        std::unique_ptr<platform::ThreadHandle> thread = host_.OpenThread(pid, tid);
        if (!thread) {
            allOpened = false;
            continue;
        }
        if (thread->Suspend()) frozen_.push_back(std::move(thread));
    }
    return allOpened;
}

void GameProcess::SuspendThreads(bool suspend) {
    if (!suspend) {
        for (auto& thread : frozen_) {
            // Until the thread runs, whatever suspensions were pending.
            std::optional<std::uint32_t> previous;
            // If Resume reports 3, then 2, then 1, the loop stops after the third call, when no
            // suspension is left. An empty result stops it too.
            do {
                previous = thread->Resume();
            } while (previous && *previous > 1);
        }
        frozen_.clear();
        return;
    }
    const std::uint32_t pid = TheGameProcessState().processId;
    if (pid == 0) return;
    bool refreshed = false;
    // A first slot of 0 means that the list is empty, so it is fetched again as well.
    if (threadListStale_ || listProcessId_ != pid || threadIds_[0] == 0) {
        RefreshThreadList();
        refreshed = true;
    }
    // Refreshes at most once per call. The second pass skips threads frozen in the first, so none
    // is suspended twice.
    if (!FreezeListedThreads() && !refreshed) {
        RefreshThreadList();
        FreezeListedThreads();
    }
}

// Threads are resumed before the handle goes. The process id and addresses stay in the record for
// the next Attach.
void GameProcess::Detach() {
    SuspendThreads(false);
    TheGameProcessState().process.reset();
    TheGameProcessState().state = 0;
}

int GameProcess::ReadSnapshot() {
    ReadGameSnapshot();
    return 0;
}

// Clears the id, the handle and both addresses, but leaves the window, the rescan counter and
// rootWord0C as they are.
void ResetGameProcessState() {
    GameProcessState& state = TheGameProcessState();
    state.state = 0;
    state.processId = 0;
    state.process.reset();
    state.objTableAddress = 0;
    state.dataBlockAddress = 0;

    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.dungeonSections.fill(0);
    // The counters too, so that the next snapshot's previous values are these.
    snapshot.floorTurns = 0xFFFF;
    snapshot.previousFloorTurns = 0xFFFF;
    snapshot.killedCount = 0;
    snapshot.previousKilledCount = 0;
    snapshot.randomNumber = 0;
    snapshot.itemRecordTemplate[0] = 0;
}

}  // namespace game
