#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Protects a secret for the current user. The result is opaque bytes;
// nothing when the secret cannot be protected.
std::optional<std::string> ProtectUserSecret(std::string_view secret);

// Reverses ProtectUserSecret; nothing for bytes that are not a secret
// protected for this user.
std::optional<std::string> UnprotectUserSecret(std::string_view protectedBytes);

// Why the current user's secrets cannot be protected or opened now (for
// example, the user's key is refused because other users could read or
// change it), in words for the user (code page 932); empty when nothing is
// known to stand in the way.
std::string UserSecretProblem();

// True where a stored value that is not in protected form may be taken as a
// secret written in the clear by an older version (Windows); false where such
// a value is dropped.
bool AcceptsLegacyClearSecrets();

}  // namespace platform
