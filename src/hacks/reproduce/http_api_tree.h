#pragma once

// The node store of the skill-tree hack, which also answers the hack's HTTP
// route "/api/hackData": GET the whole tree, POST {"acquire":"<id>"} to buy
// one node with tree points.
//
// Everything runs on the GUI thread: the route's jobs run there inside a
// tick under the hack lock, as do the hack's hooks. The store lock guards
// changes (adding, points, buying with its reward and cascade); readers
// (the JSON, IsAcquired) read without it. A reward runs under the store lock
// and may take the hack's queue locks inside it, never the other way round.
//
// Files: http_api_tree.cpp (store and availability), http_api_tree_json.cpp
// (the route's JSON), http_api_tree_routes.cpp (Get and Post on the
// library's request and response).

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "hack/http_api.h"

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

// Which points pay for a node.
enum class SkillBudget : std::uint8_t {
    kPlayer,  // tree points, refused when too few
    kEnemy,   // enemy points, taken without a test
};

class HttpApiTree : public hack::HttpApi {
public:
    // The counter wraps to 0 after this many values.
    static constexpr std::int32_t kChangeCounterModulus = 100000;

    // --- http_api_tree.cpp
    // Inserts the node unless its id is present (the first definition stays);
    // records the group either way.
    void AddNode(std::int32_t group, std::int32_t id, SkillTreeAlternatives parents, std::string title,
                 std::string description, std::int32_t cost, std::uint8_t enemyPick, std::function<void()> reward);
    // The node, or `defaultNode` for an absent id.
    SkillTreeNode& FindNode(std::int32_t id);
    const SkillTreeNode& FindNode(std::int32_t id) const;
    void SetPoint(std::int32_t value);
    void SetEnemyPoint(std::int32_t value);
    // Buys an available node that is not acquired yet, runs its reward,
    // marks the store changed, frees what it unlocks and advances the
    // counter; a refusal changes nothing.
    bool Acquire(std::int32_t id, SkillBudget budget);
    // Acquires the free roots (cost 0, no alternative) without their
    // rewards, then UpdateAvailability(0).
    void InitAvailability();
    // Makes available the nodes whose prerequisites are met, among those
    // naming `changedId` (0: all); a freed node of cost 0 is bought at once.
    void UpdateAvailability(std::int32_t changedId = 0);
    bool AreParentsAcquired(const SkillTreeNode& node) const;
    // False for an absent id.
    bool IsAcquired(std::int32_t id) const;

    // --- http_api_tree_json.cpp
    // The GET answer: {"id":"ID<counter>","point":<points>,"tree":[...]}.
    std::string HackDataJson() const;
    // The answer to a POST body: {"result":"ok"} or {"result":"error"}.
    // Throws std::invalid_argument for a body that is not an object with a
    // string "acquire" holding a 32-bit decimal number: a failed request.
    std::string HackDataPost(std::string_view body);
    // One object per group, ascending.
    void TreeToJson(std::string& out) const;
    // The group's nodes by id, their members sorted as strings.
    void GroupToJson(std::int32_t group, std::string& out) const;
    static void NodeToJson(const SkillTreeNode& node, std::string& out);

    // --- http_api_tree_routes.cpp
    void Get(const httplib::Request& request, httplib::Response& response) override;
    void Post(const httplib::Request& request, httplib::Response& response) override;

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
