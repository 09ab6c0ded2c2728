#pragma once

// The launcher's controller: what its pipe-server thread, its child watcher
// and its main thread share.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/pipe.h"
#include "shell/launcher/frozen_threads.h"

namespace shell {

// `prefix` and random digits: a name other processes cannot guess.
std::string RandomToken(const std::string& prefix);

class ProcessControllerBase {
public:
    // The child is `executable` (a full path) started with `arguments`; it
    // reports its end on the pipe `pipeName`.
    ProcessControllerBase(std::filesystem::path executable, std::vector<std::string> arguments,
                          std::string pipeName);
    virtual ~ProcessControllerBase();
    ProcessControllerBase(const ProcessControllerBase&) = delete;
    ProcessControllerBase& operator=(const ProcessControllerBase&) = delete;

    // The child has ended with `exitCode` (-1 when the wait failed).
    virtual void OnChildEnded(int exitCode);
    // A message arrived on the pipe.
    virtual void OnPipeMessage(const std::string& text);

    const std::filesystem::path& ChildExecutable() const { return executable_; }
    const std::vector<std::string>& ChildArguments() const { return arguments_; }
    const std::string& PipeName() const { return pipeName_; }

    // Pipe thread: serves `pipe` from now on. Null when the stop came first
    // (the pipe is then closed at once).
    platform::PipeServer* AdoptPipe(std::unique_ptr<platform::PipeServer> pipe);
    // Pipe thread: the service has ended; the pipe is closed.
    void ClosePipe();
    // Child watcher: lets the pipe thread take every message the child sent
    // before it ended (they wait in order before a last message of the
    // launcher's own), waiting at most `timeoutMs` for that.
    void DrainPipe(std::uint32_t timeoutMs);
    // The launcher's own last message, unknown to other processes.
    const std::string& DrainMessage() const { return drainMessage_; }
    // Pipe thread: the pipe could not be created.
    void PipeFailed();
    // Blocks until the pipe is served or has failed, so that the child's
    // message cannot come before the pipe exists; true when it is served.
    bool WaitPipeDecided();

    // Ends the pipe service (now, or as soon as the pipe is adopted).
    void SignalStop();
    // Child watcher: the child has ended and the watcher is done.
    void ChildWatchEnded();
    bool ChildWatchDone() const { return childWatchDone_; }

    // The launcher is to end.
    bool ChildEnded() const { return childEnded_; }
    void WaitChildEnded();

private:
    void MarkChildEnded();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<platform::PipeServer> pipe_;
    bool pipeDecided_ = false;
    bool pipeFailed_ = false;
    bool pipeClosed_ = false;
    bool stopSignalled_ = false;
    std::atomic<bool> childEnded_{false};
    std::atomic<bool> childWatchDone_{false};
    std::filesystem::path executable_;
    std::vector<std::string> arguments_;
    std::string pipeName_;
    std::string drainMessage_;
};

class ProcessController : public ProcessControllerBase {
public:
    using ProcessControllerBase::ProcessControllerBase;

    // Sets the end-received flag on exactly "end"; keeps the text.
    void OnPipeMessage(const std::string& text) override;
    // Resumes the game's threads the child left in its record.
    void OnChildEnded(int exitCode) override;
    // The child's record of the game's threads it holds suspended, and the
    // host to resume them through.
    void ResumeWhenChildEnds(SharedFrozenRecord frozen, std::unique_ptr<platform::GameHost> host) {
        frozen_ = std::move(frozen);
        host_ = std::move(host);
    }

    // Pipe thread only (or after it has been joined).
    const std::string& LastMessage() const { return lastMessage_; }
    bool EndReceived() const { return endReceived_; }

private:
    std::string lastMessage_;
    bool endReceived_ = false;
    SharedFrozenRecord frozen_{nullptr};
    std::unique_ptr<platform::GameHost> host_;
};

}  // namespace shell
