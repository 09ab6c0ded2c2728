// The frame parser on any byte stream, read in random chunks: byte 0 seeds
// the chunk sizes, the rest is the stream.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "net/coop/frame_buffer.h"

namespace {

using net::Internet::TcpIp::BuildFrame;
using net::Internet::TcpIp::FrameBuffer;
using net::Internet::TcpIp::kFrameOverhead;
using net::Internet::TcpIp::kMaxFramePayload;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::uint32_t seed = data[0] * 2654435761u + 1;
    const char* stream = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;

    FrameBuffer whole;
    whole.Append(stream, length);

    FrameBuffer chunked;
    for (std::size_t at = 0; at < length;) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t chunk = std::min<std::size_t>(1 + (seed >> 20) % 300, length - at);
        chunked.Append(stream + at, chunk);
        at += chunk;
        FuzzCheck(chunked.PendingBytes() < kMaxFramePayload + kFrameOverhead);
    }

    // The chunking changes nothing, and every payload survives a round trip.
    FuzzCheck(whole.frames == chunked.frames);
    FuzzCheck(whole.PendingBytes() == chunked.PendingBytes());
    for (const auto& payload : whole.frames) {
        FuzzCheck(!payload.empty() && payload.size() <= kMaxFramePayload);
        const std::vector<std::uint8_t> frame = BuildFrame(payload);
        FrameBuffer again;
        again.Append(reinterpret_cast<const char*>(frame.data()), frame.size());
        FuzzCheck(again.frames.size() == 1 && again.frames.front() == payload && again.PendingBytes() == 0);
    }
    return 0;
}
