/*
 * Shares named memory between processes of one session and passes text through environment
 * variables. One side calls CreateSharedBlock and the other OpenSharedBlock with the same name;
 * both end in MapBlock, whose object unmaps the view and closes the mapping when destroyed.
 * Nothing here synchronizes access to the bytes.
 */
#include "platform/shared_block.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace platform {
namespace {

class MappedBlock final : public SharedBlock {
public:
    MappedBlock(HANDLE mapping, void* view, std::size_t size) : mapping_(mapping), view_(view), size_(size) {}
    ~MappedBlock() override {
        UnmapViewOfFile(view_);
        CloseHandle(mapping_);
    }
    MappedBlock(const MappedBlock&) = delete;
    MappedBlock& operator=(const MappedBlock&) = delete;

    // The span points into the mapped view, so it must not be used after this object is gone.
    std::span<std::byte> Bytes() override { return {static_cast<std::byte*>(view_), size_}; }

private:
    HANDLE mapping_;
    void* view_;
    std::size_t size_;
};

std::optional<std::wstring> LocalName(const std::string& name) {
    auto wide = win32::ToWide(name, CP_UTF8);
    if (!wide) return std::nullopt;
    // The "Local\\" prefix places the name in the session's own namespace.
    return L"Local\\" + *wide;
}

// Takes over `mapping`: it ends up in the returned block or is closed here. Null is accepted, so
// callers pass their result on unchecked.
std::unique_ptr<SharedBlock> MapBlock(HANDLE mapping, std::size_t size) {
    if (mapping == nullptr) return nullptr;
    void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size);
    if (view == nullptr) {
        CloseHandle(mapping);
        return nullptr;
    }
    return std::make_unique<MappedBlock>(mapping, view, size);
}

}  // namespace

std::unique_ptr<SharedBlock> CreateSharedBlock(const std::string& name, std::size_t size) {
    const auto wide = LocalName(name);
    if (!wide) return nullptr;
    // The size's high half is fixed at 0, so a block must be smaller than 4 GiB.
    // INVALID_HANDLE_VALUE means memory backed by the paging file.
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        static_cast<DWORD>(size), wide->c_str());
    // An existing name yields a valid handle to the old block, and only the last error tells, so
    // it is read before another call can change it.
    if (mapping != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mapping);
        return nullptr;
    }
    return MapBlock(mapping, size);
}

std::unique_ptr<SharedBlock> OpenSharedBlock(const std::string& name, std::size_t size) {
    const auto wide = LocalName(name);
    if (!wide) return nullptr;
    // A view larger than the block fails.
    return MapBlock(OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, wide->c_str()), size);
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
    const auto wideName = win32::ToWide(name, CP_UTF8);
    if (!wideName) return std::nullopt;
    // Without a buffer the size includes the terminator: "abc" gives 4, a set but empty value
    // gives 1, and 0 means not found.
    const DWORD size = GetEnvironmentVariableW(wideName->c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName->c_str(), value.data(), size);
    // The second call leaves the terminator out, so "abc" shrinks from 4 characters to 3.
    value.resize(length);
    return win32::FromWide(value, CP_UTF8);
}

void SetEnvironmentValue(const std::string& name, const std::string& value) {
    const auto wideName = win32::ToWide(name, CP_UTF8);
    const auto wideValue = win32::ToWide(value, CP_UTF8);
    if (wideName && wideValue) SetEnvironmentVariableW(wideName->c_str(), wideValue->c_str());
}

}  // namespace platform
