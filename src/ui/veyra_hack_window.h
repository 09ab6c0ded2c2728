#pragma once

#include <cstdint>
#include <string>

#include "hack/current_hack.h"
#include "hack/hack_menu_table.h"
#include "menu/hack_list.h"
#include "menu/hack_selection.h"
#include "ui/base_window.h"

namespace ui {

// Commands of the hack window: one per menu entry (35000 + index), the three
// options, the re-selection of the last hack, the two reload requests and the
// start-up re-selection switch.
inline constexpr std::uint32_t kCommandHackFirst = 35000;
inline constexpr std::uint32_t kCommandHackLast = kCommandHackFirst + hack::kMaxHack - 1;
inline constexpr std::uint32_t kCommandOptionShikibetsu = 1050;
inline constexpr std::uint32_t kCommandOptionRing = 1051;
inline constexpr std::uint32_t kCommandOptionShareItem = 1052;
inline constexpr std::uint32_t kCommandReselectLastHack = 1053;
inline constexpr std::uint32_t kCommandReloadItemConfig = 1054;
inline constexpr std::uint32_t kCommandReloadReplaceName = 1055;
inline constexpr std::uint32_t kCommandSelectLastHackAtStart = 1056;

using hack::kHackCaption;
// Told once a hook of the running hack threw and the hack was stopped; the
// error's text follows.
inline constexpr char kHackStoppedMessage[] = "Hackの処理中にエラーが発生したため、Hackを停止しました。\n";
// The hack window's title, shown while no hack runs.
inline constexpr char kHackWindowTitle[] = "VeyraHack 3.18.1144 β";

// Fills `menu` with the level of the menu tree that begins at `index`: a
// leaf becomes an item of command 35000 + index, an opener a submenu filled
// the same way. On return `index` is on the closer that ended the level (or
// at the table's end). A leaf's caption is its hack's name, read once by
// creating and deleting a hack and then kept in the entry.
void BuildHackMenu(platform::ui::Menu& menu, hack::HackTable table, int& index);

// The hack window ("06Hack", section "VeyraHack"): owns the menu table and
// the selection, and holds the whole hack menu in its context menu.
class VeyraHackWindow final : public BaseWindowClass {
public:
    // Builds the menu table for the day of `time` (0: now); an overflowing
    // table is told. Both information windows start hidden and empty.
    explicit VeyraHackWindow(std::int64_t time = 0);
    ~VeyraHackWindow() override;

    bool Init() override;
    // Loads the section's keys (a file that fails to load refuses the window
    // and is never written back).
    bool OnCreate() override;
    // Saves the common settings and the section's keys.
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // Inside a tick (a box's nested loop), the commands that change the hack
    // wait until it has ended.
    void OnCommand(std::uint32_t id) override;
    // The hack driver, every tick (`paused`: the program's pause flag):
    // starts a pending selection, stops the hack while paused or hidden
    // (writing the pristine data back), re-selects the last hack once at
    // start-up, re-creates the hack once while the game is gone, and runs
    // one step of a hack that applies to the attached game. Every call into
    // the hack, and its deletion, happens under the context's hack lock. A
    // hook that throws stops the hack as a deselection does, and the player
    // is told after the tick (kHackStoppedMessage).
    void Update(bool paused) override;

    void BuildHackMenu(platform::ui::Menu& menu, int& index);
    bool SelectHack(int index, menu::SelectMode mode);
    // A saved hack whose entry holds another hack now is told to the user.
    bool ReselectLastHack();
    void ClearSubWindowTexts();
    // The strip's text: the title while no hack runs, else "VeyraHack ",
    // the hack's name, a blank and its version; then " +" and "s" and "r"
    // for the item-name and bracelet options that are on.
    std::string GetDisplayText() const;

    menu::HackList& List() { return list_; }

    // Raised at construction; the hack driver lowers it when it re-selects
    // the last hack at start-up.
    bool startUpFlag = true;

private:
    void Repaint();

    menu::HackList list_;
};

}  // namespace ui
