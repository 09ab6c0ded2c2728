// ShareItemVersus through the real selection: networked whatever the co-op
// option says, three partners, items between the partners of a pair; an
// attack sent from floor 2 does nothing; the starting sword and shield.
// Over 127.0.0.1, four copies: an attack reaches the other pair only.

#include "hacks/cooperate/share_item/share_item_versus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hack/hack_factory.h"
#include "hack/veyra_hack.h"
#include "hack/veyra_hack_network_data.h"
#include "hacks/monster/inventory_room.h"
#include "support/attack_fixtures.h"

namespace {

using game::ItemRecord;
using hacks::VeyraHackShareItemVersus;
using hack::VeyraHackNetwork::AttackData;
using hack::VeyraHackNetwork::SendItemData;

constexpr std::uint8_t kUraHakuja = 16;

class ShareItemVersus : public sim::AttackPassTest {
protected:
    ShareItemVersus() : AttackPassTest(kUraHakuja) {}
};

TEST_F(ShareItemVersus, PlaysNetworkedInPairsAndAttacksFromFloor2DoNothing) {
    hack::VeyraHack& hack = Select<VeyraHackShareItemVersus>();
    EXPECT_EQ(hack.GetNetworkInfo(hack::NetworkInfo::kHackId), kUraHakuja * 100 + 4118);
    EXPECT_EQ(hack.GetNetworkInfo(hack::NetworkInfo::kPeerCount), 3);
    const SendItemData& items = hack.networkData.sendItemData;
    EXPECT_TRUE(items.enabled);
    EXPECT_EQ(items.mode, SendItemData::kPairs);
    EXPECT_EQ(items.itemId, 411);
    EXPECT_EQ(hack.networkData.attackData.mode, AttackData::kSidesToo);

    StartFloor({10, 10});
    Attack({10, 2});
    EXPECT_EQ(Messages(), (std::deque<std::string>{sim::AttackedMessage(), "相手の階層が低かったので効果が無かった。"}));
    EXPECT_EQ(sim::Fullness(game), sim::kFullFullness);
    Attack({10, 3});
    EXPECT_EQ(Messages(), (std::deque<std::string>{sim::AttackedMessage(), sim::kHitMessage}));
    EXPECT_EQ(sim::Fullness(game), sim::kFullFullness - sim::kFullnessPerHit);
}

// Kinds 6 and 50, identified and +0, in the first free entries; what finds
// the inventory full is left out.
TEST_F(ShareItemVersus, StartsWithTheSwordAndTheShieldAsFarAsTheInventoryHasRoom) {
    struct Case {
        std::uint8_t capacity;
        std::uint32_t held;
        std::vector<std::uint16_t> kinds;
    };
    const Case cases[] = {{20, 0, {6, 50}}, {20, 19, {6}}, {4, 4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << int{c.capacity} << " held " << c.held);
        Select<VeyraHackShareItemVersus>();
        sim::PrepareInventory(game, [&] { Tick(); }, c.capacity, c.held);
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<std::uint16_t> kinds;
        for (const game::ObjRecordBuffer& record : sim::InventoryRecordsFrom(game, c.held)) {
            const game::ConstObjView item(record);
            EXPECT_EQ(item[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
            EXPECT_EQ(item[ItemRecord::kNumber], 0);
            kinds.push_back(item[ItemRecord::kKind]);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

// At the adventure's first turn the driver gives the sword and the shield,
// then the send pot and the attack pot.
TEST_F(ShareItemVersus, TheDriverGivesTheSwordAndTheShieldBeforeThePotsAtTheStart) {
    Select<VeyraHackShareItemVersus>();
    sim::PrepareInventory(game, [&] { Tick(); }, 20, 0);
    EXPECT_EQ(StartAdventure(), (std::vector<std::uint16_t>{6, 50, 411, 410}));
    EXPECT_EQ(hack::TheHackContext().startingItemCounter, 1);
}

// --- Four copies in dungeon type 16: the server with copy 1 (slot 0), copy
// 2 (slot 1) with copy 3 (slot 2). Copy 2 throws: the server and copy 1 are
// hit, its partner is not.
class VersusCopies : public sim::AttackCopyTest {
protected:
    VersusCopies() : AttackCopyTest(kUraHakuja) {}
};

TEST_F(VersusCopies, AnAttackReachesTheOtherPairOnly) {
    EXPECT_EQ(Serve(hack::MakeFactory<VeyraHackShareItemVersus>(), "DISABLED_Player", 3, 0), std::vector<int>(3, 0))
        << option.Text();
}

TEST_F(VersusCopies, DISABLED_Player) {
    PlayCopy(hack::MakeFactory<VeyraHackShareItemVersus>(), 2, {1});
}

}  // namespace
