#include "platform/listen_socket.h"

#include <sys/socket.h>

namespace platform {

void PrepareListenSocket(std::uintptr_t socket) {
    // SO_REUSEADDR lets no second socket listen on the port here; SO_REUSEPORT is left off.
    int yes = 1;
    setsockopt(static_cast<int>(socket), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace platform
