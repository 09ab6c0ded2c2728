// AttackItem through the real selection: networked whatever the co-op
// option says, with one share id in every dungeon and seven partners; an
// attack sent from floor 1 still counts; no starting items of its own. Over
// 127.0.0.1, three copies: an attack from one reaches both others.

#include "hacks/battle/attack_item.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "hack/hack_factory.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/inventory_room.h"
#include "support/attack_fixtures.h"

namespace {

using hacks::VeyraHackAttackItem;

constexpr std::uint8_t kHakuja = 15;
constexpr std::uint8_t kMumyouJigoku = 29;

class AttackItem : public sim::AttackPassTest {
protected:
    AttackItem() : AttackPassTest(kHakuja) {}
};

TEST_F(AttackItem, PlaysNetworkedWithOneShareIdAndTakesAnAttackFromFloor1) {
    for (const std::uint8_t type : {kHakuja, kMumyouJigoku}) {
        SCOPED_TRACE(int{type});
        OnFloor(type, 3);
        hack::VeyraHack& hack = Select<VeyraHackAttackItem>();
        EXPECT_EQ(hack.GetNetworkInfo(hack::NetworkInfo::kHackId), 4119);
        EXPECT_EQ(hack.GetNetworkInfo(hack::NetworkInfo::kPeerCount), 7);
        EXPECT_TRUE(hack.networkData.attackData.enabled);
        EXPECT_FALSE(hack.networkData.sendItemData.enabled);
    }

    StartFloor({10, 3});
    Attack({10, 1});
    EXPECT_EQ(Messages(), (std::deque<std::string>{sim::AttackedMessage(), sim::kHitMessage}));
    EXPECT_EQ(sim::Fullness(game), sim::kFullFullness - sim::kFullnessPerHit);
}

// No starting items of its own: at the adventure's first turn the driver
// gives the attack pot alone.
TEST_F(AttackItem, TheDriverGivesOnlyTheAttackPotAtTheStart) {
    Select<VeyraHackAttackItem>();
    sim::PrepareInventory(game, [&] { Tick(); }, 20, 0);
    EXPECT_EQ(StartAdventure(), std::vector<std::uint16_t>{410});
}

// --- Three copies in dungeon type 15: copy 1 throws, the server and copy 2
// (slot 1) are hit.
class AttackItemCopies : public sim::AttackCopyTest {
protected:
    AttackItemCopies() : AttackCopyTest(kHakuja) {}
};

TEST_F(AttackItemCopies, AnAttackReachesBothOtherPlayers) {
    EXPECT_EQ(Serve(hack::MakeFactory<VeyraHackAttackItem>(), "DISABLED_Player", 2, 1), std::vector<int>(2, 0))
        << option.Text();
}

TEST_F(AttackItemCopies, DISABLED_Player) {
    PlayCopy(hack::MakeFactory<VeyraHackAttackItem>(), 1, {2});
}

}  // namespace
