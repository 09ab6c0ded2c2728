/*
 * Frames a text for the launcher's pipe by appending a NUL, so "end" goes out as four bytes.
 */
#include "shell/launcher/send_end.h"

#include "shell/launcher/launcher.h"
#include "platform/pipe.h"

namespace shell {

std::string LauncherPipeMessage(const std::string& text) {
    std::string bytes = text;
    bytes.push_back('\0');
    return bytes;
}

void SendEndToLauncher(const std::string& text) {
    platform::SendPipeMessage(kLauncherPipeName, LauncherPipeMessage(text));
}

}  // namespace shell
