#pragma once

// Keeps a run restartable after the game was lost: while recording, a
// snapshot of the run is taken on every new floor from floor 2 on and written
// to the restart file once the game's threads are resumed (only when its
// bytes differ from the file written last); when the game comes back, the
// snapshot can be written into a new run of the same dungeon on floor 1,
// turn 1.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/file_replace.h"
#include "ui/restart/restart_record.h"

namespace ui {

// Stored in the restart file as its number; a value outside these (only
// from an edited file) does nothing.
enum class RestartState : std::int32_t {
    kStopped = 0,
    kRecording = 1,
    kWaitingForGame = 2,
    kRestorable = 3,
    kRestoring = 4,
};

// "停止", "記録中", ...; empty for a value outside the states.
std::string RestartStateName(RestartState state);

// Captions of the manager's messages.
inline constexpr char kRestartCaption[] = "VeyraRestart";
inline constexpr char kRestartErrorCaption[] = "VeyraRestartError";

class RestartManager {
public:
    // How the restart file is read and written; the defaults are
    // ReadRestartFile and WriteRestartFile.
    struct FileAccess {
        std::function<RestartRecord(const std::filesystem::path&, std::int32_t)> read;
        std::function<platform::FileWriteResult(const RestartRecord&, const std::filesystem::path&, std::int32_t)>
            write;
    };

    // "$rst" in the program's folder, scrambled with the key of the
    // section's "FileKey". When the settings cannot be read the file is
    // neither read nor written (its key is not known).
    RestartManager();
    // The file at `path` with `key`, through `files`; then LoadFile.
    RestartManager(FileAccess files, std::filesystem::path path, std::int32_t key);
    // Writes the record with state 0 at once, so a tool that ends normally
    // leaves no pending restart.
    ~RestartManager();
    RestartManager(const RestartManager&) = delete;
    RestartManager& operator=(const RestartManager&) = delete;

    // The record from the file; the state is the one stored in it.
    void LoadFile();
    // One tick of the shown window, by the attach state of the tick: the
    // game gone or not reachable moves a recording or a pending restore on;
    // attached (threads frozen, snapshot current), Update.
    void Tick();
    // One step of the state machine on an attached tick.
    void Update();
    // Writes the record into the game and moves the hero onto the floor
    // state's position; nothing without an open process.
    void Restore();
    // Takes the snapshot of the current floor into the record, and its bytes
    // for the file written after the release (WriteFileAfterRelease).
    void TakeSnapshot();

    RestartState state = RestartState::kStopped;
    const RestartRecord& Record() const { return *record_; }
    RestartRecord& Record() { return *record_; }
    const std::filesystem::path& FilePath() const { return writer_->path; }
    std::int32_t FileKey() const { return writer_->key; }

private:
    // The file's side, shared with the writes queued for after the release.
    struct FileWriter {
        FileAccess files;
        std::filesystem::path path;
        std::int32_t key = 0;
        // The stored bytes of the file written last; empty before the first.
        std::string lastWritten;
        // The last write failed and was told; the next failure is not.
        bool failing = false;
        // Writes the record whose stored bytes are `bytes`, unless the file
        // holds them already.
        platform::FileWriteResult Write(const RestartRecord& record, std::string bytes);
        // Tells a failed write, once until a write works again.
        void Tell(const platform::FileWriteResult& result);
    };

    // Queues the write of the record as it is now, when its bytes differ
    // from the file written last.
    void WriteFileAfterRelease();

    std::shared_ptr<FileWriter> writer_;
    std::unique_ptr<RestartRecord> record_;
};

// Told when the restart file could not be written; the reason follows.
inline constexpr char kRestartWriteFailedMessage[] = "Restartデータを保存できませんでした。";

}  // namespace ui
