#include "platform/linux/process_names.h"

#include <algorithm>

namespace platform::linux_impl {
namespace {

std::string_view BaseName(std::string_view path) {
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
    return std::string(exe.empty() ? comm : exe);
}

}  // namespace platform::linux_impl
