/*
 * Sends a text to the launcher's pipe, adding the NUL as data because a string's size leaves its
 * terminator out.
 */
#include "app/launcher/send_end.h"

#include "app/launcher/launcher.h"
#include "platform/pipe.h"

namespace shell {

void SendEndToLauncher(const std::string& text) {
    std::string bytes = text;
    bytes.push_back('\0');
    platform::SendPipeMessage(kLauncherPipeName, bytes);
}

}  // namespace shell
