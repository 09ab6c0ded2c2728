/*
 * Drives the restart manager and shows its state. While the window is shown, Update passes each
 * call on to the manager's Tick; the menu commands do no restoring themselves but only change
 * manager_.state and leave the rest to the manager. Painting reads the same state through Text,
 * and a timer repaints it, so a change appears within about two seconds.
 */
#include "ui/restart/veyra_restart_window.h"

#include <string>

#include "settings/window_sections.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {
namespace {

constexpr char kRestartTitle[] = "VeyraRestart 1.2.0";
constexpr int kColumns = 15;
constexpr std::uint32_t kRepaintTimerId = 1;
constexpr std::uint32_t kRepaintTimerMs = 2000;

}  // namespace

VeyraRestartWindow::~VeyraRestartWindow() {
    // Has to run in this destructor: the OnDestroy override and manager_ are still usable here,
    // but no longer once the base destructor runs.
    DestroyWindow();
}

bool VeyraRestartWindow::Init() {
    const std::string section(settings::kSectionRestart);
    SetNames(section, kRestartTitle, section);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

bool VeyraRestartWindow::OnCreate() {
    GetWindow()->SetTimer(kRepaintTimerId, kRepaintTimerMs);
    SetupDrawing(kColumns, 1, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraRestartWindow::OnDestroy() {
    if (IsAlive()) GetWindow()->KillTimer(kRepaintTimerId);
    SaveIni();
}

std::string VeyraRestartWindow::Text() const {
    return Title() + " " + RestartStateName(manager_.state);
}

void VeyraRestartWindow::OnPaint(platform::ui::Canvas& canvas) {
    PaintText(canvas, Text(), platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine);
}

void VeyraRestartWindow::OnTimer(std::uint32_t id) {
    if (id == kRepaintTimerId && IsShown() && IsAlive()) GetWindow()->Repaint();
}

platform::ui::Menu VeyraRestartWindow::BuildMenu() const {
    platform::ui::Menu menu;
    std::uint32_t position = AddCommonMenuHead(menu, 0);
    InsertStringItem(menu, position++, "Restart", kCommandRestart, 0);
    // Deletion is offered only in the restorable state; position then moves on by one more, so the
    // common tail follows the last inserted item either way.
    if (manager_.state == RestartState::kRestorable) {
        InsertStringItem(menu, position++, "Restartデータ削除", kCommandRestartDelete, 0);
    }
    AddCommonMenuTail(menu, position);
    return menu;
}

void VeyraRestartWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    GetWindow()->TrackPopupMenu(BuildMenu(), UiSystem().CursorPosition());
}

void VeyraRestartWindow::OnCommand(std::uint32_t id) {
    BaseWindowClass::OnCommand(id);
    if (id == kCommandRestart) {
        const char* message = nullptr;
        switch (manager_.state) {
        case RestartState::kStopped:
            message = "データを記録していません。\n或いはリスタート実行済みです。";
            break;
        case RestartState::kRecording:
            message = "データ記録中です。\nリスタートの必要はありません。";
            break;
        case RestartState::kWaitingForGame:
            message = "ケルナの起動が確認できません。";
            break;
        case RestartState::kRestorable:
            // The one state that starts something: no message is set, so the command returns
            // silently with the state changed.
            manager_.state = RestartState::kRestoring;
            break;
        case RestartState::kRestoring:
            message = "既に処理実行中です。";
            break;
        }
        if (message != nullptr) ShowInfoMessage(message, Title());
        return;
    }
    // The id is tested first, so the question appears only for this command.
    if (id == kCommandRestartDelete &&
        AskYesNo("記録したデータを削除します。\n宜しいですか？", Title())) {
        manager_.state = RestartState::kStopped;
    }
}

void VeyraRestartWindow::Update(bool closing) {
    // A hidden window does not tick the manager, so hiding it pauses the work driven from here.
    if (closing || !IsShown()) return;
    manager_.Tick();
}

}  // namespace ui
