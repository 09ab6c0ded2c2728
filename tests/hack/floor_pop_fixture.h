#pragma once

// The write-out tests of the monster and trap pop controls: a dungeon of the
// test's own pristine block, entered, and the writes a write-out makes.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"

namespace hack::test {

using Bytes = std::vector<std::uint8_t>;

class FloorPopWriteTest : public sim::AttachedGameTest {
protected:
    FloorPopWriteTest(game::DungeonSection section, game::ObjField<std::uint16_t> total)
        : section_(section), total_(total) {}

    // Once a test: the parse cache knows a resource by its address.
    void Enter(const sim::DungeonBlockSpec& spec, std::uint16_t floor) {
        dungeon_.emplace(game, spec);
        Reenter(floor);
    }
    // The snapshot as a tick on that floor sets it, the write log empty.
    void Reenter(std::uint16_t floor) {
        dungeon_->Enter(floor);
        game.ClearWriteLog();
    }
    // The rows' write at the section's start, then the weight total's.
    std::vector<Write> Expected(const Bytes& rows, std::uint16_t total) {
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        return {{game::TheGameSnapshot().dungeonSections[section_].Value(), rows},
                {(state + total_).address.Value(),
                 {static_cast<std::uint8_t>(total), static_cast<std::uint8_t>(total >> 8)}}};
    }

    std::optional<sim::CustomDungeon> dungeon_;

private:
    game::DungeonSection section_;
    game::ObjField<std::uint16_t> total_;
};

}  // namespace hack::test
