#pragma once

// The skill-tree hack: the player buys nodes of a tree with tree points over
// the local HTTP route, the hack buys enemy nodes with enemy points every
// fifth floor, and the hooks turn acquired nodes into items, hero values,
// seal effects, map, pop and monster changes. The tree's state is kept in
// the game's memory and read back after a selection. Each file holds one
// share of the rules:
//
// tree_nodes.cpp: the nodes and their rewards, the rebuild, the enemy pick,
// the state block written into the game.
// tree_setup.cpp: selection, floor starts, the tick's save, hero bonuses and
// seal effects.
// tree_floor.cpp: item rows, map counts, the spawn interval and the monster
// statuses of the floor start.
// tree_objects.cpp: the pop tables and the item and monster hooks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "game/memory/game_address.h"
#include "hack/applied_since_start.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/http_api_tree.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Tree".
class VeyraHackTree : public hack::ProfiledHack<VeyraHackTree, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Tree", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };

    // A hero value raised by a node's reward: code 0 strength, 1 HP, 2 maximum
    // fullness, 3 gitan, 4 experience.
    struct HeroBonus {
        std::int32_t value = 0;
        std::int32_t code = 0;
    };

    // --- tree_nodes.cpp
    // Rebuilds the tree: every node, initialPoint and initialEnemyPoint, the
    // roots available.
    void initTree();
    // Buys one random affordable enemy node with enemy points, if any.
    void AcquireRandomEnemyNode();
    // Writes the state block at stateAddress; false without a process or
    // when the write failed.
    bool WriteTreeState();
    // The state block kept in the game: byte 0 tree points, byte 1 enemy
    // points (low bits), then bit StateBitOf(id) of byte StateByteOf(id) for
    // each acquired node id 1 to kLastStateId; the rest zero.
    using TreeStateBlock = std::array<std::uint8_t, 24>;
    static constexpr std::int32_t kLastStateId = 147;
    static constexpr std::size_t StateByteOf(std::int32_t id) { return 2 + static_cast<std::size_t>(id / 8); }
    static constexpr std::uint8_t StateBitOf(std::int32_t id) { return static_cast<std::uint8_t>(1u << (id % 8)); }
    // The block for the store as it stands.
    TreeStateBlock TreeState() const;

    // --- tree_setup.cpp
    // Makes the store the hack's HTTP handler and builds the tree.
    int Init() override;
    // The state read back at the first floor start; every fifth floor
    // points, enemy points and one enemy node; a fresh tree at the start of
    // an adventure.
    void OnFloorStart() override;
    // Writes the state block while the store is marked changed.
    void OnTick() override;
    // Applies the queued hero bonuses, then the seal effects of nodes 37-40.
    void Cds2Veyra() override;
    // The state block read from the game into the store (points, acquired
    // nodes without their rewards); false, the store unchanged, when the
    // read failed.
    bool ReadBackTreeState();
    // The bonuses taken out of the queue, applied outside its lock.
    std::vector<HeroBonus> bonusBatch;
    // Seal counts of the seal effects applied since the floor start.
    hack::AppliedSinceStart<std::array<int, 4>> sealCountsApplied;

    // --- tree_floor.cpp
    // Every row of section 5 one fixed row.
    void Cds1Item() override;
    // Count values 2 and 4 of the floor's pairs, PatchMainFF79's value and
    // word 0 of the section-4 rows, raised by nodes.
    void Cds1Map() override;
    // The pop table, then the spawn interval shortened by nodes.
    void Cds1MonsterSetting() override;
    // Every enemy status raised by the acquired enemy nodes from floor 25
    // on, and three attack values with them.
    void Cds1MonsterStatus() override;

    // --- tree_objects.cpp
    // On a new turn a ヤリ gets its piercing description, bit 0x20 of +450
    // cleared.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // A monster not yet marked gets its stored status and the mark.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The dungeon's own monsters; node 146 adds the guard of floors 50-99,
    // each of nodes 135-138 one more weight to every pelican.
    void SetMonsterPopControlData() override;
    // The dungeon's own items without the reward kinds and a few more.
    void SetItemPopControlData() override;

    // Tree points and enemy points a rebuilt tree starts with.
    std::int32_t initialPoint = 5;
    std::int32_t initialEnemyPoint = 5;
    // Where the game keeps the tree's state between sessions.
    game::GameAddress stateAddress{0xB714C0};
    HttpApiTree treeApi;
    // Floor seen at the last floor start; 200: the state was not read back yet.
    std::int32_t lastFloor = 200;
    std::mutex bonusMutex;
    std::vector<HeroBonus> bonusQueue;
};

}  // namespace hacks
