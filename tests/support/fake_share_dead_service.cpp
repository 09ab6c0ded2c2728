/*
 * Runs a real HTTP server on a loopback port in a thread of its own. The post handler records each
 * request and answers from the settings in State, while the test's thread changes those settings
 * and reads the records through the setters and getters.
 */
#include "support/fake_share_dead_service.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include "net/web/share_dead_exchange.h"

namespace sim {

// The mutex guards the settings and the recorded request data; the port needs no lock, as it is
// written before the thread starts and only read afterwards.
struct FakeShareDeadService::State {
    mutable std::mutex mutex;
    std::string answer;
    int status = 200;
    int delayMs = 0;
    std::vector<std::string> bodies;
    std::string contentType;
    std::string agent;
    int port = 0;
    httplib::Server server;
    std::thread thread;
};

FakeShareDeadService::FakeShareDeadService() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.server.Post(net::kShareDeadPath, [&s](const httplib::Request& req, httplib::Response& res) {
        std::string answer;
        int status = 0;
        int delayMs = 0;
        {
            // Settings are copied under the lock and the delay runs without it, so setters and
            // getters need not wait for a slow answer, and a change made during the delay applies
            // to later posts.
            std::lock_guard lock(s.mutex);
            s.bodies.push_back(req.body);
            s.contentType = req.get_header_value("Content-Type");
            s.agent = req.get_header_value("User-Agent");
            answer = s.answer;
            status = s.status;
            delayMs = s.delayMs;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        res.status = status;
        res.set_content(answer, "text/plain; charset=utf-8");
    });
    s.port = s.server.bind_to_any_port("127.0.0.1");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    while (!s.server.is_running()) std::this_thread::yield();
}

FakeShareDeadService::~FakeShareDeadService() { Stop(); }

void FakeShareDeadService::Stop() {
    // A second call, such as the destructor's after an explicit Stop, finds the thread already
    // joined.
    if (!state_->thread.joinable()) return;
    state_->server.stop();
    // Joining has to follow the stop, which ends the listening loop the thread is in.
    state_->thread.join();
}

std::string FakeShareDeadService::Host() const { return "127.0.0.1:" + std::to_string(state_->port); }
int FakeShareDeadService::Port() const { return state_->port; }

void FakeShareDeadService::SetAnswer(std::string answer) {
    std::lock_guard lock(state_->mutex);
    state_->answer = std::move(answer);
}

void FakeShareDeadService::SetStatus(int status) {
    std::lock_guard lock(state_->mutex);
    state_->status = status;
}

void FakeShareDeadService::SetDelayMs(int delayMs) {
    std::lock_guard lock(state_->mutex);
    state_->delayMs = delayMs;
}

std::vector<std::string> FakeShareDeadService::Bodies() const {
    std::lock_guard lock(state_->mutex);
    return state_->bodies;
}

std::string FakeShareDeadService::ContentType() const {
    std::lock_guard lock(state_->mutex);
    return state_->contentType;
}

std::string FakeShareDeadService::Agent() const {
    std::lock_guard lock(state_->mutex);
    return state_->agent;
}

}  // namespace sim
