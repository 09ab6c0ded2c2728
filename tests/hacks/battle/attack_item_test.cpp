// AttackItem through the real selection: networked whatever the co-op
// option says, with one share id in every dungeon and seven partners; an
// attack sent from floor 1 still counts. Over 127.0.0.1, three copies: an
// attack from one reaches both others.

#include "hacks/battle/attack_item.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hack/hack_factory.h"
#include "hack/veyra_hack.h"
#include "platform/child_process.h"
#include "support/attack_fixtures.h"
#include "support/coop_copies.h"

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

// --- Three copies in dungeon type 15: copy 1 throws, the server and copy 2
// (slot 1) are hit.
class AttackItemCopies : public sim::AttackCopyTest {
protected:
    AttackItemCopies() : AttackCopyTest(kHakuja) {}
};

TEST_F(AttackItemCopies, AnAttackReachesBothOtherPlayers) {
    Select(hack::MakeFactory<VeyraHackAttackItem>());
    ASSERT_TRUE(StartServer());
    std::vector<std::unique_ptr<platform::ChildProcess>> copies = StartClientsInTurn("DISABLED_Player", 2);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(ServeUntilPassedOn(copies, 1), std::vector<int>(2, 0)) << option.Text();
    EXPECT_TRUE(HitOnce());
}

TEST_F(AttackItemCopies, DISABLED_Player) {
    const std::optional<int> port = sim::CopyArgument(sim::kCopyPortArgument);
    const std::optional<int> copy = sim::CopyArgument(sim::kCopyNumberArgument);
    ASSERT_TRUE(port.has_value() && copy.has_value());
    Select(hack::MakeFactory<VeyraHackAttackItem>());
    const bool thrower = *copy == 1;
    if (thrower) PutIntoAttackPot();
    ASSERT_TRUE(StartClient(*port));

    EXPECT_TRUE(TickUntil([&] { return (thrower ? Thrown() : HitOnce()) && ServerStopped(); }));
    TickAFewMore();
    EXPECT_TRUE(thrower ? Untouched() : HitOnce());
}

}  // namespace
