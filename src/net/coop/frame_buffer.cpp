/*
 * Wraps payloads into frames and cuts a received byte stream back into payloads. Append takes
 * pieces of whatever size the socket delivered and scans at once. An unfinished frame stays behind
 * offset_ until later bytes complete it, and finished payloads queue in frames for the caller to
 * take out.
 */
#include "net/coop/frame_buffer.h"

#include <cstring>

#include "game/util/bytes.h"

namespace net::Internet::TcpIp {

std::vector<std::uint8_t> BuildFrame(const std::vector<std::uint8_t>& payload) {
    // Sized once and filled in place.
    std::vector<std::uint8_t> frame(payload.size() + kFrameOverhead);
    std::uint8_t* at = frame.data();
    std::memcpy(at, kFrameMagic, sizeof kFrameMagic);
    game::StoreSaturatedU32(at, sizeof kFrameMagic, static_cast<std::int64_t>(payload.size()));
    if (!payload.empty()) std::memcpy(at + kFrameHeaderSize, payload.data(), payload.size());
    std::memcpy(at + kFrameHeaderSize + payload.size(), kFrameTrailer, sizeof kFrameTrailer);
    return frame;
}

void FrameBuffer::Append(const char* data, std::size_t length) {
    bytes_.insert(bytes_.end(), reinterpret_cast<const std::uint8_t*>(data),
                  reinterpret_cast<const std::uint8_t*>(data) + length);
    ExtractFrames();
}

void FrameBuffer::ExtractFrames() {
    // offset_ never passes bytes_.size(), so the subtraction cannot wrap, and at least 10 bytes
    // make the magic and the length readable.
    while (bytes_.size() - offset_ >= kFrameOverhead) {
        const std::uint8_t* at = bytes_.data() + offset_;
        const std::size_t available = bytes_.size() - offset_;
        if (std::memcmp(at, kFrameMagic, sizeof kFrameMagic) != 0) {
            ++offset_;
            continue;
        }
        const std::size_t length = game::ReadU32At(at, sizeof kFrameMagic);
        // Tested before the wait for more bytes: a chance magic with a huge length would otherwise
        // hold up the stream.
        if (length == 0 || length > kMaxFramePayload) {
            ++offset_;
            continue;
        }
        // offset_ stays on the magic, so the next Append resumes here. A 5-byte payload needs 15
        // bytes; with 12 present the scan waits.
        if (available < length + kFrameOverhead) {
            break;
        }
        if (std::memcmp(at + kFrameHeaderSize + length, kFrameTrailer, sizeof kFrameTrailer) != 0) {
            ++offset_;
            continue;
        }
        frames.emplace_back(at + kFrameHeaderSize, at + kFrameHeaderSize + length);
        offset_ += length + kFrameOverhead;
    }
    // Consumed bytes go in one step, once they are the larger part.
    if (offset_ == bytes_.size()) {
        bytes_.clear();
        offset_ = 0;
    } else if (offset_ * 2 >= bytes_.size()) {
        // With 300 of 500 bytes consumed the other 200 move to the front; with 100 consumed
        // nothing moves yet.
        bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset_));
        offset_ = 0;
    }
}

void FrameBuffer::Clear() {
    frames.clear();
    bytes_.clear();
    offset_ = 0;
}

}  // namespace net::Internet::TcpIp
