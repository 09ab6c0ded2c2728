/*
 * Encrypts and decrypts secrets with the Windows data protection API, bound to the current user's
 * account. Both directions wrap the input in a blob without copying it and take the result out of
 * the buffer the system allocated.
 */
#include "platform/user_secret.h"

#include <windows.h>
#include <wincrypt.h>

namespace platform {

namespace {

std::optional<std::string> TakeBlob(DATA_BLOB& blob) {
    std::string bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
    // The system's buffer may hold the clear secret, so it is wiped before it is freed.
    SecureZeroMemory(blob.pbData, blob.cbData);
    LocalFree(blob.pbData);
    return bytes;
}

DATA_BLOB InputBlob(std::string_view bytes) {
    DATA_BLOB blob;
    blob.cbData = static_cast<DWORD>(bytes.size());
    // The API's struct wants a non-const pointer, but the input is only read. The viewed text must
    // outlive the blob.
    blob.pbData = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
    return blob;
}

}  // namespace

std::optional<std::string> ProtectUserSecret(std::string_view secret) {
    DATA_BLOB in = InputBlob(secret);
    DATA_BLOB out{};
    // No extra entropy is given, and decryption must match that. The flag makes the call fail
    // rather than show a prompt.
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return std::nullopt;
    }
    return TakeBlob(out);
}

std::optional<std::string> UnprotectUserSecret(std::string_view protectedBytes) {
    if (protectedBytes.empty()) return std::nullopt;
    DATA_BLOB in = InputBlob(protectedBytes);
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return std::nullopt;
    }
    return TakeBlob(out);
}

// The system keeps the user's keys; nothing of it can be refused here.
std::string UserSecretProblem() {
    return {};
}

bool AcceptsLegacyClearSecrets() {
    return true;
}

}  // namespace platform
