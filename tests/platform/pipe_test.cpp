/*
 * Sends messages through a named pipe to a server in the same process. Receive blocks, so it runs
 * on a second thread and hands its result back through a future, while the test's own thread sends
 * or stops the server. Each test makes its own pipe name. Stop is the way out when no message
 * comes: it ends a waiting Receive with nullopt.
 */
#include "platform/pipe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "support/unique_name.h"

namespace {

using namespace std::chrono_literals;

std::string UniquePipeName() {
    return support::UniqueName("VeyraPlatformTestPipe");
}

using Received = std::future<std::optional<std::string>>;

// The task holds only a reference, so the server must live until the future is ready.
Received ReceiveInBackground(platform::PipeServer& server) {
    return std::async(std::launch::async, [&server] { return server.Receive(); });
}

// Sends `bytes` until `received` is ready: a server between two connections
// may refuse one. Stops the server when nothing arrives.
std::optional<std::string> SendUntilReceived(Received& received, platform::PipeServer& server,
                                             const std::string& name, std::string_view bytes) {
    // Ten tries of up to 500 ms each give about five seconds in all.
    for (int attempt = 0; attempt < 10; ++attempt) {
        platform::SendPipeMessage(name, bytes);
        if (received.wait_for(500ms) == std::future_status::ready) {
            return received.get();
        }
    }
    // Without Stop, the get below could wait forever for a message that never comes.
    server.Stop();
    ADD_FAILURE() << "no message received";
    return received.get();
}

std::optional<std::string> SendAndReceive(platform::PipeServer& server, const std::string& name,
                                          std::string_view bytes) {
    auto received = ReceiveInBackground(server);
    return SendUntilReceived(received, server, name, bytes);
}

TEST(PlatformPipe, ReceivesOneMessagePerConnection) {
    const auto name = UniquePipeName();
    auto server = platform::CreatePipeServer(name);
    ASSERT_NE(server, nullptr);

    struct Case {
        std::string sent;
        std::string expected;
    };
    // Text ends at the first NUL, so "ab\0cd" arrives as "ab". Of the 300 x, 44 do not fit and are
    // dropped with their connection: the next row receives nothing but its own 256 y, which just
    // fit.
    const Case cases[] = {
        {std::string("end\0", 4), "end"},
        {"first", "first"},
        {"second", "second"},
        {std::string("ab\0cd", 5), "ab"},
        {std::string(300, 'x'), std::string(256, 'x')},  // one read of at most 256 bytes
        {std::string(256, 'y'), std::string(256, 'y')},
        {"after", "after"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.substr(0, 16));
        EXPECT_EQ(SendAndReceive(*server, name, c.sent), c.expected);
    }
}

TEST(PlatformPipe, AConnectionThatSendsNothingIsNoMessage) {
    const auto name = UniquePipeName();
    auto server = platform::CreatePipeServer(name);
    ASSERT_NE(server, nullptr);
    auto received = ReceiveInBackground(*server);
    // Neither empty connection may end the waiting Receive; the same future must still deliver
    // "next".
    platform::SendPipeMessage(name, "");
    platform::SendPipeMessage(name, "");
    EXPECT_EQ(SendUntilReceived(received, *server, name, "next"), "next");
    // A message whose first byte is NUL is a message, of no text.
    EXPECT_EQ(SendAndReceive(*server, name, std::string_view("\0x", 2)), "");
}

TEST(PlatformPipe, StopWakesABlockedReceive) {
    auto server = platform::CreatePipeServer(UniquePipeName());
    ASSERT_NE(server, nullptr);
    auto received = ReceiveInBackground(*server);
    // Still waiting after 100 ms shows that Receive blocks, and gives the other thread time to get
    // there before Stop.
    EXPECT_EQ(received.wait_for(100ms), std::future_status::timeout);
    server->Stop();
    ASSERT_EQ(received.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(received.get(), std::nullopt);
    // A stopped server stays stopped: another Receive returns at once and does not wait again.
    EXPECT_EQ(server->Receive(), std::nullopt);
}

TEST(PlatformPipe, OneServerPerName) {
    const auto name = UniquePipeName();
    auto first = platform::CreatePipeServer(name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::CreatePipeServer(name), nullptr);
    EXPECT_EQ(SendAndReceive(*first, name, "still served"), "still served");  // the failed attempt left no message
    // Destroying the server frees the name for a new one.
    first.reset();
    EXPECT_NE(platform::CreatePipeServer(name), nullptr);
}

TEST(PlatformPipe, SendingWithoutServerIsHarmless) {
    // There is nothing to compare: the test passes if the call returns without a crash or an
    // exception.
    platform::SendPipeMessage(UniquePipeName(), "end");
}

}  // namespace
