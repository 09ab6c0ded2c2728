/*
 * Runs the server and client loops of TcpIp over loopback sockets, with peers that behave and
 * peers that don't. TestPeer records what a loop hands to its callbacks and supplies replies and
 * pushes, Running keeps the loop on a thread, and RawClient sends hand-made bytes. Because the
 * loops run beside the test, it waits for log lines or payloads before going on. Log lines count
 * server slots from 1 and callbacks from 0, so "s=1" is peer 0; a client's callbacks get -1.
 */
#include "net/coop/tcp_ip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/util/thread_body.h"
#include "platform/clock.h"
#include "platform/tcp.h"

namespace {

using net::Internet::TcpIp::BuildFrame;
using net::Internet::TcpIp::FrameBuffer;
using net::Internet::TcpIp::TcpIp;
using Bytes = std::vector<std::uint8_t>;

constexpr int kLoopSleepMs = 20;

// Polls `done` until it holds or `timeoutMs` passes.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
    // The condition is tested before the clock, so it is checked at least once even with a time
    // limit of 0.
    const std::uint64_t end = platform::MonotonicMs() + static_cast<std::uint64_t>(timeoutMs);
    while (!done()) {
        if (platform::MonotonicMs() >= end) return false;
        platform::SleepMs(2);
    }
    return true;
}

// An endpoint that records what it logs and receives, answers with `reply`
// and pushes what the test queued.
class TestPeer : public TcpIp {
public:
    TestPeer() { SetLoopSleep(kLoopSleepMs); }

    // Called on the loop's thread while the test may be reading the log, hence the lock here and
    // in the readers.
    void OutputLog(const std::string& text, int level) override {
        std::lock_guard lock(mutex_);
        logs_.emplace_back(text, level);
    }
    bool IsStop() override { return stop_; }
    // The payload is recorded before the reply is made, so it counts as received even if the reply
    // throws; the lock guard then releases the mutex on the way out.
    Bytes Receive(Bytes payload, int peer) override {
        std::lock_guard lock(mutex_);
        received_.emplace_back(peer, payload);
        return reply_ ? reply_(payload) : Bytes {};
    }
    // Hands out one queued push per call, and nothing once the queue is empty. A payload from
    // PushEveryPass takes precedence and is not used up.
    Bytes MakeSendData(int peer) override {
        std::lock_guard lock(mutex_);
        if (pushAlways_) return *pushAlways_;
        auto& queue = pushes_[peer];
        if (queue.empty()) return {};
        Bytes data = std::move(queue.front());
        queue.pop_front();
        return data;
    }

    // Takes no lock, so call it while no loop is running on this peer.
    void Reply(std::function<Bytes(const Bytes&)> reply) { reply_ = std::move(reply); }
    void Push(int peer, Bytes data) {
        std::lock_guard lock(mutex_);
        pushes_[peer].push_back(std::move(data));
    }
    void PushEveryPass(Bytes data) {
        std::lock_guard lock(mutex_);
        pushAlways_ = std::move(data);
    }
    // The flag goes up before Close, so a loop woken by Close already sees it through IsStop.
    // Nothing lowers it again, so a peer that is to run a second time must not be ended this way.
    void Stop() {
        stop_ = true;
        Close();
    }
    std::size_t Count(const std::string& line) const {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(
            std::count_if(logs_.begin(), logs_.end(), [&](const auto& logged) { return logged.first == line; }));
    }
    // The lines up to `maxLevel` (4: all; the chatter of level 4 is left out by default).
    std::vector<std::string> Logs(int maxLevel = 3) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> lines;
        for (const auto& [line, level] : logs_) {
            if (level <= maxLevel) lines.push_back(line);
        }
        return lines;
    }
    bool HasReceived(int peer, const Bytes& payload) const {
        std::lock_guard lock(mutex_);
        return std::find(received_.begin(), received_.end(), std::make_pair(peer, payload)) != received_.end();
    }
    std::size_t ReceivedCount() const {
        std::lock_guard lock(mutex_);
        return received_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, int>> logs_;
    std::vector<std::pair<int, Bytes>> received_;
    std::map<int, std::deque<Bytes>> pushes_;
    std::optional<Bytes> pushAlways_;
    std::function<Bytes(const Bytes&)> reply_;
    std::atomic<bool> stop_ {false};
};

// A peer's loop on a thread of its own; stopped and joined at the end.
class Running {
public:
    // The thread starts here and uses the peer, which must therefore outlive this object; the
    // tests declare it first.
    Running(TestPeer& peer, std::function<void()> loop) : peer_(peer), thread_(std::move(loop)) {}
    // Lets Serve and ClientOf hand back a running loop. The thread of the moved-from object is no
    // longer joinable, so its destructor does not stop the peer.
    Running(Running&&) = default;
    ~Running() { Stop(); }
    // Returns how long the loop took to end.
    std::uint64_t Stop() {
        const std::uint64_t start = platform::MonotonicMs();
        // Makes a second call harmless, as when the destructor follows an explicit Stop.
        // Destroying a thread that is still joinable would end the program.
        if (thread_.joinable()) {
            peer_.Stop();
            thread_.join();
        }
        return platform::MonotonicMs() - start;
    }

private:
    TestPeer& peer_;
    std::thread thread_;
};

// Port 0 lets the system choose a free port; the wait makes sure callers can read it from
// BoundPort.
Running Serve(TestPeer& server, int slots) {
    Running running(server, [&server, slots] { server.RunServer(0, slots, 1024); });
    EXPECT_TRUE(WaitUntil([&] { return server.BoundPort() != 0; }));
    return running;
}

Running ClientOf(TestPeer& client, const TestPeer& server) {
    const std::uint16_t port = server.BoundPort();
    return Running(client, [&client, port] { client.RunClient("127.0.0.1", port, 1024); });
}

// A client on a bare socket, for peers that misbehave.
class RawClient {
public:
    explicit RawClient(std::uint16_t port) {
        auto connection = platform::ConnectTcp("127.0.0.1", port, wakeup_);
        // EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_EQ(connection.error, platform::TcpConnectError::kNone);
        socket = std::move(connection.socket);
    }
    bool Send(const Bytes& bytes) { return socket.SendAll(bytes, 2000, wakeup_); }
    // The next frame the server sends, waiting at most `timeoutMs`.
    std::optional<Bytes> NextFrame(int timeoutMs = 3000) {
        // Waits in slices of 10 ms and feeds frames_ until a frame is complete. Frames that arrive
        // together stay queued for the next call. A status other than data, such as a closed
        // connection, just lets the time run out.
        const std::uint64_t end = platform::MonotonicMs() + static_cast<std::uint64_t>(timeoutMs);
        Bytes buffer(4096);
        while (frames_.frames.empty() && platform::MonotonicMs() < end) {
            const platform::TcpSocket* sockets[] = {&socket};
            platform::WaitTcpReadable(sockets, wakeup_, 10);
            const auto got = socket.Receive(buffer);
            if (got.status == platform::TcpReceiveStatus::kData) {
                frames_.Append(reinterpret_cast<const char*>(buffer.data()), got.size);
            }
        }
        if (frames_.frames.empty()) return std::nullopt;
        Bytes frame = std::move(frames_.frames.front());
        frames_.frames.pop_front();
        return frame;
    }

    platform::TcpSocket socket;

private:
    platform::TcpWakeup wakeup_;
    FrameBuffer frames_;
};

Bytes Reversed(const Bytes& bytes) {
    return {bytes.rbegin(), bytes.rend()};
}

TEST(TcpIp, ServerAndClientExchangeFramesRepliesAndPushes) {
    TestPeer server;
    server.Reply(Reversed);
    auto serving = Serve(server, 2);
    TestPeer client;
    client.Push(-1, {1, 2, 3});
    auto running = ClientOf(client, server);
    // A round trip: pushed by the client, reversed by the server's reply and received back.
    ASSERT_TRUE(WaitUntil([&] { return client.HasReceived(-1, {3, 2, 1}); }));
    EXPECT_TRUE(server.HasReceived(0, {1, 2, 3}));
    server.Push(0, {9});
    EXPECT_TRUE(WaitUntil([&] { return client.HasReceived(-1, {9}); }));
    EXPECT_EQ(server.Count("接続 s=1"), 1u);
    EXPECT_EQ(server.Count("接続 host=127.0.0.1"), 1u);

    // The client leaves: its slot is freed and taken by the next one.
    running.Stop();
    ASSERT_TRUE(WaitUntil([&] { return server.Count("切断 s=1") == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return server.Count("接続が切断されました。") == 1; }));  // logged after the line above
    RawClient next(server.BoundPort());
    // The same slot number for the second time shows that the freed slot was reused.
    EXPECT_TRUE(WaitUntil([&] { return server.Count("接続 s=1") == 2; }));

    serving.Stop();
    const auto logs = client.Logs();
    EXPECT_EQ(logs.front(), "クライアントを開始しました。");
    EXPECT_EQ(logs[1], "接続成功");
    EXPECT_EQ(logs.back(), "クライアントを停止しました。");
    EXPECT_EQ(server.Logs().front(), "サーバーを起動しました。");
    EXPECT_EQ(server.Logs()[1], "接続を待機");
    EXPECT_EQ(server.Logs().back(), "サーバーを停止しました。");
    EXPECT_EQ(server.BoundPort(), 0);
}

TEST(TcpIp, AStopWakesTheLoopsAtOnce) {
    TestPeer server;
    // With a pause of a minute, a stop that waited for the next pass would miss the 1000 ms limit
    // by far.
    server.SetLoopSleep(60000);
    auto serving = Serve(server, 1);
    TestPeer client;
    client.SetLoopSleep(60000);
    auto running = ClientOf(client, server);
    ASSERT_TRUE(WaitUntil([&] { return server.Count("接続 s=1") == 1 && client.Count("接続成功") == 1; }));
    platform::SleepMs(50);  // both in their pause
    EXPECT_LT(running.Stop(), 1000u);
    EXPECT_LT(serving.Stop(), 1000u);
    server.Close();  // twice: nothing left to close
}

TEST(TcpIp, ConnectingWhereNobodyListensFails) {
    std::uint16_t port = 0;
    {
        // Listening briefly and closing again gives a port number on which nobody listens.
        auto listening = platform::ListenTcp(0, 1);
        port = listening.socket.LocalPort();
    }
    TestPeer client;
    client.RunClient("127.0.0.1", port, 1024);
    EXPECT_EQ(client.Logs(), std::vector<std::string>({"クライアントを開始しました。", "サーバーが待機状態ではありません。",
                                                       "クライアントの起動に失敗しました。",
                                                       "クライアントを停止しました。"}));
}

TEST(TcpIp, AReceiveThatThrowsEndsTheRunWithItsSocketsClosedAndTheNextRunServes) {
    TestPeer server;
    server.Reply([](const Bytes&) -> Bytes { throw std::runtime_error("broken payload"); });
    std::string error;
    std::thread thrown([&] {
        // RunThreadBody passes the exception's text to the second function. The text is read after
        // the join, when the thread can no longer write it.
        game::RunThreadBody([&] { server.RunServer(0, 1, 1024); }, [&](const std::string& text) { error = text; });
    });
    // An if and not an ASSERT: leaving the test here would destroy a joinable thread and end the
    // program.
    if (WaitUntil([&] { return server.BoundPort() != 0; })) {
        RawClient peer(server.BoundPort());
        EXPECT_TRUE(peer.Send(BuildFrame({1})));
        EXPECT_TRUE(WaitUntil([&] { return server.BoundPort() == 0; }));
    }
    // Close and not Stop, because the same server runs again below and Stop's flag would stay up.
    server.Close();  // a run that did not end on the exception
    thrown.join();
    EXPECT_EQ(error, "broken payload");

    server.Reply(Reversed);
    auto serving = Serve(server, 1);
    RawClient peer(server.BoundPort());
    ASSERT_TRUE(peer.Send(BuildFrame({1, 2})));
    EXPECT_EQ(peer.NextFrame(), Bytes({2, 1}));
}

// Misbehaving peers: the server stays up and frees their slots.

TEST(TcpIpFaultPeers, ATruncatedFrameThenCloseFreesTheSlot) {
    TestPeer server;
    auto serving = Serve(server, 1);
    {
        RawClient peer(server.BoundPort());
        const Bytes frame = BuildFrame({1, 2, 3, 4});
        // Leaves out the two trailer bytes and the last payload byte, so the frame stays open.
        ASSERT_TRUE(peer.Send(Bytes(frame.begin(), frame.end() - 3)));
        // Makes sure the server has the partial frame before the peer closes.
        ASSERT_TRUE(WaitUntil([&] { return server.Count("受信成功") == 1; }));
    }
    ASSERT_TRUE(WaitUntil([&] { return server.Count("切断 s=1") == 1; }));
    RawClient next(server.BoundPort());
    ASSERT_TRUE(next.Send(BuildFrame({5})));
    EXPECT_TRUE(WaitUntil([&] { return server.HasReceived(0, {5}); }));
    EXPECT_EQ(server.ReceivedCount(), 1u);  // nothing of the truncated frame
}

TEST(TcpIpFaultPeers, AFrameAfterAnOversizeHeaderIsDelivered) {
    TestPeer server;
    auto serving = Serve(server, 1);
    RawClient peer(server.BoundPort());
    // The length is 0x00010000, low byte first. It is above the cap, so the server must not wait
    // for that many bytes but find the frame right behind the header.
    Bytes bytes = {0x18, 0x19, 0x1A, 0x1B, 0x00, 0x00, 0x01, 0x00};  // 64 KiB
    const Bytes frame = BuildFrame({6, 7});
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    ASSERT_TRUE(peer.Send(bytes));
    EXPECT_TRUE(WaitUntil([&] { return server.HasReceived(0, {6, 7}); }));
}

TEST(TcpIpFaultPeers, ASlowSenderKeepsNoOtherClientWaiting) {
    TestPeer server;
    server.Reply(Reversed);
    auto serving = Serve(server, 2);
    RawClient slow(server.BoundPort());
    // Waiting between the two connections settles the slots: the slow client is peer 0, the other
    // peer 1.
    ASSERT_TRUE(WaitUntil([&] { return server.Count("接続 s=1") == 1; }));
    RawClient other(server.BoundPort());
    ASSERT_TRUE(WaitUntil([&] { return server.Count("接続 s=2") == 1; }));

    // 50 bytes at 20 ms each keep this frame open for about a second. The other client's exchanges
    // start 100 ms into it and must each finish within 300 ms.
    const Bytes slowFrame = BuildFrame(Bytes(40, 1));
    std::thread trickle([&] {
        for (std::uint8_t byte : slowFrame) {
            slow.Send({byte});
            platform::SleepMs(20);
        }
    });
    platform::SleepMs(100);
    for (std::uint8_t i = 1; i <= 3; ++i) {
        const std::uint64_t start = platform::MonotonicMs();
        EXPECT_TRUE(other.Send(BuildFrame({i, 0})));
        EXPECT_EQ(other.NextFrame(), Bytes({0, i}));
        EXPECT_LT(platform::MonotonicMs() - start, 300u);
    }
    trickle.join();
    EXPECT_TRUE(WaitUntil([&] { return server.HasReceived(0, Bytes(40, 1)); }));
}

TEST(TcpIpFaultPeers, APeerResetMidFrameIsDropped) {
    TestPeer server;
    // Queued before a client connects, so the peer below gets something it can leave unread.
    server.Push(0, {1});
    auto serving = Serve(server, 1);
    {
        RawClient peer(server.BoundPort());
        const Bytes frame = BuildFrame({1, 2, 3, 4});
        // The magic and two of the four length bytes.
        ASSERT_TRUE(peer.Send(Bytes(frame.begin(), frame.begin() + 6)));
        // Closing with the server's push unread resets the connection.
        const platform::TcpSocket* sockets[] = {&peer.socket};
        platform::TcpWakeup wakeup;
        ASSERT_EQ(platform::WaitTcpReadable(sockets, wakeup, 3000).status, platform::TcpWaitStatus::kReady);
    }
    ASSERT_TRUE(WaitUntil([&] { return server.Count("切断 s=1") == 1; }));
    RawClient next(server.BoundPort());
    ASSERT_TRUE(next.Send(BuildFrame({5})));
    EXPECT_TRUE(WaitUntil([&] { return server.HasReceived(0, {5}); }));
    EXPECT_EQ(server.ReceivedCount(), 1u);
}

TEST(TcpIpFaultPeers, APeerThatNeverReadsIsDroppedWhenASendTimesOut) {
    TestPeer server;
    server.SetSendTimeLimit(100);
    // A mebibyte per pass soon fills the socket buffers of a peer that does not read, so a send
    // has to wait and runs into the 100 ms limit.
    server.PushEveryPass(Bytes(1 << 20, 3));
    auto serving = Serve(server, 1);
    RawClient peer(server.BoundPort());
    ASSERT_TRUE(WaitUntil([&] { return server.Count("切断 s=1") == 1; }, 10000));
    EXPECT_TRUE(WaitUntil([&] { return server.Count("接続が切断されました。") == 1; }));  // logged after the line above
    RawClient next(server.BoundPort());
    EXPECT_TRUE(WaitUntil([&] { return server.Count("接続 s=1") == 2; }));
}

TEST(TcpIpFaultPeers, FramesBackToBackHoldOffNeitherPushesNorTheStop) {
    TestPeer server;
    server.SetLoopSleep(50);
    auto serving = Serve(server, 2);
    RawClient flooder(server.BoundPort());
    ASSERT_TRUE(WaitUntil([&] { return server.Count("接続 s=1") == 1; }));
    RawClient reader(server.BoundPort());
    ASSERT_TRUE(WaitUntil([&] { return server.Count("接続 s=2") == 1; }));

    Bytes burst;
    for (int i = 0; i < 200; ++i) {
        const Bytes frame = BuildFrame({static_cast<std::uint8_t>(i)});
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    std::atomic<bool> flooding {true};
    std::thread flood([&] {
        // Ends on the flag or on a failed send, which is to be expected once the stopped server
        // has closed the connection.
        while (flooding && flooder.Send(burst)) {
        }
    });
    // More than five full bursts, so the flood is well under way before the push is queued.
    EXPECT_TRUE(WaitUntil([&] { return server.ReceivedCount() > 1000; }));
    server.Push(1, {42});
    EXPECT_EQ(reader.NextFrame(1000), Bytes({42}));
    // Measured while the flood is still on: the flag that ends it is lowered afterwards.
    EXPECT_LT(serving.Stop(), 1000u);
    flooding = false;
    flood.join();
}

TEST(TcpIpFaultPeers, ASurplusClientIsAcceptedAndClosed) {
    TestPeer server;
    auto serving = Serve(server, 1);
    RawClient first(server.BoundPort());
    ASSERT_TRUE(WaitUntil([&] { return server.Count("接続 s=1") == 1; }));
    TestPeer surplus;
    // The connection is accepted before the server turns it away, so the client logs a success
    // first and then the disconnect.
    surplus.RunClient("127.0.0.1", server.BoundPort(), 1024);  // ends by itself
    EXPECT_EQ(surplus.Logs(), std::vector<std::string>({"クライアントを開始しました。", "接続成功", "切断",
                                                        "接続が切断されました。", "クライアントを停止しました。"}));
    EXPECT_TRUE(WaitUntil([&] { return server.Count("接続要求がきましたが、これ以上接続できません") == 1; }));
}

}  // namespace
