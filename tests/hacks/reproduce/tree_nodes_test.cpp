// The skill tree's nodes: the rebuilt tree, purchases and the cost-0
// cascade, the rewards placed in the inventory by the pass, the random
// enemy pick and the state block written into the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tree_fixture.h"

namespace {

using hacks::HttpApiTree;
using hacks::SkillBudget;
using hacks::VeyraHackTree;
using Ids = std::set<std::int32_t>;

// Exercises the skill tree from purchase to effect: which nodes open, what they cost, which
// rewards they queue and what is written into the game's memory. A purchase goes through the
// store's Acquire with the player's or the enemy's budget, opens further nodes and runs the node's
// reward, which queues a hero bonus or items; the driver's ticks then move the items into the
// inventory. The fixtures build on one another, with TreeNodes giving views of the store and
// TreeRewards and TreeState adding the inventory and the state block. Tests that loop over cases
// call Built in every round, because all of them share the fixture's single tree.
std::string Text(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The helpers compute their result from the live tree on each call and return copies, so a test
// can keep one as a snapshot and compare it after the next step.
class TreeNodes : public sim::TreeTest {
protected:
    // The hack selected with its tree built.
    VeyraHackTree& Built() {
        VeyraHackTree& tree = Play();
        // Rebuilding on every call lets a loop begin each case with a new tree, whatever the case
        // before has bought.
        tree.initTree();
        return tree;
    }
    // The parameter is a plain function pointer, so only lambdas without captures can be passed.
    Ids Where(bool keep(const hacks::SkillTreeNode&)) {
        Ids ids;
        for (const auto& [id, node] : Tree().treeApi.nodes) {
            if (keep(node)) ids.insert(id);
        }
        return ids;
    }
    Ids Available() {
        // An acquired node keeps its available flag, so without the second test the bought nodes
        // would be listed as still on offer.
        return Where([](const hacks::SkillTreeNode& node) { return node.available && !node.acquired; });
    }
    Ids Acquired() {
        return Where([](const hacks::SkillTreeNode& node) { return node.acquired; });
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> Bonuses() {
        std::vector<std::pair<std::int32_t, std::int32_t>> bonuses;
        // Turned into pairs because these compare and print without further help; the order of the
        // queue is kept.
        for (const VeyraHackTree::HeroBonus& bonus : Tree().bonusQueue) bonuses.emplace_back(bonus.code, bonus.value);
        return bonuses;
    }
    // The pick as the floor start runs it, `draws` answered first.
    void Pick(const std::vector<int>& draws) {
        // Draws that the pick does not ask for stay counted in drawsLeft, which lets a test tell a
        // pick that drew from one that gave up before.
        RunDrawing(draws, [&] { Tree().AcquireRandomEnemyNode(); });
    }
};

// ---- The rebuilt tree and purchases.

TEST_F(TreeNodes, ANewTreeHasTheSevenRootsAvailableAndFivePointsOfEach) {
    VeyraHackTree& tree = Built();
    // Gives the rebuild something to drop: an acquired node, a spent point, a raised counter and
    // opened children.
    ASSERT_TRUE(tree.treeApi.Acquire(1, SkillBudget::kPlayer));
    // Cleared so that the zero checked below shows that the rebuild itself leaves the field alone.
    tree.treeApi.changed = 0;
    tree.initTree();  // a rebuild drops what the last tree held and sets no change
    const HttpApiTree& store = tree.treeApi;
    EXPECT_EQ(Available(), (Ids{1, 12, 23, 34, 45, 56, 89}));
    EXPECT_EQ(Acquired(), Ids{});
    EXPECT_EQ(store.point, 5);
    EXPECT_EQ(store.enemyPoint, 5);
    EXPECT_EQ(store.changeCounter, 1);
    EXPECT_EQ(store.changed, 0);
    EXPECT_EQ(store.groups, (std::set<std::int32_t>{0, 2, 9}));
    std::map<std::int32_t, int> members;
    // A missing key starts at 0, so the map ends up with the number of nodes for each group.
    for (const auto& [id, node] : store.nodes) ++members[node.group];
    EXPECT_EQ(members, (std::map<std::int32_t, int>{{0, 33}, {2, 33}, {9, 59}}));
    // Ids 1 to 147 with 125 nodes leave a gap of 22, which is 67 to 88; the two checks further
    // down test both ends of that gap.
    EXPECT_EQ(store.nodes.begin()->first, 1);
    EXPECT_EQ(store.nodes.rbegin()->first, 147);
    EXPECT_FALSE(store.nodes.contains(67));
    EXPECT_FALSE(store.nodes.contains(88));
}

TEST_F(TreeNodes, RowsKeepTheirTextsPrerequisitesAndPickByte) {
    struct Case {
        std::int32_t id;
        std::int32_t group;
        std::int32_t cost;
        // The outer list holds alternatives of which one is enough, and each inner list holds ids
        // that are all needed. {{2}, {3}} thus means 2 or 3, and {{}} is met from the start.
        hacks::SkillTreeAlternatives parents;
        const char8_t* title;
        const char8_t* description;
        std::uint8_t enemyPick;
        bool rewarded;
    };
    const Case cases[] = {
        {1, 0, 1, {{}}, u8"ちから+", u8"ケルナのちから+2", 0, true},
        {5, 0, 3, {{2}, {3}}, u8"回復の剣", u8"回復の剣", 0, true},
        {19, 0, 5, {{17}, {18}}, u8"身がわりの杖", u8"身がわりの杖[7]", 0, true},
        {27, 0, 3, {{24}, {25}}, u8"薬草_弟切草_命の草", u8"薬草*1<br>弟切草*2<br>命の草*2", 0, true},
        {37, 2, 3, {{35}, {36}}, u8"ド印効果", u8"常にド印効果(武器)", 0, false},
        {44, 2, 10, {{41}, {42}, {43}}, u8"アイテム配置数+", u8"アイテムの初期配置数+2", 0, false},
        {66, 2, 10, {{63}, {64}, {65}}, u8"透視の腕輪", u8"透視の腕輪★", 0, true},
        {89, 9, 1, {{}}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+5(25F以降)", 1, false},
        {135, 9, 2, {{89}}, u8"ペリカン+", u8"怪盗ペリカン系の出現率+1", 0, false},
        {138, 9, 1, {{135}}, u8"ペリカン+", u8"怪盗ペリカン系の出現率+1", 0, false},
        {146, 9, 4, {{142}, {143}, {144}}, u8"盗賊番", u8"盗賊番が出現する(50F以降)", 1, false},
    };
    const HttpApiTree& store = Built().treeApi;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const hacks::SkillTreeNode& node = store.FindNode(c.id);
        EXPECT_EQ(node.id, c.id);
        EXPECT_EQ(node.group, c.group);
        EXPECT_EQ(node.point, c.cost);
        EXPECT_EQ(node.parents, c.parents);
        EXPECT_EQ(node.title, Text(c.title));
        EXPECT_EQ(node.description, Text(c.description));
        EXPECT_EQ(node.enemyPick, c.enemyPick);
        // Only asks whether a reward is present; what it grants is checked by the reward tests.
        EXPECT_EQ(static_cast<bool>(node.reward), c.rewarded);
    }
    std::set<std::int32_t> unpicked;
    for (const auto& [id, node] : store.nodes) {
        // Collects each node whose group and pick byte disagree, in both directions: one of group
        // 9 without the byte, or one of another group that has it. Only 135 to 138 may turn up.
        if ((node.group == 9) != (node.enemyPick == 1)) unpicked.insert(id);
    }
    EXPECT_EQ(unpicked, (Ids{135, 136, 137, 138}));
}

TEST_F(TreeNodes, BuyingNode1PaysFreesItsChildrenAndQueuesItsBonus) {
    VeyraHackTree& tree = Built();
    EXPECT_TRUE(tree.treeApi.Acquire(1, SkillBudget::kPlayer));
    EXPECT_EQ(tree.treeApi.point, 4);
    EXPECT_EQ(tree.treeApi.enemyPoint, 5);
    EXPECT_EQ(tree.treeApi.changeCounter, 2);
    EXPECT_EQ(tree.treeApi.changed, 1);
    EXPECT_EQ(Available(), (Ids{2, 3, 12, 23, 34, 45, 56, 89}));
    // Code 0 with value 2 is the +2 that the node's description promises.
    EXPECT_EQ(Bonuses(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 2}}));
    // A bonus and an item take separate ways, so this purchase must leave the item queue empty.
    EXPECT_TRUE(tree.addItemSystem.Empty());
}

TEST_F(TreeNodes, Node4NeedsNode2OrNode3) {
    struct Case {
        std::vector<std::int32_t> bought;
        bool available;
    };
    const Case cases[] = {{{1}, false}, {{1, 2}, true}, {{1, 3}, true}, {{1, 2, 3}, true}};
    for (const Case& c : cases) {
        VeyraHackTree& tree = Built();
        // Nodes 1, 2 and 3 cost 1 + 2 + 2 = 5 together; 20 points keep the balance from deciding
        // the result.
        tree.treeApi.SetPoint(20);
        for (const std::int32_t id : c.bought) ASSERT_TRUE(tree.treeApi.Acquire(id, SkillBudget::kPlayer)) << id;
        EXPECT_EQ(tree.treeApi.FindNode(4).available, c.available) << c.bought.size();
        EXPECT_EQ(tree.treeApi.FindNode(5).available, c.available) << c.bought.size();
    }
}

TEST_F(TreeNodes, RefusedPurchasesChangeNothing) {
    struct Case {
        const char* what;
        std::int32_t id;
        std::int32_t points;
    };
    // Each row fails for one reason: 1 is bought during the setup, 4 lacks both 2 and 3, 12 is
    // open but costs 1 with 0 points left, and the remaining ids have no node, below, inside and
    // above the range in use.
    const Case cases[] = {
        {"acquired", 1, 5}, {"unavailable", 4, 5}, {"too poor", 12, 0}, {"id 0", 0, 5},
        {"id 67", 67, 5},   {"id 148", 148, 5},    {"id -1", -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VeyraHackTree& tree = Built();
        tree.treeApi.SetPoint(2);
        ASSERT_TRUE(tree.treeApi.Acquire(1, SkillBudget::kPlayer));
        // Set after the setup purchase, so the balance the refusal sees is exactly the one in the
        // row.
        tree.treeApi.SetPoint(c.points);
        tree.treeApi.changed = 0;
        const Ids available = Available();
        const auto bonuses = Bonuses();
        EXPECT_FALSE(tree.treeApi.Acquire(c.id, SkillBudget::kPlayer));
        EXPECT_EQ(tree.treeApi.point, c.points);
        // The 2 comes from buying node 1 in the setup; the refused call must not add to it.
        EXPECT_EQ(tree.treeApi.changeCounter, 2);
        EXPECT_EQ(tree.treeApi.changed, 0);
        EXPECT_EQ(Acquired(), Ids{1});
        EXPECT_EQ(Available(), available);
        EXPECT_EQ(Bonuses(), bonuses);
    }
}

TEST_F(TreeNodes, APurchaseThatFreesCostZeroNodesBuysThemInTheSameCall) {
    HttpApiTree& store = Play().treeApi;
    // Nodes and groups go, but the counter keeps the 1 of the built tree, on which the last check
    // relies.
    store.nodes.clear();
    store.groups.clear();
    int rewards = 0;
    const auto count = [&] { ++rewards; };
    store.AddNode(0, 1, {{}}, "a", "a", 2, 0, count);
    store.AddNode(0, 2, {{1}}, "b", "b", 0, 0, count);
    store.AddNode(0, 3, {{2}}, "c", "c", 0, 0, count);
    // Needs both 1 and 9, and there is no node 9. It costs nothing, yet it must stay out of the
    // cascade.
    store.AddNode(0, 4, {{1, 9}}, "d", "d", 0, 0, count);
    store.SetPoint(2);
    store.InitAvailability();
    ASSERT_EQ(Available(), Ids{1});
    EXPECT_TRUE(store.Acquire(1, SkillBudget::kPlayer));
    EXPECT_EQ(Acquired(), (Ids{1, 2, 3}));
    // Node 1 opens 2, and 2 opens 3, so the cascade has to go on after its first free node. The
    // reward runs once for each of the three.
    EXPECT_EQ(rewards, 3);
    EXPECT_EQ(store.point, 0);
    // Every acquired node counts, the free ones too: 1 + 3 = 4.
    EXPECT_EQ(store.changeCounter, 4);
}

TEST_F(TreeNodes, TheChangeCounterWrapsToZero) {
    VeyraHackTree& tree = Built();
    // The highest value the counter takes; one more gives the modulus, which wraps to 0.
    tree.treeApi.changeCounter = HttpApiTree::kChangeCounterModulus - 1;
    EXPECT_TRUE(tree.treeApi.Acquire(1, SkillBudget::kPlayer));
    EXPECT_EQ(tree.treeApi.changeCounter, 0);
}

// ---- Rewards.

class TreeRewards : public TreeNodes {
protected:
    VeyraHackTree& Ready() {
        VeyraHackTree& tree = Built();
        // Gives the inventory one carried item first; ItemsAfterCarried then lists what was placed
        // behind it.
        CarryOneItem();
        tree.treeApi.SetPoint(100);
        return tree;
    }
    // Bought through the store, the parents marked as the read-back does.
    void Buy(std::initializer_list<std::int32_t> parents, std::int32_t id) {
        // Marking a parent pays nothing and runs no reward, so the queues hold only what the node
        // under test grants. The availability has to be refreshed afterwards, or the purchase
        // would find the node still closed.
        MarkAcquired(parents);
        Tree().treeApi.UpdateAvailability(0);
        // A failed ASSERT leaves only this helper and not the calling test.
        ASSERT_TRUE(Tree().treeApi.Acquire(id, SkillBudget::kPlayer)) << id;
    }

    using Held = HeldItem;
    // The driver's ticks until the queue is empty, then the inventory.
    std::vector<Held> Placed() {
        // The limit ends the loop if the queue never drains; the longest case places six items,
        // one a tick.
        for (int tick = 0; tick < 12 && !Tree().addItemSystem.Empty(); ++tick) DriverTick();
        EXPECT_TRUE(Tree().addItemSystem.Empty());
        return ItemsAfterCarried();
    }
};

TEST_F(TreeRewards, ItemGrantsReachTheInventoryInRowOrder) {
    struct Case {
        std::int32_t id;
        std::initializer_list<std::int32_t> parents;
        std::vector<Held> items;
    };
    // The entries follow the descriptions. Node 27 names one herb and two each of two others, 1 +
    // 2 + 2 = 5 entries. Node 19 ends in [7], which is the third number, and node 34's [5] brings
    // five further entries behind the first.
    const Case cases[] = {
        {27, {24}, {{157, 0x01, 0}, {158, 0x01, 0}, {158, 0x01, 0}, {163, 0x01, 0}, {163, 0x01, 0}}},
        {19, {17}, {{369, 0x01, 7}}},
        {46, {45}, {{96, 0x09, 0}, {96, 0x09, 0}}},
        {34, {}, {{396, 0x01, 5}, {129, 0x01, 1}, {129, 0x01, 1}, {129, 0x01, 1}, {129, 0x01, 1}, {129, 0x01, 1}}},
        {16, {13}, {{225, 0x41, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Ready();
        Buy(c.parents, c.id);
        EXPECT_EQ(Placed(), c.items);
        EXPECT_TRUE(Bonuses().empty());
    }
}

TEST_F(TreeRewards, TheDriversTickPlacesOneItem) {
    Ready();
    Buy({24}, 27);
    DriverTick();
    EXPECT_EQ(ItemsAfterCarried(), (std::vector<Held>{{157, 0x01, 0}}));
    DriverTick();
    // One more tick gives one more entry although five were queued by a single purchase.
    EXPECT_EQ(ItemsAfterCarried().size(), 2u);
}

TEST_F(TreeRewards, BonusesQueueInRowAndPurchaseOrder) {
    VeyraHackTree& tree = Ready();
    // Nodes 1 and 2 are only marked, so the +2 of node 1 is missing from the expected queue.
    Buy({1, 2}, 4);
    // Node 4 has just been bought and opens 6, so no parent needs marking. Node 6 alone queues two
    // bonuses, {1, 50} and {2, 50}.
    Buy({}, 6);
    Buy({15}, 17);
    Buy({}, 23);
    EXPECT_EQ(Bonuses(),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 50000}, {1, 50}, {2, 50}, {1, 100}, {4, 500}}));
    EXPECT_TRUE(tree.addItemSystem.Empty());
}

// ---- The enemy pick.

TEST_F(TreeNodes, ThePickTakesTheDrawnIndexOfTheOfferedNodesInIdOrder) {
    VeyraHackTree& tree = Built();
    // Only node 89 is on offer in a new tree, so any draw lands on it: 7 % 1 = 0.
    Pick({7});
    EXPECT_EQ(Acquired(), Ids{89});
    EXPECT_EQ(tree.treeApi.enemyPoint, 4);
    EXPECT_EQ(tree.treeApi.point, 5);
    EXPECT_EQ(tree.treeApi.changed, 1);
    EXPECT_EQ(drawsLeft, 0u);
    struct Case {
        int draw;
        std::int32_t picked;
    };
    // Offered: 90, 99, 108, 117, 126 (135 is never picked).
    const Case cases[] = {{0, 90}, {3, 117}, {7, 108}, {9, 126}};
    for (const Case& c : cases) {
        VeyraHackTree& again = Built();
        Pick({0});
        Pick({c.draw});
        EXPECT_EQ(Acquired(), (Ids{89, c.picked})) << c.draw;
        // Node 89 and each of the five branches cost 1, so two picks leave 5 - 2 = 3.
        EXPECT_EQ(again.treeApi.enemyPoint, 3) << c.draw;
        EXPECT_EQ(again.treeApi.changeCounter, 3) << c.draw;
    }
}

TEST_F(TreeNodes, WithoutEnoughEnemyPointsThePickBuysNothingAndDrawsNothing) {
    struct Case {
        std::int32_t enemyPoints;
        std::initializer_list<std::int32_t> acquired;
    };
    // A root of cost 1 at 0 points; branches of cost 2 at 1 point.
    const Case cases[] = {{0, {}}, {1, {89, 90, 99, 108, 117, 126}}, {-3, {}}};
    // In the second row the open nodes, such as 91 and 100, all cost 2.
    for (const Case& c : cases) {
        VeyraHackTree& tree = Built();
        MarkAcquired(c.acquired);
        tree.treeApi.UpdateAvailability(0);
        tree.treeApi.SetEnemyPoint(c.enemyPoints);
        const Ids before = Acquired();
        Pick({0});
        // The prepared draw is still there, so the pick gave up before asking for a random number.
        EXPECT_EQ(drawsLeft, 1u) << c.enemyPoints;
        EXPECT_EQ(Acquired(), before) << c.enemyPoints;
        EXPECT_EQ(tree.treeApi.enemyPoint, c.enemyPoints);
        EXPECT_EQ(tree.treeApi.changeCounter, 1);
        EXPECT_EQ(tree.treeApi.changed, 0);
    }
}

TEST_F(TreeNodes, PicksNeverGoBelowZeroNorTakeThePelicanBranchUntilThePlayerOpensIt) {
    VeyraHackTree& tree = Built();
    tree.treeApi.SetEnemyPoint(7);
    for (int pick = 0; pick < 20; ++pick) {
        // The growing factor spreads the draws over the offered nodes instead of always taking the
        // first.
        Pick({pick * 13});
        ASSERT_GE(tree.treeApi.enemyPoint, 0);
    }
    tree.treeApi.SetEnemyPoint(1000);
    // Group 9 without ids 135 to 147 has 59 - 13 = 46 nodes, so 60 picks with ample points are
    // enough to buy them all.
    for (int pick = 0; pick < 60; ++pick) Pick({pick * 7});
    Ids unbought;
    for (std::int32_t id = 89; id <= 147; ++id) {
        if (!tree.treeApi.IsAcquired(id)) unbought.insert(id);
    }
    EXPECT_EQ(unbought, (Ids{135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147}));
    tree.treeApi.SetPoint(10);
    ASSERT_TRUE(tree.treeApi.Acquire(135, SkillBudget::kPlayer));
    Pick({0});
    // Node 135 opens 136, 137 and 138, but their pick byte is 0, so nothing is offered and no draw
    // is used.
    EXPECT_EQ(drawsLeft, 1u);
    ASSERT_TRUE(tree.treeApi.Acquire(137, SkillBudget::kPlayer));
    const std::int32_t enemyPoints = tree.treeApi.enemyPoint;
    Pick({0});
    EXPECT_TRUE(tree.treeApi.IsAcquired(140));
    // Node 140, opened by 137, is the only node on offer and costs 2.
    EXPECT_EQ(tree.treeApi.enemyPoint, enemyPoints - 2);
    // Four of these picks find a node: 143 first, then 145, 146 and 147, which all accept 143 as a
    // parent. The others find nothing to buy.
    for (int pick = 0; pick < 10; ++pick) Pick({pick});
    EXPECT_TRUE(tree.treeApi.IsAcquired(143));
    EXPECT_TRUE(tree.treeApi.IsAcquired(145));
    EXPECT_TRUE(tree.treeApi.IsAcquired(146));
    EXPECT_TRUE(tree.treeApi.IsAcquired(147));
    // These sit behind 136 or 138, which only the player can buy and did not.
    for (const std::int32_t id : {136, 138, 139, 141, 142, 144}) EXPECT_FALSE(tree.treeApi.IsAcquired(id)) << id;
}

// ---- The state block.

class TreeState : public TreeNodes {
protected:
    static constexpr std::uint32_t kState = 0xB714C0;
    using Bytes = std::vector<std::uint8_t>;
    // Two point bytes come first, then the bits of the ids. Whatever `set` does not cover stays
    // zero; it may hold at most 22 bytes, since the copy does not check the end of the block.
    static Bytes Block(std::uint8_t points, std::uint8_t enemyPoints, const Bytes& set) {
        Bytes block(24, 0);
        block[0] = points;
        block[1] = enemyPoints;
        std::copy(set.begin(), set.end(), block.begin() + 2);
        return block;
    }
    // WriteTreeState inside a tick: its answer.
    bool Save() {
        bool written = false;
        Run([&] { written = Tree().WriteTreeState(); });
        return written;
    }
};

TEST_F(TreeState, TheBlockHoldsThePointsModulo256AndTheBitsOfAcquiredIds) {
    struct Case {
        const char* what;
        std::int32_t points, enemyPoints;
        std::initializer_list<std::int32_t> acquired;
        Bytes block;
    };
    // Id n is bit n % 8 of byte n / 8 behind the points. Ids 1 and 7 give 0x02 + 0x80 = 0x82, 8
    // gives 0x01 in the next byte, 66 is bit 2 of byte 8, 89 bit 1 of byte 11 and 147 bit 3 of
    // byte 18. The points keep their low byte: 300 - 256 = 44, 261 - 256 = 5, and -1 becomes 0xFF.
    const Case cases[] = {
        {"new tree", 5, 5, {}, Block(5, 5, {})},
        {"300 as 44", 300, 261, {1, 7, 8, 66, 89, 147}, Block(44, 5, {0x82, 0x01, 0, 0, 0, 0, 0, 0, 0x04, 0, 0, 0x02,
                                                                     0, 0, 0, 0, 0, 0, 0x08})},
        {"negative", -1, 0, {}, Block(0xFF, 0, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VeyraHackTree& tree = Built();
        MarkAcquired(c.acquired);
        tree.treeApi.SetPoint(c.points);
        tree.treeApi.SetEnemyPoint(c.enemyPoints);
        EXPECT_TRUE(Save());
        // Exactly one write of the whole block is expected, so points and bits reach the game
        // together.
        EXPECT_EQ(Writes(), (std::vector<Write>{{kState, c.block}}));
        EXPECT_EQ(Mem().Bytes(kState, 24), c.block);
    }
}

TEST_F(TreeState, EveryNodeAcquiredLeavesId0Ids67To88AndTheLastBytesClear) {
    VeyraHackTree& tree = Built();
    for (auto& [id, node] : tree.treeApi.nodes) node.acquired = true;
    // Outside the ids the block holds: dropped.
    tree.treeApi.AddNode(9, 150, {{}}, "x", "x", 1, 1, {});
    // Id 150 would be bit 6 of byte 18, 0x40; the expected last byte 0x0F shows that it is left
    // out.
    tree.treeApi.FindNode(150).acquired = true;
    tree.treeApi.SetPoint(0);
    tree.treeApi.SetEnemyPoint(0);
    EXPECT_TRUE(Save());
    // The first 0xFE lacks id 0, 0x07 holds 64 to 66, the second 0xFE lacks 88, and 0x0F holds 144
    // to 147.
    EXPECT_EQ(Mem().Bytes(kState, 24),
              Block(0, 0, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF,
                           0xFF, 0xFF, 0x0F}));
}

TEST_F(TreeState, NothingIsWrittenWithoutAProcessOrWhenTheWriteFails) {
    VeyraHackTree& tree = Built();
    game.ClearWriteLog();
    EXPECT_FALSE(tree.WriteTreeState());  // outside a tick: no handle
    EXPECT_EQ(Writes(), std::vector<Write>{});
    // Inside a tick there is a handle, so unmapping the target range is what makes this second
    // attempt fail.
    Mem().UnmapRange(kState, 24);
    EXPECT_FALSE(Save());
    EXPECT_EQ(Writes(), std::vector<Write>{});
}

}  // namespace
