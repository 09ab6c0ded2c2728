#pragma once

#include <random>
#include <string>
#include <string_view>

namespace support {

// A pipe or lock name of the test's own, met by no other test run and by no
// tool the user runs.
inline std::string UniqueName(std::string_view prefix) {
    std::random_device random;
    return std::string(prefix) + std::to_string(random()) + "_" + std::to_string(random());
}

}  // namespace support
