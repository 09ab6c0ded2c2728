/*
 * Runs the TCP layer over real loopback connections, with both ends in this process. Connected
 * builds a listener on a port the system picks, connects a client to it and accepts the server
 * end; the tests then send, wait and receive on that pair. A TcpWakeup is passed to the calls that
 * may block, so another thread can end them early. Receiving does not wait, so the helpers wait
 * for readability first. Where one end has to block, it runs in std::async while the test thread
 * plays the other.
 */
#include "platform/tcp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <numeric>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Both ends of one connection and the listener it came through. Keeping the listener here holds
// its port for as long as the pair lives.
struct Pair {
    platform::TcpSocket listener;
    platform::TcpSocket client;
    platform::TcpSocket server;
};

// Waits until `socket` is readable; fails the test after two seconds.
void AwaitReadable(const platform::TcpSocket& socket, const platform::TcpWakeup& wakeup) {
    // The wait takes a list of socket pointers; this is a list of one.
    const platform::TcpSocket* sockets[] = {&socket};
    ASSERT_EQ(platform::WaitTcpReadable(sockets, wakeup, 2000).status, platform::TcpWaitStatus::kReady);
}

// Returns a value, so it can only use EXPECT: gtest's ASSERT needs a void function. After a
// failure here the caller still gets the pair, possibly with closed sockets.
Pair Connected(const std::string& host, const platform::TcpWakeup& wakeup) {
    Pair pair;
    // Port 0 lets the system choose a free port, which LocalPort then tells the client; a fixed
    // number could clash with another process.
    auto listening = platform::ListenTcp(0, 4);
    EXPECT_EQ(listening.error, platform::TcpListenError::kNone);
    pair.listener = std::move(listening.socket);
    auto connection = platform::ConnectTcp(host, pair.listener.LocalPort(), wakeup);
    EXPECT_EQ(connection.error, platform::TcpConnectError::kNone);
    pair.client = std::move(connection.socket);
    // AcceptTcp does not wait for a connection, so the listener must be readable first.
    AwaitReadable(pair.listener, wakeup);
    pair.server = platform::AcceptTcp(pair.listener);
    EXPECT_TRUE(pair.server.IsOpen());
    return pair;
}

// Everything `socket` receives until `size` bytes or the end of the stream.
std::vector<std::uint8_t> ReceiveBytes(platform::TcpSocket& socket, std::size_t size,
                                       const platform::TcpWakeup& wakeup) {
    std::vector<std::uint8_t> received;
    std::vector<std::uint8_t> buffer(4096);
    // Each pass waits, then takes what is there, at most 4096 bytes. The result may exceed `size`
    // when the last chunk brings more, and falls short when two seconds pass without data or the
    // stream ends.
    while (received.size() < size) {
        const platform::TcpSocket* sockets[] = {&socket};
        if (platform::WaitTcpReadable(sockets, wakeup, 2000).status != platform::TcpWaitStatus::kReady) {
            break;
        }
        const auto got = socket.Receive(buffer);
        if (got.status == platform::TcpReceiveStatus::kData) {
            // Only the first `got.size` bytes of the buffer are fresh; the rest is left from
            // earlier rounds.
            received.insert(received.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got.size));
        } else if (got.status != platform::TcpReceiveStatus::kNothing) {
            break;
        }
    }
    return received;
}

TEST(PlatformTcp, ConnectsByNameOrAddressAndCarriesBytesBothWays) {
    platform::TcpWakeup wakeup;
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        Pair pair = Connected(host, wakeup);
        EXPECT_NE(pair.listener.LocalPort(), 0);
        // Both host strings must arrive over IPv4, so "localhost" shows the same peer address.
        EXPECT_EQ(pair.server.PeerAddress(), "127.0.0.1");

        // Nothing to read yet: the receive does not wait.
        std::vector<std::uint8_t> buffer(16);
        EXPECT_EQ(pair.server.Receive(buffer).status, platform::TcpReceiveStatus::kNothing);

        // More than the socket buffers hold: SendAll continues partial sends
        // while the other end reads.
        std::vector<std::uint8_t> bytes(4 << 20);
        // The values wrap at 256, so byte 255 is 255 and byte 256 is 0 again; a lost or repeated
        // stretch shifts the pattern unless its length is a multiple of 256.
        std::iota(bytes.begin(), bytes.end(), std::uint8_t {0});
        // 4 MiB cannot be sent until the peer drains it, so the send needs its own thread; on this
        // one it would hold up the reading below.
        auto sent = std::async(std::launch::async, [&] { return pair.client.SendAll(bytes, 5000, wakeup); });
        EXPECT_EQ(ReceiveBytes(pair.server, bytes.size(), wakeup), bytes);
        EXPECT_TRUE(sent.get());

        const std::uint8_t reply[] = {1, 2, 3};
        EXPECT_TRUE(pair.server.SendAll(reply, 1000, wakeup));
        EXPECT_EQ(ReceiveBytes(pair.client, 3, wakeup), std::vector<std::uint8_t>({1, 2, 3}));

        // The end of a stream also counts as readable, which is why the wait below succeeds
        // without any data.
        pair.server.Close();
        AwaitReadable(pair.client, wakeup);
        const auto end = pair.client.Receive(buffer);
        EXPECT_TRUE(end.status == platform::TcpReceiveStatus::kClosed ||
                    end.status == platform::TcpReceiveStatus::kFailed);
    }
}

TEST(PlatformTcp, WaitReportsWhichSocketIsReadableTimesOutAndWakes) {
    platform::TcpWakeup wakeup;
    Pair first = Connected("127.0.0.1", wakeup);
    Pair second = Connected("127.0.0.1", wakeup);
    const platform::TcpSocket* sockets[] = {&first.server, &second.server};

    const auto before = Clock::now();
    EXPECT_EQ(platform::WaitTcpReadable(sockets, wakeup, 100).status, platform::TcpWaitStatus::kTimedOut);
    // The 10 ms of slack allows for coarse system timers that end a 100 ms wait slightly early.
    EXPECT_GE(Clock::now() - before, 90ms);

    const std::uint8_t byte[] = {7};
    ASSERT_TRUE(second.client.SendAll(byte, 1000, wakeup));
    const auto ready = platform::WaitTcpReadable(sockets, wakeup, 2000);
    EXPECT_EQ(ready.status, platform::TcpWaitStatus::kReady);
    // The flags follow the order of `sockets`: only the second server has a byte waiting.
    EXPECT_EQ(ready.ready, std::vector<bool>({false, true}));
    std::vector<std::uint8_t> buffer(16);
    // Takes the byte out, or the next wait would report ready instead of woken.
    EXPECT_EQ(second.server.Receive(buffer).size, 1u);

    // A wake-up from another thread ends a long wait, and holds until cleared.
    auto woken = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(50ms);
        wakeup.Wake();
    });
    const auto start = Clock::now();
    EXPECT_EQ(platform::WaitTcpReadable(sockets, wakeup, 10000).status, platform::TcpWaitStatus::kWoken);
    // Far below the 10 s limit, so the wake-up at about 50 ms must have ended the wait.
    EXPECT_LT(Clock::now() - start, 5s);
    woken.get();
    EXPECT_TRUE(wakeup.IsWoken());
    // Waiting does not use up the wake-up: it is still set, so this returns true at once. Only
    // after Clear does the same wait run out and return false.
    EXPECT_TRUE(platform::WaitTcpWakeup(wakeup, 10000));
    wakeup.Clear();
    EXPECT_FALSE(wakeup.IsWoken());
    EXPECT_FALSE(platform::WaitTcpWakeup(wakeup, 10));
}

TEST(PlatformTcp, AfterAShutdownFromAnotherThreadTheSocketCarriesNothing) {
    platform::TcpWakeup wakeup;
    Pair pair = Connected("127.0.0.1", wakeup);
    // The get() waits for the other thread, so the shutdown is complete before the checks.
    std::async(std::launch::async, [&] { pair.server.Shutdown(); }).get();
    // Shutdown ends the traffic but keeps the socket open; Close is a separate step.
    EXPECT_TRUE(pair.server.IsOpen());
    std::vector<std::uint8_t> buffer(16);
    EXPECT_NE(pair.server.Receive(buffer).status, platform::TcpReceiveStatus::kData);
    const std::uint8_t byte[] = {7};
    EXPECT_FALSE(pair.server.SendAll(byte, 1000, wakeup));
    // The peer sees the end of the stream.
    AwaitReadable(pair.client, wakeup);
    EXPECT_NE(pair.client.Receive(buffer).status, platform::TcpReceiveStatus::kData);
}

TEST(PlatformTcp, SendAllGivesUpOnAPeerThatDoesNotRead) {
    platform::TcpWakeup wakeup;
    Pair pair = Connected("127.0.0.1", wakeup);
    // 64 MiB is meant to be far more than both ends' buffers take, so the send stalls and its 200
    // ms limit decides.
    const std::vector<std::uint8_t> bytes(64 << 20);
    const auto start = Clock::now();
    EXPECT_FALSE(pair.client.SendAll(bytes, 200, wakeup));
    EXPECT_LT(Clock::now() - start, 3s);
}

TEST(PlatformTcp, ConnectReportsRefusalAndLeavesAPendingConnectOnWakeUp) {
    platform::TcpWakeup wakeup;
    // The listener is closed at the end of the block, which leaves a port number that was just
    // free and has nobody listening.
    std::uint16_t freePort = 0;
    {
        auto listening = platform::ListenTcp(0, 1);
        freePort = listening.socket.LocalPort();
    }
    EXPECT_EQ(platform::ConnectTcp("127.0.0.1", freePort, wakeup).error, platform::TcpConnectError::kRefused);

    // A listener that accepts nothing and whose queue is full leaves further
    // connects pending; the wake-up ends the wait at once.
    auto listening = platform::ListenTcp(0, 1);
    // Holds the accepted-by-queue connections open so that the queue stays full. It is declared
    // before `pending`, whose destructor waits for the thread that still uses it.
    std::vector<platform::TcpSocket> queued;
    auto pending = std::async(std::launch::async, [&] {
        // Connects until one fails. How many fit in the queue is up to the system, so the loop
        // does not count on a number.
        for (;;) {
            auto connection = platform::ConnectTcp("127.0.0.1", listening.socket.LocalPort(), wakeup);
            if (connection.error != platform::TcpConnectError::kNone) {
                return connection.error;
            }
            queued.push_back(std::move(connection.socket));
        }
    });
    // A timeout here means the thread is still held in a connect; an early result would mean it
    // failed for another reason.
    EXPECT_EQ(pending.wait_for(500ms), std::future_status::timeout);
    wakeup.Wake();
    ASSERT_EQ(pending.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(pending.get(), platform::TcpConnectError::kWoken);
}

TEST(PlatformTcp, AListenedPortIsTakenUntilClosed) {
    auto first = platform::ListenTcp(0, 1);
    ASSERT_EQ(first.error, platform::TcpListenError::kNone);
    // The second listener asks for the very port the first one was given.
    EXPECT_EQ(platform::ListenTcp(first.socket.LocalPort(), 1).error, platform::TcpListenError::kBind);
    // With no client waiting, accepting returns a closed socket instead of blocking.
    EXPECT_FALSE(platform::AcceptTcp(first.socket).IsOpen());
}

}  // namespace
