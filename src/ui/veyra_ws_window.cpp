/*
 * Shows the equipment texts of a VeyraWSOption in a small tool window and lets the user change
 * them through a context menu. Data and drawing run separately: Update refreshes the texts from
 * the game, while the timer only asks for a repaint, and OnPaint joins the texts and fits the
 * window to them. Menu commands change the settings in place, and these are loaded in OnCreate and
 * saved in OnDestroy.
 */
#include "ui/veyra_ws_window.h"

#include <array>
#include <string>
#include <utility>

#include "game/attach/game_process_state.h"
#include "settings/safe_save.h"
#include "settings/window_sections.h"
#include "game/util/text.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

using WsSettings = settings::VeyraWSSettings;

constexpr char kWsTitle[] = "VeyraWS 1.8.47";
constexpr int kColumns = 177;
constexpr int kRows = 4;

// Attach states the window tells apart.
constexpr std::int32_t kStateProcessFound = 2;
constexpr std::int32_t kStateHeroPresent = 5;

// The position preset the window follows: bottom left of the game window.
constexpr int kPinBottomLeft = 1012;
constexpr std::uint32_t kCommandNoPin = 1010;

// The display switches, from command 1054 on; `menuText` empty: the item
// stands apart at the end of the display submenu.
struct DisplaySwitch {
    bool WsSettings::*option;
    const char* menuText;
};
// The position in this table is the command number minus 1054, so printThrow at index 3 answers to
// 1057. The ten entries end right before the first bracket command, 1064; adding or moving one
// means adjusting the command constants too.
constexpr std::array<DisplaySwitch, 10> kDisplaySwitches{{
    {&WsSettings::printWeapon, "武器を表示"},
    {&WsSettings::printShield, "盾を表示"},
    {&WsSettings::printRing, "腕輪を表示"},
    {&WsSettings::printThrow, "投擲を表示"},
    {&WsSettings::printEreki, "武器の代わりにエレキを表示(装着時のみ)"},
    {&WsSettings::printHigi, "秘技を表示"},
    {&WsSettings::printPower, "力を表示"},
    {&WsSettings::printBlank, "空の印を○表示"},
    {&WsSettings::useReplace, "名称置換"},
    {&WsSettings::autoResize, "サイズを自動調整"},
}};
// Must stay the last entry: the menu loop stops before this index, and the item is added after the
// bracket styles.
constexpr std::size_t kAutoResizeSwitch = kDisplaySwitches.size() - 1;
constexpr std::array<const char*, 3> kModeTexts{{"1行で表示", "2行で表示", "3行で表示"}};
constexpr std::array<const char*, 3> kBracketTexts{{"括弧[]なし", "印ごとに括弧[]表示", "印全体を括弧[]表示"}};
// Cells of a line without auto-size, by line count.
constexpr std::array<int, 3> kFixedColumns{{177, 126, 66}};

}  // namespace

// Destroyed here and not left to the base class, because by then `option_` would be gone and
// virtual calls would no longer reach this class's OnDestroy.
VeyraWSWindow::~VeyraWSWindow() {
    DestroyWindow();
}

bool VeyraWSWindow::Init() {
    const std::string section(settings::kSectionWs);
    SetNames(section, kWsTitle, section);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

// The settings have to be loaded first, since ResetTexts copies its default texts from them and
// the timer takes its interval from them. The window starts hidden.
bool VeyraWSWindow::OnCreate() {
    if (!LoadOwnSettings(option_.settings)) return false;
    option_.ResetTexts();
    GetWindow()->SetTimer(kWsTimerId, static_cast<std::uint32_t>(option_.settings.refreshTime));
    SetupDrawing(kColumns, kRows, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraWSWindow::OnDestroy() {
    SaveIni();
    SaveOwnSettings(option_.settings);
    if (IsAlive()) GetWindow()->KillTimer(kWsTimerId);
}

// With auto-size, two units of text length share one cell as wide as a line is high, rounded up. A
// longest line of 15 at line height 12 takes 8 cells, 8 * 12 + 6 = 102.
int VeyraWSWindow::TextWidth(const std::string& text) const {
    const int cell = LineHeight();
    if (option_.settings.autoResize) return (game::LongestLineLength(text) + 1) / 2 * cell + 6;
    // Mode 2 at line height 12 gives 126 * 13 + 6 = 1644. A printMode outside 1 to 3 makes at()
    // throw std::out_of_range.
    return kFixedColumns.at(static_cast<std::size_t>(option_.settings.printMode - 1)) * (cell + 1) + 6;
}

void VeyraWSWindow::OnPaint(platform::ui::Canvas& canvas) {
    const std::string text = option_.MakeDisplayText();
    const int width = TextWidth(text);
    // Resizes only when the width differs, not at every repaint. Three lines at line height 12
    // give a height of 3 * 13 + 6 = 45.
    if (width != Width()) Resize(width, option_.settings.printMode * (LineHeight() + 1) + 6);
    PaintText(canvas, text, platform::ui::kTextWordBreak);
}

void VeyraWSWindow::OnTimer(std::uint32_t id) {
    if (id == kWsTimerId && IsShown() && IsAlive()) GetWindow()->Repaint();
}

void VeyraWSWindow::OnCommand(std::uint32_t id) {
    BaseWindowClass::OnCommand(id);
    WsSettings& o = option_.settings;
    if (id == kCommandWsCopy) {
        UiSystem().SetClipboardText(option_.MakeClipboardText());
        return;
    }
    // The ranges are tested in ascending order, so each branch below needs only its upper bound.
    // For example, 1052 sets mode 2, 1057 flips printThrow and 1065 selects bracket style 1.
    if (id < kCommandWsModeFirst || id > kCommandWsLast) return;
    if (id < kCommandWsSwitchFirst) {
        o.printMode = static_cast<int>(id - kCommandWsModeFirst) + 1;
    } else if (id < kCommandWsBracketFirst) {
        // A reference through the member pointer, so the flip changes the setting itself.
        bool& option = o.*kDisplaySwitches[id - kCommandWsSwitchFirst].option;
        option = !option;
    } else {
        o.printBracket = static_cast<int>(id - kCommandWsBracketFirst);
    }
    if (IsAlive()) GetWindow()->Repaint();
}

// Check marks come from the current settings, and item numbers are built from the same
// first-command constants that OnCommand subtracts, so the two must change together.
platform::ui::Menu VeyraWSWindow::BuildMenu() const {
    const WsSettings& o = option_.settings;
    platform::ui::Menu menu;
    AddCommonMenuHead(menu, 0);

    platform::ui::Menu display;
    for (std::uint32_t k = 0; k < kModeTexts.size(); ++k) {
        AppendCheckItem(display, kModeTexts[k], kCommandWsModeFirst + k, o.printMode == static_cast<int>(k) + 1);
    }
    InsertSeparator(display, MenuEnd(display));
    for (std::uint32_t k = 0; k < kAutoResizeSwitch; ++k) {
        AppendCheckItem(display, kDisplaySwitches[k].menuText, kCommandWsSwitchFirst + k, o.*kDisplaySwitches[k].option);
    }
    InsertSeparator(display, MenuEnd(display));
    for (std::uint32_t k = 0; k < kBracketTexts.size(); ++k) {
        AppendCheckItem(display, kBracketTexts[k], kCommandWsBracketFirst + k, o.printBracket == static_cast<int>(k));
    }
    InsertSeparator(display, MenuEnd(display));
    AppendCheckItem(display, kDisplaySwitches[kAutoResizeSwitch].menuText,
                    kCommandWsSwitchFirst + static_cast<std::uint32_t>(kAutoResizeSwitch), o.autoResize);
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(display), "表示");
    InsertSeparator(menu, MenuEnd(menu));

    platform::ui::Menu position;
    // The position presets share their numbers with the commands that select them, so the stored
    // preset can be compared with the command directly.
    const int preset = Settings().position;
    AppendCheckItem(position, "固定なし", kCommandNoPin, preset == static_cast<int>(kCommandNoPin));
    AppendCheckItem(position, "左下に固定", kPinBottomLeft, preset == kPinBottomLeft);
    InsertSubmenuItem(menu, MenuEnd(menu), std::move(position), "位置");
    InsertSeparator(menu, MenuEnd(menu));
    AppendCheckItem(menu, "クリップボードにコピー", kCommandWsCopy, false);

    AddCommonMenuTail(menu, MenuEnd(menu));
    return menu;
}

void VeyraWSWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    // The menu is built anew for each click, which keeps its check marks current.
    GetWindow()->TrackPopupMenu(BuildMenu(), UiSystem().CursorPosition());
}

void VeyraWSWindow::Update(bool closing) {
    if (closing || !IsShown()) return;
    const game::GameProcessState& state = game::TheGameProcessState();
    if (state.state >= kStateProcessFound && Settings().position == kPinBottomLeft) {
        // The offset from the bottom grows with the line count: with the bottom at 600, line
        // height 12 and two lines, the top is 600 - 26 - 11 = 563.
        MoveTo(state.gameWindowRect.left + 5,
               state.gameWindowRect.bottom - (LineHeight() + 1) * option_.settings.printMode - 11);
    }
    // An exact match, unlike the test above. In other states the texts of the last read stay on
    // display.
    if (state.state == kStateHeroPresent) option_.ReadEquipment();
}

}  // namespace ui
