// Stand-in for the game on Linux: fixed memory regions below 4 GB laid out as
// the tests expect, and worker threads that keep counting.

#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "standin_layout.h"

namespace {

using namespace standin;

std::uint32_t* Word(std::uint32_t address) {
    // The result points into this process's own memory, so it may be used only once MapFixed has
    // mapped the region.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uintptr_t>(address));
}

bool MapFixed(std::uint32_t address, std::uint32_t size) {
    void* wanted = reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
    // MAP_FIXED_NOREPLACE makes the call fail where plain MAP_FIXED would replace an existing
    // mapping. Anonymous pages start as zeros, so the counters and the quit and sleep requests
    // need no setup.
    void* got = ::mmap(wanted, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (got == MAP_FAILED) {
        return false;
    }
    if (got != wanted) {  // a kernel without MAP_FIXED_NOREPLACE took it as a hint
        ::munmap(got, size);
        return false;
    }
    return true;
}

std::uint32_t Load(std::uint32_t address) {
    // Atomic because other threads, or the test process, may change these words at the same time.
    return std::atomic_ref<std::uint32_t>(*Word(address)).load();
}

void Store(std::uint32_t address, std::uint32_t value) {
    std::atomic_ref<std::uint32_t>(*Word(address)).store(value);
}

void Count(int index, const std::atomic<bool>& stop) {
    std::atomic_ref<std::uint32_t> counter(*Word(kCounterBase + 4 * index));
    while (!stop.load()) {
        // A separate load and store is enough, since each worker is the only thread here that
        // writes its word. Worker 3 uses kCounterBase + 12.
        counter.store(counter.load() + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Counts like a worker; on request it vforks a child that sleeps, and so
// itself waits uninterruptibly until the child ends.
void SleepUninterruptiblyOnRequest(const std::atomic<bool>& stop) {
    Store(kSleeperTidAddress, static_cast<std::uint32_t>(::gettid()));
    std::atomic_ref<std::uint32_t> counter(*Word(kSleeperCounterAddress));
    std::atomic_ref<std::uint32_t> request(*Word(kSleepRequestAddress));
    while (!stop.load()) {
        counter.store(counter.load() + 1);
        // The exchange takes and clears the request in one step, so it runs once and a request
        // stored later is not wiped.
        if (const std::uint32_t ms = request.exchange(0)) {
            const pid_t child = ::vfork();
            if (child == 0) {
                ::usleep(ms * 1000);
                ::_exit(0);
            }
            // Reaps the child so that it does not stay a zombie. If vfork failed, the request is
            // dropped and counting goes on.
            if (child > 0) {
                ::waitpid(child, nullptr, 0);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

// Exits with 0 when asked to quit, 1 when the lifetime runs out and 2 when a region cannot be
// mapped.
int main() {
    if (!MapFixed(kControlRegion, kControlRegionSize) || !MapFixed(kRootAddress, kRootRegionSize)) {
        std::perror("qmdlx_standin: mmap");
        return 2;
    }
    Store(kRootPointerAddress, kRootAddress);
    auto* hero = reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(kRootAddress + kObjTableOffset));
    hero[0] = 2;    // object type: character
    hero[340] = 1;  // species: the hero

    std::atomic<bool> stop {false};
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkerThreads; ++i) {
        workers.emplace_back(Count, i, std::cref(stop));
    }
    // Joined with the others at the end, but not included in the worker count stored next.
    workers.emplace_back(SleepUninterruptiblyOnRequest, std::cref(stop));
    Store(kWorkerCountAddress, static_cast<std::uint32_t>(kWorkerThreads));
    // Stored last: a test that sees this value may rely on the root pointer, the object and the
    // worker count being in place.
    Store(kReadyAddress, kReadyValue);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLifetimeMs);
    bool quit = false;
    // The quit word is read before the clock, and its result is kept for the exit code.
    while (!(quit = Load(kQuitAddress) != 0) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Must come before the joins, as the threads loop until they see it.
    stop.store(true);
    for (auto& worker : workers) {
        worker.join();
    }
    return quit ? 0 : 1;
}
