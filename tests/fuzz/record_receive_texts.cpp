// The message lists' texts in the record_receive fuzz build: kept here, as
// the hack context that shows them is not linked.

#include <string>
#include <utility>

#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack_network_data.h"

namespace {

std::string lastText;

}  // namespace

void hack::VeyraHackSubWindowMessageControl::StoreText(std::string text) { lastText = std::move(text); }

void hack::VeyraHackNetwork::NetworkData::StoreText(std::string text) { lastText = std::move(text); }
