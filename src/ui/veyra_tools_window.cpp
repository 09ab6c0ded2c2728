/*
 * Runs the program's main window: it turns menu commands into option values and hands those
 * options to the per-tick work on the game. BuildMenu and OnCommand work from the same tables of
 * switches, windows and requests, so an item and its effect are tied by the command id. A command
 * only changes option_; the tick object, which holds a reference to it, acts on the change later.
 * Creation loads the settings before anything uses them, and destruction saves them before raising
 * the closing flag. The three tick hooks each check the attach state first, and TickSupport
 * gathers the hack's answers under its lock.
 */
#include "ui/veyra_tools_window.h"

#include <array>
#include <mutex>
#include <string>
#include <utility>

#include "game/attach/game_process_state.h"
#include "settings/ini_file.h"
#include "settings/safe_save.h"
#include "settings/window_sections.h"
#include "hack/equip_seal_bonus.h"
#include "hack/hack_context.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"
#include "platform/clock.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

using settings::ScrollFlagsRequest;
using settings::VeyraToolsOption;

// Attach states the hooks tell apart.
constexpr std::int32_t kStateGameState = 3;
// Compared for equality, unlike the state above, which is a lower bound: at state 4 the window and
// priorities are still handled, but the options' tick does not run.
constexpr std::int32_t kStateHeroPresent = 5;

// The size submenu offers the presets up to this one; 16 is set in the file only.
constexpr int kLastOfferedPreset = 15;

// A switch of the options: its menu item and, for the kill-shopkeeper fix,
// the question asked before it is switched on and the option it needs.
struct OptionSwitch {
    std::uint32_t id;
    const char* text;
    // A pointer to member, so the constant table names the flag without an instance; it is applied
    // as option_.*row.option.
    bool VeyraToolsOption::*option;
    const char* askBeforeOn = nullptr;
    // Null when the switch depends on nothing. Otherwise BuildMenu grays the item while the named
    // option is off.
    bool VeyraToolsOption::*needs = nullptr;
};
// Rows appear in the features submenu in this order. A new switch needs a row here with an id no
// other command uses, as OnCommand stops at the first match.
constexpr std::array<OptionSwitch, 7> kOptionSwitches{{
    {kCommandPinGameWindow, "ケルナのウィンドウ位置を固定", &VeyraToolsOption::keepGameWindowPosition},
    {kCommandChangeRandomNumbers, "ダンジョン乱数値非固定", &VeyraToolsOption::changeRandomNumbers},
    {kCommandCheckStatus, "ケルナのステータスを監視/修正する", &VeyraToolsOption::checkVeyraStatus},
    {kCommandKillShopkeeperFix, "店主系を炎で倒すと強制終了する不具合を修正(テスト中)", &VeyraToolsOption::killTenshu,
     "炎のグラフィックが通常と異なる動作になります。\n宜しいですか？", &VeyraToolsOption::checkVeyraStatus},
    {kCommandAddMapset, "地形セット追加", &VeyraToolsOption::addMapset},
    {kCommandResonanceFix, "装備共鳴の不具合を修正", &VeyraToolsOption::dragonSet},
    {kCommandInvincibilityFix, "無敵状態のエフェクトが直らない不具合を修正", &VeyraToolsOption::mutekiBug},
}};

// The other windows' shown flags; `text` is the item of the window list
// (the settings window has its own item further down).
struct WindowSwitch {
    std::uint32_t id;
    // The key by which the options find the window's shown flag, for the check mark as well as for
    // the toggle.
    const char* key;
    const char* text;
};
// The settings window must stay in the first row: BuildMenu takes its text from index 0 when it
// adds that item apart from the list.
constexpr std::array<WindowSwitch, 10> kWindowSwitches{{
    {kCommandShowSetting, settings::kWindowKeySetting, "設定"},
    {1088, settings::kWindowKeyWs, "VeyraWS"},
    {1089, settings::kWindowKeyTime, "VeyraTime"},
    {1090, settings::kWindowKeyLapTime, "VeyraLapTime"},
    {1091, settings::kWindowKeyHack, "VeyraHack"},
    {1092, settings::kWindowKeyHistory, "VeyraHistory"},
    {1093, settings::kWindowKeyRestart, "VeyraRestart"},
    {1094, settings::kWindowKeyMonster, "VeyraMonster"},
    {1095, settings::kWindowKeyMonster2, "VeyraMonster2"},
    {1097, settings::kWindowKeyNetwork, "VeyraNetwork"},
}};

// One-shot requests, each asked first.
struct RequestCommand {
    std::uint32_t id;
    const char* text;
    const char* question;
    // Also decides the place in the menu: rows other than kNone go into the scroll submenu.
    ScrollFlagsRequest scrollFlags;  // kNone: the memory dump
};
constexpr std::array<RequestCommand, 4> kRequestCommands{{
    {kCommandScrollFlagsNormal, "白紙の巻物 通常有効",
     "白紙の巻物に書き込める巻物を、全て有効にします。\n(通常書き込める物のみ。)", ScrollFlagsRequest::kNormal},
    {kCommandScrollFlagsAll, "白紙の巻物 全有効",
     "白紙の巻物に書き込める巻物を、全て有効にします。\n(通常書き込めない物も含む。)", ScrollFlagsRequest::kAll},
    {kCommandScrollFlagsNothing, "白紙の巻物 全無効", "白紙の巻物に書き込める巻物を、全て無効にします。",
     ScrollFlagsRequest::kNothing},
    {kCommandMemoryDump, "メモリダンプ", "メモリダンプを取得します。", ScrollFlagsRequest::kNone},
}};

// The priority submenu: priorities 1 to 4. Only the first two are commands.
constexpr std::array<const char*, 4> kPriorityTexts{{"リアルタイム", "高", "通常以上", "通常"}};


}  // namespace

// Done here and not left to the base destructor: while this body runs, virtual calls still reach
// this class's overrides, and option_, http_ and tick_ still exist.
VeyraToolsWindow::~VeyraToolsWindow() {
    DestroyWindow();
}

bool VeyraToolsWindow::Init() {
    // The names are set before the window is created, because OnCreate and OnPaint read the title.
    SetNames("VeyraTools", std::string("VeyraTools ") + kProgramVersion, std::string(settings::kSectionMain));
    platform::ui::WindowSpec spec;
    spec.withIcon = true;
    spec.rect = platform::Rect{300, 300, 500, 400};
    return Create(spec);
}

bool VeyraToolsWindow::OnCreate() {
    GetWindow()->TrimSystemMenu(Title());
    // Must come before the server's start, which takes its port from these options. When loading
    // fails, creation is refused with neither the priority raised nor the server started.
    if (!LoadOwnSettings(option_)) return false;
    SetupDrawing(20, 1, 0, platform::ui::ShowCommand::kShow);
    VeyraToolsTick::ApplyStartPriority();
    http_.Start(option_.httpPort);
    return true;
}

void VeyraToolsWindow::OnDestroy() {
    // The settings are saved first, while the options are still as the user left them; only then
    // is the closing flag raised and the server stopped.
    SaveIni();
    SaveOwnSettings(option_);
    option_.closing = true;
    http_.Stop();
}

void VeyraToolsWindow::OnClose() {
    // Takes the same way as the menu's quit item, so both endings go through one path.
    OnCommand(kCommandQuit);
}

void VeyraToolsWindow::OnPaint(platform::ui::Canvas& canvas) {
    PaintText(canvas, Title(), platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine);
}

void VeyraToolsWindow::OnCommand(std::uint32_t id) {
    // The base class sees every command first, including the quit id, which is its own destroy
    // command; the ids below are this window's.
    BaseWindowClass::OnCommand(id);
    if (id >= kCommandSizePresetFirst && id <= kCommandSizePresetLast) {
        // The offset from the first id is the preset: 1051 gives 0, no change of size, and 1053
        // gives preset 2.
        option_.gameWindowSize = static_cast<int>(id - kCommandSizePresetFirst);
        return;
    }
    if (id == kCommandPriorityRealtime || id == kCommandPriorityHigh) {
        // Priorities count from 1, so 1068 gives 1 and 1069 gives 2.
        option_.priority = static_cast<int>(id - kCommandPriorityRealtime) + 1;
        return;
    }
    if (id == kCommandCapture) {
        option_.captureRequest = true;
        return;
    }
    for (const OptionSwitch& row : kOptionSwitches) {
        if (row.id != id) continue;
        bool& option = option_.*row.option;
        // Asked only on the way from off to on; switching off needs no answer. A refusal leaves
        // the option as it is.
        if (!option && row.askBeforeOn != nullptr && !AskYesNo(row.askBeforeOn, ClassName())) return;
        option = !option;
        return;
    }
    for (const WindowSwitch& row : kWindowSwitches) {
        if (row.id != id) continue;
        // A key without a flag gives null, and the command then does nothing.
        if (bool* shown = option_.ShownFlagOf(row.key)) *shown = !*shown;
        return;
    }
    for (const RequestCommand& row : kRequestCommands) {
        // A refused question moves on to the next row, but no other row has this id, so the loop
        // ends with no request raised.
        if (row.id != id || !AskYesNo(row.question, ClassName())) continue;
        if (row.scrollFlags == ScrollFlagsRequest::kNone) {
            // Only a request is raised here; the dump itself is made by a later tick, which lowers
            // the flag.
            option_.dumpRequest = true;
        } else {
            option_.scrollFlagsRequest = row.scrollFlags;
        }
        return;
    }
}

platform::ui::Menu VeyraToolsWindow::BuildMenu() const {
    const auto shown = [this](const char* key) {
        const bool* flag = option_.ShownFlagOf(key);
        return flag != nullptr && *flag;
    };
    platform::ui::Menu menu;
    AddCommonMenuHead(menu, 0);
    for (const WindowSwitch& row : kWindowSwitches) {
        // The settings window is left out here, as its item follows below the features submenu.
        if (row.id != kCommandShowSetting) AppendCheckItem(menu, row.text, row.id, shown(row.key));
    }
    InsertSeparator(menu, MenuEnd(menu));

    platform::ui::Menu features;
    platform::ui::Menu sizes;
    AppendCheckItem(sizes, "変更しない", kCommandSizePresetFirst, option_.gameWindowSize == 0);
    // Preset 0 is the item above. With 16 stored in the settings, no size item is checked.
    for (int preset = 1; preset <= kLastOfferedPreset; ++preset) {
        const settings::ClientSize size = settings::GameWindowSizeOf(preset);
        AppendCheckItem(sizes, std::to_string(size.width) + "*" + std::to_string(size.height),
               kCommandSizePresetFirst + static_cast<std::uint32_t>(preset), option_.gameWindowSize == preset);
    }
    InsertSubmenuItem(features, MenuEnd(features), std::move(sizes), "ケルナのウィンドウサイズを変更");
    for (const OptionSwitch& row : kOptionSwitches) {
        const bool needed = row.needs == nullptr || option_.*row.needs;
        // Graying replaces the check mark: a switch that is on shows no check while the option it
        // needs is off.
        AppendStringItem(features, row.text, row.id,
                         needed ? (option_.*row.option ? kMenuItemChecked : 0) : kMenuItemGrayed);
    }
    InsertSeparator(features, MenuEnd(features));
    platform::ui::Menu scrolls;
    for (const RequestCommand& row : kRequestCommands) {
        // The memory dump shares the request table but gets an item of its own after this submenu.
        if (row.scrollFlags != ScrollFlagsRequest::kNone) AppendCheckItem(scrolls, row.text, row.id, false);
    }
    InsertSubmenuItem(features, MenuEnd(features), std::move(scrolls), "白紙の巻物 フラグ");
    AppendCheckItem(features, "メモリダンプ", kCommandMemoryDump, false);
    AppendCheckItem(features, "画面キャプチャ", kCommandCapture, false);
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(features), "機能");

    InsertSeparator(menu, MenuEnd(menu));
    AppendCheckItem(menu, kWindowSwitches[0].text, kCommandShowSetting, shown(settings::kWindowKeySetting));
    platform::ui::Menu priorities;
    for (std::size_t k = 0; k < kPriorityTexts.size(); ++k) {
        // Index 0 stands for priority 1, so the ids run from 1068 to 1071 while the compared
        // values run from 1 to 4.
        AppendCheckItem(priorities, kPriorityTexts[k], kCommandPriorityRealtime + static_cast<std::uint32_t>(k),
               option_.priority == static_cast<int>(k) + 1);
    }
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(priorities), "優先順位");
    InsertSeparator(menu, MenuEnd(menu));
    AppendCheckItem(menu, "終了", kCommandQuit, false);
    return menu;
}

void VeyraToolsWindow::OnRButtonDown(platform::ui::Point) {
    platform::ui::Window* window = GetWindow();
    if (!IsAlive()) return;
    // The menu is built anew for each click, so checks and grayed items show the options as they
    // are at that moment.
    window->TrackPopupMenu(BuildMenu(), UiSystem().CursorPosition());
}

OptionsTickSupport VeyraToolsWindow::TickSupport() {
    OptionsTickSupport support;
    support.tell = [](const std::string& text, const std::string& caption) { ShowInfoMessage(text, caption); };
    support.chooseSavePath = [](const std::string& folder, const std::string& name, const std::string& filter) {
        return UiSystem().ChooseSaveFile(folder, name, filter);
    };
    support.nowMs = [] { return platform::MonotonicMs(); };
    // The order of the six values must match what the receiver of the array expects. The casts
    // keep the low 16 bits, so 65537 would arrive as 1.
    support.equipStrength = [](game::ConstObjView inventory) {
        hack::EquipStrength strength;
        hack::CalcEquipSealBonus(strength, inventory, hack::PairBonus::kCounted);
        return std::array<std::uint16_t, 6>{
            strength.weaponBase, static_cast<std::uint16_t>(strength.weaponNumber),
            static_cast<std::uint16_t>(strength.attack), strength.shieldBase,
            static_cast<std::uint16_t>(strength.shieldNumber), static_cast<std::uint16_t>(strength.defence)};
    };
    hack::HackContext& context = hack::TheHackContext();
    // Held until the return, so the hack cannot be exchanged by another holder of this lock
    // between the check and the questions. The callbacks above are set without it.
    std::lock_guard lock(context.hackLock);
    // Without an accepted hack the defaults go out, seed -1 and status mask 7 among them, yet the
    // callbacks are already in place.
    if (!hack::HackAcceptsDungeon()) return support;
    // Valid only under the lock; the answers are copied into support, which keeps no reference to
    // the hack.
    const hack::VeyraHack& running = *context.hack;
    support.hackRunning = true;
    support.hackReseeds = running.UseSwitch(hack::HackSwitch::kReseedEachFloor);
    support.hackRandomSeed = running.GetRandomSeed();
    support.statusMask = running.CheckStatusFlags();
    support.hackKeepsSealBonus = running.UseSwitch(hack::HackSwitch::kSkipSealBonusRefresh);
    return support;
}

void VeyraToolsWindow::PreUpdate(bool closing) {
    if (closing || game::TheGameProcessState().state < kStateGameState) return;
    tick_.PlaceGameWindow();
}

void VeyraToolsWindow::Update(bool closing) {
    const std::int32_t state = game::TheGameProcessState().state;
    if (closing || state < kStateGameState) return;
    tick_.ApplyPriority();
    // The support is built for this one call, so work put off until after the release has to copy
    // what it needs from it.
    if (state == kStateHeroPresent) tick_.Update(TickSupport());
}

void VeyraToolsWindow::PostUpdate(bool closing) {
    // The state is read again here and not carried over from Update, and the hack is asked anew,
    // so the seed follows the situation at this point of the tick.
    if (closing || game::TheGameProcessState().state != kStateHeroPresent) return;
    tick_.WriteFloorSeed(TickSupport());
}

}  // namespace ui
