#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/veyra_monster2_settings.h"
#include "game/data/game_data_block.h"
#include "game/records/monster.h"
#include "hack/monster_status_control.h"
#include "platform/ui/menu.h"
#include "ui/base_window.h"
#include "ui/monster/monster_entries.h"

namespace ui {

// Commands of the monster status window (1054-1199: the entries' always flags).
inline constexpr std::uint32_t kCommandMonster2PrintStatus = 1050;
inline constexpr std::uint32_t kCommandMonster2PrintAttribute = 1051;
inline constexpr std::uint32_t kCommandMonster2PrintFloor = 1052;
inline constexpr std::uint32_t kCommandMonster2AutoResize = 1053;

// The columns of the table: names, status, attributes, floors.
inline constexpr std::size_t kMonsterTableColumns = 4;
using MonsterTableColumns = std::array<std::string, kMonsterTableColumns>;

// How the rows of one build are made.
struct MonsterRowRules {
    // Where status values and floor ranges are read.
    game::DataSource source = game::DataSource::kPristine;
    // The running hack's changed statuses (names and values stand in for the
    // game's); null without a hack that runs here. Read under the hack lock.
    const hack::MonsterStatusControl* overrides = nullptr;
    // The hack keeps the values secret: zeros, dashes and "-".
    bool hideStatus = false;
};

// "12Monster2": a table of the monsters of the current floor's appearance
// table with their weights, status values, attribute marks and floors,
// followed by the monsters the user marked to be shown always.
class VeyraMonster2Window final : public BaseWindowClass {
public:
    VeyraMonster2Window() = default;
    // Destroys the window, which saves the settings.
    ~VeyraMonster2Window() override;

    bool Init() override;
    // Loads the settings, starts the timer and sets up drawing for 79 x 53 cells.
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    // When shown: fits the size and repaints a new table.
    void OnTimer(std::uint32_t id) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then the window's; each of these rebuilds.
    void OnCommand(std::uint32_t id) override;
    // Shown, attached with the hero present and not closing: BuildTable.
    void Update(bool closing) override;

    // Rebuilds the table when the dungeon type, the floor value or a floor
    // setting changed, or after 10 floor turns.
    void BuildTable();
    // Appends the row of `monster` (kind, level, weight in `extra`); false,
    // and nothing appended, when it has no name.
    bool AppendMonsterRow(const game::Monster& monster, const MonsterRowRules& rules);
    // The monsters of the entries marked always, in entry order.
    std::vector<game::Monster> CollectAlwaysMonsters() const;

    platform::ui::Menu BuildMenu() const;
    // The client size the table and the settings ask for.
    platform::ui::Size FittingSize() const;
    const MonsterTableColumns& Columns() const { return columns_; }
    int LineCount() const { return lineCount_; }
    bool RepaintPending() const { return repaintPending_; }
    settings::VeyraMonster2Settings& Option() { return option_; }

private:
    void FitSize();
    // Every column of the table empty but the first, which holds the section name.
    void ShowSectionName();

    settings::VeyraMonster2Settings option_;
    std::uint8_t lastDungeonType_ = 0;  // 0 forces a build
    std::uint16_t lastFloorValue_ = 0;
    std::uint16_t lastFloorTurn_ = 0;
    int lineCount_ = 0;  // 0 before the first build
    MonsterTableColumns columns_;
    bool repaintPending_ = false;
    std::array<std::uint8_t, 3> lastFloorSettings_{};  // low bytes
};

}  // namespace ui
