#include "support/standin/standin_process.h"

#include <random>
#include <system_error>

#include "platform/clock.h"
#include "platform/paths.h"
#include "support/standin/standin_layout.h"

namespace standin {
namespace {

// Shared by both waits in Start: time spent finding the process is no longer available for the
// ready word.
constexpr std::uint64_t kStartTimeoutMs = 10000;
constexpr std::uint64_t kLivenessTimeoutMs = 5000;
// Counters unchanged over this long mean the workers are still.
constexpr std::uint32_t kStillWindowMs = 200;

std::string ExecutableSuffix() {
#ifdef _WIN32
    return ".exe";
#else
    return "";
#endif
}

}  // namespace

StandInProcess::~StandInProcess() {
    // The child has to end first, since Windows does not delete the file of a running program.
    QuitAndWait();
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!copy_.empty()) std::filesystem::remove(copy_, ignored);
}

std::string StandInProcess::Start(platform::GameHost& host) {
    const auto original = platform::ExecutablePath().parent_path() / ("qmdlx_standin" + ExecutableSuffix());
    name_ = "qmdlx_standin_" + std::to_string(std::random_device{}()) + ExecutableSuffix();
    copy_ = std::filesystem::temp_directory_path() / name_;
    std::error_code error;
    std::filesystem::copy_file(original, copy_, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return "cannot copy " + original.string() + ": " + error.message();
    child_ = platform::StartChildProcess(copy_, {});
    if (!child_) return "cannot start " + copy_.string();

    const auto deadline = platform::MonotonicMs() + kStartTimeoutMs;
    // A pid of zero means not found yet. The random number in the name lets a plain name
    // comparison pick out this child.
    while (pid_ == 0 && platform::MonotonicMs() < deadline) {
        for (const auto& entry : host.ListProcesses()) {
            if (entry.exeName == name_) pid_ = entry.pid;
        }
        if (pid_ == 0) platform::SleepMs(10);
    }
    if (pid_ == 0) return "stand-in not in the process list";
    ownHost_ = std::make_unique<support::OwnChildHost>(host, pid_);
    process_ = host.OpenProcess(pid_);
    if (!process_) return "cannot open the stand-in";
    std::uint32_t ready = 0;
    while (ready != kReadyValue && platform::MonotonicMs() < deadline) {
        platform::SleepMs(10);
        process_->Read(kReadyAddress, &ready, sizeof ready);
    }
    return ready == kReadyValue ? std::string() : "stand-in not ready";
}

StandInProcess::Counters StandInProcess::ReadCounters() {
    Counters counters{};
    // The counters lie next to each other, four bytes per worker, so one read fills the whole
    // array.
    process_->Read(kCounterBase, counters.data(), sizeof counters);
    return counters;
}

bool StandInProcess::WaitUntilAllWorkersCount() {
    const Counters before = ReadCounters();
    std::array<bool, kWorkerThreads> moved{};
    const auto deadline = platform::MonotonicMs() + kLivenessTimeoutMs;
    while (platform::MonotonicMs() < deadline) {
        platform::SleepMs(10);
        const Counters now = ReadCounters();
        bool all = true;
        for (std::size_t i = 0; i < now.size(); ++i) {
            // Remembers each worker that has moved since the first snapshot, so they need not all
            // advance in the same 10 ms round.
            moved[i] = moved[i] || now[i] != before[i];
            all = all && moved[i];
        }
        if (all) return true;
    }
    return false;
}

bool StandInProcess::WaitUntilWorkersStill() {
    const auto deadline = platform::MonotonicMs() + kLivenessTimeoutMs;
    Counters before = ReadCounters();
    while (platform::MonotonicMs() < deadline) {
        platform::SleepMs(kStillWindowMs);
        const Counters now = ReadCounters();
        if (now == before) return true;
        // Compares with the previous snapshot, not the first, so workers that stop late still
        // count as still after one unchanged window of 200 ms.
        before = now;
    }
    return false;
}

std::optional<int> StandInProcess::QuitAndWait() {
    if (!child_) return std::nullopt;
    // Without a handle, as when Start could not open the process, no request is sent and the wait
    // lasts until the child ends by itself.
    if (process_) {
        const std::uint32_t quit = 1;
        process_->Write(kQuitAddress, &quit, sizeof quit);
    }
    const int code = child_->Wait();  // it also quits by itself after a while
    // Makes a second call, such as the destructor's, return nothing. The handle goes too, so
    // counters cannot be read after this.
    child_.reset();
    process_.reset();
    return code;
}

}  // namespace standin
