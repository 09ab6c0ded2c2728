#include "platform/game_host.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>

#include "platform/linux/process_names.h"
#include "platform/linux/thread_suspension.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<std::uint32_t> ParseId(const std::string& text) {
    std::uint32_t value = 0;
    const auto end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Numeric entries of a /proc directory, ascending.
std::vector<std::uint32_t> NumericEntries(const fs::path& dir) {
    std::vector<std::uint32_t> ids;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        if (const auto id = ParseId(it->path().filename().string())) {
            ids.push_back(*id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The whole file; empty when it cannot be read. A process may end at any
// moment, and the reads of its files fail with it.
std::string ReadFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            text.clear();
        }
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

std::vector<std::string> CommandLine(const fs::path& procDir) {
    const std::string raw = ReadFile(procDir / "cmdline");
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start < raw.size()) {
        const auto end = std::min(raw.find('\0', start), raw.size());
        args.push_back(raw.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// Name and state of a process; nothing when it is gone.
std::optional<linux_impl::ProcStat> ReadProcStat(const fs::path& procDir) {
    return linux_impl::ParseProcStat(ReadFile(procDir / "stat"));
}

std::string ExeName(const fs::path& procDir, std::string_view comm) {
    std::error_code error;
    const std::string exeLink = fs::read_symlink(procDir / "exe", error).string();
    return linux_impl::ProcessExeName(exeLink, CommandLine(procDir), comm);
}

fs::path ProcDir(std::uint32_t pid) {
    return fs::path("/proc") / std::to_string(pid);
}

// Names of live processes, asked again at every tick for the game. Only the
// state file is read each time: the executable link and the command line are
// read again when the process under the id is another one (another start
// time) or has run another program (another name in stat).
class LiveExeNames {
public:
    // The name of a process that has not ended; empty for one that has.
    std::string Of(std::uint32_t pid) {
        const fs::path procDir = ProcDir(pid);
        const auto stat = ReadProcStat(procDir);
        if (!stat || stat->Ended()) {
            return {};
        }
        std::lock_guard lock(mutex_);
        if (stat->startTime == 0 || pid != pid_ || stat->startTime != startTime_ || stat->comm != comm_) {
            name_ = ExeName(procDir, stat->comm);
            pid_ = pid;
            startTime_ = stat->startTime;
            comm_ = stat->comm;
        }
        return name_;
    }

private:
    std::mutex mutex_;
    // The last process asked about.
    std::uint32_t pid_ = 0;
    std::uint64_t startTime_ = 0;
    std::string comm_;
    std::string name_;
};

class ProcMemoryHandle final : public ProcessHandle {
public:
    ProcMemoryHandle(std::uint32_t pid, int memFd, std::shared_ptr<LiveExeNames> names)
        : pid_(pid), memFd_(memFd), names_(std::move(names)) {}
    ~ProcMemoryHandle() override { ::close(memFd_); }
    ProcMemoryHandle(const ProcMemoryHandle&) = delete;
    ProcMemoryHandle& operator=(const ProcMemoryHandle&) = delete;

    std::uint32_t Pid() const override { return pid_; }
    std::string ExeName() override { return names_->Of(pid_); }
    bool HasExited() override {
        const auto stat = ReadProcStat(ProcDir(pid_));
        return !stat || stat->Ended();
    }

    bool Read(std::uint32_t address, void* out, std::size_t size) override {
        ReadRange range{address, out, size};
        return ReadMany(std::span(&range, 1)) == 1;
    }

    // One process_vm_readv for up to kMaxRanges ranges, into a buffer of the
    // calling thread kept from call to call, copied out range by range: a
    // range read in part leaves its `out` as it was. The call stops at the
    // first range it cannot read; that one is tried through /proc/<pid>/mem
    // (which also reads pages the game itself may not read), and the call
    // goes on after it.
    std::size_t ReadMany(std::span<ReadRange> ranges) override {
        thread_local std::vector<char> scratch;
        thread_local std::vector<iovec> local;
        thread_local std::vector<iovec> remote;
        thread_local std::vector<std::size_t> taken;
        std::size_t count = 0;
        std::size_t next = 0;
        while (next < ranges.size()) {
            const std::size_t end = std::min(ranges.size(), next + kMaxRanges);
            std::size_t total = 0;
            for (std::size_t k = next; k < end; ++k) total += ranges[k].size;
            if (scratch.size() < total) scratch.resize(total);
            local.clear();
            remote.clear();
            taken.clear();
            std::size_t offset = 0;
            for (std::size_t k = next; k < end; ++k) {
                ranges[k].read = ranges[k].size == 0;
                if (ranges[k].size == 0) continue;
                local.push_back({scratch.data() + offset, ranges[k].size});
                remote.push_back({reinterpret_cast<void*>(std::uintptr_t{ranges[k].address}), ranges[k].size});
                taken.push_back(k);
                offset += ranges[k].size;
            }
            const ssize_t got = local.empty() ? 0
                                              : ::process_vm_readv(static_cast<pid_t>(pid_), local.data(),
                                                                   local.size(), remote.data(), remote.size(), 0);
            if (got < 0 && errno == ESRCH) {
                // The process has ended: nothing more can be read.
                for (std::size_t k = next; k < ranges.size(); ++k) ranges[k].read = ranges[k].size == 0;
                break;
            }
            std::size_t left = got < 0 ? 0 : static_cast<std::size_t>(got);
            next = end;
            for (std::size_t t = 0; t < taken.size(); ++t) {
                ReadRange& range = ranges[taken[t]];
                if (left >= range.size) {
                    std::memcpy(range.out, local[t].iov_base, range.size);
                    range.read = true;
                    left -= range.size;
                    continue;
                }
                range.read = ReadProcMem(range.address, static_cast<char*>(local[t].iov_base), range.size);
                if (range.read) std::memcpy(range.out, local[t].iov_base, range.size);
                next = taken[t] + 1;
                break;
            }
        }
        for (const ReadRange& range : ranges) count += range.read ? 1 : 0;
        return count;
    }

    bool Write(std::uint32_t address, const void* data, std::size_t size) override {
        const char* bytes = static_cast<const char*>(data);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(memFd_, bytes + done, size - done, static_cast<off_t>(address) + done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    // The most ranges one process_vm_readv takes (IOV_MAX).
    static constexpr std::size_t kMaxRanges = 1024;

    bool ReadProcMem(std::uint32_t address, char* buffer, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pread(memFd_, buffer + done, size - done, static_cast<off_t>(address) + done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    std::uint32_t pid_;
    int memFd_;
    std::shared_ptr<LiveExeNames> names_;
};

// Suspend counts live in a process-wide table, so they outlive the handle.
class PtraceThreadHandle final : public ThreadHandle {
public:
    explicit PtraceThreadHandle(std::uint32_t tid) : tid_(tid) {}
    std::uint32_t Tid() const override { return tid_; }
    std::optional<std::uint32_t> Suspend() override { return linux_impl::SuspendThread(tid_); }
    std::optional<std::uint32_t> Resume() override { return linux_impl::ResumeThread(tid_); }

private:
    std::uint32_t tid_;
};

class ProcGameHost final : public GameHost {
public:
    std::vector<ProcessEntry> ListProcesses() override {
        std::vector<ProcessEntry> processes;
        for (const auto pid : NumericEntries("/proc")) {
            // An ended process waiting for its parent is no longer running.
            const fs::path procDir = ProcDir(pid);
            const auto stat = ReadProcStat(procDir);
            if (stat && !stat->Ended()) {
                std::optional<std::uint32_t> threads;
                if (stat->threadCount != 0) threads = stat->threadCount;
                processes.push_back(ProcessEntry {pid, ExeName(procDir, stat->comm), threads});
            }
        }
        return processes;
    }

    std::vector<std::uint32_t> ListThreads(std::uint32_t pid) override {
        return NumericEntries(ProcDir(pid) / "task");
    }

    // There are no Win32 windows on Linux.
    std::vector<WindowEntry> ListTopLevelWindows() override { return {}; }
    std::optional<WindowEntry> DescribeWindow(WindowHandle) override { return std::nullopt; }

    std::unique_ptr<ProcessHandle> OpenProcess(std::uint32_t pid) override {
        const std::string path = "/proc/" + std::to_string(pid) + "/mem";
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            return nullptr;
        }
        return std::make_unique<ProcMemoryHandle>(pid, fd, names_);
    }

    std::unique_ptr<ThreadHandle> OpenThread(std::uint32_t pid, std::uint32_t tid) override {
        // Signal 0 sends nothing; it only asks whether `tid` is a thread of `pid`
        // (EPERM: it is, but may not be signalled). One call, no /proc lookup.
        if (pid == 0 || tid == 0 || (::syscall(SYS_tgkill, static_cast<pid_t>(pid), static_cast<pid_t>(tid), 0) != 0 &&
                                     errno != EPERM)) {
            return nullptr;
        }
        return std::make_unique<PtraceThreadHandle>(tid);
    }

    std::vector<std::optional<std::uint32_t>> SuspendThreads(std::span<ThreadHandle* const> threads) override {
        std::vector<std::uint32_t> tids;
        tids.reserve(threads.size());
        for (ThreadHandle* thread : threads) tids.push_back(thread->Tid());
        return linux_impl::SuspendThreads(tids);
    }

private:
    // Shared with the process handles, which may outlive the host.
    std::shared_ptr<LiveExeNames> names_ = std::make_shared<LiveExeNames>();
};

}  // namespace

std::unique_ptr<GameHost> CreateSystemGameHost() {
    return std::make_unique<ProcGameHost>();
}

}  // namespace platform
