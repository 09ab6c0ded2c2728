#include "game/attach/game_process.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/attach/frozen_thread_record.h"
#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/sjis_text.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

constexpr std::string_view kGameExeFragment = "QMDLX";
// The game's window title, Shift-JIS.
constexpr std::string_view kGameTitle = "迷宮探訪記";

bool IsGameExeName(std::string name) {
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name.find(kGameExeFragment) != std::string::npos;
}

bool IsGameWindow(const platform::WindowEntry& window, std::uint32_t pid) {
    return window.ownerPid == pid && ContainsSjisText(window.title, kGameTitle);
}

}  // namespace

GameProcess::GameProcess(platform::GameHost& host) : host_(host) {
    TheGameProcessState().host = &host_;
}

GameProcess::~GameProcess() {
    if (TheGameProcessState().host == &host_) TheGameProcessState().host = nullptr;
    // Never leave the game frozen.
    try {
        ResumeThreads();
    } catch (...) {
    }
}

void GameProcess::Attach() {
    if (TheGameProcessState().state != 0) return;
    try {
        AttachSteps();
    } catch (...) {
        TheGameProcessState().process.reset();
        TheGameProcessState().state = 0;
        throw;
    }
}

void GameProcess::AttachSteps() {
    GameProcessState& state = TheGameProcessState();
    ++state.rescanCounter;
    if (state.processId == 0 || state.rescanCounter >= kProcessRescanInterval) {
        RescanProcesses();
    }
    if (state.processId != 0 && state.processId != recordPid_) {
        // Another game (a second copy, or a restart): nothing found in the
        // last one may be used on it.
        const std::uint32_t pid = state.processId;
        ResetGameProcessState();
        state.processId = pid;
        recordPid_ = pid;
    }
    // Opened before the window lookup, so that a window of a program that took
    // over the id is never taken for the game's.
    if (state.processId != 0) {
        state.process = host_.OpenProcess(state.processId);
        // An ended game, or a reused process id: the game has gone, whatever
        // runs now under its id.
        if (state.process && (state.process->HasExited() || !IsGameExeName(state.process->ExeName()))) {
            state.process.reset();
            state.processId = 0;
        }
    }
    if (state.processId == 0) {
        listProcessId_ = 0;
        recordPid_ = 0;
        ResetGameProcessState();
        state.state = 1;
        return;
    }
    FindGameWindow();
    if (!state.process) {
        state.processId = 0;
        state.state = 2;
        return;
    }

    const GameAddress root = ReadGameAddress(kRootPointer);
    if (!root.IsZero()) {
        if (state.objTableAddress.IsZero() || !IsHeroPresent()) {
            state.objTableAddress = root + GameRoot::kObjTableOffset;
        }
        ReadGameValue(root + GameRoot::kDataBlock, state.dataBlockAddress);
        ReadGameValue(root + GameRoot::kWord0C, state.rootWord0C);
    }
    if (state.objTableAddress.IsZero()) {
        state.process.reset();
        state.state = 3;
        return;
    }
    // The snapshot is taken once the game is frozen (GameTickGuard::Freeze).
    state.state = 5;
}

void GameProcess::RescanProcesses() {
    GameProcessState& state = TheGameProcessState();
    state.processId = 0;
    state.rescanCounter = 0;
    for (const platform::ProcessEntry& entry : host_.ListProcesses()) {
        if (IsGameExeName(entry.exeName)) {
            state.processId = entry.pid;
            // The list follows the game's new threads: listed again when
            // their number changed (or cannot be told).
            if (!entry.threadCount || *entry.threadCount != listedThreadCount_) threadListStale_ = true;
            break;
        }
    }
}

void GameProcess::FindGameWindow() {
    GameProcessState& state = TheGameProcessState();
    // The window found before, while it is still the game's, without a listing.
    if (state.gameWindow != 0) {
        const std::optional<platform::WindowEntry> window = host_.DescribeWindow(state.gameWindow);
        if (window && IsGameWindow(*window, state.processId)) {
            state.gameWindowRect = window->rect;
            return;
        }
    }
    // The last matching window wins.
    for (const platform::WindowEntry& window : host_.ListTopLevelWindows()) {
        if (IsGameWindow(window, state.processId)) {
            state.gameWindowRect = window.rect;
            state.gameWindow = window.handle;
        }
    }
}

bool GameProcess::IsHeroPresent() {
    const GameProcessState& state = TheGameProcessState();
    if (state.objTableAddress.IsZero()) return false;
    ObjRecordBuffer record;
    if (!ReadObjRecord(ObjRecordAddress(state.objTableAddress, ObjTable::kHeroRecord), record)) return false;
    return IsHeroRecord(record);
}

void GameProcess::RefreshThreadList() {
    const std::uint32_t pid = TheGameProcessState().processId;
    threadIds_.fill(0);
    const std::vector<std::uint32_t> tids = host_.ListThreads(pid);
    std::copy_n(tids.begin(), std::min(tids.size(), threadIds_.size()), threadIds_.begin());
    listedThreadCount_ = static_cast<std::uint32_t>(tids.size());
    listProcessId_ = pid;
    threadListStale_ = false;
}

bool GameProcess::IsFrozen(std::uint32_t tid) const {
    return std::any_of(frozen_.begin(), frozen_.end(), [tid](const auto& thread) { return thread->Tid() == tid; });
}

GameProcess::FreezeOutcome GameProcess::FreezeListedThreads() {
    const std::uint32_t pid = TheGameProcessState().processId;
    FreezeOutcome outcome = FreezeOutcome::kAllStopped;
    std::array<std::unique_ptr<platform::ThreadHandle>, kMaxGameThreads> opened;
    std::array<platform::ThreadHandle*, kMaxGameThreads> batch{};
    std::size_t count = 0;
    for (std::uint32_t tid : threadIds_) {
        if (tid == 0 || IsFrozen(tid)) continue;
        // Fails for a thread that has ended or whose id now belongs to another process.
        opened[count] = host_.OpenThread(pid, tid);
        if (!opened[count]) {
            outcome = FreezeOutcome::kSomeNotOpened;
            continue;
        }
        batch[count] = opened[count].get();
        ++count;
    }
    if (count == 0) return outcome;
    // Room for every thread before the first is stopped: a stopped thread
    // that could not be kept in the list would never be resumed.
    frozen_.reserve(frozen_.size() + count);
    // Entered before they stop: a tool that dies in between leaves none
    // unrecorded.
    RecordFrozenThreads(std::span(batch.data(), count));
    // All at once: the stops are waited for together.
    const std::vector<std::optional<std::uint32_t>> results = host_.SuspendThreads(std::span(batch.data(), count));
    for (std::size_t k = 0; k < count; ++k) {
        if (k < results.size() && results[k]) {
            frozen_.push_back(std::move(opened[k]));
        } else {
            outcome = FreezeOutcome::kOneNotStopped;
        }
    }
    RecordFrozenThreads();
    return outcome;
}

bool GameProcess::SuspendThreads() {
    const std::uint32_t pid = TheGameProcessState().processId;
    if (pid == 0) return false;
    bool refreshed = false;
    if (threadListStale_ || listProcessId_ != pid || threadIds_[0] == 0) {
        RefreshThreadList();
        refreshed = true;
    }
    FreezeOutcome outcome = FreezeListedThreads();
    if (outcome == FreezeOutcome::kSomeNotOpened && !refreshed) {
        RefreshThreadList();
        outcome = FreezeListedThreads();
    }
    if (outcome == FreezeOutcome::kOneNotStopped) {
        // Half a frozen game is no frozen game.
        ResumeThreads();
        return false;
    }
    return true;
}

void GameProcess::RecordFrozenThreads(std::span<platform::ThreadHandle* const> next) {
    if (record_ == nullptr) return;
    record_->pid = TheGameProcessState().processId;
    std::size_t count = 0;
    const auto enter = [&](const platform::ThreadHandle& thread) {
        if (count < record_->tids.size()) record_->tids[count++] = thread.Tid();
    };
    for (const auto& thread : frozen_) enter(*thread);
    for (const platform::ThreadHandle* thread : next) enter(*thread);
    record_->count = static_cast<std::uint32_t>(count);
}

void GameProcess::ResumeThreads() {
    for (std::size_t k = 0; k < frozen_.size(); ++k) {
        // Until the thread runs, whatever suspensions were pending.
        std::optional<std::uint32_t> previous;
        do {
            previous = frozen_[k]->Resume();
        } while (previous && *previous > 1);
        if (record_ != nullptr && k < record_->tids.size()) record_->tids[k] = 0;
    }
    frozen_.clear();
    if (record_ != nullptr) record_->count = 0;
}

void GameProcess::Detach() {
    ResumeThreads();
    TheGameProcessState().process.reset();
    TheGameProcessState().state = 0;
}

int GameProcess::ReadSnapshot() {
    ReadGameSnapshot();
    return 0;
}

void ResetGameProcessState() {
    GameProcessState& state = TheGameProcessState();
    state.state = 0;
    state.processId = 0;
    state.process.reset();
    state.objTableAddress = GameAddress{};
    state.dataBlockAddress = GameAddress{};

    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.dungeonSections.fill(GameAddress{});
    // The counters too, so that the next snapshot's previous values are these.
    snapshot.floorTurns = kUnknownFloorTurns;
    snapshot.previousFloorTurns = kUnknownFloorTurns;
    snapshot.killedCount = 0;
    snapshot.previousKilledCount = 0;
    snapshot.randomNumber = 0;
    snapshot.itemRecordTemplate[0] = 0;
}

}  // namespace game
