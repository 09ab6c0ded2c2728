#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "settings/main_thread_jobs.h"
#include "settings/window_sections.h"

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

// The main window's option object: the settings of the section "Main", the
// requests its menu raises for the next tick, and the queue of work other
// threads hand to the GUI thread. The main window's tick carries them out.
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
};

}  // namespace settings
