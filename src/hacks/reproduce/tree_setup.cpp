#include "hacks/reproduce/tree.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>

#include "game/memory/game_memory.h"
#include "game/memory/staged_writes.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/hero_status.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"

namespace hacks {

namespace {

// lastFloor before the state has been read back.
constexpr std::int32_t kTreeStateNotReadBack = 200;
// Every this many floors the tree grants points and one enemy node.
constexpr std::int32_t kTreeGrantFloorStep = 5;
constexpr std::int32_t kTreeGrantPoints = 3;
constexpr std::int32_t kTreeGrantEnemyPoints = 4;
// The floor and the most floor turns of an adventure's start.
constexpr std::int32_t kTreeAdventureFloor = 1;
constexpr std::uint16_t kTreeAdventureStartTurns = 1;

// One hero value a bonus raises, kept within min..max. The experience
// carries the level and the HP that follow it.
struct TreeBonusStep {
    game::HeroValue value;
    int min;
    int max;
};
struct TreeBonusRow {
    std::array<TreeBonusStep, 2> steps;
    std::size_t count;
};
constexpr TreeBonusRow TreeBonusOf(TreeBonusStep step) { return {{step, step}, 1}; }
constexpr TreeBonusRow TreeBonusOf(TreeBonusStep first, TreeBonusStep second) { return {{first, second}, 2}; }

// By bonus code, the fields in the order they change.
constexpr TreeBonusRow kTreeBonusRows[] = {
    TreeBonusOf({game::HeroValue::kMaxStrength, 0, 99}, {game::HeroValue::kStrength, 0, 99}),
    TreeBonusOf({game::HeroValue::kMaxHp, 15, 999}, {game::HeroValue::kHp, 15, 999}),
    TreeBonusOf({game::HeroValue::kMaxManpuku, 0, 200}),
    TreeBonusOf({game::HeroValue::kGitan, 0, 999999}),
    TreeBonusOf({game::HeroValue::kExperience, 0, 9999999}),
};

void ApplyTreeBonus(const VeyraHackTree::HeroBonus& bonus) {
    if (bonus.code < 0 || static_cast<std::size_t>(bonus.code) >= std::size(kTreeBonusRows)) return;
    const TreeBonusRow& row = kTreeBonusRows[static_cast<std::size_t>(bonus.code)];
    for (std::size_t i = 0; i < row.count; ++i) {
        const TreeBonusStep& step = row.steps[i];
        if (step.value == game::HeroValue::kExperience) {
            game::AddHeroExperience(bonus.value, step.max);
        } else {
            game::AddHeroValue(step.value, bonus.value, step.max, step.min);
        }
    }
}

// A seal acting once more while its node is acquired.
struct TreeSealNode {
    std::uint8_t seal;
    std::int32_t node;
};
constexpr std::array<TreeSealNode, 4> kTreeSealNodes{{{6, 39}, {8, 37}, {7, 40}, {5, 38}}};

}  // namespace

int VeyraHackTree::Init() {
    apiHandler = &treeApi;
    initTree();
    return 0;
}

bool VeyraHackTree::ReadBackTreeState() {
    TreeStateBlock block{};
    if (!game::ReadGameBytes(game::GameBytesAt<std::tuple_size_v<TreeStateBlock>>(stateAddress), block)) return false;
    const std::lock_guard lock(treeApi.storeMutex);
    treeApi.point = block[0];
    treeApi.enemyPoint = block[1];
    for (auto& [id, node] : treeApi.nodes) {
        if (id >= 1 && id <= kLastStateId && (block[StateByteOf(id)] & StateBitOf(id)) != 0) node.acquired = true;
    }
    treeApi.InitAvailability();
    return true;
}

void VeyraHackTree::OnFloorStart() {
    sealCountsApplied.Forget();
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::int32_t floor = s.floorIndex;
    if (lastFloor == kTreeStateNotReadBack) {
        // Tried again at the next floor start.
        if (!ReadBackTreeState()) return;
        lastFloor = floor;
    }
    if (floor == lastFloor) return;
    lastFloor = floor;
    if (floor % kTreeGrantFloorStep == 0) {
        {
            const std::lock_guard lock(treeApi.storeMutex);
            treeApi.point += kTreeGrantPoints;
            treeApi.enemyPoint += kTreeGrantEnemyPoints;
        }
        AcquireRandomEnemyNode();
    }
    if (floor == kTreeAdventureFloor && s.floorTurns <= kTreeAdventureStartTurns) {
        initTree();
        AcquireRandomEnemyNode();
        WriteTreeState();
    }
}

void VeyraHackTree::OnTick() {
    // The next floor start on floor 1 is a new adventure.
    if (lastFloor == kTreeAdventureFloor && game::TheGameSnapshot().floorTurns >= 1) lastFloor = 0;
    const std::lock_guard lock(treeApi.storeMutex);
    if (treeApi.changed == 0) return;
    // Written at once, so that a lost write is known and tried again on the
    // next tick.
    const game::ImmediateWrites immediate;
    if (WriteTreeState()) treeApi.changed = 0;
}

void VeyraHackTree::Cds2Veyra() {
    {
        const std::lock_guard lock(bonusMutex);
        bonusBatch.swap(bonusQueue);
    }
    for (const HeroBonus& bonus : bonusBatch) ApplyTreeBonus(bonus);
    bonusBatch.clear();

    std::array<int, kTreeSealNodes.size()> counts{};
    std::transform(kTreeSealNodes.begin(), kTreeSealNodes.end(), counts.begin(), [&](const TreeSealNode& row) {
        return game::CountEquippedSeal(row.seal, game::SealedEquipment::kBoth) + (treeApi.IsAcquired(row.node) ? 1 : 0);
    });
    if (!sealCountsApplied.Changed(counts)) return;
    for (std::size_t i = 0; i < counts.size(); ++i) game::ApplySealPatches(kTreeSealNodes[i].seal, counts[i]);
}

}  // namespace hacks
