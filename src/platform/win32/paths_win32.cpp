/*
 * Finds the running program's full path, or an empty path on failure.
 */
#include "platform/paths.h"

#include <windows.h>

#include <string>

namespace platform {

std::filesystem::path ExecutablePath() {
    // Long paths may exceed MAX_PATH: grow until the name fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) {
            return {};
        }
        // A cut-off name returns the full buffer size, so only a smaller length is complete.
        if (length < size) {
            buffer.resize(length);
            return std::filesystem::path(buffer);
        }
        // Doubling from 260 stops at 66,560 characters.
        if (buffer.size() >= 0x10000) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace platform
