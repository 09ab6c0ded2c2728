#include "platform/resource.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace platform {

// `type` and `name` are resource names as the resource compiler writes them;
// "#10" names the numeric id 10 (RT_RCDATA as a type).
std::span<const std::uint8_t> EmbeddedResource(const char* type, const char* name) {
    if (type == nullptr || name == nullptr) {
        return {};
    }
    const auto wideType = win32::ToWide(type, win32::kShiftJisCodePage);
    const auto wideName = win32::ToWide(name, win32::kShiftJisCodePage);
    if (!wideType || !wideName || wideType->empty() || wideName->empty()) {
        return {};
    }
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, wideName->c_str(), wideType->c_str());
    if (info == nullptr) {
        return {};
    }
    HGLOBAL loaded = LoadResource(module, info);
    const DWORD size = SizeofResource(module, info);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr || size == 0) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(data), size};
}

}  // namespace platform
