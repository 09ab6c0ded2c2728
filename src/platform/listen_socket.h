#pragma once

#include <cstdint>

namespace platform {

// Options of a socket before it is bound for listening: the port is the
// socket's alone (no second listener can share or take it), and a port
// whose earlier connections still linger can be bound again.
void PrepareListenSocket(std::uintptr_t socket);

}  // namespace platform
