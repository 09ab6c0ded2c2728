/*
 * Claims a socket's port exclusively through SO_EXCLUSIVEADDRUSE, which Winsock honours only when
 * set before bind.
 */
#include "platform/listen_socket.h"

#include <winsock2.h>

namespace platform {

void PrepareListenSocket(std::uintptr_t socket) {
    BOOL yes = TRUE;
    setsockopt(static_cast<SOCKET>(socket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes),
               sizeof(yes));
}

}  // namespace platform
