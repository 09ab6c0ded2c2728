// Where the message lists put their texts: the hack windows' texts of the
// hack context. Apart from the lists themselves, which link without the
// context (and so without the hacks).

#include <mutex>
#include <string>
#include <utility>

#include "hack/hack_context.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack_network_data.h"

namespace hack {

void VeyraHackSubWindowMessageControl::StoreText(std::string text) { TheHackContext().SetInfoText(std::move(text)); }

void VeyraHackNetwork::NetworkData::StoreText(std::string text) {
    HackContext& context = TheHackContext();
    std::lock_guard lock(context.networkTextLock);
    context.networkText = std::move(text);
}

}  // namespace hack
