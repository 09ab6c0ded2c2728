/*
 * Checks how payloads are packed into frames and found again in a byte stream. A frame is four
 * magic bytes, a little-endian length, the payload and a two-byte trailer. FrameBuffer takes
 * whatever pieces arrive, holds what is unfinished and puts finished payloads into frames. The
 * tests cover the built bytes, recovery after garbage and false headers, and the limit on what is
 * held for a sender that finishes no frame.
 */
#include "net/coop/frame_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

namespace {

using net::Internet::TcpIp::BuildFrame;
using net::Internet::TcpIp::FrameBuffer;
using net::Internet::TcpIp::kFrameOverhead;
using net::Internet::TcpIp::kMaxFramePayload;
using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The magic and a length, as a frame's header.
Bytes Header(std::uint32_t length) {
    return {0x18, 0x19, 0x1A, 0x1B, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
}

// Sends the input through one fresh buffer in pieces of chunk bytes, the last one possibly
// shorter. A chunk of 0 would keep the loop from advancing.
std::vector<Bytes> Feed(const Bytes& bytes, std::size_t chunk) {
    FrameBuffer buffer;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        const std::size_t length = std::min(chunk, bytes.size() - at);
        buffer.Append(reinterpret_cast<const char*>(bytes.data() + at), length);
    }
    return {buffer.frames.begin(), buffer.frames.end()};
}

TEST(FrameBuffer, BuildsTheWireForm) {
    EXPECT_EQ(BuildFrame({0xAA, 0xBB}), Bytes({0x18, 0x19, 0x1A, 0x1B, 2, 0, 0, 0, 0xAA, 0xBB, 0x80, 0x81}));
}

TEST(FrameBuffer, ExtractsFramesWholeAndByteByByte) {
    const Bytes first = BuildFrame({1, 2, 3});
    const Bytes second = BuildFrame({4});
    const Bytes largest = BuildFrame(Bytes(kMaxFramePayload, 5));
    // The outer frame announces 13 bytes, a valid 11-byte frame and two more, but ends in 0x80
    // 0x80. Once it is refused the search must go on inside it, or the inner {4} would be lost.
    Bytes wrongTrailer = Concat({Header(static_cast<std::uint32_t>(second.size() + 2)), second, {9, 9}, {0x80, 0x80}});
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<Bytes> frames;
    };
    const Case cases[] = {
        {"garbage before a frame", Concat({{0x00, 0x18, 0x19, 0x1A, 0x18, 0xFF}, first}), {{1, 2, 3}}},
        {"two frames in one read", Concat({first, second}), {{1, 2, 3}, {4}}},
        {"a frame without its last byte", Bytes(first.begin(), first.end() - 1), {}},
        {"nine bytes", Bytes(second.begin(), second.begin() + 9), {}},
        {"length 0", Concat({Header(0), {0x80, 0x81}, second}), {{4}}},
        {"length with bit 31", Concat({Header(0x80000000u), second}), {{4}}},
        {"length above the cap", Concat({Header(kMaxFramePayload + 1), second}), {{4}}},
        {"length at the cap", largest, {Bytes(kMaxFramePayload, 5)}},
        {"a wrong trailer around a valid frame", Concat({wrongTrailer, first}), {{4}, {1, 2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Feed(c.bytes, c.bytes.size()), c.frames);
        // Byte by byte, the magic, length and trailer are split across reads, and the result must
        // not change.
        EXPECT_EQ(Feed(c.bytes, 1), c.frames);
    }
}

TEST(FrameBuffer, APeerCannotMakeItHoldMoreThanOneLargestFrame) {
    // Headers of the largest length that never end in a trailer.
    Bytes flood;
    while (flood.size() < 8 * kMaxFramePayload) {
        const Bytes header = Header(kMaxFramePayload);
        flood.insert(flood.end(), header.begin(), header.end());
    }
    FrameBuffer buffer;
    constexpr std::size_t kRead = 1024;
    for (std::size_t at = 0; at < flood.size(); at += kRead) {
        buffer.Append(reinterpret_cast<const char*>(flood.data() + at), kRead);
        // However much has been sent, less than one largest frame may be waiting after a read.
        ASSERT_LT(buffer.PendingBytes(), kMaxFramePayload + kFrameOverhead);
    }
    // A frame behind the last header is found once that header's length
    // has arrived and proved it no frame.
    const Bytes frame = BuildFrame({7});
    buffer.Append(reinterpret_cast<const char*>(frame.data()), frame.size());
    EXPECT_TRUE(buffer.frames.empty());
    // Long enough to complete the last false header's length. The trailer is then found wrong, and
    // the search reaches the real frame behind that header.
    const Bytes padding(kMaxFramePayload + kFrameOverhead, 0);
    buffer.Append(reinterpret_cast<const char*>(padding.data()), padding.size());
    EXPECT_EQ(buffer.frames, std::deque<Bytes>({{7}}));
    buffer.Clear();
    EXPECT_TRUE(buffer.frames.empty());
    EXPECT_EQ(buffer.PendingBytes(), 0u);
}

}  // namespace
