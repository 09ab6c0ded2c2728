#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::linux_impl {

// The executable name a process goes by. A Windows program under Wine runs in a
// wine loader, so its name is the first ".exe" argument of its command line
// (file name after the last '/' or '\'); a native program goes by the file name
// of its executable, or by `comm` when that cannot be read.
std::string ProcessExeName(std::string_view exeLink, const std::vector<std::string>& commandLine,
                           std::string_view comm);

// What /proc/<pid>/stat tells of a process: "pid (comm) state ...". The name
// may hold blanks and ')', so it runs to the last ')'. Nothing for a text of
// another form.
struct ProcStat {
    std::string comm;
    char state = 0;
    // When the process started, in clock ticks after boot: with the id, it
    // tells one process from a later one under the same id. 0 when not given.
    std::uint64_t startTime = 0;
    // Threads of the process; 0 when not given.
    std::uint32_t threadCount = 0;
    // State Z (not yet reaped by its parent) or X (being reaped): the process
    // has ended and only its entry is left.
    bool Ended() const { return state == 'Z' || state == 'X'; }
};
std::optional<ProcStat> ParseProcStat(std::string_view stat);

}  // namespace platform::linux_impl
