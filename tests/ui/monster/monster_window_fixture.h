#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "settings/ini_file.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/monster.h"
#include "platform/headless/headless_window_system.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"
#include "support/temp_dir.h"
#include "ui/ui_system.h"

// A monster appearance row of the test dungeon: a monster type id on floors
// first to last with a weight.
struct PopRow {
    std::uint32_t monsterId = 0;
    std::uint8_t firstFloor = 0;
    std::uint8_t lastFloor = 0;
    std::uint16_t weight = 0;
};

// The monster windows' fixture: the simulated game attached with the hero
// present, an empty settings folder (where "MonsterName.dat" is looked for),
// a headless window system and a dungeon of type 4 (floors 1-18, each at the
// record of its number) whose monster rows the test gives.
class MonsterWindowTest : public sim::AttachedGameTest {
public:
    static constexpr std::uint8_t kDungeonType = 4;

protected:

    MonsterWindowTest() {
        settings::IniFile::SetDirectoryForTesting(folder_.Path());
        ui::SetUiSystem(system_);
        game::TheGameProcessState().state = 5;
    }
    ~MonsterWindowTest() override { settings::IniFile::SetDirectoryForTesting({}); }

    // The dungeon with these rows, entered at `floor`.
    void EnterDungeon(const std::vector<PopRow>& rows, std::uint16_t floor) {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kDungeonType);
        spec.monsters.clear();
        for (const PopRow& row : rows) {
            const game::Monster monster(static_cast<int>(row.monsterId));
            spec.monsters.push_back({row.firstFloor, static_cast<std::uint8_t>(row.lastFloor - row.firstFloor + 1),
                                     row.weight, static_cast<std::uint8_t>(monster.kind),
                                     static_cast<std::uint8_t>(monster.level)});
        }
        dungeon_.reset();
        dungeon_.emplace(game, spec);
        dungeon_->Enter(floor);
    }
    void GoToFloor(std::uint16_t floor) { dungeon_->Enter(floor); }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_.Path() / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    support::TempDir folder_{"veyra_monster_"};
    platform::headless::HeadlessWindowSystem system_;
    std::optional<sim::CustomDungeon> dungeon_;
};
