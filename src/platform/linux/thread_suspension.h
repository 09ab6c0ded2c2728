#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::linux_impl {

// Windows-style suspend counts for threads of other processes, kept for the
// whole process (thread handles come and go every tick). Both return the count
// before the call, nothing on failure. Resume at count 0 does nothing.
//
// Suspend fails when the thread does not stop within 50 ms (it sleeps
// uninterruptibly, in I/O); its count stays 0. ptrace can let go of a thread
// only once it has stopped, so such a thread is released as soon as its late
// stop is seen, at every later Suspend or Resume of any thread; until then a
// Suspend of it fails at once, without waiting again.
//
// ptrace requests are accepted only from the tracing thread, so every suspend
// and resume of a thread must come from one thread of this program: the GUI
// thread, which runs the tick.
std::optional<std::uint32_t> SuspendThread(std::uint32_t tid);
std::optional<std::uint32_t> ResumeThread(std::uint32_t tid);

// SuspendThread on each thread in turn, as to counts and results (the result
// for tids[k] is at [k]), but every thread is interrupted before the first
// stop is waited for, and all the stops are waited for together: 50 ms at
// most for the whole batch.
std::vector<std::optional<std::uint32_t>> SuspendThreads(std::span<const std::uint32_t> tids);

}  // namespace platform::linux_impl
