/*
 * Fits the transport to one option object: log lines and the stop test go to the option, payloads
 * and pushes to the functions that deal with the hack. The loops themselves are the base class's.
 */
#include "net/coop/veyra_tcp_ip.h"

#include <utility>

#include "net/coop/veyra_network_payload.h"

namespace net {

using Runner = VeyraTcpIp<settings::VeyraNetworkOption>;

void Runner::OutputLog(const std::string& text, int level) {
    option_->LogAtLevel(static_cast<settings::NetworkLogLevel>(level), text);
}

bool Runner::IsStop() { return option_->ShouldStop(); }

std::vector<std::uint8_t> Runner::Receive(std::vector<std::uint8_t> payload, int peer) {
    return HandleFrame(*option_, std::move(payload), peer);
}

std::vector<std::uint8_t> Runner::MakeSendData(int peer) { return MakePushData(*option_, peer); }

int Runner::PrepareServer(settings::VeyraNetworkOption& option) { return ServerSlots(option); }

void Runner::RunServer(settings::VeyraNetworkOption& option, int port, int slots) {
    // Must precede the base call, whose first log line already dereferences option_.
    option_ = &option;
    // The cast keeps the low 16 bits, so the port has to lie within 0 to 65535.
    TcpIp::RunServer(static_cast<std::uint16_t>(port), slots, kCoopReceiveBufferSize);
}

void Runner::RunClient(settings::VeyraNetworkOption& option, const std::string& address, int port) {
    option_ = &option;
    TcpIp::RunClient(address, static_cast<std::uint16_t>(port), kCoopReceiveBufferSize);
}

void Runner::Stop() { Close(); }

}  // namespace net
