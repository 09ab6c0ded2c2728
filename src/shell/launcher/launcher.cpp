#include "shell/launcher/launcher.h"

#include <thread>
#include <utility>

#include "platform/child_process.h"
#include "platform/game_host.h"
#include "platform/paths.h"

namespace shell {

namespace {

// How long the child's last messages may take to be served once it has ended.
constexpr std::uint32_t kDrainTimeoutMs = 1000;

}  // namespace

void RunPipeServer(ProcessControllerBase& controller) {
    auto created = platform::CreatePipeServer(controller.PipeName());
    if (!created) {
        controller.PipeFailed();
        return;
    }
    platform::PipeServer* pipe = controller.AdoptPipe(std::move(created));
    if (pipe == nullptr) return;
    while (auto text = pipe->Receive()) {
        if (*text == controller.DrainMessage()) break;
        controller.OnPipeMessage(*text);
    }
    controller.ClosePipe();
}

void WatchChildProcess(ProcessControllerBase& controller) {
    const bool pipeServed = controller.WaitPipeDecided();
    if (auto child = platform::StartChildProcess(controller.ChildExecutable(), controller.ChildArguments())) {
        // Without the pipe the launcher ends as soon as the child runs; the
        // child keeps running.
        if (pipeServed) {
            controller.OnChildEnded(child->Wait());
            controller.DrainPipe(kDrainTimeoutMs);
        }
    }
    controller.SignalStop();
    controller.ChildWatchEnded();
}

int RunLauncher(std::shared_ptr<ProcessControllerBase> controller) {
    std::thread pipeThread([controller] { RunPipeServer(*controller); });
    std::thread watcher([controller] { WatchChildProcess(*controller); });
    controller->WaitChildEnded();
    controller->SignalStop();
    pipeThread.join();
    watcher.join();
    return 0;
}

int RunLauncher() {
    // Ctrl-C in a terminal reaches the launcher only: pass it on to the tool.
    platform::ForwardInterruptsToChildren();
    auto controller = std::make_shared<ProcessController>(
        platform::ExecutablePath(), std::vector<std::string>{kApplicationArgument}, kLauncherPipeName);
    controller->ResumeWhenChildEnds(SharedFrozenRecord::ShareWithChildren(), platform::CreateSystemGameHost());
    return RunLauncher(controller);
}

}  // namespace shell
