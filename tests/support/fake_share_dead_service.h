#pragma once

// The maker's web service for the hack that shares deaths, on 127.0.0.1 at a
// port of its own: keeps the bodies it was sent and answers each post with
// `answer` (UTF-8) and `status`, after `delayMs`.
//
//   sim::FakeShareDeadService service;
//   service.SetAnswer(game::AnsiToUtf8("薬草"));
//   request.Start(service.Host());
//   ...
//   EXPECT_EQ(service.Bodies(), (std::vector<std::string>{form}));

#include <memory>
#include <string>
#include <vector>

namespace sim {

class FakeShareDeadService {
public:
    FakeShareDeadService();
    // Stops the service.
    ~FakeShareDeadService();
    FakeShareDeadService(const FakeShareDeadService&) = delete;
    FakeShareDeadService& operator=(const FakeShareDeadService&) = delete;

    // Stops listening: the port is closed from now on.
    void Stop();
    // "127.0.0.1:port".
    std::string Host() const;
    int Port() const;

    // What the next posts are answered; safe while a post is handled.
    void SetAnswer(std::string answer);
    void SetStatus(int status);
    void SetDelayMs(int delayMs);

    // What was received so far, in order.
    std::vector<std::string> Bodies() const;
    std::string ContentType() const;
    std::string Agent() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sim
