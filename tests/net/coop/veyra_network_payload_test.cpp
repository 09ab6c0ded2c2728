/*
 * Checks the payload layer between a network option and the running hack: the header in front of
 * the records, the checks on a received payload, the push built from pending records and the
 * number of slots a server offers. The table tests share one cycle: reset the hack context,
 * install the hack the case names, set the log level, make one call, then compare the result, the
 * log and what the test hack recorded. Running each case at every log level shows that the level
 * changes the logged lines but not the outcome. The reset must come first, because an installed
 * hack outlives its iteration.
 */
#include "net/coop/veyra_network_payload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/coop_test_hack.h"

namespace {

using coop_test::CoopTestHack;
using coop_test::InstallTestHack;
using coop_test::LogMessages;
using Bytes = std::vector<std::uint8_t>;

// The header of the test hack's payloads.
constexpr std::uint32_t kId = 0x1025;
// WritePayloadHeader puts in the current version, so the first two bytes are overwritten, low byte
// first, to get a header of another version. Header(17) begins 17, 0 and goes on with the id bytes
// 0x25, 0x10, 0, 0.
Bytes Header(std::uint16_t version = net::kCoopPayloadVersion, std::uint32_t id = kId) {
    Bytes header;
    net::WritePayloadHeader(header, id);
    header[0] = static_cast<std::uint8_t>(version);
    header[1] = static_cast<std::uint8_t>(version >> 8);
    return header;
}
Bytes Plus(Bytes bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

// Which hack runs for a case.
enum class Running { kNone, kElsewhere, kNotNetworked, kNetworked };

// For kNone this returns without clearing the context, so a hack left from before would still run;
// callers reset first. kElsewhere and kNotNetworked each change one field of the test hack, and
// kNetworked keeps its defaults.
void Install(Running running) {
    if (running == Running::kNone) return;
    CoopTestHack& installed = InstallTestHack();
    installed.plays = running != Running::kElsewhere;
    if (running == Running::kNotNetworked) installed.hackId = 0;
}

// The cast is unchecked and holds only while Install is what fills the context. An empty context
// gives null, which callers must test for.
CoopTestHack* TestHack() { return static_cast<CoopTestHack*>(hack::TheHackContext().hack.get()); }

TEST(CoopPayload, HeaderIsTheVersionAndTheHackIdLittleEndian) {
    // The byte already in the buffer shows that the header is appended and does not replace the
    // content.
    Bytes out{0xAA};
    net::WritePayloadHeader(out, 0x01020304);
    EXPECT_EQ(out, (Bytes{0xAA, 18, 0, 4, 3, 2, 1}));
}

// A null message together with a false reachesHack describes a payload that is dropped without a
// log line.
struct FrameCase {
    const char* name;
    Running running;
    Bytes payload;
    const char* message;  // null: none
    settings::NetworkLogLevel level;
    bool reachesHack;
};

TEST(CoopPayload, ReceivedPayloadsAreCheckedInOrderAtEveryLogLevel) {
    using settings::NetworkLogLevel;
    const Bytes records{3, 1, 2, 3, 4};
    // Two cases break two rules at once and so fix the order of the checks. "version before hack"
    // has no hack either, yet only the version is reported; a hack with id 0 also differs from the
    // header's id, yet missing network play is reported. The last four cases pass these checks: 6
    // and 7 bytes are dropped in silence, and 8 is the shortest length here that reaches the hack,
    // with two bytes behind the header.
    const std::vector<FrameCase> cases{
        {"5 bytes", Running::kNetworked, Bytes{18, 0, 0x25, 0x10, 0}, "異常なデータです。", NetworkLogLevel::kCritical,
         false},
        {"version 17", Running::kNetworked, Plus(Header(17), records), "Networkのバージョンが異なります。",
         NetworkLogLevel::kCritical, false},
        {"version before hack", Running::kNone, Plus(Header(17), records), "Networkのバージョンが異なります。",
         NetworkLogLevel::kCritical, false},
        {"no hack", Running::kNone, Plus(Header(), records), "VeyraHackを起動していません。",
         NetworkLogLevel::kWarning, false},
        {"hack for another dungeon", Running::kElsewhere, Plus(Header(), records), "VeyraHackを起動していません。",
         NetworkLogLevel::kWarning, false},
        {"hack without network play", Running::kNotNetworked, Plus(Header(), records),
         "Network対応のHackではありません。", NetworkLogLevel::kWarning, false},
        {"other hack", Running::kNetworked, Plus(Header(18, kId + 1), records), "プレイしているHackが異なります。",
         NetworkLogLevel::kWarning, false},
        {"6 bytes", Running::kNetworked, Header(), nullptr, NetworkLogLevel::kCritical, false},
        {"7 bytes", Running::kNetworked, Plus(Header(), {3}), nullptr, NetworkLogLevel::kCritical, false},
        {"8 bytes", Running::kNetworked, Plus(Header(), {3, 9}), nullptr, NetworkLogLevel::kCritical, true},
        {"records", Running::kNetworked, Plus(Header(), records), nullptr, NetworkLogLevel::kCritical, true},
    };
    for (const FrameCase& c : cases) {
        for (int logLevel = 0; logLevel <= settings::kNetworkLogLevelAll; ++logLevel) {
            SCOPED_TRACE(std::string(c.name) + " at LogLevel " + std::to_string(logLevel));
            hack::TheHackContext().hack.reset();
            Install(c.running);
            settings::VeyraNetworkOption option;
            option.SetLogLevel(logLevel);

            EXPECT_TRUE(net::HandleFrame(option, c.payload, 4).empty());  // the hack never replies

            // A message shows once the log level reaches its own level. The whole log is compared,
            // so an extra line at any level fails as well.
            const bool shown = c.message != nullptr && static_cast<int>(c.level) <= logLevel;
            EXPECT_EQ(LogMessages(option), shown ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            if (CoopTestHack* running = TestHack()) {
                EXPECT_TRUE(running->everyCallLocked);
                if (c.reachesHack) {
                    // The hack gets the records once, without the 6 header bytes, and with the
                    // sender number given to HandleFrame. In the "8 bytes" case it receives {3,
                    // 9}.
                    EXPECT_EQ(running->received, (std::vector<Bytes>{Bytes(c.payload.begin() + 6, c.payload.end())}));
                    EXPECT_EQ(running->receivedFrom, (std::vector<int>{4}));
                } else {
                    EXPECT_TRUE(running->received.empty());
                }
            }
        }
    }
}

struct PushCase {
    const char* name;
    Running running;
    Bytes pending;
    const char* message;  // shown from LogLevel 1
    Bytes pushed;
};

TEST(CoopPayload, PushesCarryThePendingRecordsBehindTheHeader) {
    // Nothing pending gives an empty result, not a bare 6-byte header. A single pending byte is
    // still pushed, as 7 bytes, a length that HandleFrame does not pass on to the hack.
    const std::vector<PushCase> cases{
        {"no hack", Running::kNone, {}, "VeyraHackを起動していません。", {}},
        {"hack for another dungeon", Running::kElsewhere, {3, 1}, "VeyraHackを起動していません。", {}},
        {"hack without network play", Running::kNotNetworked, {3, 1}, "Network対応のHackではありません。", {}},
        {"nothing pending", Running::kNetworked, {}, nullptr, {}},
        {"one byte pending", Running::kNetworked, {3}, nullptr, Plus(Header(), {3})},
        {"records pending", Running::kNetworked, {3, 1, 2}, nullptr, Plus(Header(), {3, 1, 2})},
    };
    for (const PushCase& c : cases) {
        for (int logLevel = 0; logLevel <= settings::kNetworkLogLevelAll; ++logLevel) {
            SCOPED_TRACE(std::string(c.name) + " at LogLevel " + std::to_string(logLevel));
            hack::TheHackContext().hack.reset();
            Install(c.running);
            // The refused cases get pending records too where a hack exists, so their empty push
            // comes from the refusal and not from a lack of records.
            if (TestHack() != nullptr) TestHack()->pending = c.pending;
            settings::VeyraNetworkOption option;
            option.SetLogLevel(logLevel);

            EXPECT_EQ(net::MakePushData(option, -1), c.pushed);

            const bool shown = c.message != nullptr && logLevel >= 1;
            EXPECT_EQ(LogMessages(option), shown ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            if (CoopTestHack* running = TestHack()) {
                EXPECT_TRUE(running->everyCallLocked);
                // A networked hack is asked exactly once, for the peer number given to
                // MakePushData, even when it has nothing pending.
                if (c.running == Running::kNetworked) {
                    EXPECT_EQ(running->sentTo, (std::vector<int>{-1}));
                }
            }
        }
    }
}

struct SlotsCase {
    const char* name;
    Running running;
    std::int32_t peerCount;
    int slots;
    const char* message;
    settings::NetworkLogLevel level;
};

TEST(CoopPayload, AServerOffersTheRunningHacksPeerCount) {
    using settings::NetworkLogLevel;
    // The hack for another dungeon has a peer count of 3 and still yields 0 slots, so the count
    // matters only for a hack that plays here. In the "no hack" case the 3 is not applied to
    // anything. A count of 0 is reported as missing network play, at a different level from a
    // missing hack.
    const std::vector<SlotsCase> cases{
        {"no hack", Running::kNone, 3, 0, "VeyraHackが有効になっていません。", NetworkLogLevel::kInfo},
        {"hack for another dungeon", Running::kElsewhere, 3, 0, "VeyraHackが有効になっていません。",
         NetworkLogLevel::kInfo},
        {"no slots", Running::kNetworked, 0, 0, "Network対応のHackではありません。", NetworkLogLevel::kWarning},
        {"seven slots", Running::kNetworked, 7, 7, nullptr, NetworkLogLevel::kCritical},
    };
    for (const SlotsCase& c : cases) {
        for (int logLevel = 0; logLevel <= settings::kNetworkLogLevelAll; ++logLevel) {
            SCOPED_TRACE(std::string(c.name) + " at LogLevel " + std::to_string(logLevel));
            hack::TheHackContext().hack.reset();
            Install(c.running);
            if (TestHack() != nullptr) TestHack()->peerCount = c.peerCount;
            settings::VeyraNetworkOption option;
            option.SetLogLevel(logLevel);

            EXPECT_EQ(net::ServerSlots(option), c.slots);

            const bool shown = c.message != nullptr && static_cast<int>(c.level) <= logLevel;
            EXPECT_EQ(LogMessages(option), shown ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            if (TestHack() != nullptr) {
                EXPECT_TRUE(TestHack()->everyCallLocked);
            }
        }
    }
}

}  // namespace
