#pragma once

// A dungeon type whose pristine block is the test's own: the block is built
// from a spec, put at the type's place in a copy of the synthetic resource
// that is the program's resource while the object lives, and placed in the
// simulated game as its current block.
//
//   sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(2);
//   spec.monsters.resize(30);
//   sim::CustomDungeon dungeon(game, spec);
//   dungeon.Enter(5);   // floor 5: record 10 and the snapshot

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/data/game_data_resource.h"
#include "support/dungeon_block_builder.h"
#include "support/sim_game_builder.h"

namespace sim {

class CustomDungeon {
public:
    // The spec's size is the type's block size (the content must fit).
    // `pristineOnly` are blocks of other types that go into the resource
    // copy alone (as the tables a hack loads from another type).
    CustomDungeon(Game& game, DungeonBlockSpec spec, std::span<const DungeonBlockSpec> pristineOnly = {});
    // The synthetic resource is the program's again.
    ~CustomDungeon();
    CustomDungeon(const CustomDungeon&) = delete;
    CustomDungeon& operator=(const CustomDungeon&) = delete;

    // The game on that floor (floor index and current floor) of the type,
    // with the snapshot's dungeon type, floor and sections set as a tick
    // would set them.
    void Enter(std::uint16_t floor);

    const std::vector<std::uint8_t>& Block() const { return block_; }
    // Section offsets from the block's start.
    const DungeonBlockLayout& Layout() const { return layout_; }

private:
    Game& game_;
    std::uint8_t type_;
    DungeonBlockLayout layout_;
    std::vector<std::uint8_t> block_;
    std::vector<std::uint8_t> resourceBytes_;
    std::optional<game::GameDataResource> resource_;
};

}  // namespace sim
