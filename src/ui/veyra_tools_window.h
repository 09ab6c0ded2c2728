#pragma once

#include <cstdint>

#include "settings/veyra_tools_option.h"
#include "net/http/local_http_server.h"
#include "ui/base_window.h"
#include "ui/veyra_tools_tick.h"

namespace ui {

inline constexpr char kProgramVersion[] = "2.3.773";
// Command of the main window's "終了".
inline constexpr std::uint32_t kCommandQuit = kCommandDestroy;

// The main window's own commands.
inline constexpr std::uint32_t kCommandSizePresetFirst = 1051;  // + preset, 0 to 16
inline constexpr std::uint32_t kCommandSizePresetLast = 1067;
inline constexpr std::uint32_t kCommandPriorityRealtime = 1068;
inline constexpr std::uint32_t kCommandPriorityHigh = 1069;
inline constexpr std::uint32_t kCommandPriorityAboveNormal = 1070;
inline constexpr std::uint32_t kCommandPriorityNormal = 1071;
inline constexpr std::uint32_t kCommandPinGameWindow = 1072;
inline constexpr std::uint32_t kCommandChangeRandomNumbers = 1073;
inline constexpr std::uint32_t kCommandCheckStatus = 1074;
inline constexpr std::uint32_t kCommandKillShopkeeperFix = 1075;
inline constexpr std::uint32_t kCommandAddMapset = 1076;
inline constexpr std::uint32_t kCommandResonanceFix = 1077;
inline constexpr std::uint32_t kCommandInvincibilityFix = 1078;
inline constexpr std::uint32_t kCommandScrollFlagsNormal = 1082;
inline constexpr std::uint32_t kCommandScrollFlagsAll = 1083;
inline constexpr std::uint32_t kCommandScrollFlagsNothing = 1084;
inline constexpr std::uint32_t kCommandMemoryDump = 1085;
inline constexpr std::uint32_t kCommandCapture = 1086;
inline constexpr std::uint32_t kCommandShowSetting = 1087;

// The main window ("01Main"): a one-line strip with the program's title.
// Its menu opens and closes the other windows, switches the program's
// options and raises the one-shot requests; its per-tick hooks keep the game
// window's size and place, set the priorities, run the options' tick and
// write the run seed at a floor start. Destroying it sets the closing flag
// of its options, which ends the program.
class VeyraToolsWindow final : public BaseWindowClass {
public:
    VeyraToolsWindow() = default;
    ~VeyraToolsWindow() override;

    bool Init() override;
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    void OnRButtonDown(platform::ui::Point where) override;
    void OnCommand(std::uint32_t id) override;
    // Closing the main window ends the program, as "終了" does.
    void OnClose() override;

    // With a game state attached: the game window's size and place.
    void PreUpdate(bool closing) override;
    // With a game state attached: the priorities; with the hero present: the options' tick.
    void Update(bool closing) override;
    // With the hero present: the run seed at a floor start.
    void PostUpdate(bool closing) override;

    // The menu as it would be shown now.
    platform::ui::Menu BuildMenu() const;
    // What the options' tick needs of the running hack and the user.
    static OptionsTickSupport TickSupport();

    settings::VeyraToolsOption& Option() { return option_; }

private:
    settings::VeyraToolsOption option_;
    // Started at creation for the setting's port; goes before the options' queue.
    net::LocalHttpApi http_{option_.jobs};
    VeyraToolsTick tick_{option_};
};

}  // namespace ui
