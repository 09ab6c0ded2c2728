#pragma once

// The launcher: starts the tool proper as a child process, serves the pipe on
// which the child reports its end, and ends when the child has ended.

#include <memory>

#include "shell/launcher/process_controller.h"

namespace shell {

// The launcher's pipe; local to the user.
inline constexpr char kLauncherPipeName[] = "VeyraToolsPipe";
// The argument that makes the executable the tool proper.
inline constexpr char kApplicationArgument[] = "main";

// Pipe-server thread: serves the pipe until the stop, or tells the
// controller that the pipe cannot be created.
void RunPipeServer(ProcessControllerBase& controller);

// Child-watcher thread: starts the child once the pipe is decided; with the
// pipe served it waits for the child's end and lets the pipe thread take the
// child's last messages; then it stops the pipe server and lets the launcher
// end. Without the pipe (another launcher serves it, or it cannot be made) the
// launcher ends as soon as the child has been started, which keeps running.
void WatchChildProcess(ProcessControllerBase& controller);

// Runs both threads and returns 0 once the watcher is done; both are joined.
int RunLauncher(std::shared_ptr<ProcessControllerBase> controller);

// The launcher of this executable: the child is this very file (full path)
// with the single argument "main".
int RunLauncher();

}  // namespace shell
