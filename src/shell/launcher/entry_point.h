#pragma once

#include <string>
#include <vector>

namespace shell {

// Exactly the one argument "main" (case-sensitive) makes the tool proper.
bool IsApplicationCommand(const std::vector<std::string>& args);

// The program's entry: `args` without the program name. The tool proper's
// exit code, or 0 from the launcher.
int RunEntryPoint(const std::vector<std::string>& args);

}  // namespace shell
