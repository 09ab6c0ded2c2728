/*
 * Shows the arrival times of the chosen floors in a small tool window that starts hidden. Two
 * paths meet in option_: Update feeds it the game snapshot at each tick, while the timer fits the
 * window to the number of chosen floors and repaints from the composed text. Menu commands change
 * the chosen floors directly in the option's settings, so the next timer call picks up the new
 * height. The settings are loaded when the window is created and saved when it is destroyed.
 */
#include "ui/veyra_lap_time_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/attach/game_process_state.h"
#include "settings/window_sections.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/brace_format.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

constexpr char kLapTimeTitle[] = "VeyraLapTime 0.0.1";
constexpr int kColumns = 7;
constexpr int kRows = 25;

constexpr std::int32_t kStateHeroPresent = 5;

// The floor submenus: 1-9, then ten floors each up to 99; 100 stands alone.
constexpr int kFloorRanges = 10;
constexpr int kFloorsPerRange = 10;

}  // namespace

VeyraLapTimeWindow::~VeyraLapTimeWindow() {
    // Has to happen here: once the base destructor runs, option_ is gone and a virtual call no
    // longer reaches this class's OnDestroy.
    DestroyWindow();
}

bool VeyraLapTimeWindow::Init() {
    const std::string section(settings::kSectionLapTime);
    SetNames(section, kLapTimeTitle, section);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

bool VeyraLapTimeWindow::OnCreate() {
    // Loading comes first because the timer's interval is one of the loaded values; a failed load
    // refuses the window before any timer exists.
    if (!LoadOwnSettings(option_.settings)) return false;
    GetWindow()->SetTimer(kLapTimeTimerId, static_cast<std::uint32_t>(option_.settings.refreshTime));
    SetupDrawing(kColumns, kRows, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraLapTimeWindow::OnDestroy() {
    SaveIni();
    SaveOwnSettings(option_.settings);
    if (IsAlive()) GetWindow()->KillTimer(kLapTimeTimerId);
}

void VeyraLapTimeWindow::OnPaint(platform::ui::Canvas& canvas) {
    PaintText(canvas, option_.ComposeText(), platform::ui::kTextWordBreak);
}

void VeyraLapTimeWindow::OnTimer(std::uint32_t) {
    if (!IsShown() || !IsAlive()) return;
    const int cell = LineHeight();
    // An empty list still needs one line, for the "NoData" text.
    const int lines = std::max(static_cast<int>(option_.settings.lapFloors.size()), 1);
    // The line height serves as the cell size in both directions. With a line height of 16 and ten
    // chosen floors the window becomes 7 * 16 + 6 = 118 wide and 10 * 16 + 6 = 166 high.
    const int width = kColumns * cell + 6;
    const int height = lines * cell + 6;
    if (width != Width() || height != Height()) Resize(width, height);
    GetWindow()->Repaint();
}

void VeyraLapTimeWindow::OnCommand(std::uint32_t id) {
    BaseWindowClass::OnCommand(id);
    // The base itself is excluded because there is no floor 0: 1051 switches floor 1 and 1150
    // floor 100.
    if (id > kCommandLapFloorBase && id <= kCommandLapFloorBase + VeyraLapTimeOption::kLastLapFloor) {
        option_.ToggleFloor(static_cast<int>(id - kCommandLapFloorBase));
    }
}

platform::ui::Menu VeyraLapTimeWindow::BuildMenu() const {
    const auto appendFloor = [this](platform::ui::Menu& menu, int floor) {
        AppendCheckItem(menu, std::to_string(floor), kCommandLapFloorBase + static_cast<std::uint32_t>(floor),
                        option_.IsChosen(floor));
    };
    platform::ui::Menu menu;
    AddCommonMenuHead(menu, 0);
    platform::ui::Menu floors;
    for (int range = 0; range < kFloorRanges; ++range) {
        // Range 0 would begin at floor 0, so it is raised to 1 and gives 1-9; range 9 gives 90-99.
        const int first = std::max(range * kFloorsPerRange, 1);
        const int last = range * kFloorsPerRange + kFloorsPerRange - 1;
        platform::ui::Menu rangeMenu;
        for (int floor = first; floor <= last; ++floor) appendFloor(rangeMenu, floor);
        InsertSubmenuItem(floors, MenuEnd(floors), std::move(rangeMenu),
                          game::BraceFormat("{:3d}-{:3d}", {first, last}));
    }
    appendFloor(floors, VeyraLapTimeOption::kLastLapFloor);
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(floors), "表示階層");
    AddCommonMenuTail(menu, MenuEnd(menu));
    return menu;
}

void VeyraLapTimeWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    GetWindow()->TrackPopupMenu(BuildMenu(), UiSystem().CursorPosition());
}

void VeyraLapTimeWindow::Update(bool closing) {
    // A hidden window records nothing. If it is shown again on a floor it has not noted yet, that
    // floor gets the play time of this later tick.
    if (closing || !IsShown() || game::TheGameProcessState().state != kStateHeroPresent) return;
    option_.Record(game::TheGameSnapshot());
}

}  // namespace ui
