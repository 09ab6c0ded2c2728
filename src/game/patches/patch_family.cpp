/*
 * Turns constexpr patch rows into writes on the game's data block, with one applier per row form.
 * Value rows compute each site's number from the arguments, and random picks feed the same path
 * after drawing them. Switch, fill and text rows instead choose between the patched bytes and the
 * pristine ones. The appliers keep no state and rely on the rows being well formed, since
 * positions and argument indexes are not checked again here.
 */
#include "game/patches/patch_family.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "game/memory/patch_writers.h"
#include "game/util/random.h"

namespace game {

namespace {

int ValueOf(const SiteValue& value, std::span<const int> arguments) {
    // Must come before the lookup: for a fixed site the number is the value itself, not an
    // argument index.
    if (value.rule == SiteValueRule::kFixed) return value.number;
    const int argument = arguments[static_cast<std::size_t>(value.number)];
    switch (value.rule) {
        case SiteValueRule::kCappedAt127: return std::min(argument, 127);
        case SiteValueRule::kHundredMinus:
            // Computed in 64 bits because 100 minus a very negative int overflows; INT_MIN would
            // give 2147483748 and is clamped to INT_MAX.
            return static_cast<int>(std::clamp<std::int64_t>(100 - std::int64_t{argument}, INT_MIN, INT_MAX));
        default: return argument;
    }
}

Data::Array<std::uint8_t> ToArray(std::span<const std::uint8_t> bytes) {
    return Data::Array<std::uint8_t>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace

void ApplyValueMember(const ValueMember& member, std::span<const int> arguments) {
    if (arguments.size() < static_cast<std::size_t>(member.argumentCount)) return;
    for (const PatchSite& site : member.sites) {
        const int value = ValueOf(site.value, arguments);
        const DataOffsets offset{site.offset};
        if (member.writes == SiteWrites::kValueList) {
            WriteDataValues(offset, {value}, site.format.width, site.format.order);
        } else {
            WriteGameByteList(offset, EncodeValueBytes(value, site.format.width, site.format.order));
        }
    }
}

void ApplyRandomPicks(const ValueMember& member, std::initializer_list<const Data::Array<int>*> lists) {
    const std::vector<const Data::Array<int>*> ordered(lists);
    // A null list leaves KeepValue in its place, which only a kValueList member honours; a kDirect
    // one would encode it as a plain number.
    std::vector<int> picks(ordered.size(), KeepValue);
    // Counts down so the draws run last list first, while each pick still lands at its own
    // argument's index.
    for (std::size_t i = ordered.size(); i-- > 0;) {
        if (ordered[i] != nullptr) picks[i] = PickRandomElement(*ordered[i]);
    }
    ApplyValueMember(member, picks);
}

void ApplySwitch(std::span<const FixedBytesSite> sites, Switch state) {
    for (const FixedBytesSite& site : sites) {
        if (state == Switch::kOn) {
            WriteGameByteList(DataOffsets{site.offset}, ToArray(site.bytes.Bytes()));
        } else {
            // The length of the row's bytes also sets how much is restored.
            RestoreDataBytes(site.offset, static_cast<std::uint32_t>(site.bytes.size()));
        }
    }
}

void ApplyTestAnswer(const Data::Array<DataOffset>& sites, std::uint32_t testSize, int answer) {
    constexpr std::uint8_t kAssign = 0x1F;
    constexpr std::uint8_t kNop = 0x06;
    for (const DataOffset site : sites) {
        if (answer < 0) {
            RestoreDataBytes(site, testSize);
            continue;
        }
        WriteGameByteList(DataOffsets{site}, {kAssign});
        // Bytes 1 and 2, the result variable, are skipped and stay as they are in the game. With
        // testSize 8 and answer 5, the test becomes 1F var var 00 05 06 06 06. testSize must be at
        // least 5 to hold the assignment.
        Data::Array<std::uint8_t> tail(testSize - 3);
        tail[0] = 0x00;
        tail[1] = static_cast<std::uint8_t>(answer);
        for (std::uint32_t i = 2; i < tail.size(); ++i) tail[i] = kNop;
        WriteGameByteList(DataOffsets{site + 3}, tail);
    }
}

void ApplyFill(std::span<const NopRange> ranges, Switch state) {
    for (const NopRange& range : ranges) NopDataBytes(range.offset, range.count, state == Switch::kOn);
}

void ApplyReplacement(const Replacement& row, std::initializer_list<std::uint8_t> arguments) {
    if (arguments.size() < row.argumentAt.size()) return;
    Data::Array<std::uint8_t> bytes = ToArray(row.bytes.Bytes());
    std::size_t i = 0;
    for (const std::uint8_t argument : arguments) {
        if (i == row.argumentAt.size()) break;
        // Positions that no argument fills keep the row's own byte: argumentAt {3, 5} with
        // arguments 7 and 9 changes only bytes 3 and 5. Surplus arguments are ignored.
        bytes[row.argumentAt[i++]] = argument;
    }
    WriteGameByteList(DataOffsets{row.offset}, bytes);
}

void ApplyText(const TextMember& member, Switch state) {
    ApplySwitch(member.switchedBytes, state);
    ApplyFill(member.testRanges, state);
    if (state == Switch::kOn) {
        WriteGameStrings(DataOffsets{member.message}, {std::string(member.text)}, NulByte::kWrite);
    } else {
        // The text is exactly messageLength bytes, so its NUL fell just past this range and needs
        // no restoring.
        RestoreDataBytes(member.message, member.messageLength);
    }
}

}  // namespace game
