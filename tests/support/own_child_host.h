#pragma once

// A game host that shows one process only: a process the test started itself.
// Whatever else runs on the machine (a player's game, a stand-in of another
// test run) is neither listed nor opened, so a test never reads, writes or
// freezes it.

#include "platform/single_process_host.h"

namespace support {

using OwnChildHost = platform::SingleProcessHost;

}  // namespace support
