// VeyraTools: started plainly it is the launcher, with the one argument
// "main" the tool proper. On Windows the executable uses the GUI subsystem and
// still enters here (the arguments it reads are plain ASCII).

#include <string>
#include <vector>

#include "shell/launcher/entry_point.h"

#ifndef _WIN32
#include "platform/headless/headless_window_system.h"
#endif

int main(int argc, char** argv) {
#ifndef _WIN32
    // A person runs the Linux build: message boxes go to the terminal, and
    // Ctrl-C ends the tool as a quit message does.
    platform::headless::HeadlessWindowSystem::SetInteractive(true);
#endif
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return shell::RunEntryPoint(args);
}
