/*
 * Shows the chosen play values as one centred line and can keep that line attached to the game
 * window. Update does the tick's work: it moves the window by the position preset and refreshes
 * the option's texts from the snapshot. The timer separately adapts the width and repaints, so a
 * switched text shows up at the next timer call. The menu and OnCommand both index kTimeTexts,
 * whose order ties each command to its flag.
 */
#include "ui/veyra_time_window.h"

#include <array>
#include <string>
#include <utility>

#include "game/attach/game_process_state.h"
#include "settings/window_sections.h"
#include "game/snapshot/game_snapshot.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

constexpr char kTimeTitle[] = "VeyraTime 1.1.33";
constexpr int kColumns = 40;
constexpr int kRows = 1;

// Attach states the window tells apart.
constexpr std::int32_t kStateProcessFound = 2;
// Compared for equality when the texts are rebuilt, whereas following the game window needs just
// kStateProcessFound or higher.
constexpr std::int32_t kStateHeroPresent = 5;

// The position presets the window offers; it follows the game window with
// the last two.
struct PositionPreset {
    // Also the value compared with the saved position setting, so changing an id changes which
    // stored setting it matches.
    std::uint32_t id;
    const char* menuText;
};
constexpr std::uint32_t kPinBottomLeft = 1012;
constexpr std::uint32_t kPinBottomRight = 1014;
constexpr std::array<PositionPreset, 3> kPositionPresets{{
    {1010, "固定なし"},
    {kPinBottomLeft, "左下に固定"},
    {kPinBottomRight, "右下に固定"},
}};
// The PC time's item stands apart at the end of the display submenu.
constexpr std::size_t kPcTimeText = kTimeTexts.size() - 1;

}  // namespace

VeyraTimeWindow::~VeyraTimeWindow() {
    // Destroyed while option_ still exists, since OnDestroy reads its settings; the base
    // destructor would be too late for that.
    DestroyWindow();
}

bool VeyraTimeWindow::Init() {
    const std::string section(settings::kSectionTime);
    SetNames(section, kTimeTitle, section);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

bool VeyraTimeWindow::OnCreate() {
    // The timer interval comes from the loaded settings, so a failed load returns before the timer
    // is started.
    if (!LoadOwnSettings(option_.settings)) return false;
    GetWindow()->SetTimer(kTimeTimerId, static_cast<std::uint32_t>(option_.settings.refreshTime));
    SetupDrawing(kColumns, kRows, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraTimeWindow::OnDestroy() {
    SaveIni();
    SaveOwnSettings(option_.settings);
    if (IsAlive()) GetWindow()->KillTimer(kTimeTimerId);
}

void VeyraTimeWindow::OnPaint(platform::ui::Canvas& canvas) {
    PaintText(canvas, option_.ComposeText(),
              platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine);
}

void VeyraTimeWindow::OnTimer(std::uint32_t) {
    if (!IsShown() || !IsAlive()) return;
    // Just the width depends on the chosen texts; the height is passed back unchanged.
    const int width = option_.Width(LineHeight());
    if (width != Width()) Resize(width, Height());
    GetWindow()->Repaint();
}

void VeyraTimeWindow::OnCommand(std::uint32_t id) {
    BaseWindowClass::OnCommand(id);
    // Ids outside 1050-1057 would index past kTimeTexts, so they leave here after the base has
    // seen them.
    if (id < kCommandTimeTextFirst || id >= kCommandTimeTextFirst + kTimeTexts.size()) return;
    // Binds to the settings member itself through the table's member pointer. Command 1053, for
    // example, gives index 3 and flips printFloorTurn.
    bool& flag = option_.settings.*kTimeTexts[id - kCommandTimeTextFirst].flag;
    flag = !flag;
}

platform::ui::Menu VeyraTimeWindow::BuildMenu() const {
    platform::ui::Menu menu;
    AddCommonMenuHead(menu, 0);

    platform::ui::Menu display;
    for (std::uint32_t k = 0; k < kTimeTexts.size(); ++k) {
        if (k == kPcTimeText) InsertSeparator(display, MenuEnd(display));
        AppendCheckItem(display, kTimeTexts[k].menuText, kCommandTimeTextFirst + k, option_.IsEnabled(k));
    }
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(display), "表示");
    InsertSeparator(menu, MenuEnd(menu));

    platform::ui::Menu position;
    const int preset = Settings().position;
    for (const PositionPreset& item : kPositionPresets) {
        AppendCheckItem(position, item.menuText, item.id, preset == static_cast<int>(item.id));
    }
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(position), "位置");

    AddCommonMenuTail(menu, MenuEnd(menu));
    return menu;
}

void VeyraTimeWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    GetWindow()->TrackPopupMenu(BuildMenu(), UiSystem().CursorPosition());
}

void VeyraTimeWindow::Update(bool closing) {
    if (closing || !IsShown()) return;
    const game::GameProcessState& state = game::TheGameProcessState();
    if (state.state >= kStateProcessFound) {
        const platform::Rect& game = state.gameWindowRect;
        // With the game's bottom edge at 800 and a line height of 16, the strip's top lies at 800
        // - 16 - 11 = 773, inside the game window's rectangle.
        const int top = game.bottom - LineHeight() - 11;
        const int preset = Settings().position;
        if (preset == static_cast<int>(kPinBottomLeft)) MoveTo(game.left + 5, top);
        // Uses the width the chosen texts need, not the window's current one, so the right edge is
        // placed for the size the next timer call sets. With a right edge of 900 and a width of
        // 70, x is 900 - 70 - 5 = 825.
        if (preset == static_cast<int>(kPinBottomRight)) MoveTo(game.right - option_.Width(LineHeight()) - 5, top);
    }
    // Without a hero the texts keep their last values, and the window goes on showing them.
    if (state.state == kStateHeroPresent) option_.UpdateTexts(game::TheGameSnapshot());
}

}  // namespace ui
