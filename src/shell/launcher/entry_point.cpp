/*
 * Picks the role of the process: the lone argument "main" runs the tool proper; anything else,
 * extra arguments included, runs the launcher.
 */
#include "shell/launcher/entry_point.h"

#include "shell/launcher/launcher.h"
#include "shell/run_application.h"

namespace shell {

bool IsApplicationCommand(const std::vector<std::string>& args) {
    return args.size() == 1 && args[0] == kApplicationArgument;
}

int RunEntryPoint(const std::vector<std::string>& args) {
    return IsApplicationCommand(args) ? RunApplication() : RunLauncher();
}

}  // namespace shell
