#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "settings/main_thread_jobs.h"
#include "settings/window_sections.h"
#include "game/records/record_field.h"
#include "platform/game_host.h"

namespace settings {

// Client sizes of the game window's size presets; preset 0 leaves the size
// alone, and so does any preset outside the table.
struct ClientSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
inline constexpr std::array<ClientSize, 17> kGameWindowSizes{{
    {0, 0},      {160, 120}, {256, 192}, {320, 240},  {384, 288},  {400, 300},  {480, 360},
    {512, 384},  {600, 450}, {640, 480}, {768, 576},  {800, 600},  {960, 720},  {1024, 768},
    {1200, 900}, {1280, 960}, {1600, 1200},
}};
ClientSize GameWindowSizeOf(int preset);

// The one-shot request of the blank-scroll flags.
enum class ScrollFlagsRequest : std::int32_t {
    kNone = 0,
    kNormal = 4,    // the scrolls normally writable
    kAll = 5,       // every scroll
    kNothing = 6,   // none
};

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
    // Waits that long on the GUI thread.
    std::function<void(std::uint32_t ms)> waitMs;
};

inline constexpr char kOptionsCaption[] = "VeyraTools";
inline constexpr char kRenamedMessage[] = "ケルナの名前を変更しました。\n(次の階or冒険から反映されます)";
inline constexpr char kDumpFailedMessage[] = "ファイルが作成できませんでした";
inline constexpr char kDumpFailedCaption[] = "メモリダンプエラー";
inline constexpr char kCaptureSavedMessage[] = "保存しました。";
inline constexpr char kCaptureFailedMessage[] = "ファイルの作成に失敗しました。";
inline constexpr char kCaptureDefaultName[] = "capture.png";
// The menu that asked for a capture leaves the screen meanwhile.
inline constexpr std::uint32_t kCaptureDelayMs = 500;

// The folder of a path: its parent as the system reads it (on Windows a
// Shift-JIS trail byte is no separator, as the path is wide there).
std::filesystem::path DirectoryOfPath(const std::filesystem::path& path);

// What the screen shows in the game window's client area, handed to
// `consumer` during the call; false without a game process or window, or
// when nothing could be taken.
bool CaptureGameWindow(const std::function<void(const platform::ScreenImage&)>& consumer);

// The main window's option object: the settings of the section "Main", the
// requests its menu raises for the next tick, and its per-tick work.
class VeyraToolsOption {
public:
    // The hero name buffer; the name itself takes at most 8 bytes.
    static constexpr std::size_t kHeroNameSize = 9;

    VeyraToolsOption() = default;
    // Closes the job queue; the local HTTP server (held by the main window)
    // is stopped before.
    ~VeyraToolsOption();
    VeyraToolsOption(const VeyraToolsOption&) = delete;
    VeyraToolsOption& operator=(const VeyraToolsOption&) = delete;

    std::string section{kSectionMain};
    int gameWindowX = 0;
    int gameWindowY = 0;
    bool keepGameWindowPosition = false;
    int gameWindowSize = 0;  // client size preset, 0 = leave alone, 1 to 16
    bool changeRandomNumbers = false;
    bool checkVeyraStatus = false;
    bool killTenshu = false;
    bool addMapset = false;
    bool dragonSet = false;
    bool mutekiBug = false;
    std::array<char, kHeroNameSize> heroName{};  // Shift-JIS, zero bytes after the name
    bool renameRequest = false;                 // not stored
    ScrollFlagsRequest scrollFlagsRequest = ScrollFlagsRequest::kNone;
    bool dumpRequest = false;
    bool captureRequest = false;
    std::string savePath;                       // capture folder
    int priority = 1;                           // 1 or 2
    int httpPort = 0;                           // 1 to 65535 starts the local HTTP server
    bool closing = false;                       // set once the main window is destroyed; never cleared
    std::map<std::string, bool*> shownFlags;    // window key -> that window's shown flag
    // Memory dumps go here; empty: the current folder.
    std::filesystem::path dumpFolder;
    // Work of the local HTTP server's handlers for the GUI thread.
    MainThreadJobs jobs;

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);

    // Keeps the longest start of `name` that fits the buffer with its
    // terminating zero, never half a two-byte character.
    void SetHeroName(std::string_view name);
    std::string HeroName() const;

    // The shown flag of the window with that key; null when there is none.
    bool* ShownFlagOf(const std::string& windowKey) const;

    // Other threads hand work to the GUI thread (see MainThreadJobs::Run).
    JobResult RunOnMainThread(std::function<void()> job, std::uint32_t waitMs = kJobWaitMs);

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
    // memory dump, the capture and the queued jobs.
    void Update(const OptionsTickSupport& support);
    void CheckHeroStatus(const OptionsTickSupport& support);
    // After the window pass, on the first tick of a floor: the run seed into
    // the game when forced, and the master data byte that goes with it.
    void WriteFloorSeed(const OptionsTickSupport& support);
    // The object table into a new file named after the local time of `time`
    // (0: now); a name in use gets "_2", "_3"... Nothing is written when the
    // table cannot be read; every failure is told.
    void DumpMemory(const OptionsTickSupport& support, std::int64_t time = 0);
    // The game window's client area as a PNG file where the user chooses:
    // written beside it under a new name and then renamed over it, so a
    // failure leaves an existing file as it was. The save path becomes the
    // chosen file's folder.
    void DoScreenCapture(const OptionsTickSupport& support);

private:
    void KeepRunSeed(const OptionsTickSupport& support);
    void FixResonance(const OptionsTickSupport& support);
    void FixInvincibility();
    void WriteHeroName(const OptionsTickSupport& support);
    void WriteScrollFlags();
};

}  // namespace settings
