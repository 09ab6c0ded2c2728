/*
 * Turns texts taken from /proc into a process's name and basic facts. It opens no files and keeps
 * no state: the caller passes in the link target, the arguments and the stat line. The name parsed
 * from the stat line can serve as the last resort when the executable name is chosen.
 */
#include "platform/linux/process_names.h"

#include <algorithm>
#include <charconv>

namespace platform::linux_impl {
namespace {

std::string_view BaseName(std::string_view path) {
    // Both separators count, as Wine arguments may hold Windows paths: "C:\Games\a.exe" gives
    // "a.exe".
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool EndsWithExe(std::string_view text) {
    constexpr std::string_view kSuffix = ".exe";
    if (text.size() < kSuffix.size()) {
        return false;
    }
    const auto tail = text.substr(text.size() - kSuffix.size());
    return std::equal(tail.begin(), tail.end(), kSuffix.begin(), [](char a, char b) {
        // Lowers ASCII letters only, whatever the locale, so "GAME.EXE" matches too.
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace

std::string ProcessExeName(std::string_view exeLink, const std::vector<std::string>& commandLine,
                           std::string_view comm) {
    const std::string_view exe = BaseName(exeLink);
    if (exe.empty() || exe.starts_with("wine")) {
        for (const auto& arg : commandLine) {
            if (EndsWithExe(arg)) {
                return std::string(BaseName(arg));
            }
        }
    }
    // A wine loader without an ".exe" argument goes by its own file name.
    return std::string(exe.empty() ? comm : exe);
}

std::optional<ProcStat> ParseProcStat(std::string_view stat) {
    const auto open = stat.find(" (");
    const auto close = stat.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open + 2 ||
        close + 2 >= stat.size() || stat[close + 1] != ' ') {
        return std::nullopt;
    }
    // In "7 (a) S 1" open is 1 and close is 4, so the name is the 1 character at 3 and the state
    // is at 6.
    ProcStat parsed {std::string(stat.substr(open + 2, close - open - 2)), stat[close + 2]};
    // Fields after the name, the state the first: the thread count is the
    // 18th, the start time the 20th.
    constexpr int kThreadCountField = 18;
    constexpr int kStartTimeField = 20;
    std::string_view rest = stat.substr(close + 2);
    for (int field = 1; field <= kStartTimeField && !rest.empty(); ++field) {
        // from_chars stops at the next blank; a field that is missing or no number leaves the 0.
        if (field == kThreadCountField) std::from_chars(rest.data(), rest.data() + rest.size(), parsed.threadCount);
        if (field == kStartTimeField) std::from_chars(rest.data(), rest.data() + rest.size(), parsed.startTime);
        const auto blank = rest.find(' ');
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    return parsed;
}

}  // namespace platform::linux_impl
