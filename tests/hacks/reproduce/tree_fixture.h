#pragma once

// The skill-tree hack selected as the menu selects it, in a dungeon whose
// block reaches the deep floors (type 15 unless told): floor starts and new
// turns through the driver, with scripted random draws.
//
//   hacks::VeyraHackTree& tree = Play(25);
//   MarkAcquired({89, 90});          // as the read-back marks them: no reward
//   StartFloor(26);

#include <cstdint>
#include <initializer_list>
#include <mutex>

#include "hacks/reproduce/tree.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class TreeTest : public MonsterHackTest {
protected:
    // The hack selected on `floor`, the floor turn counter at `turns`.
    hacks::VeyraHackTree& Play(std::uint16_t floor = 5, std::uint8_t type = 15, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackTree>(DeepDungeonSpec(type), floor, turns);
    }
    hacks::VeyraHackTree& Tree() { return static_cast<hacks::VeyraHackTree&>(Current()); }

    // Nodes marked acquired without their rewards or points.
    void MarkAcquired(std::initializer_list<std::int32_t> ids) {
        hacks::HttpApiTree& store = Tree().treeApi;
        const std::lock_guard lock(store.storeMutex);
        for (const std::int32_t id : ids) {
            const auto found = store.nodes.find(id);
            if (found != store.nodes.end()) found->second.acquired = true;
        }
    }
};

}  // namespace sim
