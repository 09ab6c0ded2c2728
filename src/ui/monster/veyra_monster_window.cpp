/*
 * Builds the line of monster names for the current floor, and by option the next one, from the
 * game snapshot and shows it in a small window. Update calls BuildText, which works only when the
 * dungeon type or floor differs from the last build and then sets a repaint flag; the timer fits
 * the window size and turns that flag into a repaint. Menu commands change the options, then force
 * a fresh build. Settings are loaded in OnCreate and saved in OnDestroy, so both depend on the
 * window's life.
 */
#include "ui/monster/veyra_monster_window.h"

#include <array>
#include <optional>
#include <utility>

#include "game/attach/game_process_state.h"
#include "settings/window_sections.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/text.h"
#include "game/data/dungeon_edits.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

constexpr char kMonsterTitle[] = "VeyraMonster 1.2.13";
constexpr int kColumns = 150;
constexpr int kRows = 3;
constexpr std::uint32_t kTimerId = 1;
constexpr std::int32_t kStateHeroPresent = 5;
// Upper bound of the search when no entry of kind 0 ends a floor's list earlier.
constexpr int kMostPopEntries = 50;

constexpr std::array<const char*, 3> kLineModeTexts{{"現在のフロアのみ表示", "次のフロアも表示", "1行あけて表示"}};
// What follows each floor's names, by print line mode.
constexpr std::array<const char*, 3> kFloorEnds{{"", "\n", "\n\n"}};

}  // namespace

VeyraMonsterWindow::VeyraMonsterWindow() : names_(DefaultMonsterDisplayNames()) {}

// Destroying the window here, while the options still exist and virtual calls still reach this
// class, lets OnDestroy save them.
VeyraMonsterWindow::~VeyraMonsterWindow() {
    DestroyWindow();
}

bool VeyraMonsterWindow::Init() {
    const std::string section(settings::kSectionMonster);
    SetNames(section, kMonsterTitle, section);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

bool VeyraMonsterWindow::OnCreate() {
    if (!LoadOwnSettings(option_)) return false;
    LoadMonsterNames();
    GetWindow()->SetTimer(kTimerId, static_cast<std::uint32_t>(option_.refreshTime));
    SetupDrawing(kColumns, kRows, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraMonsterWindow::OnDestroy() {
    SaveIni();
    SaveOwnSettings(option_);
    if (IsAlive()) GetWindow()->KillTimer(kTimerId);
}

void VeyraMonsterWindow::LoadMonsterNames() {
    if (std::optional<MonsterDisplayNames> read = ReadMonsterNameFile()) {
        names_ = std::move(*read);
        return;
    }
    ShowInfoMessage(kMonsterNameFileMessage, kWindowErrorCaption);
    names_ = DefaultMonsterDisplayNames();
}

void VeyraMonsterWindow::BuildText() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // After ForceRebuild the remembered type is 0, so a snapshot that also has type 0 and the same
    // floor ends up here with an empty text; the section name fills it.
    if (lastDungeonType_ == snapshot.dungeonType && lastFloor_ == snapshot.currentFloor) {
        if (text_.empty()) text_ = Section();
        longestLine_ = game::LongestLineLength(text_);
        return;
    }
    text_.clear();
    repaintPending_ = true;
    if (IsListedDungeon(snapshot.dungeonType) && snapshot.currentFloor != 0) {
        const int floorValue = CurrentFloorValue();
        // Modes 2 and 3 both take a second pass for the next floor and differ only in the line
        // ends put after each floor.
        const int passes = option_.printLine == 1 ? 1 : 2;
        for (int pass = 0; pass < passes; ++pass) {
            for (int i = 0; i < kMostPopEntries; ++i) {
                const game::FloorMonsterPop pop =
                    game::PickFloorMonsterPop(snapshot.dungeonType, floorValue + pass, i, game::DataSource::kPristine);
                if (pop.kind == 0) break;
                // Monsters without a display entry are left out just like unticked ones; names are
                // joined with nothing between them.
                const std::optional<std::size_t> entry = MonsterEntryOf(game::Monster(pop.kind, pop.level));
                if (entry && option_.shown[*entry]) text_ += names_[*entry];
            }
            // Only a first floor without names gets the section name; on the second pass the text
            // already holds the first floor's part.
            if (text_.empty()) text_ = Section();
            // printLine has to be 1 to 3, since at() throws for an index outside the table.
            text_ += kFloorEnds.at(static_cast<std::size_t>(option_.printLine - 1));
        }
    } else {
        text_ = Section();
    }
    longestLine_ = game::LongestLineLength(text_);
    lastDungeonType_ = snapshot.dungeonType;
    lastFloor_ = snapshot.currentFloor;
}

void VeyraMonsterWindow::ForceRebuild() {
    lastDungeonType_ = 0;
    text_.clear();
    repaintPending_ = true;
}

platform::ui::Size VeyraMonsterWindow::FittingSize() const {
    const int cell = LineHeight();
    // With a cell of 12 and a longest line of 20, the fitted width is 11 * 12 + 10 = 142; without
    // fitting it is 150 * 12 + 6 = 1806. Print line mode 3 gives a height of 3 * 12 + 6 = 42.
    const int width = option_.autoResize ? (longestLine_ + 2) / 2 * cell + 10 : kColumns * cell + 6;
    return {width, option_.printLine * cell + 6};
}

void VeyraMonsterWindow::FitSize() {
    const platform::ui::Size size = FittingSize();
    if (size.width != Width() || size.height != Height()) Resize(size.width, size.height);
}

void VeyraMonsterWindow::OnPaint(platform::ui::Canvas& canvas) {
    FitSize();
    PaintText(canvas, text_, platform::ui::kTextWordBreak);
}

void VeyraMonsterWindow::OnTimer(std::uint32_t id) {
    if (id != kTimerId || !IsShown() || !IsAlive()) return;
    FitSize();
    if (!repaintPending_) return;
    repaintPending_ = false;
    GetWindow()->Repaint();
}

platform::ui::Menu VeyraMonsterWindow::BuildMenu() const {
    platform::ui::Menu menu;
    AddCommonMenuHead(menu, 0);
    platform::ui::Menu display;
    for (std::uint32_t k = 0; k < kLineModeTexts.size(); ++k) {
        AppendCheckItem(display, kLineModeTexts[k], kCommandMonsterLineFirst + k,
                        option_.printLine == static_cast<int>(k) + 1);
    }
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(display), "表示");
    InsertSubmenuItem(menu, MenuEnd(menu), MonsterEntryMenu(option_.shown), "モンスター");
    AppendCheckItem(menu, "サイズを自動調整", kCommandMonsterAutoResize, option_.autoResize);
    AddCommonMenuTail(menu, MenuEnd(menu));
    return menu;
}

void VeyraMonsterWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    GetWindow()->TrackPopupMenu(BuildMenu(), UiSystem().CursorPosition());
}

void VeyraMonsterWindow::OnCommand(std::uint32_t id) {
    BaseWindowClass::OnCommand(id);
    // The mode is the offset from the first command plus one: 1052 gives mode 3, while 1053
    // already belongs to the size option.
    if (id >= kCommandMonsterLineFirst && id < kCommandMonsterAutoResize) {
        option_.printLine = static_cast<int>(id - kCommandMonsterLineFirst) + 1;
    } else if (id == kCommandMonsterAutoResize) {
        option_.autoResize = !option_.autoResize;
    } else if (id >= kCommandMonsterEntryFirst && id <= kCommandMonsterEntryLast) {
        bool& shown = option_.shown[id - kCommandMonsterEntryFirst];
        shown = !shown;
    } else {
        // Commands handled by the base class alone change nothing in the list, so they must not
        // cause a rebuild.
        return;
    }
    ForceRebuild();
    // Calling the timer's step directly applies a new height without waiting for the next timer
    // event.
    OnTimer(kTimerId);
}

void VeyraMonsterWindow::Update(bool closing) {
    if (closing || !IsShown() || game::TheGameProcessState().state < kStateHeroPresent) return;
    BuildText();
}

}  // namespace ui
