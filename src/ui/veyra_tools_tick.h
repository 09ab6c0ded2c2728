#pragma once

// The main window's per-tick work on the game, carrying out its options:
// the game window's size and place, the priorities, the run seed, the hero's
// values, the repairs the options ask for, the one-shot requests and the
// oldest queued job.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/records/record_field.h"
#include "settings/veyra_tools_option.h"

namespace ui {

// What the options tick needs of the layers above it: the running hack's
// answers (the defaults without a hack that applies to this dungeon), the
// equipment's strength and a way to tell the user.
struct OptionsTickSupport {
    bool hackRunning = false;
    bool hackReseeds = false;        // the hack wants a new run seed at every floor start
    std::int32_t hackRandomSeed = -1;  // the hack's fixed seed, -1: none
    std::uint8_t statusMask = 7;     // bit 0 HP, bit 1 strength (and the shopkeeper fix), bit 2 fullness
    bool hackKeepsSealBonus = false;  // the resonance fix is left to the hack
    // The six strength values (weapon base, number, attack, shield base,
    // number, defence) of the hero's inventory record.
    std::function<std::array<std::uint16_t, 6>(game::ConstObjView inventory)> equipStrength;
    // An information message (text, caption).
    std::function<void(const std::string&, const std::string&)> tell;
    // The save dialog (initial folder, default name, filter; code page 932):
    // the chosen path, nothing when cancelled.
    std::function<std::optional<std::filesystem::path>(const std::string&, const std::string&, const std::string&)>
        chooseSavePath;
    // Milliseconds of a steady clock.
    std::function<std::uint64_t()> nowMs;
};

inline constexpr char kOptionsCaption[] = "VeyraTools";
inline constexpr char kRenamedMessage[] = "ケルナの名前を変更しました。\n(次の階or冒険から反映されます)";
inline constexpr char kDumpFailedMessage[] = "ファイルが作成できませんでした";
inline constexpr char kDumpFailedCaption[] = "メモリダンプエラー";
inline constexpr char kCaptureSavedMessage[] = "保存しました。";
inline constexpr char kCaptureFailedMessage[] = "ファイルの作成に失敗しました。";
inline constexpr char kCaptureDefaultName[] = "capture.png";
// A capture is taken by the first tick this long after its request, so the
// menu that asked for it has left the screen (the game runs meanwhile).
inline constexpr std::uint32_t kCaptureDelayMs = 500;

// The folder of a path: its parent as the system reads it (on Windows a
// Shift-JIS trail byte is no separator, as the path is wide there).
std::filesystem::path DirectoryOfPath(const std::filesystem::path& path);

// The tick's work on the options it is given, which carry its state (the
// requests are lowered as they are done, the capture folder follows the
// user's choice).
class VeyraToolsTick {
public:
    explicit VeyraToolsTick(settings::VeyraToolsOption& option) : option_(option) {}

    // Before the game is frozen, with a game state attached: the game window
    // takes its preset's client size (keeping its frame) and, when pinned,
    // the stored position. Each is done only when it differs.
    void PlaceGameWindow();
    void ResizeGameWindow();
    // The game's process is kept below the tool's priority, and the tool's
    // process and GUI thread take the priority's classes.
    void ApplyPriority();
    // The tool's start: realtime process, time-critical GUI thread.
    static void ApplyStartPriority();

    // A new run seed is chosen at every floor start.
    bool SeedForced(const OptionsTickSupport& support) const;
    // The tick's work while the hero is present, in order: the run seed, the
    // hero status, the floor restart bit, the terrain sets, the resonance
    // and invincibility fixes, the new name, the blank-scroll flags, the
    // memory dump, the capture and the oldest queued job.
    void Update(const OptionsTickSupport& support);
    void CheckHeroStatus(const OptionsTickSupport& support);
    // After the window pass, on the first tick of a floor: the run seed into
    // the game when forced, and the master data byte that goes with it.
    void WriteFloorSeed(const OptionsTickSupport& support);
    // The object table into a new file named after the local time of `time`
    // (0: now); a name in use gets "_2", "_3"... The table is read now, the
    // file written after the release. Nothing is written when the table
    // cannot be read; every failure is told.
    void DumpMemory(const OptionsTickSupport& support, std::int64_t time = 0);
    // The game window's client area as a PNG file where the user chooses:
    // the image and the choice are taken now, the file is encoded and
    // written after the release, beside the chosen one under a new name and
    // then renamed over it, so a failure leaves an existing file as it was.
    // The save path becomes the chosen file's folder.
    void DoScreenCapture(const OptionsTickSupport& support);

private:
    void KeepRunSeed(const OptionsTickSupport& support);
    void FixResonance(const OptionsTickSupport& support);
    void FixInvincibility();
    void WriteHeroName(const OptionsTickSupport& support);
    void WriteScrollFlags();

    settings::VeyraToolsOption& option_;
    // When the requested capture is due.
    std::optional<std::uint64_t> captureDueMs_;
};

}  // namespace ui
