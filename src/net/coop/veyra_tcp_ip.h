#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/veyra_network_option.h"
#include "net/coop/tcp_ip.h"

namespace net {

template <class Option>
class VeyraTcpIp;

// The network window's connection: the transport whose log, stop test,
// replies and pushes are the option's and the running hack's.
template <>
class VeyraTcpIp<settings::VeyraNetworkOption> final : public Internet::TcpIp::TcpIp,
                                                       public settings::ConnectionRunner {
public:
    // Shown when `level` is at most the option's LogLevel; only a refresh otherwise.
    void OutputLog(const std::string& text, int level) override;
    // True unless the option's server or client runs.
    bool IsStop() override;
    std::vector<std::uint8_t> Receive(std::vector<std::uint8_t> payload, int peer) override;
    std::vector<std::uint8_t> MakeSendData(int peer) override;

    int PrepareServer(settings::VeyraNetworkOption& option) override;
    void RunServer(settings::VeyraNetworkOption& option, int port, int slots) override;
    void RunClient(settings::VeyraNetworkOption& option, const std::string& address, int port) override;
    // Closes the transport, from any thread.
    void Stop() override;

private:
    // Set before a loop runs; the option outlives its runner.
    settings::VeyraNetworkOption* option_ = nullptr;
};

// The size of one receive.
inline constexpr int kCoopReceiveBufferSize = 1024;

}  // namespace net
