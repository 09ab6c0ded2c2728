#pragma once

// The local HTTP server on 127.0.0.1 (a free port) before the simulated game,
// with the test thread as the GUI thread: GuiTick runs one tick that keeps the
// run seed and drains the job queue, as the main window's tick does, only
// with the hero present.
// The static folder is <temp>/html; a file "secret" lies beside it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>

#include "settings/veyra_tools_option.h"
#include "net/http/http_test_client.h"
#include "net/http/local_http_server.h"
#include "support/attached_game.h"
#include "support/temp_dir.h"

namespace nettest {

inline constexpr char kIndexText[] = "<p>index</p>";
inline constexpr char kSecretText[] = "secret";

class LocalHttpTest : public sim::AttachedGameTest {
protected:
    explicit LocalHttpTest(std::uint32_t waitMs = 3000);

    void GuiTick();
    // Sent from another thread while the test thread ticks; 0 after 5 s.
    HttpReply Ask(const HttpAsk& ask);
    // Sent from another thread; nothing ticks.
    std::future<HttpReply> Send(const HttpAsk& ask);
    // Until the queue holds that many jobs (at most 5 s).
    void WaitQueued(std::size_t count);

    support::TempDir temp{"veyra_http_"};
    settings::VeyraToolsOption option;
    net::LocalHttpApi api;
    std::uint16_t port = 0;
};

}  // namespace nettest
