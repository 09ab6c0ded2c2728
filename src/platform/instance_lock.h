#pragma once

#include <memory>
#include <string>

namespace platform {

// Held for the life of the object; at most one holder per name and user.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
};

// Null when another process holds the lock (or it cannot be taken).
std::unique_ptr<InstanceLock> TryAcquireInstanceLock(const std::string& name);

}  // namespace platform
