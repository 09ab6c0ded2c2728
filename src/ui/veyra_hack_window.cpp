/*
 * Lets the player pick a hack and drives it against the attached game. Menu commands select or
 * re-create a hack, flip options or set reload requests. Update turns the game's attach state, the
 * pause flag and the window's visibility into the hack's Start, Update and Stop calls, made under
 * the hack lock. Menu and driver share the hack list and its context, where a pending selection
 * waits until the game is far enough along. A Start or Update that throws ends the hack and brings
 * the pristine data back.
 */
#include "ui/veyra_hack_window.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/game_data_block.h"
#include "game/util/exception_text.h"
#include "settings/ini_file.h"
#include "settings/safe_save.h"
#include "settings/window_sections.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"
#include "items/network_items.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

constexpr char kMaxHackMessage[] = "VHC_MAX_HACK OVER";
constexpr char kLastHackChangedMessage[] =
    "前回プレイしていたHackを選択できません。\nHackのバージョンが変わった等の原因が考えられます。";

// Attach states the driver tells apart.
constexpr std::int32_t kStateNoGame = 1;
// Update tests for this state or later with >=, so it has to stay below kStateAttached.
constexpr std::int32_t kStateNoHero = 4;
constexpr std::int32_t kStateAttached = 5;

// Dungeon types in which a hack that does not apply writes the pristine
// data back while the floor turn counter is 0.
constexpr std::uint8_t kOutsideDungeonTypes[] = {0, 47, 48};

bool IsOutsideDungeon(std::uint8_t type) {
    for (const std::uint8_t outside : kOutsideDungeonTypes) {
        if (outside == type) return true;
    }
    return false;
}

// Commands that replace or re-create the hack.
bool ChangesTheHack(std::uint32_t id) {
    // The share option counts because switching it re-creates a running hack; the other two
    // options just flip a flag and may change during a tick.
    return (id >= kCommandHackFirst && id <= kCommandHackLast) || id == kCommandOptionShareItem ||
           id == kCommandReselectLastHack;
}

// The hack failed: it is stopped and deleted and the pristine data written
// back, as when the driver deselects it; the player is told once the tick
// has ended. The caller holds the hack lock.
void StopFailedHack(hack::HackContext& context, const std::string& detail) {
    // Moving the hack out first leaves context.hack null while Stop runs, and the local owner
    // deletes it even if Stop throws. The data is restored after the deletion, so it also covers
    // whatever Stop or the destructor wrote.
    std::unique_ptr<hack::VeyraHack> failed = std::move(context.hack);
    try {
        failed->Stop();
    } catch (...) {
        // Its registrations are gone; the rest goes with the object.
    }
    failed.reset();
    game::RestoreMasterBlock();
    // The closure owns its text, because detail is a reference that need not outlive this call.
    context.tick.AfterTick([&context, text = kHackStoppedMessage + detail] { context.ShowMessage(text, kHackCaption); });
}

// One call into the current hack; a hook that throws stops the hack.
template <typename Call>
void CallHack(hack::HackContext& context, Call&& call) {
    try {
        call();
    } catch (...) {
        // The text must be taken inside the handler, while the exception is current. Afterwards
        // context.hack is null, so code following a CallHack must test it before use.
        StopFailedHack(context, game::CurrentExceptionText());
    }
}

}  // namespace

// Turns the flat table into nested menus by recursion, with one index shared by all levels. For
// the entries A, opener G, B, closer, C, the outer call adds A, the inner call adds B and stops on
// the closer at index 3, and the outer loop goes on with C at 4. The result is A, G with B inside,
// C. The table position also gives the command id, so C gets kCommandHackFirst + 4.
void BuildHackMenu(platform::ui::Menu& menu, hack::HackTable table, int& index) {
    for (; index < hack::kMaxHack; ++index) {
        hack::VeyraHackType& entry = table[static_cast<std::size_t>(index)];
        if (entry.IsLeaf()) {
            // An unnamed entry has to create a hack to learn its name; storing it in the table
            // spares later menus that work.
            if (entry.name.empty()) entry.name = entry.factory()->GetHackName();
            AppendStringItem(menu, entry.name, kCommandHackFirst + static_cast<std::uint32_t>(index), 0);
        } else if (entry.IsCloser()) {
            // The index stays on the closer, and the caller's loop increment steps past it.
            return;
        } else {
            platform::ui::Menu submenu;
            ++index;
            BuildHackMenu(submenu, table, index);
            // The entry still refers to the opener, although the index has moved on to the closer.
            InsertSubmenuItem(menu, MenuEnd(menu), std::move(submenu), entry.name);
        }
    }
}

VeyraHackWindow::VeyraHackWindow(std::int64_t time) : list_(time) {
    // The hacks' network set-up registers the custom items of cooperative play.
    list_.Context().makeNetworkItem = items::MakeNetworkItem;
    // A full table gives a message and construction goes on. The box needs the window system, so
    // SetUiSystem must have run before.
    if (list_.Count() >= hack::kMaxHack) ShowInfoMessage(kMaxHackMessage, kHackCaption);
    ClearSubWindowTexts();
}

// Destroyed here while virtual calls still reach this class and list_, which OnDestroy saves from,
// still exists.
VeyraHackWindow::~VeyraHackWindow() {
    DestroyWindow();
}

bool VeyraHackWindow::Init() {
    const std::string name(settings::kSectionHack);
    SetNames(name, kHackWindowTitle, name);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

bool VeyraHackWindow::OnCreate() {
    // Failing to load ends creation before any drawing is set up.
    if (!LoadOwnSettings(list_.settings)) return false;
    SetupDrawing(28, 1, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraHackWindow::OnDestroy() {
    SaveIni();
    SaveOwnSettings(list_.settings);
}

void VeyraHackWindow::OnPaint(platform::ui::Canvas& canvas) {
    PaintText(canvas, GetDisplayText(),
              platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine);
}

// A hack named X of version 1.2 with both options on gives "VeyraHack X 1.2 +sr"; without a hack
// the window title takes the place of the name part. The share option is not shown.
std::string VeyraHackWindow::GetDisplayText() const {
    const hack::HackContext& context = list_.Context();
    std::string text = context.hack
                           ? "VeyraHack " + context.hack->GetHackName() + " " + context.hack->GetVersion()
                           : std::string(kHackWindowTitle);
    if (context.OptionShikibetsu || context.OptionRing) {
        text += " +";
        if (context.OptionShikibetsu) text += "s";
        if (context.OptionRing) text += "r";
    }
    return text;
}

void VeyraHackWindow::Repaint() {
    if (IsAlive()) GetWindow()->Repaint();
}

void VeyraHackWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    const hack::HackContext& context = list_.Context();
    platform::ui::Menu menu;
    // The position runs through the whole method: each insertion moves it on by one, and the tail
    // is placed at the final value.
    std::uint32_t position = AddCommonMenuHead(menu, 0);
    InsertStringItem(menu, position++, "前回プレイしたHack", kCommandReselectLastHack, 0);

    platform::ui::Menu hacks;
    int index = 0;
    BuildHackMenu(hacks, index);
    InsertSubmenuItem(menu, position++, std::move(hacks), "HackType");

    platform::ui::Menu options;
    InsertStringItem(options, 0, "アイテム名識別済", kCommandOptionShikibetsu,
                     context.OptionShikibetsu ? kMenuItemChecked : 0);
    InsertStringItem(options, 1, "腕輪不壊", kCommandOptionRing, context.OptionRing ? kMenuItemChecked : 0);
    InsertSubmenuItem(menu, position++, std::move(options), "Option");

    platform::ui::Menu functions;
    InsertStringItem(functions, 0, "ItemConfig.txt再読み込み", kCommandReloadItemConfig, 0);
    InsertStringItem(functions, 1, "ReplaceName.txt再読み込み", kCommandReloadReplaceName, 0);
    InsertStringItem(functions, 2, "起動時に前回プレイしていたHackを選択", kCommandSelectLastHackAtStart,
                     list_.settings.selectLastHack ? kMenuItemChecked : 0);
    InsertSubmenuItem(menu, position++, std::move(functions), "機能");

    AddCommonMenuTail(menu, position);
    GetWindow()->TrackPopupMenu(menu, UiSystem().CursorPosition());
}

void VeyraHackWindow::OnCommand(std::uint32_t id) {
    hack::HackContext& context = list_.Context();
    // Inside a tick this comes from a box's nested loop: the hack running
    // that tick stays until the tick has ended.
    if (ChangesTheHack(id) && context.tick.InProgress()) {
        // Once the tick has ended, the same id comes through here again and passes this test.
        context.tick.AfterTick([this, id] { OnCommand(id); });
        return;
    }
    if (id >= kCommandHackFirst && id <= kCommandHackLast) {
        // Undoes the id made in BuildHackMenu: kCommandHackFirst + 4 is table index 4.
        SelectHack(static_cast<int>(id - kCommandHackFirst), menu::SelectMode::kNormal);
        Repaint();
        return;
    }
    switch (id) {
    case kCommandOptionShikibetsu:
        context.OptionShikibetsu = !context.OptionShikibetsu;
        Repaint();
        return;
    case kCommandOptionRing:
        context.OptionRing = !context.OptionRing;
        Repaint();
        return;
    case kCommandOptionShareItem:
        context.OptionShareItem = !context.OptionShareItem;
        // The hack's network set-up follows the option: it is made again.
        if (context.hack) SelectHack(list_.settings.lastHack, menu::SelectMode::kForce);
        Repaint();
        return;
    case kCommandReselectLastHack:
        ReselectLastHack();
        Repaint();
        return;
    case kCommandReloadItemConfig:
        context.itemConfigReload = true;
        return;
    case kCommandReloadReplaceName:
        context.replaceNameReload = true;
        return;
    case kCommandSelectLastHackAtStart:
        // Switching this on can act in the same run: if startUpFlag is still set, the next Update
        // reselects the last hack.
        list_.settings.selectLastHack = !list_.settings.selectLastHack;
        return;
    default:
        BaseWindowClass::OnCommand(id);
        return;
    }
}

// The order of steps matters: a pending selection is settled first, then a pause or a hidden
// window ends the hack, then the start-up selection runs, and what remains depends on the attach
// state.
void VeyraHackWindow::Update(bool paused) {
    hack::HackContext& context = list_.Context();
    const std::int32_t state = game::TheGameProcessState().state;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();

    // In state 1 the selection stays pending. In state 4 the master data is restored and the flag
    // cleared without a Start here; the branch for that state below may still start the hack. In
    // state 5 the hack starts at once if it runs in this dungeon.
    if (list_.selectionPending != 0 && state >= kStateNoHero) {
        std::lock_guard lock(context.hackLock);
        game::RestoreMasterBlock();
        if (state == kStateAttached) {
            game::RestoreDungeonBlock();
            if (hack::HackRunsInDungeon()) {
                game::RestoreMasterBlock();
                CallHack(context, [&] { context.hack->Start(); });
            }
        }
        // A hack that does not apply here waits for a dungeon it runs in.
        list_.selectionPending = 0;
    }

    const bool hidden = !IsShown();
    // Hiding the window ends the hack. While paused the master data is restored on every call,
    // even without a hack; while hidden, just when there is one to end.
    if (paused || (hidden && context.hack)) {
        std::lock_guard lock(context.hackLock);
        game::RestoreMasterBlock();
        if (context.hack) {
            context.hack->Stop();
            context.hack.reset();
        }
    }

    // Once per run; while the setting is off the flag waits for it.
    if (startUpFlag && list_.settings.selectLastHack) {
        // Cleared before the attempt, so a failed reselection and its message box are not repeated
        // on each Update.
        startUpFlag = false;
        if (ReselectLastHack()) Repaint();
    }
    if (paused || hidden) return;

    if (state == kStateNoGame) {
        context.turn = 0;
        context.floor = 0;
        // Re-creates the hack once per loss of the game, not on every call: the flag goes to 1
        // here and back to 0 when a hack next runs in a dungeon.
        if (context.hack && list_.recreatedOnce == 0) {
            list_.recreatedOnce = 1;
            list_.currentIndex = 0;
            SelectHack(list_.settings.lastHack, menu::SelectMode::kForce);
        }
        return;
    }

    // Taken this late so that this method does not hold the lock during the selection calls above.
    std::lock_guard lock(context.hackLock);
    if (state == kStateNoHero) {
        // Start is repeated on each Update while this state lasts and the floor turn counter is 0,
        // so a hack's Start must bear being called more than once.
        if (hack::HackRunsInDungeon() && snapshot.floorTurns == 0) CallHack(context, [&] { context.hack->Start(); });
        return;
    }
    if (state != kStateAttached) return;
    if (hack::HackRunsInDungeon()) {
        list_.recreatedOnce = 0;
        CallHack(context, [&] { context.hack->Update(); });
    } else if (context.hack && snapshot.floorTurns == 0 && IsOutsideDungeon(snapshot.dungeonType)) {
        // Reached when a hack exists but does not run here: type 47 at floor turn 0 restores the
        // data, type 47 at turn 3 leaves it alone.
        game::RestoreMasterBlock();
    }
}

void VeyraHackWindow::BuildHackMenu(platform::ui::Menu& menu, int& index) {
    // The ui:: prefix is needed because the member of the same name hides the free function.
    ui::BuildHackMenu(menu, list_.Table(), index);
}

bool VeyraHackWindow::SelectHack(int index, menu::SelectMode mode) {
    return menu::SelectHack(list_, index, mode);
}

bool VeyraHackWindow::ReselectLastHack() {
    // True means a hack was selected, which Update takes as its cue to repaint. A changed name is
    // told to the player; the remaining result fails silently.
    switch (menu::ReselectLastHack(list_)) {
    case menu::ReselectResult::kSelected:
        return true;
    case menu::ReselectResult::kNameChanged:
        ShowInfoMessage(kLastHackChangedMessage, kHackCaption);
        return false;
    case menu::ReselectResult::kNotSelected:
        break;
    }
    return false;
}

void VeyraHackWindow::ClearSubWindowTexts() {
    menu::ClearSubWindowTexts(list_.Context());
}

}  // namespace ui
