#include "platform/resource.h"

namespace platform {

// Linux executables carry no resources; the data file is loaded elsewhere.
std::span<const std::uint8_t> EmbeddedResource(const char*, const char*) {
    return {};
}

}  // namespace platform
