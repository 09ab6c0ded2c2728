// Two copies of the tool, each with its own simulated game, hack, model and
// connection thread, playing together over 127.0.0.1. The test's process is
// the server copy; it starts its own executable once more as the client copy
// (a disabled test, run only when asked for with the server's port).
// Disabled: the received item waits in the client's records and never reaches
// its inventory in the simulated game yet.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/memory/game_memory.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/core/hack_context.h"
#include "hack/core/veyra_hack.h"
#include "net/coop/coop_test_hack.h"
#include "net/coop/veyra_tcp_ip.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "support/attached_game.h"

namespace {

constexpr std::uint16_t kSendPot = 411;
constexpr std::uint16_t kAttackPot = 410;
constexpr std::uint16_t kSentKind = 5;
constexpr std::int32_t kSentNumber = 3;
constexpr std::uint16_t kThrownKind = 6;
constexpr std::uint16_t kSenderLevel = 17;
constexpr std::uint16_t kSenderFloor = 5;
constexpr char kPortArgument[] = "--coop-port=";
constexpr int kCopyTimeoutMs = 15000;

// What the client copy's attack check was handed.
std::vector<game::AttackItemData>& AppliedAttacks() {
    static std::vector<game::AttackItemData> applied;
    return applied;
}

// A network hack of every dungeon with a send pot and an attack pot.
class CopyHack final : public hack::VeyraHackNormalHackBase {
public:
    CopyHack() { menuIndex = 37; }
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
    std::string GetHackName() const override { return "CopyHack"; }
    std::uint16_t Network_GetAttackItemId() const override { return kAttackPot; }
    hack::VeyraHackNetwork::AttackCheckFunc Network_AttackCheck() const override {
        return [](const game::AttackItemData& attack) { AppliedAttacks().push_back(attack); };
    }
};

// One copy: its game on floor 5 of dungeon type 2, the hack running with
// network play, and the network window's model with the real connection.
class CoopCopy : public sim::AttachedGameTest {
protected:
    CoopCopy() : AttachedGameTest(sim::Start::kGameOpen) {
        game.EnterDungeon(2, kSenderFloor);
        game.Hero().Level(kSenderLevel);
        // Room for 20 items in the inventory.
        game.Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})), 20);
        hack::HackContext& context = hack::TheHackContext();
        context.OptionShareItem = 1;
        context.askYesNo = [](const std::string&, const std::string&) { return true; };
        context.hack = std::make_unique<CopyHack>();
        HackTick();
        EXPECT_EQ(context.hack->NetworkInit(), 0);

        auto made = std::make_unique<net::VeyraTcpIp<settings::VeyraNetworkOption>>();
        made->SetLoopSleep(10);
        runner = made.get();
        option.SetRunner(std::move(made));
    }
    ~CoopCopy() override { option.Shutdown(); }

    // One tick of the game with the hack's pass, a new turn each time.
    void HackTick() {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turn);
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, 100 + turn++);
        std::lock_guard lock(hack::TheHackContext().hackLock);
        Tick([] { hack::TheHackContext().hack->Update(); });
    }
    // Ticks every 10 ms until `done` holds (true) or the time is up.
    bool TickUntil(const std::function<bool()>& done) {
        const std::uint64_t end = platform::MonotonicMs() + kCopyTimeoutMs;
        while (!done()) {
            if (platform::MonotonicMs() >= end) return false;
            HackTick();
            platform::SleepMs(10);
        }
        return true;
    }
    game::ObjRecordBuffer RecordAt(game::GameAddress address) {
        game::ObjRecordBuffer record{};
        for (std::size_t i = 0; i < record.size(); ++i) record[i] = game.Mem().Get(game::GameValueAt<std::uint8_t>(address + static_cast<std::uint32_t>(i)));
        return record;
    }

    std::uint16_t turn = 10;
    settings::VeyraNetworkOption option;
    net::VeyraTcpIp<settings::VeyraNetworkOption>* runner = nullptr;
};

std::optional<int> PortArgument() {
    for (const std::string& argument : ::testing::internal::GetArgvs()) {
        if (argument.rfind(kPortArgument, 0) == 0) return std::stoi(argument.substr(sizeof(kPortArgument) - 1));
    }
    return std::nullopt;
}

using TwoCopies = CoopCopy;

TEST_F(TwoCopies, DISABLED_AnItemAndAnAttackCrossToThePeersGame) {
    const game::GameAddress sent = game.Item(311).Kind(kSentKind).Number(kSentNumber).Address();
    game.Item(300).Kind(kSendPot).Number(3).Contents({sent}).InInventory(0);
    const game::GameAddress thrown = game.Item(312).Kind(kThrownKind).Address();
    game.Item(301).Kind(kAttackPot).Number(3).Contents({thrown}).InInventory(1);

    option.port = 0;
    ASSERT_TRUE(option.StartServer());
    ASSERT_TRUE(coop_test::WaitUntil([&] { return runner->BoundPort() != 0; }));
    std::unique_ptr<platform::ChildProcess> peer = platform::StartChildProcess(
        platform::ExecutablePath(),
        {"--gtest_also_run_disabled_tests", "--gtest_filter=TwoCopies.DISABLED_ClientCopy",
         kPortArgument + std::to_string(runner->BoundPort())});
    ASSERT_NE(peer, nullptr);
    std::atomic<int> peerResult{-1};
    std::atomic<bool> peerEnded{false};
    std::thread waiter([&] {
        peerResult = peer->Wait();
        peerEnded = true;
    });
    const bool ended = TickUntil([&] { return peerEnded.load(); });
    if (!ended) option.Shutdown();  // the client loses its server and ends
    waiter.join();

    EXPECT_TRUE(ended) << option.Text();
    EXPECT_EQ(peerResult.load(), 0);

    // Both items left this game.
    EXPECT_EQ(game::ConstObjView(RecordAt(sent))[game::ItemRecord::kTypeWord], 0xFFFF);
    EXPECT_EQ(game::ConstObjView(RecordAt(thrown))[game::ItemRecord::kTypeWord], 0xFFFF);
}

// The client copy, started by the test above.
TEST_F(TwoCopies, DISABLED_ClientCopy) {
    const std::optional<int> port = PortArgument();
    ASSERT_TRUE(port.has_value());
    option.clientAddress = "127.0.0.1";
    option.port = *port;
    ASSERT_TRUE(option.StartClient());

    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    std::optional<game::ItemData> arrived;
    EXPECT_TRUE(TickUntil([&] {
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount && !arrived; ++row) {
            const std::uint32_t entry = game.Mem().Get(inventory + game::HeroInventoryRecord::kItems[row]);
            if (entry == 0) continue;
            const game::ObjRecordBuffer record = RecordAt(game::GameAddress{entry});
            if (game::ConstObjView(record)[game::ItemRecord::kKind] != kSentKind) continue;
            game::ItemData item;
            item.ReadFrom(game::ConstObjView(record));
            arrived = item;
        }
        return arrived.has_value() && !AppliedAttacks().empty();
    }));
    ASSERT_TRUE(arrived.has_value());
    EXPECT_EQ(arrived->number, kSentNumber);
    EXPECT_EQ(AppliedAttacks().front().item.kind, kThrownKind);
    EXPECT_EQ(AppliedAttacks().front().senderLevel, kSenderLevel);
    EXPECT_EQ(AppliedAttacks().front().senderFloor, kSenderFloor);
}

}  // namespace
