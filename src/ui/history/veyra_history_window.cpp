/*
 * Gives the run recorder a window: it loads and saves the options, offers them in a right-click
 * menu and passes ticks on to the manager. The table kOutputRows drives both sides of the output
 * submenu, since BuildMenu draws its rows and OnCommand looks up the chosen id in the same rows.
 * Options are changed directly in the manager, so the next tick or report sees them at once.
 * Recording needs the window to be shown, because Update drops the run when it is hidden.
 */
#include "ui/history/veyra_history_window.h"

#include <array>
#include <string>
#include <utility>

#include "game/attach/game_process_state.h"
#include "settings/ini_file.h"
#include "settings/safe_save.h"
#include "settings/window_sections.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {
namespace {

using Options = settings::VeyraHistorySettings;

// Attach states the window tells apart.
constexpr std::int32_t kStateNoGame = 1;
// Compared with >=, so higher states also count as having the hero present.
constexpr std::int32_t kStateHeroPresent = 5;

constexpr char kHistoryTitle[] = "VeyraHistory 1.5.56";
constexpr int kColumns = 15;

// The submenu of output sections, in menu order: a switch toggles its
// option; a choice is a submenu of three commands from `id` that set its
// option to 0, 1 or 2.
enum class RowKind : std::uint8_t { kSwitch, kChoice, kSeparator };
// `kind` decides which member pointer is set: `flag` for a switch, `choice` for a choice, neither
// for a separator. Code must check it before using either one.
struct OutputRow {
    RowKind kind;
    std::uint32_t id = 0;
    const char* text = nullptr;
    bool Options::*flag = nullptr;
    int Options::*choice = nullptr;
};
constexpr OutputRow Switch(std::uint32_t id, const char* text, bool Options::*flag) {
    return {RowKind::kSwitch, id, text, flag, nullptr};
}
constexpr OutputRow Choice(std::uint32_t id, const char* text, int Options::*choice) {
    return {RowKind::kChoice, id, text, nullptr, choice};
}
constexpr OutputRow kSeparator{RowKind::kSeparator};

// A choice takes three ids: the one at 1061 also uses 1062 and 1063, so the next row starts at
// 1064. A new row must stay clear of such ranges, as OnCommand acts on the first match.
constexpr std::array<OutputRow, 23> kOutputRows{{
    Switch(1050, "装備アイテム", &Options::ipei),
    Switch(1051, "所持アイテム", &Options::iphi),
    Switch(1052, "初期配置アイテム", &Options::ipfi),
    Switch(1053, "アイテム", &Options::ipai),
    Switch(1054, "変化アイテム", &Options::ipci),
    Switch(1056, "店アイテム", &Options::ipsi),
    Switch(1057, "初期配置モンスター", &Options::ipfm),
    Switch(1058, "モンスター", &Options::ipam),
    Switch(1059, "初期配置罠", &Options::ipft),
    Switch(1060, "罠", &Options::ipat),
    Choice(1061, "秘技", &Options::ipah),
    Switch(1064, "地形", &Options::ipmp),
    kSeparator,
    Switch(1065, "時間データ", &Options::iptd),
    Switch(1066, "ターンデータ", &Options::ipud),
    kSeparator,
    Switch(1067, "アイテム集計", &Options::ipia),
    Switch(1068, "モンスター集計", &Options::ipma),
    Switch(1069, "罠集計", &Options::ipta),
    Choice(1073, "秘技習得階層", &Options::iphc),
    kSeparator,
    Switch(1076, "集計をTab区切りで出力", &Options::iptm),
    Switch(1077, "出現しなかったものも出力", &Options::ipra),
}};
// The position in this array is the value stored in the option, so reordering the texts would
// change the meaning of saved settings.
constexpr std::array<const char*, 3> kChoiceTexts{{"出力しない", "全ダンジョン", "秘技ダンジョンのみ"}};


}  // namespace

VeyraHistoryWindow::~VeyraHistoryWindow() {
    // Done here because in a base destructor the OnDestroy of this class could no longer be
    // reached and manager_, whose options it saves, would be gone.
    DestroyWindow();
}

bool VeyraHistoryWindow::Init() {
    const std::string section(settings::kSectionHistory);
    SetNames(section, kHistoryTitle, section);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    if (!Create(spec)) return false;
    manager_.title = Title();
    return true;
}

bool VeyraHistoryWindow::OnCreate() {
    if (!LoadOwnSettings(manager_.options)) return false;
    // The window starts hidden, and nothing is recorded until it is shown.
    SetupDrawing(kColumns, 1, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraHistoryWindow::OnDestroy() {
    SaveIni();
    SaveOwnSettings(manager_.options);
}

void VeyraHistoryWindow::OnPaint(platform::ui::Canvas& canvas) {
    PaintText(canvas, Title(), platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine);
}

void VeyraHistoryWindow::OnCommand(std::uint32_t id) {
    BaseWindowClass::OnCommand(id);
    Options& options = manager_.options;
    if (id == kCommandHistoryToggleAuto) {
        options.iasd = !options.iasd;
        // A SetData still pending from manual mode is not carried across the switch.
        manager_.acquireNow = false;
        return;
    }
    if (id == kCommandHistorySetData) {
        manager_.acquireNow = true;
        return;
    }
    for (const OutputRow& row : kOutputRows) {
        if (row.kind == RowKind::kSwitch && row.id == id) {
            options.*row.flag = !(options.*row.flag);
            return;
        }
        // Command 1063 falls in the row at 1061 and stores 1063 - 1061 = 2; 1064 is past its end
        // and goes on to the next rows.
        if (row.kind == RowKind::kChoice && id >= row.id && id < row.id + kChoiceTexts.size()) {
            options.*row.choice = static_cast<int>(id - row.id);
            return;
        }
    }
}

platform::ui::Menu VeyraHistoryWindow::BuildMenu() const {
    const Options& options = manager_.options;
    platform::ui::Menu menu;
    AddCommonMenuHead(menu, 0);

    platform::ui::Menu acquisition;
    // Both entries send the same toggle, so choosing either one flips the mode.
    AppendCheckItem(acquisition, "Auto", kCommandHistoryToggleAuto, options.iasd);
    AppendCheckItem(acquisition, "Manual", kCommandHistoryToggleAuto, !options.iasd);
    if (!options.iasd) AppendCheckItem(acquisition, "SetData", kCommandHistorySetData, false);
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(acquisition), "データ取得");

    platform::ui::Menu output;
    for (const OutputRow& row : kOutputRows) {
        switch (row.kind) {
        case RowKind::kSwitch:
            AppendCheckItem(output, row.text, row.id, options.*row.flag);
            break;
        case RowKind::kChoice: {
            platform::ui::Menu choices;
            for (std::uint32_t k = 0; k < kChoiceTexts.size(); ++k) {
                // Checked by comparing values, so an option outside 0 to 2 shows no check mark at
                // all.
                AppendCheckItem(choices, kChoiceTexts[k], row.id + k, options.*row.choice == static_cast<int>(k));
            }
            InsertSubmenuItem(output, MenuEnd(output), std::move(choices), row.text);
            break;
        }
        case RowKind::kSeparator:
            InsertSeparator(output, MenuEnd(output));
            break;
        }
    }
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(output), "出力項目");

    AddCommonMenuTail(menu, MenuEnd(menu));
    return menu;
}

void VeyraHistoryWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    // The menu is built anew for each click, which keeps its check marks in step with the options.
    GetWindow()->TrackPopupMenu(BuildMenu(), UiSystem().CursorPosition());
}

void VeyraHistoryWindow::Update(bool closing) {
    // Comes before the closing test, so a hidden window drops its run even on the closing tick.
    if (!IsShown()) manager_.Abandon();
    if (closing || !IsShown()) return;
    const std::int32_t state = game::TheGameProcessState().state;
    if (state == kStateNoGame) {
        // Runs on every tick without a game, but acts once: the first call leaves the manager
        // idle, and later ones return at once.
        manager_.GameGone();
    } else if (state >= kStateHeroPresent) {
        // States between the two constants reach neither call, so a run being recorded simply
        // waits there.
        manager_.Update();
    }
}

}  // namespace ui
