#include "platform/instance_lock.h"

#include <windows.h>

#include <mutex>
#include <set>

#include "platform/win32/wide_text.h"

namespace platform {
namespace {

// A Win32 mutex can be taken again by the thread that owns it, so the names
// this process holds are remembered and refused here.
std::mutex heldNamesMutex;
std::set<std::wstring> heldNames;

class Win32InstanceLock final : public InstanceLock {
public:
    Win32InstanceLock(HANDLE mutex, std::wstring name) : mutex_(mutex), name_(std::move(name)) {}

    // Releasing works only on the thread that took the lock; from another
    // thread, closing the last handle still frees the name.
    ~Win32InstanceLock() override {
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
        std::lock_guard lock(heldNamesMutex);
        heldNames.erase(name_);
    }

    Win32InstanceLock(const Win32InstanceLock&) = delete;
    Win32InstanceLock& operator=(const Win32InstanceLock&) = delete;

private:
    HANDLE mutex_;
    std::wstring name_;
};

}  // namespace

std::unique_ptr<InstanceLock> TryAcquireInstanceLock(const std::string& name) {
    const auto wideName = win32::ToWide(name, win32::kShiftJisCodePage);
    if (!wideName || wideName->empty()) {
        return nullptr;
    }
    std::wstring fullName = L"Local\\" + *wideName;

    std::lock_guard lock(heldNamesMutex);
    if (heldNames.count(fullName) != 0) {
        return nullptr;
    }
    HANDLE mutex = CreateMutexW(nullptr, FALSE, fullName.c_str());
    if (mutex == nullptr) {
        return nullptr;
    }
    // WAIT_ABANDONED counts as held elsewhere too; the ownership it gave is
    // handed back before the handle is closed.
    const DWORD result = WaitForSingleObject(mutex, 0);
    if (result != WAIT_OBJECT_0) {
        if (result == WAIT_ABANDONED) {
            ReleaseMutex(mutex);
        }
        CloseHandle(mutex);
        return nullptr;
    }
    heldNames.insert(fullName);
    return std::make_unique<Win32InstanceLock>(mutex, std::move(fullName));
}

}  // namespace platform
