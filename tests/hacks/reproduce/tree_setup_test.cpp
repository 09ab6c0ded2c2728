// The tree hack's selection, floor starts, the tick's save of its state, hero
// bonuses and seal effects, selected as the menu selects it and run through
// the real driver against the simulated game.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/experience_table.h"
#include "game/records/obj_table.h"
#include "support/hack_pass.h"
#include "tree_fixture.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using hacks::HttpApiTree;
using hacks::SkillBudget;
using hacks::SkillTreeAlternatives;
using hacks::VeyraHackTree;
using Bytes = std::vector<std::uint8_t>;

// Where the hack keeps its tree state in game memory. Tests read, remap and compare this range
// directly, so the address and size must match what the hack uses.
constexpr std::uint32_t kStateAt = 0xB714C0;
// Two point bytes leave 22 bytes of id bits, room for ids 0 to 175. An id above that would make
// StateOf write past its vector.
constexpr std::uint32_t kStateSize = 24;

// Fixture that looks at the state from both sides: Store() is the hack's own tree, State() the
// saved bytes in game memory. Tests change one side, run a tick or floor start, and compare the
// other. Store() goes through Tree(), so the tests call Play first.
class TreeSetup : public sim::TreeTest {
protected:
    HttpApiTree& Store() { return Tree().treeApi; }

    Bytes State() { return Mem().Bytes(kStateAt, kStateSize); }
    // The block as the hack writes it: both point counts, one bit per id.
    static Bytes StateOf(std::uint8_t points, std::uint8_t enemyPoints, const std::vector<std::int32_t>& ids) {
        Bytes block(kStateSize, 0);
        block[0] = points;
        block[1] = enemyPoints;
        // Bits start at byte 2, lowest bit first. Id 27 gives 27 / 8 = 3 and 27 % 8 = 3, so it
        // sets bit 3 of byte 5; id 89 sets bit 1 of byte 13.
        for (const std::int32_t id : ids) block[2 + id / 8] |= static_cast<std::uint8_t>(1u << (id % 8));
        return block;
    }
    // The store's acquired ids.
    std::vector<std::int32_t> Acquired() {
        // Ids come out in the iteration order of the store's nodes, and tests compare them with
        // ascending literal lists such as {89, 90}.
        std::vector<std::int32_t> ids;
        for (const auto& [id, node] : Store().nodes) {
            if (node.acquired) ids.push_back(id);
        }
        return ids;
    }
    // The state block's bytes: unreadable, or readable but not writable.
    void StateUnreadable() { Mem().UnmapRange(kStateAt, kStateSize); }
    void StateReadOnly() {
        // The bytes are copied before the range is unmapped, so the read-only mapping holds the
        // same contents and a test can tell a refused write from a changed block.
        const Bytes held = State();
        Mem().UnmapRange(kStateAt, kStateSize);
        Mem().Map(kStateAt, held, true);
    }
    // Back to plain memory holding `bytes`.
    void StateMapped(const Bytes& bytes) {
        // The range may already be gone after StateUnreadable, so it is unmapped only if still
        // mapped. This lets the helper follow either of the two above, or plain memory.
        if (Mem().IsMapped(kStateAt, kStateSize)) Mem().UnmapRange(kStateAt, kStateSize);
        Mem().Map(kStateAt, bytes);
    }

    // The hack's tree replaced by a small one: player root 1 (cost 1), its
    // child 2, enemy root 89 (cost 2) and its child 90 (cost 2).
    void UseSmallTree() {
        HttpApiTree& store = Store();
        // The nodes and groups are swapped under the store's own mutex, so a user of the store
        // that takes the lock never meets a half-built tree.
        const std::lock_guard lock(store.storeMutex);
        store.nodes.clear();
        store.groups.clear();
        // The sixth argument is the cost and the seventh is 0 for player nodes, 1 for enemy nodes.
        // The last is left empty, so acquiring these nodes queues no bonuses or items.
        store.AddNode(0, 1, SkillTreeAlternatives(1), "a", "", 1, 0, {});
        store.AddNode(0, 2, {{1}}, "b", "", 1, 0, {});
        store.AddNode(9, 89, SkillTreeAlternatives(1), "c", "", 2, 1, {});
        store.AddNode(9, 90, {{89}}, "d", "", 2, 1, {});
        // Runs after the last AddNode because availability depends on the nodes present: the roots
        // can be bought at once, the children only after their parents.
        store.InitAvailability();
    }

    GameAddress Hero() { return game.Record(game::ObjTable::kHeroRecord); }
    template <game::GameScalar T>
    T HeroValue(game::ObjField<T> field) {
        return Mem().Get(Hero() + field);
    }
    // T is deduced from the field alone. The value is a plain 64-bit integer, so the 8, 16 and 32
    // bit members of the bonus table can be passed without casts.
    template <game::GameScalar T>
    void SetHeroValue(game::ObjField<T> field, std::int64_t value) {
        Mem().Set(Hero() + field, value);
    }
};

// ---- Selection and the read-back of the state block.

TEST_F(TreeSetup, SelectionBuildsTheTreeAndAnswersTheRoute) {
    VeyraHackTree& tree = Play();
    EXPECT_EQ(tree.apiHandler, &tree.treeApi);
    EXPECT_EQ(tree.treeApi.nodes.size(), 125u);
    EXPECT_EQ(tree.treeApi.point, tree.initialPoint);
    // 200 is the value held until a read-back succeeds; a failed read leaves it in place.
    EXPECT_EQ(tree.lastFloor, 200);
}

// The block has to be filled between Play and the first DriverTick, because that tick does the
// read-back.
TEST_F(TreeSetup, FirstFloorStartRestoresTheStateWithoutRewards) {
    Play(7);
    // 1 gives a hero bonus, 27 items, 89 is an enemy node; 70 is no node.
    StateMapped(StateOf(44, 7, {1, 27, 70, 89}));
    int rewards = 0;
    for (auto& [id, node] : Store().nodes) {
        // The capture copies the old reward before the assignment replaces it, so the wrapper
        // counts the call and still runs the original. Nodes without a reward hold an empty one,
        // hence the check before calling.
        node.reward = [&rewards, original = node.reward] {
            ++rewards;
            if (original) original();
        };
    }
    DriverTick();

    const VeyraHackTree& tree = Tree();
    EXPECT_EQ(tree.lastFloor, 7);
    EXPECT_EQ(Store().point, 44);
    EXPECT_EQ(Store().enemyPoint, 7);
    for (const std::int32_t id : {1, 27, 89}) EXPECT_TRUE(Store().IsAcquired(id)) << id;
    EXPECT_FALSE(Store().IsAcquired(70));
    EXPECT_EQ(Store().nodes.count(70), 0u);
    // Availability follows the restored nodes.
    EXPECT_TRUE(Store().FindNode(2).available);
    EXPECT_TRUE(Store().FindNode(3).available);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(tree.bonusQueue.empty());
    EXPECT_TRUE(Tree().addItemSystem.Empty());
    // Restoring is not a change to be saved, so the flag stays clear and the tick has nothing to
    // write back.
    EXPECT_EQ(Store().changed, 0);

    // Restored on floor 7: the next start on a multiple of five grants.
    StartFloor(10);
    // 44 restored points plus the grant of 3.
    EXPECT_EQ(Store().point, 47);
}

// Floor 5 would normally grant points, but a failed read leaves the initial points and lastFloor
// untouched. Floor 6 is not a multiple of five, so the 12 and 3 seen there come from the block
// alone.
TEST_F(TreeSetup, FailedReadIsTriedAgainAtTheNextFloorStart) {
    Play(5);
    UseSmallTree();
    StateUnreadable();
    DriverTick();
    EXPECT_EQ(Tree().lastFloor, 200);
    EXPECT_EQ(Store().point, Tree().initialPoint);
    EXPECT_EQ(Acquired(), std::vector<std::int32_t>{});

    StateMapped(StateOf(12, 3, {1}));
    StartFloor(6);
    EXPECT_EQ(Tree().lastFloor, 6);
    EXPECT_EQ(Store().point, 12);
    EXPECT_EQ(Store().enemyPoint, 3);
    EXPECT_EQ(Acquired(), std::vector<std::int32_t>{1});
    EXPECT_TRUE(Store().FindNode(2).available);
}

// ---- Floor starts.

TEST_F(TreeSetup, EveryFifthFloorGrantsPointsAndOneEnemyNode) {
    Play(4);
    UseSmallTree();
    DriverTick();  // the read-back of an empty block
    ASSERT_EQ(Tree().lastFloor, 4);

    struct Step {
        std::uint16_t floor;
        std::int32_t points;
        std::int32_t enemyPoints;
        std::vector<std::int32_t> acquired;
    };
    // Both counts start at 0 from the empty block, and a grant adds 3 points and 4 enemy points.
    // First 5: 0 + 4 - 2 = 2 after buying 89. Second: 2 + 4 - 2 = 4 after 90. Floor 10: 4 + 4 = 8.
    // Only one node is bought per grant, even when the points would pay for two.
    const Step steps[] = {
        {5, 3, 2, {89}},      // 4 enemy points buy 89
        {5, 3, 2, {89}},      // the same floor again: nothing
        {6, 3, 2, {89}},      //
        {5, 6, 4, {89, 90}},  // back to 5 after 6: a grant, 90 bought
        {10, 9, 8, {89, 90}}, // nothing left to buy: the points stay
    };
    for (const Step& step : steps) {
        StartFloor(step.floor);
        EXPECT_EQ(Store().point, step.points) << step.floor;
        EXPECT_EQ(Store().enemyPoint, step.enemyPoints) << step.floor;
        EXPECT_EQ(Acquired(), step.acquired) << step.floor;
    }
}

TEST_F(TreeSetup, AdventureStartBuildsAFreshTreePicksOnceAndSaves) {
    struct Case {
        std::uint16_t turns;
        bool fresh;
    };
    // A floor 1 start with the turn count at 0 or 1 is a new adventure; from 2 on it is taken as
    // one in progress and the tree is kept.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.turns);
        Play(3);
        DriverTick();
        // 40 and 0 are markers: if the old store survived, the points would still be 40, and the
        // enemy points could not equal the initial count less a node's cost.
        Store().SetPoint(40);
        Store().SetEnemyPoint(0);

        Dungeon().Enter(1);
        // The turn count is set after entering the floor and before the ticks, so the hack sees
        // the floor start with this count.
        SetTurns(c.turns);
        Tick();
        DriverTick();
        if (!c.fresh) {
            EXPECT_EQ(Store().point, 40);
            continue;
        }
        EXPECT_EQ(Store().point, Tree().initialPoint);
        std::vector<std::int32_t> picked;
        for (const std::int32_t id : Acquired()) {
            if (Store().FindNode(id).enemyPick == 1) picked.push_back(id);
        }
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(Store().enemyPoint, Tree().initialEnemyPoint - Store().FindNode(picked[0]).point);
        EXPECT_EQ(State(), StateOf(static_cast<std::uint8_t>(Store().point),
                                   static_cast<std::uint8_t>(Store().enemyPoint), Acquired()));
    }
}

// A repeated start is recognised by lastFloor still being 1. The first turn resets it to 0, so the
// next start on floor 1 counts as new.
TEST_F(TreeSetup, FirstTurnOnFloorOneMakesTheNextStartThereANewAdventure) {
    Play(3);
    DriverTick();
    StartFloor(1);
    EXPECT_EQ(Tree().lastFloor, 1);

    Store().SetPoint(40);
    StartFloor(1);  // the same adventure's floor start again: kept
    EXPECT_EQ(Store().point, 40);

    NewTurn(1);
    EXPECT_EQ(Tree().lastFloor, 0);
    StartFloor(1);
    EXPECT_EQ(Store().point, Tree().initialPoint);
}

// ---- The tick's save.

TEST_F(TreeSetup, AnAcquisitionIsWrittenOnTheNextTick) {
    Play(4);
    DriverTick();
    Store().SetPoint(10);
    const Bytes before = State();

    // Through the route's job.
    EXPECT_EQ(Store().HackDataPost(R"({"acquire":"1"})"), R"({"result":"ok"})");
    EXPECT_EQ(State(), before);
    DriverTick();
    EXPECT_EQ(State(), StateOf(static_cast<std::uint8_t>(Store().point),
                               static_cast<std::uint8_t>(Store().enemyPoint), Acquired()));
    EXPECT_EQ(Store().changed, 0);
    EXPECT_TRUE(Store().IsAcquired(1));

    // A steady tick writes nothing: no state, no hero value, no seal site.
    EXPECT_EQ(DriverTick(), std::vector<Write>{});

    // The pick of a floor start.
    StartFloor(5);
    EXPECT_EQ(State(), StateOf(static_cast<std::uint8_t>(Store().point),
                               static_cast<std::uint8_t>(Store().enemyPoint), Acquired()));
}

// The changed flag is cleared only by a write that succeeds. Here the write fails first on
// read-only memory, then on a closed handle, and the flag must survive both so that a later tick
// saves the acquisition.
TEST_F(TreeSetup, ALostWriteIsTriedAgain) {
    Play(4);
    DriverTick();
    Store().SetPoint(10);
    ASSERT_TRUE(Store().Acquire(1, SkillBudget::kPlayer));
    const Bytes before = State();

    StateReadOnly();
    DriverTick();
    EXPECT_EQ(Store().changed, 1);
    EXPECT_EQ(State(), before);

    // The block is made writable again first, so the closed handle is the only thing left to stop
    // the write.
    StateMapped(before);
    CloseHandle();
    Tree().OnTick();
    EXPECT_EQ(Store().changed, 1);
    OpenHandle();

    DriverTick();
    EXPECT_EQ(Store().changed, 0);
    EXPECT_EQ(State(), StateOf(static_cast<std::uint8_t>(Store().point),
                               static_cast<std::uint8_t>(Store().enemyPoint), Acquired()));
}

// ---- Hero bonuses.

TEST_F(TreeSetup, HeroBonusesAsATable) {
    using Bonus = VeyraHackTree::HeroBonus;
    // The rows below fill this by position, so the member order must stay as it is.
    struct Hero {
        std::uint16_t hp, maxHp, strength, maxStrength, maxFullness;
        std::uint32_t gitan, experience;
        std::uint8_t level;
    };
    constexpr Hero kHero{100, 200, 8, 8, 100, 500, 0, 1};
    // The table is indexed by level - 1, so entry 4 is the experience at which level 5 begins.
    const std::uint32_t level5 = game::kExperienceTable[4];
    const std::uint32_t level10 = game::kExperienceTable[9];
    struct Case {
        const char* name;
        Hero before;
        // Each bonus is an amount and a code: 0 strength, 1 HP, 2 maximum fullness, 3 gitan, 4
        // experience. Strength and HP bonuses move both the current and the maximum value.
        std::vector<Bonus> bonuses;
        Hero after;
    };
    // A level is worth 5 HP: level 1 to 5 adds 20, and 10 to 1 takes 45, which stops at 15. Limits
    // apply after each bonus, not to the sum: 100 - 150 is held at 15, then + 50 gives 65, while
    // adding the two first would end at 15.
    const Case cases[] = {
        {"two HP gains add up", kHero, {{50, 1}, {50, 1}}, {200, 300, 8, 8, 100, 500, 0, 1}},
        {"HP kept from 15", {10, 10, 8, 8, 100, 500, 0, 1}, {{0, 1}}, {15, 15, 8, 8, 100, 500, 0, 1}},
        {"HP kept to 999", {990, 995, 8, 8, 100, 500, 0, 1}, {{20, 1}}, {999, 999, 8, 8, 100, 500, 0, 1}},
        {"strength kept to 99", {100, 200, 97, 98, 100, 500, 0, 1}, {{5, 0}}, {100, 200, 99, 99, 100, 500, 0, 1}},
        {"strength lowered", kHero, {{-10, 0}}, {100, 200, 0, 0, 100, 500, 0, 1}},
        {"fullness kept to 200", {100, 200, 8, 8, 190, 500, 0, 1}, {{20, 2}}, {100, 200, 8, 8, 200, 500, 0, 1}},
        {"gitan kept to 999999", {100, 200, 8, 8, 100, 999950, 0, 1}, {{100, 3}}, {100, 200, 8, 8, 100, 999999, 0, 1}},
        {"experience raises the level", kHero, {{static_cast<std::int32_t>(level5), 4}},
         {120, 220, 8, 8, 100, 500, level5, 5}},
        {"experience lowers the level", {20, 30, 8, 8, 100, 500, level10, 10},
         {{-static_cast<std::int32_t>(level10), 4}}, {15, 15, 8, 8, 100, 500, 0, 1}},
        {"in queue order", kHero, {{-150, 1}, {50, 1}}, {65, 100, 8, 8, 100, 500, 0, 1}},
        {"an unknown code", kHero, {{50, 5}, {50, -1}}, kHero},
    };
    Play(4);
    DriverTick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHeroValue(CharaRecord::kHp, c.before.hp);
        SetHeroValue(CharaRecord::kMaxHp, c.before.maxHp);
        SetHeroValue(CharaRecord::kStrength, c.before.strength);
        SetHeroValue(CharaRecord::kMaxStrength, c.before.maxStrength);
        SetHeroValue(CharaRecord::kMaxFullness, c.before.maxFullness);
        SetHeroValue(CharaRecord::kGitan, c.before.gitan);
        SetHeroValue(CharaRecord::kExperience, c.before.experience);
        SetHeroValue(CharaRecord::kLevel, c.before.level);
        Tree().bonusQueue = c.bonuses;
        DriverTick();
        // Unknown codes are dropped from the queue as well, so they are not tried again.
        EXPECT_TRUE(Tree().bonusQueue.empty());
        EXPECT_EQ(HeroValue(CharaRecord::kHp), c.after.hp);
        EXPECT_EQ(HeroValue(CharaRecord::kMaxHp), c.after.maxHp);
        EXPECT_EQ(HeroValue(CharaRecord::kStrength), c.after.strength);
        EXPECT_EQ(HeroValue(CharaRecord::kMaxStrength), c.after.maxStrength);
        EXPECT_EQ(HeroValue(CharaRecord::kMaxFullness), c.after.maxFullness);
        EXPECT_EQ(HeroValue(CharaRecord::kGitan), c.after.gitan);
        EXPECT_EQ(HeroValue(CharaRecord::kExperience), c.after.experience);
        EXPECT_EQ(HeroValue(CharaRecord::kLevel), c.after.level);
        // Applied once: the next tick leaves the hero alone.
        EXPECT_EQ(DriverTick(), std::vector<Write>{});
    }
}

// ---- Seal effects of nodes 37-40.

TEST_F(TreeSetup, SealSitesAnswerTheEquippedCountAndTheNode) {
    Play(4);
    DriverTick();
    // The answer each site of the seal holds.
    const auto answers = [&](std::uint8_t seal) {
        std::vector<int> values;
        for (const game::DataOffset site : game::SealQuerySites(seal)) {
            const Bytes bytes = Mem().Bytes(Block() + site.Value(), game::kSealQuerySiteSize);
            values.push_back(bytes[0] == 0x1F && bytes[3] == 0 ? bytes[4] : -1);
        }
        for (const game::DataOffset site : game::SealCallSites(seal)) {
            const Bytes bytes = Mem().Bytes(Block() + site.Value(), game::kSealCallSiteSize);
            values.push_back(bytes[0] == 0x1F && bytes[3] == 0 ? bytes[4] : -1);
        }
        return values;
    };
    // Sized from the seal's own sites, so the comparison requires the same answer at each one.
    // With no sites it would hold trivially, which is why the loop first asserts that the list is
    // not empty.
    const auto all = [&](std::uint8_t seal, int n) {
        return std::vector<int>(answers(seal).size(), n);
    };
    struct Row {
        std::uint8_t seal;
        std::int32_t node;
    };
    // Nodes stay acquired from row to row, so the 0 expected at the start of a later row also
    // shows that the earlier nodes did not affect its seal.
    const Row rows[] = {{8, 37}, {5, 38}, {6, 39}, {7, 40}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.node);
        ASSERT_FALSE(answers(row.seal).empty());
        EXPECT_EQ(answers(row.seal), all(row.seal, 0));
        MarkAcquired({row.node});
        DriverTick();
        EXPECT_EQ(answers(row.seal), all(row.seal, 1));
    }
    // Two copies on the weapon and one on the shield, with node 37.
    sim::WearKinds(game, {2, 50});
    SetSeals({8, 8}, 400);
    SetSeals({8}, 401);
    DriverTick();
    // 2 on the weapon + 1 on the shield + 1 for the node = 4.
    EXPECT_EQ(answers(8), all(8, 4));
    EXPECT_EQ(DriverTick(), std::vector<Write>{});

    // Neither node nor seal: the sites answer 0, never their pristine bytes.
    Store().FindNode(37).acquired = false;
    sim::WearKinds(game, {});
    DriverTick();
    EXPECT_EQ(answers(8), all(8, 0));
}

}  // namespace
