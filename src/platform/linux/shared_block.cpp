/*
 * Shares a block of memory between processes under a name, and passes small values through the
 * environment. Creating and opening take the same path and differ in flags, size handling and
 * clean-up. The creator owns the name and removes it when its block is destroyed; an opener only
 * drops its own mapping.
 */
#include "platform/shared_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

class MappedBlock final : public SharedBlock {
public:
    MappedBlock(void* address, std::size_t size, std::string ownedName)
        : address_(address), size_(size), ownedName_(std::move(ownedName)) {}
    ~MappedBlock() override {
        ::munmap(address_, size_);
        // Removing the name stops new opens, while mappings that others already hold stay valid.
        if (!ownedName_.empty()) ::shm_unlink(ownedName_.c_str());
    }
    MappedBlock(const MappedBlock&) = delete;
    MappedBlock& operator=(const MappedBlock&) = delete;

    std::span<std::byte> Bytes() override { return {static_cast<std::byte*>(address_), size_}; }

private:
    void* address_;
    std::size_t size_;
    std::string ownedName_;  // empty: opened, not created
};

std::unique_ptr<SharedBlock> MapBlock(const std::string& name, std::size_t size, bool create) {
    const std::string path = "/" + name;
    // O_EXCL makes creation fail when the name is taken, so two creators cannot end up sharing one
    // block.
    const int fd = ::shm_open(path.c_str(), create ? O_RDWR | O_CREAT | O_EXCL : O_RDWR, 0600);
    if (fd < 0) return nullptr;
    struct stat info {};
    // A new object has length 0 and must be grown before use. An existing one must be at least as
    // long as asked, since touching pages past its end raises SIGBUS.
    bool sized = create ? ::ftruncate(fd, static_cast<off_t>(size)) == 0
                        : ::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) >= size;
    void* address = sized ? ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    ::close(fd);
    // The mapping outlives the closed descriptor. On failure, only a name created here is removed.
    if (address == MAP_FAILED) {
        if (create) ::shm_unlink(path.c_str());
        return nullptr;
    }
    return std::make_unique<MappedBlock>(address, size, create ? path : std::string());
}

}  // namespace

std::unique_ptr<SharedBlock> CreateSharedBlock(const std::string& name, std::size_t size) {
    return MapBlock(name, size, true);
}

std::unique_ptr<SharedBlock> OpenSharedBlock(const std::string& name, std::size_t size) {
    return MapBlock(name, size, false);
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A variable set to nothing gives an empty string, an unset one gives no value.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

void SetEnvironmentValue(const std::string& name, const std::string& value) {
    ::setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace platform
