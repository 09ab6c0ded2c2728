/*
 * Puts the cooperative-play connection's controls and log into a tool window. The option holds the
 * connection's state and the log; this window gives it a runner and a repaint callback, draws the
 * text it supplies and passes menu commands on to it. Since log lines can come from another
 * thread, the callback's lifetime matters: it is set once the window exists, removed when the
 * window is destroyed, and the connection is shut down before that.
 */
#include "ui/veyra_network_window.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "settings/window_sections.h"
#include "net/coop/veyra_tcp_ip.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {
namespace {

using settings::NetworkState;

constexpr char kNetworkTitle[] = "VeyraNetwork 0.1.5";
constexpr int kColumns = 30;
constexpr int kRows = 1 + static_cast<int>(settings::kNetworkLogLines);
constexpr char kNoAddressMessage[] = "設定画面でサーバーのアドレスを入力して下さい。";

// The start and stop items, each offered in one state only.
struct ConnectionItem {
    const char* text;
    std::uint32_t id;
    NetworkState offeredIn;
};
// An idle connection offers two items, starting the server and connecting; a running server or
// client offers just its own stop item.
constexpr std::array<ConnectionItem, 4> kConnectionItems{{
    {"サーバーを起動", kCommandNetworkStartServer, NetworkState::kIdle},
    {"サーバーを停止", kCommandNetworkStopServer, NetworkState::kServerRunning},
    {"サーバーに接続", kCommandNetworkConnect, NetworkState::kIdle},
    {"サーバーから切断", kCommandNetworkDisconnect, NetworkState::kClientRunning},
}};
// The log submenu, by level.
constexpr std::array<const char*, settings::kNetworkLogLevelAll + 1> kLogLevelTexts{{
    "Critical 以上",
    "Warning 以上",
    "Info 以上",
    "All",
}};

}  // namespace

VeyraNetworkWindow::~VeyraNetworkWindow() {
    // The connection goes first, while the window still exists, because its thread may call the
    // repaint callback, which holds a pointer to the window.
    option_.Shutdown();
    DestroyWindow();
}

bool VeyraNetworkWindow::Init() {
    const std::string section(settings::kSectionNetwork);
    SetNames(section, kNetworkTitle, section);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

bool VeyraNetworkWindow::OnCreate() {
    // A failed load leaves the option without a runner or a repaint callback.
    if (!LoadOwnSettings(option_)) return false;
    option_.SetRunner(std::make_unique<net::VeyraTcpIp<settings::VeyraNetworkOption>>());
    // Captures the window pointer rather than this object. The callback can run on the
    // connection's thread, hence the invalidation meant for any thread instead of a direct
    // repaint.
    option_.SetRepaint([window = GetWindow()] { window->InvalidateFromAnyThread(); });
    SetupDrawing(kColumns, kRows, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraNetworkWindow::OnDestroy() {
    // Removed before the settings are saved, so that a log line written meanwhile no longer
    // reaches for a window that is going away.
    option_.SetRepaint(nullptr);
    SaveIni();
    SaveOwnSettings(option_);
}

void VeyraNetworkWindow::OnPaint(platform::ui::Canvas& canvas) {
    option_.PaintText([&](const std::string& text) { PaintText(canvas, text, platform::ui::kTextWordBreak); });
}

platform::ui::Menu VeyraNetworkWindow::BuildMenu(NetworkState state, int logLevel) const {
    platform::ui::Menu menu;
    std::uint32_t position = AddCommonMenuHead(menu, 0);
    for (const ConnectionItem& item : kConnectionItems) {
        // The position advances just for items really inserted, so the skipped ones leave no gap
        // before the log submenu.
        if (item.offeredIn == state) InsertStringItem(menu, position++, item.text, item.id, 0);
    }
    platform::ui::Menu levels;
    for (std::uint32_t level = 0; level < kLogLevelTexts.size(); ++level) {
        // The level's index is also its offset from the first log command, so the order of
        // kLogLevelTexts fixes which command means which level.
        AppendCheckItem(levels, kLogLevelTexts[level], kCommandNetworkLogLevelFirst + level,
                        static_cast<int>(level) == logLevel);
    }
    InsertSubmenuItem(menu, position++, std::move(levels), "ログ");
    AddCommonMenuTail(menu, position);
    return menu;
}

void VeyraNetworkWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    GetWindow()->TrackPopupMenu(BuildMenu(option_.State(), option_.LogLevel()), UiSystem().CursorPosition());
}

void VeyraNetworkWindow::OnCommand(std::uint32_t id) {
    // The common commands are handled by the base; the ids below are this window's own.
    BaseWindowClass::OnCommand(id);
    switch (id) {
    case kCommandNetworkStartServer:
        option_.StartServer();
        return;
    case kCommandNetworkStopServer:
        option_.StopServer();
        return;
    case kCommandNetworkConnect:
        // Checked here so that an empty address leads to a message and no connection attempt is
        // started.
        if (option_.clientAddress.empty()) {
            ShowInfoMessage(kNoAddressMessage, ClassName());
            return;
        }
        option_.StartClient();
        return;
    case kCommandNetworkDisconnect:
        option_.StopClient();
        return;
    default:
        break;
    }
    // The size of the text table bounds the range: 1055 to 1058 are accepted, and 1057 sets level
    // 2.
    if (id >= kCommandNetworkLogLevelFirst && id < kCommandNetworkLogLevelFirst + kLogLevelTexts.size()) {
        option_.SetLogLevel(static_cast<int>(id - kCommandNetworkLogLevelFirst));
    }
}

}  // namespace ui
