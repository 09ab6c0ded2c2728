#pragma once

// Copies of the tool playing together over 127.0.0.1, each with its own
// simulated game, hack, network window model and connection thread. The
// test's process is the server copy; it starts its own executable again for
// each client copy, which runs a disabled test of the same suite with the
// server's port and its copy number.
//
//   class Copies : public sim::CoopCopyTest {};
//   TEST_F(Copies, Pair) {                       // the server
//       Select(hack::MakeFactory<MyHack>());
//       ASSERT_TRUE(StartServer());
//       copies.push_back(StartCopy("DISABLED_Peer", 1));
//       EXPECT_EQ(TickUntilEnded(copies), std::vector<int>{0});
//   }
//   TEST_F(Copies, DISABLED_Peer) {              // the client, in its own process
//       Select(hack::MakeFactory<MyHack>());
//       ASSERT_TRUE(StartClient(*sim::CopyArgument(sim::kCopyPortArgument)));
//       EXPECT_TRUE(TickUntil([&] { return ...; }));
//   }
//
// Headers only: the executables that use it link the net layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/current_hack.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hack/veyra_hack.h"
#include "hack/veyra_hack_network_data.h"
#include "net/coop/veyra_tcp_ip.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "settings/veyra_network_option.h"
#include "support/attached_game.h"
#include "support/coop_test_hack.h"

namespace sim {

inline constexpr char kCopyPortArgument[] = "--coop-port=";
inline constexpr char kCopyNumberArgument[] = "--coop-copy=";
// How long a copy waits for what it expects.
inline constexpr int kCopyTimeoutMs = 10000;

// The number a copy was started with after `name`.
inline std::optional<int> CopyArgument(const char* name) {
    const std::string prefix = name;
    for (const std::string& argument : ::testing::internal::GetArgvs()) {
        if (argument.rfind(prefix, 0) == 0) return std::stoi(argument.substr(prefix.size()));
    }
    return std::nullopt;
}

// One copy: its game open on a floor, room for 20 items in the inventory, an
// inventory point (record 400) and an item in it (record 309; new records
// are made from it), co-op play on and the network question answered yes.
class CoopCopyTest : public AttachedGameTest {
protected:
    static constexpr std::uint32_t kInventoryPointRecord = 400;

    explicit CoopCopyTest(std::uint8_t dungeonType = 2, std::uint16_t floor = 5) : AttachedGameTest(Start::kGameOpen) {
        game.EnterDungeon(dungeonType, floor);
        game.Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})), 20);
        game.Item(kInventoryPointRecord).Set(game::ObjRecord::kTypeWord, game::ObjType::kInventoryPoint);
        game.Item(309).Kind(1).InInventory(9);
        hack::HackContext& context = hack::TheHackContext();
        context.OptionShareItem = 1;
        context.askYesNo = [](const std::string&, const std::string&) { return true; };
    }
    ~CoopCopyTest() override { option.Shutdown(); }

    // The hack made current and ticked once, then its network set-up, then
    // the connection's runner.
    void Install(std::unique_ptr<hack::VeyraHack> hack) {
        hack::TheHackContext().hack = std::move(hack);
        HackTick();
        ASSERT_EQ(hack::TheHackContext().hack->NetworkInit(), 0);
        StartRunner();
    }
    // The hack selected as the player selects it (Init, NetworkInit), after
    // one tick without a hack; then the connection's runner.
    void Select(const hack::HackFactory& factory, std::int32_t menuIndex = 0) {
        Tick();
        ASSERT_TRUE(hack::MakeCurrentHack(hack::TheHackContext(), factory, menuIndex).has_value());
        StartRunner();
    }
    bool StartServer() {
        option.port = 0;
        return option.StartServer() && coop_test::WaitUntil([&] { return runner->BoundPort() != 0; });
    }
    bool StartClient(int port) {
        option.clientAddress = "127.0.0.1";
        option.port = port;
        return option.StartClient();
    }

    hack::VeyraHack& Current() { return *hack::TheHackContext().hack; }

    // One tick of the game with the hack's step, a new turn each time.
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
    // Ticks until every value of the record waiting to go out has been
    // handed to the connection, then a little more for the sockets to carry
    // them.
    template <typename Record>
    bool TickUntilSent(const Record& record) {
        const bool sent = TickUntil([&] {
            std::lock_guard lock(hack::TheHackContext().hackLock);
            return std::ranges::all_of(record.sendQueues, [](const auto& keyed) { return keyed.second.empty(); });
        });
        platform::SleepMs(200);
        return sent;
    }
    // The same for the items of the send pot.
    bool TickUntilSent() { return TickUntilSent(Current().networkData.sendItemData); }
    // Starts a client copy running the suite's `test` with the server's
    // port; it ends with the test's result.
    std::unique_ptr<platform::ChildProcess> StartCopy(const std::string& test, int copy) {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        return platform::StartChildProcess(platform::ExecutablePath(),
                                           {"--gtest_also_run_disabled_tests", "--gtest_filter=" + suite + "." + test,
                                            kCopyPortArgument + std::to_string(runner->BoundPort()),
                                            kCopyNumberArgument + std::to_string(copy)});
    }
    // Ticks until every copy has ended; answers their exit codes, -1 for a
    // copy still running when the time was up (the server's stop ends it).
    std::vector<int> TickUntilEnded(std::vector<std::unique_ptr<platform::ChildProcess>>& copies) {
        std::vector<std::atomic<int>> results(copies.size());
        std::atomic<std::size_t> ended{0};
        std::vector<std::thread> waiters;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            results[i] = -1;
            waiters.emplace_back([&, i] {
                results[i] = copies[i]->Wait();
                ++ended;
            });
        }
        if (!TickUntil([&] { return ended.load() == copies.size(); })) option.Shutdown();
        for (std::thread& waiter : waiters) waiter.join();
        std::vector<int> codes;
        for (const std::atomic<int>& result : results) codes.push_back(result);
        return codes;
    }

    // --- A ring of the server and `clients` clients: client k takes slot k
    // and gets the items of its predecessor only; the server passes the
    // others' on and gets the last client's.
    // Starts the clients running the suite's `test` one after the other,
    // each once the one before is connected; empty when one failed.
    std::vector<std::unique_ptr<platform::ChildProcess>> StartClientsInTurn(const std::string& test, int clients) {
        std::vector<std::unique_ptr<platform::ChildProcess>> copies;
        for (int copy = 1; copy <= clients; ++copy) {
            copies.push_back(StartCopy(test, copy));
            const std::string connected = "接続 s=" + std::to_string(copy);
            if (copies.back() == nullptr ||
                !coop_test::WaitUntil([&] { return coop_test::Logged(option, connected); }, kCopyTimeoutMs)) {
                ADD_FAILURE() << "client " << copy << " did not connect\n" << option.Text();
                option.Shutdown();
                return {};
            }
        }
        return copies;
    }
    // The server's side: ticks until the last client's item of `lastKind`
    // has arrived and the others' have been passed on, then until its own
    // items are out; stops and ticks until the clients end: their exit codes.
    std::vector<int> PlayRingServer(std::vector<std::unique_ptr<platform::ChildProcess>>& copies,
                                    std::uint16_t lastKind) {
        hack::VeyraHackNetwork::NetworkData& data = Current().networkData;
        const auto passedOn = static_cast<std::ptrdiff_t>(copies.size()) - 1;
        EXPECT_TRUE(TickUntil([&] {
            const std::deque<std::string> messages = data.Messages();
            return InventoryItem(lastKind).has_value() &&
                   std::ranges::count(messages, std::string("アイテムを受け流します")) == passedOn;
        }));
        EXPECT_TRUE(TickUntilSent());
        option.StopServer();
        return TickUntilEnded(copies);
    }
    // A client's side: ticks until the item of `kind` has arrived, its own
    // item `sent` has left and the server has stopped.
    bool PlayRingClient(std::uint16_t kind, game::GameAddress sent) {
        return TickUntil([&] {
            return InventoryItem(kind).has_value() && IsFreed(sent) && option.State() == settings::NetworkState::kIdle;
        });
    }
    // No item of the kinds but the one at `received` is in the inventory.
    void ExpectOnlyReceived(std::span<const std::uint16_t> kinds, std::size_t received) {
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (k != received) {
                EXPECT_FALSE(InventoryItem(kinds[k]).has_value()) << "kind " << kinds[k];
            }
        }
    }

    game::ObjRecordBuffer RecordAt(game::GameAddress address) {
        game::ObjRecordBuffer record{};
        for (std::size_t i = 0; i < record.size(); ++i) {
            record[i] = game.Mem().Get(game::GameValueAt<std::uint8_t>(address + static_cast<std::uint32_t>(i)));
        }
        return record;
    }
    bool IsFreed(game::GameAddress address) {
        return game::ConstObjView(RecordAt(address))[game::ItemRecord::kTypeWord] == game::kFreeObjMarker;
    }
    // The inventory's item of the kind, read as the wire carries it.
    std::optional<game::ItemData> InventoryItem(std::uint16_t kind) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            const std::uint32_t entry = game.Mem().Get(inventory + game::HeroInventoryRecord::kItems[row]);
            if (entry == 0) continue;
            const game::ObjRecordBuffer record = RecordAt(game::GameAddress{entry});
            if (game::ConstObjView(record)[game::ItemRecord::kKind] != kind) continue;
            game::ItemData item;
            item.ReadFrom(game::ConstObjView(record));
            return item;
        }
        return std::nullopt;
    }

    std::uint16_t turn = 10;
    settings::VeyraNetworkOption option;
    net::VeyraTcpIp<settings::VeyraNetworkOption>* runner = nullptr;

private:
    void StartRunner() {
        auto made = std::make_unique<net::VeyraTcpIp<settings::VeyraNetworkOption>>();
        made->SetLoopSleep(10);
        runner = made.get();
        option.SetRunner(std::move(made));
        option.SetLogLevel(2);
    }
};

}  // namespace sim
