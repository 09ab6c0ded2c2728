#pragma once

// The local HTTP server on 127.0.0.1 (a free port) with the test thread as
// the GUI thread. LocalHttpServer holds the server for any game scaffold;
// LocalHttpTest is it before the simulated game: GuiTick runs one tick that
// keeps the run seed and drains the job queue, as the main window's tick
// does, only with the hero present.
// The static folder is <temp>/html; a file "secret" lies beside it.
//
//   class MyTest : public sim::TreeTest, protected nettest::LocalHttpServer {};
//   const HttpReply reply = AskWhile(ask, [this] { Tick([this] { RunJob(); }); });

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>

#include "settings/veyra_tools_option.h"
#include "net/http/http_test_client.h"
#include "net/http/local_http_server.h"
#include "support/attached_game.h"
#include "support/temp_dir.h"

namespace nettest {

inline constexpr char kIndexText[] = "<p>index</p>";
inline constexpr char kSecretText[] = "secret";

class LocalHttpServer {
protected:
    explicit LocalHttpServer(std::uint32_t waitMs = 3000);

    // Inside a tick: one job of the queue, as the main window's tick runs
    // it, only with the hero present.
    void RunJob();
    // Sent from another thread while the test thread runs `tick` every
    // 10 ms; 0 after 5 s.
    HttpReply AskWhile(const HttpAsk& ask, const std::function<void()>& tick);
    // Sent from another thread; nothing ticks.
    std::future<HttpReply> Send(const HttpAsk& ask);
    // Until the queue holds that many jobs (at most 5 s).
    void WaitQueued(std::size_t count);

    support::TempDir temp{"veyra_http_"};
    settings::VeyraToolsOption option;
    net::LocalHttpApi api;
    std::uint16_t port = 0;
};

class LocalHttpTest : public sim::AttachedGameTest, protected LocalHttpServer {
protected:
    explicit LocalHttpTest(std::uint32_t waitMs = 3000);

    void GuiTick();
    // Sent from another thread while the test thread ticks; 0 after 5 s.
    HttpReply Ask(const HttpAsk& ask);
};

}  // namespace nettest
