#pragma once

#include <cstdint>
#include <span>

namespace platform {

// A resource built into the executable; empty when there is none.
std::span<const std::uint8_t> EmbeddedResource(const char* type, const char* name);

}  // namespace platform
