#pragma once

#include <string>

namespace shell {

// The bytes of one message on the launcher's pipe: the text and its NUL.
std::string LauncherPipeMessage(const std::string& text);

// The tool proper's side of the launcher's pipe: sends `text` with its NUL in
// one write. Lost without a launcher or when the pipe is busy.
void SendEndToLauncher(const std::string& text = "end");

}  // namespace shell
