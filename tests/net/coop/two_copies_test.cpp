// Copies of the tool, each with its own simulated game, hack, model and
// connection thread, playing together over 127.0.0.1. The test's process is
// the server copy; it starts its own executable again for each client copy
// (disabled tests, run only when asked for with the server's port).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/appearance_names.h"
#include "game/records/identification.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "hack/veyra_hack_network_data.h"
#include "platform/child_process.h"
#include "support/coop_copies.h"
#include "support/coop_test_hack.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kSendPot = 411;
constexpr std::uint16_t kAttackPot = 410;
constexpr std::uint16_t kSentKind = 5;
constexpr std::uint16_t kThrownKind = 6;
// A scroll, unidentified in both games, that the sender has named.
constexpr std::uint16_t kNamedKind = 200;
constexpr char kGivenName[] = "カゼ";
constexpr std::uint8_t kSenderAppearance = 5;
constexpr std::uint8_t kReceiverAppearance = 9;
constexpr std::uint16_t kSenderLevel = 17;
constexpr std::uint16_t kSenderFloor = 5;
// The ring: the server and three clients, each sending its own kind.
constexpr std::int32_t kRingClients = 3;
constexpr std::array<std::uint16_t, kRingClients + 1> kRingKinds{20, 21, 22, 23};
// The record index of the copy's first pot.
constexpr std::uint32_t kFirstPotRecord = 300;

// What the copy's attack check was handed.
std::vector<game::AttackItemData>& AppliedAttacks() {
    static std::vector<game::AttackItemData> applied;
    return applied;
}

// How the copies pass items: one peer with the attack pot too, or a ring.
enum class Play { kPair, kRing };

// A network hack of every dungeon with a send pot and, in pair play, an
// attack pot.
class CopyHack final : public hack::VeyraHackNormalHackBase {
public:
    explicit CopyHack(Play play) : play_(play) { menuIndex = 37; }
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
    std::string GetHackName() const override { return "CopyHack"; }
    std::int32_t GetNetworkInfo(hack::NetworkInfo what) const override {
        if (what == hack::NetworkInfo::kPeerCount && play_ == Play::kRing) return kRingClients;
        return VeyraHackNormalHackBase::GetNetworkInfo(what);
    }
    int Network_GetSendItemMode() const override {
        return play_ == Play::kRing ? hack::VeyraHackNetwork::SendItemData::kRing
                                    : hack::VeyraHackNetwork::SendItemData::kToAll;
    }
    std::uint16_t Network_GetAttackItemId() const override { return play_ == Play::kPair ? kAttackPot : 0; }
    hack::VeyraHackNetwork::AttackCheckFunc Network_AttackCheck() const override {
        return [](const game::AttackItemData& attack) { AppliedAttacks().push_back(attack); };
    }

private:
    Play play_;
};

// One copy: its game on floor 5 of dungeon type 2, the hero at the sender's
// level, the hack running with network play.
class CoopCopy : public sim::CoopCopyTest {
protected:
    CoopCopy() : CoopCopyTest(2, kSenderFloor) { game.Hero().Level(kSenderLevel); }

    void StartPlay(Play play) { Install(std::make_unique<CopyHack>(play)); }

    // The kind's appearance index in the game's identification table.
    void SetAppearance(std::uint16_t kind, std::uint8_t index) {
        game.Mem().Set(game::GameValueAt<std::uint8_t>(game::ShikibetsuByteAddress(kind)), index);
    }
    // The sent item: a cursed +3 with two of five seals (identified, as
    // sealed items are).
    game::GameAddress BuildSentItem(std::uint32_t index) {
        return game.Item(index)
            .Kind(kSentKind)
            .Number(3)
            .Set(game::ObjRecord::kFlags, game::ItemRecord::kFlagCursed | game::ItemRecord::kFlagIdentified |
                                              game::ItemRecord::kFlagSealEffects)
            .Set(game::ItemRecord::kSealCapacity, 5)
            .Seals({3, 7})
            .Address();
    }
};

// The wire form without the random id, which each read draws afresh.
Bytes WireForm(game::ItemData item) {
    item.randomId = 0;
    Bytes bytes(game::ItemData::kWireSize);
    item.Encode(bytes.data());
    return bytes;
}

using TwoCopies = CoopCopy;

TEST_F(TwoCopies, ItemsAndAnAttackCrossToThePeersGame) {
    SetAppearance(kNamedKind, kSenderAppearance);
    StartPlay(Play::kPair);
    Tick([] { game::SetItemGivenName(kNamedKind, kGivenName); });
    const game::GameAddress sent = BuildSentItem(311);
    const game::GameAddress named = game.Item(313).Kind(kNamedKind).Address();
    game.Item(kFirstPotRecord).Kind(kSendPot).Number(3).Contents({sent, named}).InInventory(0);
    const game::GameAddress thrown = game.Item(312).Kind(kThrownKind).Address();
    game.Item(kFirstPotRecord + 1).Kind(kAttackPot).Number(3).Contents({thrown}).InInventory(1);

    ASSERT_TRUE(StartServer());
    std::vector<std::unique_ptr<platform::ChildProcess>> copies;
    copies.push_back(StartCopy("DISABLED_ReceivingCopy", 1));
    ASSERT_NE(copies.back(), nullptr);
    EXPECT_EQ(TickUntilEnded(copies), std::vector<int>{0}) << option.Text();

    // The three items left this game.
    EXPECT_TRUE(IsFreed(sent));
    EXPECT_TRUE(IsFreed(named));
    EXPECT_TRUE(IsFreed(thrown));
}

// The receiving copy of the test above: the item as it left the sender (the
// same item built here), the kind the sender named takes its name, the
// attack comes with the sender's level and floor.
TEST_F(TwoCopies, DISABLED_ReceivingCopy) {
    const std::optional<int> port = sim::CopyArgument(sim::kCopyPortArgument);
    ASSERT_TRUE(port.has_value());
    SetAppearance(kNamedKind, kReceiverAppearance);
    StartPlay(Play::kPair);
    game::ItemData original;
    original.ReadFrom(game::ConstObjView(RecordAt(BuildSentItem(320))));
    ASSERT_TRUE(StartClient(*port));

    EXPECT_TRUE(TickUntil([&] {
        return InventoryItem(kSentKind) && InventoryItem(kNamedKind) && !AppliedAttacks().empty();
    }));
    const std::optional<game::ItemData> arrived = InventoryItem(kSentKind);
    ASSERT_TRUE(arrived.has_value());
    EXPECT_EQ(WireForm(*arrived), WireForm(original));
    EXPECT_TRUE(InventoryItem(kNamedKind).has_value());
    EXPECT_EQ(game::GetItemGivenName(kNamedKind), kGivenName);
    ASSERT_EQ(AppliedAttacks().size(), 1u);
    EXPECT_EQ(AppliedAttacks().front().item.kind, kThrownKind);
    EXPECT_EQ(AppliedAttacks().front().senderLevel, kSenderLevel);
    EXPECT_EQ(AppliedAttacks().front().senderFloor, kSenderFloor);
}

// Items go round: the server to its first client, each client through the
// server to the next, the last client to the server. The clients stay until
// the server stops, so that each keeps its slot.
TEST_F(TwoCopies, ARingOfAServerAndThreeClientsPassesItemsOn) {
    StartPlay(Play::kRing);
    const game::GameAddress sent = game.Item(311).Kind(kRingKinds[0]).Address();
    game.Item(kFirstPotRecord).Kind(kSendPot).Number(3).Contents({sent}).InInventory(0);
    ASSERT_TRUE(StartServer());
    std::vector<std::unique_ptr<platform::ChildProcess>> copies = StartClientsInTurn("DISABLED_RingCopy", kRingClients);
    ASSERT_EQ(copies.size(), std::size_t{kRingClients});
    EXPECT_EQ(PlayRingServer(copies, kRingKinds[kRingClients]), std::vector<int>(kRingClients, 0)) << option.Text();
    EXPECT_TRUE(IsFreed(sent));
    ExpectOnlyReceived(kRingKinds, kRingClients);
}

// Client k of the ring: sends its kind, gets its predecessor's only, and
// ends when the server has stopped.
TEST_F(TwoCopies, DISABLED_RingCopy) {
    const std::optional<int> port = sim::CopyArgument(sim::kCopyPortArgument);
    const std::optional<int> copy = sim::CopyArgument(sim::kCopyNumberArgument);
    ASSERT_TRUE(port.has_value() && copy.has_value());
    StartPlay(Play::kRing);
    const game::GameAddress sent = game.Item(311).Kind(kRingKinds[*copy]).Address();
    game.Item(kFirstPotRecord).Kind(kSendPot).Number(3).Contents({sent}).InInventory(0);
    ASSERT_TRUE(StartClient(*port));

    const auto predecessor = static_cast<std::size_t>(*copy - 1);
    EXPECT_TRUE(PlayRingClient(kRingKinds[predecessor], sent));
    ExpectOnlyReceived(kRingKinds, predecessor);
}

// A pot kind identified in the server's game only.
constexpr std::uint16_t kIdentifiedPot = 389;

TEST_F(TwoCopies, AnIdentifiedKindReachesThePeerFromFloor3On) {
    SetAppearance(kIdentifiedPot, game::kIdentified);
    StartPlay(Play::kPair);
    ASSERT_TRUE(StartServer());
    std::vector<std::unique_ptr<platform::ChildProcess>> copies;
    copies.push_back(StartCopy("DISABLED_IdentifyingCopy", 1));
    ASSERT_NE(copies.back(), nullptr);
    EXPECT_EQ(TickUntilEnded(copies), std::vector<int>{0}) << option.Text();
}

// The peer of the test above: on floor 2 what arrives is dropped and nothing
// is sent; on floor 3 it sends its own flags, which differ, so the server
// sends its flags again, and the kind becomes identified here.
TEST_F(TwoCopies, DISABLED_IdentifyingCopy) {
    const std::optional<int> port = sim::CopyArgument(sim::kCopyPortArgument);
    ASSERT_TRUE(port.has_value());
    constexpr std::uint8_t kAppearance = 4;
    SetAppearance(kIdentifiedPot, kAppearance);
    game.EnterDungeon(2, 2);
    StartPlay(Play::kPair);
    option.SetLogLevel(3);
    ASSERT_TRUE(StartClient(*port));
    hack::VeyraHack& hack = *hack::TheHackContext().hack;
    const hack::VeyraHackNetwork::ShareIdentifiedData& flags = hack.networkData.shareIdentifiedData;
    const auto byte = game::GameValueAt<std::uint8_t>(game::ShikibetsuByteAddress(kIdentifiedPot));

    ASSERT_TRUE(TickUntil([&] { return coop_test::Logged(option, "受信成功"); })) << option.Text();
    for (int k = 0; k < 20; ++k) HackTick();
    {
        std::lock_guard lock(hack::TheHackContext().hackLock);
        EXPECT_EQ(game.Mem().Get(byte), kAppearance);
        EXPECT_TRUE(std::ranges::all_of(flags.sendQueues, [](const auto& keyed) { return keyed.second.empty(); }));
        EXPECT_TRUE(flags.lastSent.empty());
    }

    game.EnterDungeon(2, 3);
    EXPECT_TRUE(TickUntil([&] { return game.Mem().Get(byte) == game::kIdentified; }));
    std::lock_guard lock(hack::TheHackContext().hackLock);
    const std::deque<std::string> messages = hack.networkData.Messages();
    EXPECT_NE(std::ranges::find(messages, "識別状態を更新しました"), messages.end());
    // The flags it sends now hold the kind.
    ASSERT_EQ(flags.lastSent.size(), game::kIdentifiedFlagsSize);
    EXPECT_EQ(flags.lastSent[kIdentifiedPot - 388u], game::kIdentified);
}

}  // namespace
