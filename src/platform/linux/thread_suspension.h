#pragma once

#include <cstdint>
#include <optional>

namespace platform::linux_impl {

// Windows-style suspend counts for threads of other processes, kept for the
// whole process (thread handles come and go every tick). Both return the count
// before the call, nothing on failure. Resume at count 0 does nothing.
//
// ptrace requests are accepted only from the tracing thread, so every suspend
// and resume of a thread must come from one thread of this program: the GUI
// thread, which runs the tick.
std::optional<std::uint32_t> SuspendThread(std::uint32_t tid);
std::optional<std::uint32_t> ResumeThread(std::uint32_t tid);

}  // namespace platform::linux_impl
