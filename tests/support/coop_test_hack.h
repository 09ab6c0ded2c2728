#pragma once

// A hack for the tests of the co-op connection: it says whether it plays here and
// which network game, notes what the connection hands it, and notes whether
// each call came under the hack lock.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "settings/veyra_network_option.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "platform/clock.h"

namespace coop_test {

class CoopTestHack final : public hack::VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t) const override {
        NoteLock();
        return plays;
    }
    std::int32_t GetNetworkInfo(hack::NetworkInfo what) const override {
        NoteLock();
        return what == hack::NetworkInfo::kHackId ? hackId : peerCount;
    }
    void NetworkReceive(const std::vector<std::uint8_t>& payload, std::int32_t, std::int32_t peer) override {
        NoteLock();
        received.push_back(payload);
        receivedFrom.push_back(peer);
    }
    void NetworkSend(std::vector<std::uint8_t>& out, std::int32_t peer) override {
        NoteLock();
        // Each peer is sent the pending records once.
        if (std::find(sentTo.begin(), sentTo.end(), peer) == sentTo.end()) {
            out.insert(out.end(), pending.begin(), pending.end());
        }
        sentTo.push_back(peer);
    }

    bool plays = true;
    std::int32_t hackId = 0x1025;
    std::int32_t peerCount = 3;
    std::vector<std::uint8_t> pending;
    std::vector<std::vector<std::uint8_t>> received;
    std::vector<int> receivedFrom;
    std::vector<int> sentTo;
    mutable bool everyCallLocked = true;

private:
    // Another thread finds the lock taken while the caller holds it.
    void NoteLock() const {
        bool taken = false;
        std::thread([&] {
            std::mutex& lock = hack::TheHackContext().hackLock;
            taken = !lock.try_lock();
            if (!taken) lock.unlock();
        }).join();
        everyCallLocked = everyCallLocked && taken;
    }
};

// Installs a new test hack as the running one.
inline CoopTestHack& InstallTestHack() {
    auto made = std::make_unique<CoopTestHack>();
    CoopTestHack& installed = *made;
    hack::TheHackContext().hack = std::move(made);
    return installed;
}

// Polls `done` until it holds or `timeoutMs` passes.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    const std::uint64_t end = platform::MonotonicMs() + static_cast<std::uint64_t>(timeoutMs);
    while (!done()) {
        if (platform::MonotonicMs() >= end) return false;
        platform::SleepMs(2);
    }
    return true;
}

// The log's messages, oldest first, without their time stamps.
inline std::vector<std::string> LogMessages(const settings::VeyraNetworkOption& option) {
    std::vector<std::string> messages;
    std::istringstream in(option.Text());
    std::string line;
    std::getline(in, line);  // the status line
    while (std::getline(in, line)) {
        const std::size_t stamp = line.find("] ");
        messages.push_back(stamp == std::string::npos ? line : line.substr(stamp + 2));
    }
    return messages;
}

// The log holds the message.
inline bool Logged(const settings::VeyraNetworkOption& option, const std::string& message) {
    const std::vector<std::string> messages = LogMessages(option);
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

}  // namespace coop_test
