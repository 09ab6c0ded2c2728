#pragma once

// The model shared by the parameter patches: each patch (a "member") is a
// constexpr row of sites in the game's master data block, and one applier per
// form writes a row. Adding a member is adding a row and a one-line function:
//
//   constexpr PatchSite kChr27525Sites[] = {
//       {DataOffset{0x27525}, kU16BE, Arg(0)},
//       {DataOffset{0x27540}, kU16BE, Arg(1)},
//       {DataOffset{0x27551}, kU16BE, Arg(2)},
//   };
//   constexpr ValueMember kChr27525{SiteWrites::kValueList, 3, kChr27525Sites};
//   void PatchChr27525(int a, int b, int c) { ApplyValueMember(kChr27525, {a, b, c}); }
//
// Members are stateless: the same arguments write the same bytes every call
// (random picks draw anew), and nothing is read from the game first. Every
// write goes through the writers of patch_writers.h, so nothing is written
// without the process handle or the block's address.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "game/memory/game_address.h"
#include "game/util/bytes.h"
#include "game/records/data_array.h"

namespace game {

// Width and byte order of a site: script operands are big-endian, data words
// little-endian.
struct SiteFormat {
    int width;
    ByteOrder order;
};
inline constexpr SiteFormat kU8{1, ByteOrder::kLittleEndian};
inline constexpr SiteFormat kU16BE{2, ByteOrder::kBigEndian};
inline constexpr SiteFormat kU16LE{2, ByteOrder::kLittleEndian};
inline constexpr SiteFormat kU24BE{3, ByteOrder::kBigEndian};

// What a site receives from the member's arguments.
enum class SiteValueRule : std::uint8_t {
    kArgument,      // the argument as given
    kCappedAt127,   // min(argument, 127)
    kHundredMinus,  // 100 - argument
    kFixed,         // a fixed value, no argument
};
struct SiteValue {
    SiteValueRule rule;
    // The argument's index, or the fixed value.
    int number;
};
constexpr SiteValue Arg(int index) { return {SiteValueRule::kArgument, index}; }
constexpr SiteValue ArgCappedAt127(int index) { return {SiteValueRule::kCappedAt127, index}; }
constexpr SiteValue HundredMinusArg(int index) { return {SiteValueRule::kHundredMinus, index}; }
constexpr SiteValue Fixed(int value) { return {SiteValueRule::kFixed, value}; }

struct PatchSite {
    DataOffset offset;
    SiteFormat format;
    SiteValue value;
};

// How a value member writes its sites.
enum class SiteWrites : std::uint8_t {
    // Through WriteDataValues: KeepValue leaves a site as it is, RestoreValue
    // writes its pristine bytes back (after the site's rule: a transformed
    // marker is a plain value).
    kValueList,
    // Each value encoded and written as it is; no markers.
    kDirect,
};

struct ValueMember {
    SiteWrites writes;
    int argumentCount;
    // In the order they are written.
    std::span<const PatchSite> sites;
};

// Every argument a site names lies within the member's count (rows are
// checked with static_assert).
constexpr bool IsWellFormed(const ValueMember& member) {
    for (const PatchSite& site : member.sites) {
        if (site.format.width < 1 || site.format.width > 3) return false;
        if (site.value.rule == SiteValueRule::kFixed) continue;
        if (site.value.number < 0 || site.value.number >= member.argumentCount) return false;
    }
    return true;
}

// A value member's row with the pristine value of each site, in site order
// (the tests and the synthetic resource walk these).
struct PristineValueMember {
    std::string_view name;
    const ValueMember* member;
    std::span<const int> pristine;
};
constexpr bool IsWellFormed(const PristineValueMember& row) {
    return IsWellFormed(*row.member) && row.member->sites.size() == row.pristine.size();
}
constexpr bool AllWellFormed(std::span<const PristineValueMember> rows) {
    for (const PristineValueMember& row : rows) {
        if (!IsWellFormed(row)) return false;
    }
    return true;
}

// A table row: the sites, then each site's pristine value.
template <std::size_t N>
struct PristineSites {
    std::array<PatchSite, N> sites;
    std::array<int, N> pristine;
};

// Writes each site, in row order, its value encoded to the site's format
// (saturated to the width). Fewer arguments than the member takes write
// nothing.
void ApplyValueMember(const ValueMember& member, std::span<const int> arguments);
inline void ApplyValueMember(const ValueMember& member, std::initializer_list<int> arguments) {
    ApplyValueMember(member, std::span<const int>(arguments.begin(), arguments.size()));
}

// A random-pick member: one list per argument of a value-list member. Picks
// one value per list, the last list first, and applies the member with the
// picks as its arguments in list order; a null list draws nothing and keeps
// its sites (KeepValue). A pick is PickRandomElement: an empty list gives 0.
void ApplyRandomPicks(const ValueMember& member, std::initializer_list<const Data::Array<int>*> lists);

// A patch function of int arguments called with the first values of a row,
// as many as it takes: rows of steps name the function and hold its values.
template <typename... Args>
constexpr std::size_t PatchArityOf(void (*)(Args...)) {
    return sizeof...(Args);
}
template <auto Patch>
void CallPatchWithValues(std::span<const int> values) {
    if (values.size() < PatchArityOf(Patch)) return;
    [&]<std::size_t... I>(std::index_sequence<I...>) { Patch(values[I]...); }(
        std::make_index_sequence<PatchArityOf(Patch)>{});
}
// Such a row, as wide as the widest patch takes; values not given are 0.
using PatchValues = std::array<int, 12>;
constexpr PatchValues PatchValuesOf(std::initializer_list<int> values) {
    if (values.size() > PatchValues{}.size()) throw "too many values";
    PatchValues out{};
    std::size_t i = 0;
    for (const int value : values) out[i++] = value;
    return out;
}

// Script tests that ask the game a question (1A var var cmd ...) of one
// size: answer 0-255 makes each a set of its own result variable to the
// answer, 1F var var 00 answer, followed by no-ops to the end of the test;
// answer < 0 writes the tests' pristine bytes back. Sites in list order.
void ApplyTestAnswer(const Data::Array<DataOffset>& sites, std::uint32_t testSize, int answer);

// A short run of fixed bytes in a constexpr row.
class FixedBytes {
public:
    static constexpr std::size_t kCapacity = 24;

    constexpr FixedBytes() = default;
    // A run longer than kCapacity does not compile in a constexpr row.
    constexpr FixedBytes(std::initializer_list<std::uint8_t> bytes) {
        if (bytes.size() > kCapacity) throw "FixedBytes: run too long";
        for (const std::uint8_t byte : bytes) bytes_[count_++] = byte;
    }

    constexpr std::size_t size() const { return count_; }
    constexpr std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }
    std::span<const std::uint8_t> Bytes() const { return {bytes_.data(), count_}; }

private:
    std::array<std::uint8_t, kCapacity> bytes_{};
    std::size_t count_ = 0;
};

// The bytes the game's pristine block holds at a site of a switch, fill or
// special member, as far as the game's script is known there (the tests and
// the synthetic resource walk these; overlapping runs agree).
struct PristineBytes {
    std::string_view member;
    DataOffset offset;
    FixedBytes bytes;
};

// Whether a switch, fill or text member puts its change in or takes it back.
enum class Switch : std::uint8_t { kOff, kOn };
constexpr Switch SwitchOf(bool on) { return on ? Switch::kOn : Switch::kOff; }

// Fixed bytes at a site; off puts as many pristine bytes back.
struct FixedBytesSite {
    DataOffset offset;
    FixedBytes bytes;
};
void ApplySwitch(std::span<const FixedBytesSite> sites, Switch state);

// A range of script no-ops (on) or of pristine bytes (off).
struct NopRange {
    DataOffset offset;
    std::uint32_t count;
};
void ApplyFill(std::span<const NopRange> ranges, Switch state);

// An instruction written over a pristine one of the same length: `bytes`
// with argument i's byte at position argumentAt[i].
struct Replacement {
    DataOffset offset;
    FixedBytes bytes;
    FixedBytes argumentAt;
};
constexpr bool IsWellFormed(const Replacement& row) {
    for (std::size_t i = 0; i < row.argumentAt.size(); ++i) {
        if (row.argumentAt[i] >= row.bytes.size()) return false;
    }
    return true;
}
// Fewer arguments than the row places write nothing.
void ApplyReplacement(const Replacement& row, std::initializer_list<std::uint8_t> arguments);

// A message of the block replaced by a text of the same byte length, with the
// script tests that guard it turned into no-ops.
struct TextMember {
    // Written first when on; pristine bytes back when off.
    std::span<const FixedBytesSite> switchedBytes;
    // No-ops when on.
    std::span<const NopRange> testRanges;
    DataOffset message;
    std::uint32_t messageLength;
    // Shift-JIS, exactly messageLength bytes; written with its NUL.
    std::string_view text;
};
constexpr bool IsWellFormed(const TextMember& member) { return member.text.size() == member.messageLength; }
// On: switched bytes, no-op ranges, then the text and its NUL. Off: the
// pristine bytes of all of them (the message's NUL is not touched).
void ApplyText(const TextMember& member, Switch state);

}  // namespace game
