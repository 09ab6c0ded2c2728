/*
 * Coordinates the launcher's pipe thread, child watcher and main thread through one mutex, one
 * condition variable and flags that are never set back. The watcher waits for the pipe decision
 * before it starts the child; after the child's end it drains the pipe, signals the stop and marks
 * the end, which wakes the main thread.
 */
#include "shell/launcher/process_controller.h"

#include <random>
#include <utility>

namespace shell {

std::string RandomToken(const std::string& prefix) {
    std::random_device random;
    std::string token = prefix;
    for (int i = 0; i < 4; ++i) token += std::to_string(random());
    return token;
}

ProcessControllerBase::ProcessControllerBase(std::filesystem::path executable,
                                             std::vector<std::string> arguments, std::string pipeName)
    : executable_(std::move(executable)),
      arguments_(std::move(arguments)),
      pipeName_(std::move(pipeName)),
      drainMessage_(RandomToken("drain-")) {}

ProcessControllerBase::~ProcessControllerBase() = default;

void ProcessControllerBase::OnChildEnded(int) {}

void ProcessControllerBase::OnPipeMessage(const std::string&) {}

platform::PipeServer* ProcessControllerBase::AdoptPipe(std::unique_ptr<platform::PipeServer> pipe) {
    std::lock_guard lock(mutex_);
    pipeDecided_ = true;
    changed_.notify_all();
    if (stopSignalled_) return nullptr;
    pipe_ = std::move(pipe);
    return pipe_.get();
}

void ProcessControllerBase::ClosePipe() {
    std::lock_guard lock(mutex_);
    pipe_.reset();
    pipeClosed_ = true;
    changed_.notify_all();
}

void ProcessControllerBase::DrainPipe(std::uint32_t timeoutMs) {
    {
        std::lock_guard lock(mutex_);
        if (!pipe_) return;
    }
    // Sent without holding the lock, which the pipe thread needs in ClosePipe.
    platform::SendPipeMessage(pipeName_, drainMessage_ + '\0');
    std::unique_lock lock(mutex_);
    // The predicate also covers a ClosePipe that ran before this wait; after a timeout the watcher
    // goes on to the stop.
    changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return pipeClosed_; });
}

void ProcessControllerBase::PipeFailed() {
    std::lock_guard lock(mutex_);
    pipeDecided_ = true;
    pipeFailed_ = true;
    changed_.notify_all();
}

bool ProcessControllerBase::WaitPipeDecided() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pipeDecided_; });
    return !pipeFailed_;
}

void ProcessControllerBase::SignalStop() {
    std::lock_guard lock(mutex_);
    stopSignalled_ = true;
    // Called under the lock so that ClosePipe cannot destroy the pipe meanwhile.
    if (pipe_) pipe_->Stop();
}

void ProcessControllerBase::ChildWatchEnded() {
    // Set first, so a thread woken by childEnded_ already finds the watch done.
    childWatchDone_ = true;
    MarkChildEnded();
}

void ProcessControllerBase::WaitChildEnded() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return childEnded_.load(); });
}

void ProcessControllerBase::MarkChildEnded() {
    std::lock_guard lock(mutex_);
    // Although atomic, the flag is written under the mutex; otherwise the notification could fall
    // between a waiter's check and its sleep and be lost.
    childEnded_ = true;
    changed_.notify_all();
}

void ProcessController::OnChildEnded(int) {
    if (host_) frozen_.ResumeLeftOvers(*host_);
}

void ProcessController::OnPipeMessage(const std::string& text) {
    if (text == "end") endReceived_ = true;
    lastMessage_ = text;
}

}  // namespace shell
