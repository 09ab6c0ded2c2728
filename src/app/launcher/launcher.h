#pragma once

// The launcher: starts the tool proper as a child process, serves the pipe on
// which the child reports its end, and ends when the child has ended.

#include <memory>

#include "app/launcher/process_controller.h"

namespace shell {

// The launcher's pipe; local to the user.
inline constexpr char kLauncherPipeName[] = "VeyraToolsPipe";
// The argument that makes the executable the tool proper.
inline constexpr char kApplicationArgument[] = "main";

// Pipe-server thread: serves the pipe until the stop; when the pipe cannot be
// created, the launcher is to end.
void RunPipeServer(ProcessControllerBase& controller);

// Child-watcher thread: starts the child once the pipe is decided, waits for
// its end, then stops the pipe server and lets the launcher end.
void WatchChildProcess(ProcessControllerBase& controller);

// Runs both threads and returns 0 once the launcher is to end. The pipe
// thread is joined; a watcher still waiting for its child (the pipe failed)
// is left to the end of the process and keeps the controller alive.
int RunLauncher(std::shared_ptr<ProcessControllerBase> controller);

// The launcher of this executable: the child is this very file (full path)
// with the single argument "main".
int RunLauncher();

}  // namespace shell
