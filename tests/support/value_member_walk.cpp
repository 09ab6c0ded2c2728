/*
 * Calls patch functions by name and compares the writes they leave in the simulated game with what
 * their table rows demand. For each row the walk works out the bytes of every site itself, calls
 * the member with marked arguments, then calls it again with arguments that bring the pristine
 * values back. Comparisons are on whole write lists, so a missing, extra or reordered write fails.
 * A separate function compares pristine runs with a player's data file when one is named.
 */
#include "support/value_member_walk.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/memory/patch_writers.h"
#include "game/util/bytes.h"
#include "game/data/game_data_resource.h"
#include "support/players_data_file.h"

using namespace game;

namespace sim {

namespace {

using Bytes = std::vector<std::uint8_t>;
using LoggedWrite = std::pair<std::uint32_t, Bytes>;

// Follows the site's own width and byte order, so one value can give different bytes at two sites.
Bytes Encoded(int value, const PatchSite& site) {
    const Data::Array<std::uint8_t> bytes = EncodeValueBytes(value, site.format.width, site.format.order);
    return Bytes(bytes.begin(), bytes.end());
}

// The value a site receives from its argument.
int Transformed(const SiteValue& value, int argument) {
    switch (value.rule) {
        case SiteValueRule::kCappedAt127: return std::min(argument, 127);
        case SiteValueRule::kHundredMinus: return 100 - argument;
        case SiteValueRule::kFixed: return value.number;
        default: return argument;
    }
}

// The argument that makes a site receive `wanted`.
int Inverse(const SiteValue& value, int wanted) {
    // 100 - x undoes itself: to receive 30 the site needs 70. A capped site gets the wanted value
    // unchanged, which comes through the cap only up to 127.
    return value.rule == SiteValueRule::kHundredMinus ? 100 - wanted : wanted;
}

const MemberCall* CallOf(std::span<const MemberCall> calls, std::string_view name) {
    for (const MemberCall& call : calls) {
        if (call.name == name) return &call;
    }
    return nullptr;
}

// Drops writes at or past the end of the master block, which the rows do not describe; the order
// of the others is kept.
std::vector<LoggedWrite> InBlock(std::vector<LoggedWrite> writes) {
    std::erase_if(writes, [](const auto& write) { return write.first >= GameDataResource::kMasterBlockSize; });
    return writes;
}

}  // namespace

void ValueMemberWalk::WalkValueMembers(std::span<const PristineValueMember> rows, std::span<const MemberCall> calls) {
    // Together with the lookup by name below, equal counts leave no call without a row as long as
    // the names differ.
    ASSERT_EQ(rows.size(), calls.size());
    for (const PristineValueMember& row : rows) {
        const MemberCall* call = CallOf(calls, row.name);
        ASSERT_NE(call, nullptr) << row.name;
        const ValueMember& member = *row.member;
        // Distinct values, each fitting every width (0x0102 has both bytes set).
        std::vector<int> values;
        // Gives 40, 298, 556 and so on, so arguments that are swapped or sent to the wrong site
        // show up in the bytes.
        for (int i = 0; i < member.argumentCount; ++i) values.push_back(0x21 + 0x0102 * i + 7);
        std::vector<Write> patched;
        for (const PatchSite& site : member.sites) {
            // For a fixed site `number` is the value itself, for the others an index into the
            // arguments; indexing with a fixed site's number could run past the list.
            const int argument = site.value.rule == SiteValueRule::kFixed ? 0 : values[site.value.number];
            patched.push_back({site.offset.Value(), Encoded(Transformed(site.value, argument), site)});
        }
        // The second round shows that a member writes its sites even when they already hold the
        // bytes.
        for (int round = 0; round < 2; ++round) {
            game.ClearWriteLog();
            call->call(values);
            EXPECT_EQ(InBlock(BlockWrites()), patched) << row.name << " call " << round;
        }

        std::vector<int> restore(static_cast<std::size_t>(member.argumentCount), RestoreValue);
        for (std::size_t s = 0; s < member.sites.size(); ++s) {
            const SiteValue& value = member.sites[s].value;
            if (value.rule == SiteValueRule::kFixed) continue;
            // RestoreValue would not survive 100 - x, and direct writes do not interpret it, so
            // these sites need an argument computed from the pristine value. When sites share an
            // argument, the last one decides.
            if (member.writes == SiteWrites::kDirect || value.rule == SiteValueRule::kHundredMinus) {
                restore[static_cast<std::size_t>(value.number)] = Inverse(value, row.pristine[s]);
            }
        }
        std::vector<Write> expected;
        for (std::size_t s = 0; s < member.sites.size(); ++s) {
            const PatchSite& site = member.sites[s];
            const auto width = static_cast<std::uint32_t>(site.format.width);
            // Ties the row to the synthetic resource before the restored bytes are judged;
            // otherwise a wrong pristine value could be blamed on the member.
            EXPECT_EQ(Pristine(site.offset.Value(), width), Encoded(row.pristine[s], site)) << row.name << " site " << s;
            const int argument = site.value.rule == SiteValueRule::kFixed ? 0 : restore[site.value.number];
            const int written = Transformed(site.value, argument);
            // A site that receives RestoreValue must end up with the pristine bytes, not with that
            // number encoded. Fixed sites still expect their fixed value, because no argument can
            // change it.
            expected.push_back(
                {site.offset.Value(), written == RestoreValue ? Pristine(site.offset.Value(), width)
                                                              : Encoded(written, site)});
        }
        game.ClearWriteLog();
        call->call(restore);
        EXPECT_EQ(InBlock(BlockWrites()), expected) << row.name << " restored";
    }
}

void ExpectPristineBytesInPlayersData(std::span<const PristineBytes> runs) {
    const std::optional<Bytes> file = PlayersDataFile();
    // The skip returns from this function only, so statements after the call in the test still
    // run.
    if (!file) GTEST_SKIP() << kPlayersDataFileVariable << " names no data file";
    ASSERT_EQ(file->size(), GameDataResource::kSize);
    Mismatches mismatches;
    // Differences are collected first, so one failure lists all those found.
    ComparePristineBytes(*file, runs, mismatches);
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

}  // namespace sim
