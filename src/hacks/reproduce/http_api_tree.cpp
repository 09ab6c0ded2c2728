/*
 * Keeps skill nodes that unlock one another and are paid for from a player or an enemy budget.
 * InitAvailability looks only at nodes already added, so it has to follow the AddNode calls; it
 * grants the free roots and opens what they lead to. After that Acquire and UpdateAvailability
 * call each other, and one purchase can cascade through free nodes. Both lock storeMutex while it
 * is already held, so it must be a recursive mutex.
 */
#include "hacks/reproduce/http_api_tree.h"

#include <algorithm>
#include <utility>

namespace hacks {

void HttpApiTree::AddNode(std::int32_t group, std::int32_t id, SkillTreeAlternatives parents, std::string title,
                          std::string description, std::int32_t cost, std::uint8_t enemyPick,
                          std::function<void()> reward) {
    const std::lock_guard lock(storeMutex);
    // An id that is already present keeps its first node.
    nodes.try_emplace(id, SkillTreeNode{.group = group,
                                        .id = id,
                                        .parents = std::move(parents),
                                        .title = std::move(title),
                                        .description = std::move(description),
                                        .point = cost,
                                        .enemyPick = enemyPick,
                                        .reward = std::move(reward)});
    groups.insert(group);
}

SkillTreeNode& HttpApiTree::FindNode(std::int32_t id) {
    const auto found = nodes.find(id);
    // An unknown id gives the shared defaultNode, so callers always get a valid reference.
    return found == nodes.end() ? defaultNode : found->second;
}

const SkillTreeNode& HttpApiTree::FindNode(std::int32_t id) const {
    const auto found = nodes.find(id);
    return found == nodes.end() ? defaultNode : found->second;
}

void HttpApiTree::SetPoint(std::int32_t value) {
    const std::lock_guard lock(storeMutex);
    point = value;
}

void HttpApiTree::SetEnemyPoint(std::int32_t value) {
    const std::lock_guard lock(storeMutex);
    enemyPoint = value;
}

bool HttpApiTree::Acquire(std::int32_t id, SkillBudget budget) {
    const std::lock_guard lock(storeMutex);
    const auto found = nodes.find(id);
    if (found == nodes.end()) return false;
    SkillTreeNode& node = found->second;
    if (node.acquired || !node.available) return false;
    if (budget == SkillBudget::kPlayer) {
        // Only the player's points have to cover the cost.
        if (point < node.point) return false;
        point -= node.point;
    } else {
        enemyPoint -= node.point;
    }
    // Set before UpdateAvailability, which reads it to open the children.
    node.acquired = true;
    if (node.reward) node.reward();
    changed = 1;
    UpdateAvailability(id);
    changeCounter = (changeCounter + 1) % kChangeCounterModulus;
    return true;
}

void HttpApiTree::InitAvailability() {
    const std::lock_guard lock(storeMutex);
    for (auto& [id, node] : nodes) {
        if (node.point == 0 && node.parents.empty()) node.acquired = true;
    }
    UpdateAvailability(0);
}

void HttpApiTree::UpdateAvailability(std::int32_t changedId) {
    const std::lock_guard lock(storeMutex);
    for (auto& [id, node] : nodes) {
        if (node.acquired || node.available) continue;
        // Skips nodes that do not name the changed id as a parent; 0 means check them all.
        if (changedId != 0 && std::none_of(node.parents.begin(), node.parents.end(), [&](const auto& alternative) {
                return std::find(alternative.begin(), alternative.end(), changedId) != alternative.end();
            })) {
            continue;
        }
        if (!AreParentsAcquired(node)) continue;
        // Must precede Acquire, which refuses unavailable nodes.
        node.available = true;
        if (node.point == 0) Acquire(id, SkillBudget::kPlayer);
    }
}

bool HttpApiTree::AreParentsAcquired(const SkillTreeNode& node) const {
    // One complete alternative is enough: {{1, 2}, {3}} opens with 1 and 2 together, or with 3
    // alone. An empty list gives false, which is why InitAvailability handles free roots itself.
    return std::any_of(node.parents.begin(), node.parents.end(), [&](const auto& alternative) {
        return std::all_of(alternative.begin(), alternative.end(), [&](std::int32_t id) { return IsAcquired(id); });
    });
}

bool HttpApiTree::IsAcquired(std::int32_t id) const { return FindNode(id).acquired; }

}  // namespace hacks
