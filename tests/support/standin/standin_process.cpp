#include "support/standin/standin_process.h"

#include <random>
#include <system_error>

#include "platform/clock.h"
#include "platform/paths.h"
#include "support/standin/standin_layout.h"

namespace standin {
namespace {

constexpr std::uint64_t kStartTimeoutMs = 10000;

std::string ExecutableSuffix() {
#ifdef _WIN32
    return ".exe";
#else
    return "";
#endif
}

}  // namespace

StandInProcess::~StandInProcess() {
    QuitAndWait();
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
    while (pid_ == 0 && platform::MonotonicMs() < deadline) {
        for (const auto& entry : host.ListProcesses()) {
            if (entry.exeName == name_) pid_ = entry.pid;
        }
        if (pid_ == 0) platform::SleepMs(10);
    }
    if (pid_ == 0) return "stand-in not in the process list";
    process_ = host.OpenProcess(pid_);
    if (!process_) return "cannot open the stand-in";
    std::uint32_t ready = 0;
    while (ready != kReadyValue && platform::MonotonicMs() < deadline) {
        platform::SleepMs(10);
        process_->Read(kReadyAddress, &ready, sizeof ready);
    }
    return ready == kReadyValue ? std::string() : "stand-in not ready";
}

std::optional<int> StandInProcess::QuitAndWait() {
    if (!child_) return std::nullopt;
    if (process_) {
        const std::uint32_t quit = 1;
        process_->Write(kQuitAddress, &quit, sizeof quit);
    }
    const int code = child_->Wait();  // it also quits by itself after a while
    child_.reset();
    process_.reset();
    return code;
}

}  // namespace standin
