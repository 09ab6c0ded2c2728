#pragma once

#include <string>

namespace shell {

// The tool proper's side of the launcher's pipe: sends `text` with its NUL in
// one write. Lost without a launcher or when the pipe is busy.
void SendEndToLauncher(const std::string& text = "end");

}  // namespace shell
