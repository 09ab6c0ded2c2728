#pragma once

// What the network window's model does with the running hack on the
// connection thread: it checks each received payload against the hack and
// hands its records over, builds the data pushed to each peer, and decides
// whether a server may start. Every call into the hack is made under the
// hack context's hackLock, and nothing else is done under it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/veyra_network_option.h"
#include "net/coop/payload_header.h"

namespace net {

// The reply to one received payload (empty: none). A payload of another
// version or hack, or without a running network hack, is dropped with its
// message; its records otherwise go to the hack.
std::vector<std::uint8_t> HandleFrame(settings::VeyraNetworkOption& option, std::vector<std::uint8_t> payload,
                                      int peer);

// The hack's pending records for `peer` behind the header; empty when there
// are none or no network hack runs.
std::vector<std::uint8_t> MakePushData(settings::VeyraNetworkOption& option, int peer);

// The client slots a server offers: the running hack's peer count, or 0 with
// the reason logged when no hack runs here or it plays no network game.
int ServerSlots(settings::VeyraNetworkOption& option);

}  // namespace net
