#pragma once

// The custom items of cooperative play: the send pot, the attack pot and the
// carriers of the partner's weapon and shield. The hack window hands this
// factory to the hack context, whose network set-up registers them.

#include <memory>

#include "hack/hack_context.h"
#include "hack/original_item_base.h"

namespace items {

std::unique_ptr<hack::OriginalItemBase> MakeNetworkItem(hack::NetworkItem which);

}  // namespace items
