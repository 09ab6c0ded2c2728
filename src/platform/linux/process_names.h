#pragma once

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

}  // namespace platform::linux_impl
