// Windows-only check of the pipe server: a client that is done before the
// server waits for it.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <string_view>

#include "platform/pipe.h"
#include "support/unique_name.h"

namespace platform {
namespace {

TEST(PipeWin32, KeepsAMessageSentBeforeTheServerWaits) {
    // The client connects to the listening pipe, writes and closes before the
    // server starts its connect; the message must still be read.
    const std::string name = support::UniqueName("VeyraTestPipeEarlyClient");
    auto server = CreatePipeServer(name);
    ASSERT_NE(server, nullptr);
    SendPipeMessage(name, std::string_view("early\0", 6));
    auto received = std::async(std::launch::async, [&] { return server->Receive(); });
    if (received.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        server->Stop();
    }
    EXPECT_EQ(received.get(), "early");
}

}  // namespace
}  // namespace platform
