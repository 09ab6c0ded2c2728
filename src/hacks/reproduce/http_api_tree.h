#pragma once

// The node store of the skill-tree hack, which also answers the hack's HTTP
// route. Only its starting state stands here: adding, buying and the JSON of
// the route come with the hack's rules.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace hacks {

// Prerequisites of a node: alternatives, each a list of node ids that must all
// be acquired. One empty alternative: available from the start; none: never
// available through prerequisites.
using SkillTreeAlternatives = std::vector<std::vector<std::int32_t>>;

struct SkillTreeNode {
    std::int32_t group = 0;
    std::int32_t id = 0;
    SkillTreeAlternatives parents{};
    // UTF-8.
    std::string title{};
    std::string description{};
    // Cost in tree points.
    std::int32_t point = 0;
    // 1 when the random enemy pick may take the node.
    std::uint8_t enemyPick = 0;
    // Runs once when the node is acquired; may be empty.
    std::function<void()> reward{};
    bool acquired = false;
    bool available = false;
};

class HttpApiTree {
public:
    // Re-entrant: buying a node may buy the cost-0 nodes it frees while the
    // store is held.
    std::recursive_mutex storeMutex;
    // 1 when built; advanced by every acquisition.
    std::int32_t changeCounter = 1;
    std::int32_t point = 0;
    std::int32_t enemyPoint = 0;
    std::set<std::int32_t> groups;
    std::map<std::int32_t, SkillTreeNode> nodes;
    // Set by every acquisition until the state is written to the game.
    std::uint8_t changed = 0;
    // Stands for ids that are not in `nodes`.
    SkillTreeNode defaultNode{.parents = SkillTreeAlternatives(1)};
};

}  // namespace hacks
