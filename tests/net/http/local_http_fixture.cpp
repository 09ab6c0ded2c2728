/*
 * Starts the server under test and plays both of its partners: the client, on a thread of its own,
 * and the game's main thread, which is the test thread. A request that needs the game is answered
 * only when a tick reaches RunJob, so a test that waits for such a reply must keep ticking, as
 * AskWhile does.
 */
#include "net/http/local_http_fixture.h"

#include <fstream>
#include <thread>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "platform/clock.h"

namespace nettest {

namespace {

constexpr std::int32_t kHeroPresent = 5;

std::filesystem::path MakeFolders(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "html");
    std::ofstream(root / "html" / "index.html", std::ios::binary) << kIndexText;
    std::ofstream(root / kSecretText, std::ios::binary) << kSecretText;
    return root / "html";
}

}  // namespace

// MakeFolders runs while api is being constructed, so temp and option must stay declared before
// api in the class.
LocalHttpServer::LocalHttpServer(std::uint32_t waitMs) : api(option.jobs, MakeFolders(temp.Path()), waitMs) {
    port = api.Listen(0).value_or(0);
}

void LocalHttpServer::RunJob() {
    if (game::TheGameProcessState().state != kHeroPresent) return;
    // As the main window's tick leaves the snapshot for the jobs: the run
    // seed it keeps while no new one is forced.
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    snapshot.randomNumber = snapshot.dungeonStateWord502;
    option.jobs.RunOne();
}

std::future<HttpReply> LocalHttpServer::Send(const HttpAsk& ask) {
    // Port and request are captured by value, since the caller's request may be a temporary that
    // is gone before the thread reads it.
    return std::async(std::launch::async, [port = port, ask] { return SendHttp(port, ask); });
}

HttpReply LocalHttpServer::AskWhile(const HttpAsk& ask, const std::function<void()>& tick) {
    std::future<HttpReply> reply = Send(ask);
    for (int k = 0; k < 500; ++k) {
        if (reply.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready) return reply.get();
        tick();
    }
    // The future's destructor still waits here for the sending thread to end.
    return {};
}

void LocalHttpServer::WaitQueued(std::size_t count) {
    for (int k = 0; k < 5000 && option.jobs.Queued() < count; ++k) platform::SleepMs(1);
}

LocalHttpTest::LocalHttpTest(std::uint32_t waitMs) : AttachedGameTest(sim::Start::kGame), LocalHttpServer(waitMs) {}

void LocalHttpTest::GuiTick() {
    Tick([this] { RunJob(); });
}

HttpReply LocalHttpTest::Ask(const HttpAsk& ask) {
    return AskWhile(ask, [this] { GuiTick(); });
}

}  // namespace nettest
