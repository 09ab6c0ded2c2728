#pragma once

// A small block of memory two processes of this user share by name: one
// creates it, the other opens it. What either writes the other sees at once,
// without a call, and it stays readable by the others when one of them ends.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

class SharedBlock {
public:
    virtual ~SharedBlock() = default;
    // Zeroed when created.
    virtual std::span<std::byte> Bytes() = 0;
};

// Null when it cannot be made (the name is taken, for example). The block's
// name goes with the creator's object.
std::unique_ptr<SharedBlock> CreateSharedBlock(const std::string& name, std::size_t size);
// Null when no block of that name and at least that size exists.
std::unique_ptr<SharedBlock> OpenSharedBlock(const std::string& name, std::size_t size);

// An environment variable of this process; nothing when it is not set.
std::optional<std::string> EnvironmentValue(const std::string& name);
// Sets it for this process and the children it starts from now on.
void SetEnvironmentValue(const std::string& name, const std::string& value);

}  // namespace platform
