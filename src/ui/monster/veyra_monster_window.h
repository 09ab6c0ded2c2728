#pragma once

#include <cstdint>
#include <string>

#include "settings/veyra_monster_settings.h"
#include "platform/ui/menu.h"
#include "ui/base_window.h"
#include "ui/monster/monster_entries.h"
#include "ui/monster/monster_name_file.h"

namespace ui {

// Commands of the monster list window (1054-1199: the entries' shown flags).
inline constexpr std::uint32_t kCommandMonsterLineFirst = 1050;  // 1050-1052: print line modes 1-3
inline constexpr std::uint32_t kCommandMonsterAutoResize = 1053;

// "11Monster": the display names of the monsters that can appear on the
// current floor (and, by its print line mode, on the next), limited to the
// entries the user ticked; rebuilt when the dungeon or the floor changes.
class VeyraMonsterWindow final : public BaseWindowClass {
public:
    VeyraMonsterWindow();
    // Destroys the window, which saves the settings.
    ~VeyraMonsterWindow() override;

    bool Init() override;
    // Loads the settings and the display names, starts the timer and sets
    // up drawing for 150 x 3 cells.
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    // When shown: fits the size and repaints a new text.
    void OnTimer(std::uint32_t id) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then the window's; each of these rebuilds.
    void OnCommand(std::uint32_t id) override;
    // Shown, attached with the hero present and not closing: BuildText.
    void Update(bool closing) override;

    // The display names from "MonsterName.dat"; a file that cannot be used
    // gives the message and the default names.
    void LoadMonsterNames();
    // The text of the snapshot's floor, rebuilt when the dungeon type or the
    // current floor changed since the last build.
    void BuildText();
    // The next build starts afresh.
    void ForceRebuild();

    platform::ui::Menu BuildMenu() const;
    // The client size the text and the settings ask for.
    platform::ui::Size FittingSize() const;
    const std::string& Text() const { return text_; }
    bool RepaintPending() const { return repaintPending_; }
    const MonsterDisplayNames& DisplayNames() const { return names_; }
    settings::VeyraMonsterSettings& Option() { return option_; }

private:
    void FitSize();

    settings::VeyraMonsterSettings option_;
    std::uint8_t lastDungeonType_ = 0;  // 0 forces a build
    std::uint16_t lastFloor_ = 0;
    int longestLine_ = 0;
    std::string text_;
    bool repaintPending_ = false;
    MonsterDisplayNames names_;
};

}  // namespace ui
