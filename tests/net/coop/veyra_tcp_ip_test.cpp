/*
 * Runs the real connection runner inside network options and checks states, log lines and the
 * records exchanged. Each Model is one side: the test starts and stops it through its option, the
 * work goes on in a connection thread, and the test polls the state, the log or the hack with
 * WaitUntil. All models in the process share the one hack context, so the hack's records are read
 * under hackLock while connections run. A server must have bound its port before a client can be
 * given the number.
 */
#include "net/coop/veyra_tcp_ip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/coop_test_hack.h"
#include "net/coop/veyra_network_payload.h"
#include "platform/clock.h"

namespace {

using coop_test::LogMessages;
using coop_test::Logged;
using coop_test::WaitUntil;
using settings::NetworkState;
using Runner = net::VeyraTcpIp<settings::VeyraNetworkOption>;

// An option with the real connection, a short loop pause and the lines up to
// level 2 shown.
struct Model {
    Model() {
        auto made = std::make_unique<Runner>();
        made->SetLoopSleep(10);
        // The raw pointer is taken before the move, which leaves made empty. The option then holds
        // the runner, and this pointer only observes it.
        runner = made.get();
        option.SetRunner(std::move(made));
        option.SetLogLevel(static_cast<int>(settings::NetworkLogLevel::kInfo));
    }
    settings::VeyraNetworkOption option;
    Runner* runner = nullptr;
};

// StartServer returns true even here. The refusal comes afterwards and shows only as a return to
// idle and a log line, which differs between a missing hack and one with no slots.
TEST(VeyraTcpIp, AServerThatMayNotRunReturnsToIdle) {
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "hack without slots" : "no hack");
        hack::TheHackContext().hack.reset();
        if (selected) coop_test::InstallTestHack().peerCount = 0;
        Model model;
        ASSERT_TRUE(model.option.StartServer());
        ASSERT_TRUE(WaitUntil([&] { return model.option.State() == NetworkState::kIdle; }));
        model.option.Shutdown();
        EXPECT_EQ(LogMessages(model.option),
                  (std::vector<std::string>{"サーバーを起動します。", selected ? "Network対応のHackではありません。"
                                                                               : "VeyraHackが有効になっていません。"}));
        // With position 0, rfind can match only at the start, so this asks whether the text begins
        // with the stopped heading.
        EXPECT_EQ(model.option.Text().rfind("■ 停止 ■\n", 0), 0u);
    }
}

// A server and a client in one process: both models share the one hack,
// whose pending records travel to the other side and back into it.
TEST(VeyraTcpIp, ServerAndClientRunExchangeAndStop) {
    coop_test::CoopTestHack& running = coop_test::InstallTestHack();
    {
        std::lock_guard lock(hack::TheHackContext().hackLock);
        // Seven bytes are more than the two a payload needs behind its header to reach the hack.
        running.pending = {2, 0, 1, 0, 0, 0, 0x5A};
        running.peerCount = 2;
    }
    Model server;
    // Port 0 lets the system pick a free port. BoundPort is nonzero once the port is known, and
    // the client below is given that number.
    server.option.port = 0;
    ASSERT_TRUE(server.option.StartServer());
    ASSERT_TRUE(WaitUntil([&] { return server.runner->BoundPort() != 0; }));
    EXPECT_EQ(server.option.State(), NetworkState::kServerRunning);
    // One option runs one role at a time, so a second start of either kind is refused while the
    // server runs.
    EXPECT_FALSE(server.option.StartServer());
    EXPECT_FALSE(server.option.StartClient());

    Model client;
    client.option.clientAddress = "127.0.0.1";
    client.option.port = server.runner->BoundPort();
    ASSERT_TRUE(client.option.StartClient());
    // Waits for both directions: the client side receives from -1, the server, and the server side
    // from 0, its first client. The lock is taken anew for each poll, so the connection threads
    // can reach the hack in between.
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard lock(hack::TheHackContext().hackLock);
        return std::count(running.receivedFrom.begin(), running.receivedFrom.end(), -1) > 0 &&
               std::count(running.receivedFrom.begin(), running.receivedFrom.end(), 0) > 0;
    }));
    EXPECT_EQ(client.option.State(), NetworkState::kClientRunning);
    {
        std::lock_guard lock(hack::TheHackContext().hackLock);
        // Both sides push the same bytes, so it does not matter which direction arrived first. The
        // payload header is gone by now.
        EXPECT_EQ(running.received.front(), running.pending);
        EXPECT_TRUE(running.everyCallLocked);
    }

    // Stopping, or idle already when the connection thread ended at once.
    client.option.StopClient();
    EXPECT_NE(client.option.State(), NetworkState::kClientRunning);
    // The client must end by its own stop before the server goes down; a client cut off by its
    // server logs other lines, as the surplus client below does.
    ASSERT_TRUE(WaitUntil([&] { return client.option.State() == NetworkState::kIdle; }));
    server.option.StopServer();
    ASSERT_TRUE(WaitUntil([&] { return server.option.State() == NetworkState::kIdle; }));
    server.option.Shutdown();
    client.option.Shutdown();

    for (const char* line : {"サーバーを起動します。", "サーバーを起動しました。", "接続を待機", "接続 s=1",
                             "サーバーを停止します。", "サーバーを停止しました。"}) {
        EXPECT_TRUE(Logged(server.option, line)) << line;
    }
    for (const char* line : {"サーバーに接続します。", "接続成功", "サーバーから切断します。",
                             "クライアントを停止しました。"}) {
        EXPECT_TRUE(Logged(client.option, line)) << line;
    }
    // Level 4 lines are never shown.
    EXPECT_FALSE(Logged(server.option, "返信せず"));
    EXPECT_FALSE(Logged(client.option, "送信せず"));
}

TEST(VeyraTcpIp, StopWhileConnectingReturnsAtOnce) {
    Model model;
    model.option.clientAddress = "10.255.255.1";  // not routed: the connect waits
    model.option.port = 9;
    ASSERT_TRUE(model.option.StartClient());
    ASSERT_TRUE(WaitUntil([&] { return model.option.State() == NetworkState::kClientRunning; }));
    // The state is kClientRunning before any connection stands. The pause gives the thread time to
    // enter the connect, so that the stop meets a waiting one.
    platform::SleepMs(50);
    const std::uint64_t start = platform::MonotonicMs();
    model.option.StopClient();
    model.option.Shutdown();
    // The measured time includes Shutdown, after which the state must be idle without further
    // waiting.
    EXPECT_LT(platform::MonotonicMs() - start, 1000u);
    EXPECT_EQ(model.option.State(), NetworkState::kIdle);
}

}  // namespace

namespace {

TEST(VeyraTcpIp, ASurplusClientIsConnectedThenCutOff) {
    // One slot makes the second client the surplus one.
    coop_test::InstallTestHack().peerCount = 1;
    Model server;
    server.option.port = 0;
    ASSERT_TRUE(server.option.StartServer());
    ASSERT_TRUE(WaitUntil([&] { return server.runner->BoundPort() != 0; }));
    Model first;
    Model surplus;
    for (Model* client : {&first, &surplus}) {
        client->option.clientAddress = "127.0.0.1";
        client->option.port = server.runner->BoundPort();
    }
    ASSERT_TRUE(first.option.StartClient());
    // The first client must hold the only slot before the other starts, or either of them could
    // win it.
    ASSERT_TRUE(WaitUntil([&] { return Logged(server.option, "接続 s=1"); }));
    ASSERT_TRUE(surplus.option.StartClient());

    ASSERT_TRUE(WaitUntil([&] { return surplus.option.State() == NetworkState::kIdle; }));
    std::vector<std::string> messages = LogMessages(surplus.option);
    // Keeps the three lines of interest in their logged order, so other lines, such as the one
    // announcing the connect, do not affect the comparison.
    std::erase_if(messages, [](const std::string& line) {
        return line != "接続成功" && line != "切断" && line != "接続が切断されました。";
    });
    EXPECT_EQ(messages, (std::vector<std::string>{"接続成功", "切断", "接続が切断されました。"}));
    EXPECT_TRUE(Logged(server.option, "接続要求がきましたが、これ以上接続できません"));
    // Turning the surplus client away must not disturb the one already connected.
    EXPECT_EQ(first.option.State(), NetworkState::kClientRunning);
    first.option.StopClient();
    server.option.StopServer();
}

}  // namespace
