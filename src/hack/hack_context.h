#pragma once

// The hack window's context: what the hacks, the hack driver, the windows
// and the game-record routines share across ticks. One object for the whole
// program, always present.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "hack/tick_state.h"
#include "settings/hack_options.h"
#include "platform/ui/menu.h"

namespace hack {

class VeyraHack;
class OriginalItemBase;

// The hack information window's context menu, as the window hands it to the
// hack while the menu is built; kNone at every other time.
enum class MenuHandle : std::uintptr_t { kNone = 0 };

inline MenuHandle HandleOfMenu(platform::ui::Menu& menu) {
    return static_cast<MenuHandle>(reinterpret_cast<std::uintptr_t>(&menu));
}
// Null for kNone.
inline platform::ui::Menu* MenuOfHandle(MenuHandle handle) {
    return reinterpret_cast<platform::ui::Menu*>(static_cast<std::uintptr_t>(handle));
}

// The steps of the protocol between the hack information window and
// VeyraHack::SubWindowMenu.
enum class HackMenuStep : std::int32_t {
    kIdle = 0,
    kQuestion = 1,  // does the hack have menu items? (answer 1 = yes)
    kInsert = 2,    // insert the items into `menu` at position `value`
    kExecute = 3,   // run the item whose identifier is `value`
};

struct HackMenuCommand {
    HackMenuStep command = HackMenuStep::kIdle;
    MenuHandle menu = MenuHandle::kNone;
    // kInsert: the insert position; kExecute: the chosen item's identifier.
    std::int32_t value = 0;
};

// The custom items of cooperative play.
enum class NetworkItem : std::uint8_t { kSendPot, kAttackPot, kWeaponCarrier, kShieldCarrier };

// Asks the player a Yes/No question (text, caption; code page 932) in a
// top-most message box without owner; true for Yes.
using YesNoAsker = std::function<bool(const std::string& text, const std::string& caption)>;
// Shows an information message (text, caption; code page 932) in a top-most
// message box without owner; returns once the user has closed it.
using MessageShower = std::function<void(const std::string& text, const std::string& caption)>;
// The program clock: monotonic milliseconds, and a sleep on the calling
// thread (inside the tick the game stays frozen meanwhile).
struct ProgramClock {
    std::function<std::uint64_t()> nowMs;
    std::function<void(std::uint32_t ms)> sleepMs;
};
// A new custom item of cooperative play; null when the program has none.
using NetworkItemFactory = std::function<std::unique_ptr<OriginalItemBase>(NetworkItem)>;

// Everything of the context but its locks. The options of the "VeyraHack"
// section (OptionShikibetsu, OptionRing, OptionShareItem, AId, APass) are
// its own fields, the one copy: the hack window's settings load them into it
// and save them from it.
struct HackContextState : settings::HackOptions {
    HackContextState();
    ~HackContextState();
    HackContextState(HackContextState&&) noexcept;
    HackContextState& operator=(HackContextState&&) noexcept;

    // Raised by the hack window's menu: "ItemConfig.txt" and "ReplaceName.txt"
    // are read again by the hack that uses them, which lowers the flag.
    bool itemConfigReload = false;
    bool replaceNameReload = false;

    // As recorded at the hack driver's last tick (0 while no game runs): the
    // floor turn counter, the current floor and the floor number with it.
    std::uint16_t turn = 0;
    std::uint16_t floor = 0;
    std::uint16_t floorNumberAtStart = 0;
    // The driver's copy of the floor-state record's counter (+492): raised
    // with the game's for every floor item a hook converted.
    std::uint8_t floorStateCounter = 0;
    // The driver's copy of the floor-state record's starting-item counter
    // (+493), and the record's game address (0 while none was found).
    std::uint8_t startingItemCounter = 0;
    game::GameAddress floorStateAddress;

    // Values of the matched items that special-synthesis conditions keep for
    // their actions.
    std::array<std::uint8_t, 16> synthesisScratch{};

    // Copies of seal 72 on the equipped shield from which the shield's values
    // stand in for the weapon's; 1 whenever a hack is selected.
    std::int32_t seal72Value = 1;

    // The floor-state record's event byte (+494), copied with its counters.
    std::uint8_t floorEvent = 0;
    // A monster of family 73 stands on the floor (checked near its start).
    std::uint8_t family73Present = 0;
    // The time whose local date the floor start's 1 April patch and the
    // date seeds read; 0: now.
    std::int64_t calendarTime = 0;

    // The selected hack; null while none is selected. Replace or delete it
    // only under `hackLock`.
    std::unique_ptr<VeyraHack> hack;

    // Pot kind -> content addresses of the pots of that kind; rebuilt every tick.
    std::map<std::uint16_t, std::vector<std::uint32_t>> potContents;

    // The hack information window: its text (guarded by `infoTextLock`) and
    // size in characters ((0, 0) = hidden), and the pending command of its
    // context menu.
    std::string infoText;
    std::int32_t subWindowColumns = 0;
    std::int32_t subWindowRows = 0;
    HackMenuCommand menuCommand;

    // The network message window: its text (guarded by `networkTextLock`)
    // and size.
    std::string networkText;
    std::int32_t subWindow2Columns = 0;
    std::int32_t subWindow2Rows = 0;

    // What the layers above lend the hacks, set at start-up: the windows'
    // Yes/No question and message box, the program clock, and the items
    // layer's custom items of cooperative play (unset: none is made). A hook
    // calls them inside the tick, so a message box holds the frozen game.
    YesNoAsker askYesNo;
    MessageShower showMessage;
    ProgramClock clock;
    NetworkItemFactory makeNetworkItem;

    // The GUI thread's tick: menu commands that change the hack wait for its end.
    TickState tick;

    // Through what was lent; unset, a question is answered No, no message is
    // shown, the clock reads 0 and a sleep returns at once.
    bool AskYesNo(const std::string& text, const std::string& caption) const;
    void ShowMessage(const std::string& text, const std::string& caption) const;
    std::uint64_t NowMs() const;
    void SleepMs(std::uint32_t ms) const;
};

struct HackContext : HackContextState {
    // Serialises every call into the current hack: the co-op thread holds it
    // around its calls into `hack`, the GUI thread around its hack work and
    // around replacing or deleting `hack`.
    //   std::lock_guard lock(TheHackContext().hackLock);
    std::mutex hackLock;
    // Guards `networkText`, which the co-op thread rewrites too.
    std::mutex networkTextLock;
    // Guards `infoText`, which the web thread rewrites too. Never held
    // around anything else, so a box inside the tick cannot block it.
    std::mutex infoTextLock;

    // Replaces `infoText` under its lock.
    void SetInfoText(std::string text);

    // Everything back to how it started; the locks are kept.
    void ResetProgramWide();
};

// Never null: the context exists for the life of the program.
HackContext& TheHackContext();

}  // namespace hack
