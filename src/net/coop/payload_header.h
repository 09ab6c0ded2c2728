#pragma once

// The header in front of every co-op payload and the checks a received
// payload passes on the bytes alone.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace net {

// The payload header: version (u16), then the sender's hack id (u32).
inline constexpr std::uint16_t kCoopPayloadVersion = 18;
inline constexpr std::size_t kCoopPayloadHeaderSize = 6;

// What became of a payload, a push or a server start.
enum class PayloadVerdict : std::size_t {
    kTooShort,
    kOtherVersion,
    kNoHackRunning,
    kNoHackSelected,
    kNotNetworked,
    kOtherHack,
    kNoRecords,
    kAccepted,
    kCount,
};

// Appends the payload header with `hackId`.
void WritePayloadHeader(std::vector<std::uint8_t>& out, std::uint32_t hackId);

// Before any hack is asked: kTooShort, kOtherVersion or kAccepted.
PayloadVerdict CheckPayloadHeader(std::span<const std::uint8_t> payload);
// A payload whose header passed, against the running hack's id: kOtherHack,
// kNoRecords (nothing past the header but a cut record) or kAccepted.
PayloadVerdict CheckPayloadSender(std::span<const std::uint8_t> payload, std::uint32_t hackId);

}  // namespace net
