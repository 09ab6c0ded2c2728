#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace net::Internet::TcpIp {

// A frame on the wire: the magic 18 19 1A 1B, the payload length L (u32,
// little-endian), the payload, the trailer 80 81.
inline constexpr std::uint8_t kFrameMagic[] = {0x18, 0x19, 0x1A, 0x1B};
inline constexpr std::uint8_t kFrameTrailer[] = {0x80, 0x81};
inline constexpr std::size_t kFrameHeaderSize = 8;
inline constexpr std::size_t kFrameOverhead = kFrameHeaderSize + sizeof kFrameTrailer;
// A longer length is no frame: a peer cannot make a reader hold more.
inline constexpr std::size_t kMaxFramePayload = 16 * 1024;

// The frame that carries `payload`.
std::vector<std::uint8_t> BuildFrame(const std::vector<std::uint8_t>& payload);

// The receive state of one peer: bytes not yet taken into a frame and the
// complete payloads not yet handled. Holds at most kMaxFramePayload +
// kFrameOverhead bytes besides the last Append.
struct FrameBuffer {
    std::deque<std::vector<std::uint8_t>> frames;  // oldest first

    // Appends received bytes, then ExtractFrames.
    void Append(const char* data, std::size_t length);
    // Moves every complete frame's payload to `frames`. Bytes before a
    // magic, and the first byte of a header with a length of 0 or above
    // kMaxFramePayload or of a frame with a wrong trailer, are dropped and
    // the scan goes on from the next byte.
    void ExtractFrames();
    void Clear();
    // Received bytes not yet taken into a frame.
    std::size_t PendingBytes() const { return bytes_.size() - offset_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t offset_ = 0;  // bytes_ before it are consumed
};

}  // namespace net::Internet::TcpIp
