#pragma once

#include <cstdint>

#include "settings/veyra_network_option.h"
#include "platform/ui/menu.h"
#include "ui/base_window.h"

namespace ui {

// Commands of the network window.
inline constexpr std::uint32_t kCommandNetworkStartServer = 1051;
inline constexpr std::uint32_t kCommandNetworkStopServer = 1052;
inline constexpr std::uint32_t kCommandNetworkConnect = 1053;
inline constexpr std::uint32_t kCommandNetworkDisconnect = 1054;
inline constexpr std::uint32_t kCommandNetworkLogLevelFirst = 1055;  // 1055-1058: LogLevel 0-3

// "14Network": the cooperative-play connection's state and its last log
// lines; its menu starts and stops the server or the client and picks how
// much of the log is shown. Painted whenever the log changes, from whichever
// thread wrote it.
class VeyraNetworkWindow final : public BaseWindowClass {
public:
    VeyraNetworkWindow() = default;
    // Stops the connection and waits for its thread, then destroys the
    // window, which saves the settings.
    ~VeyraNetworkWindow() override;

    bool Init() override;
    // Loads the settings, gives the option its connection, takes the
    // option's repaints and sets up drawing.
    bool OnCreate() override;
    // No more repaints; saves the common and the window's settings.
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then the window's.
    void OnCommand(std::uint32_t id) override;

    // The menu for a connection state and log level.
    platform::ui::Menu BuildMenu(settings::NetworkState state, int logLevel) const;
    settings::VeyraNetworkOption& Option() { return option_; }

private:
    settings::VeyraNetworkOption option_;
};

}  // namespace ui
