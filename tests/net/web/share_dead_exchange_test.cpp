/*
 * Tests the exchange that posts a form to a service and turns the answer into items and messages.
 * A fake service records what it receives and replies with the text, status and delay a test sets.
 * Start runs the exchange in the background and Join waits for its end, after which the tests read
 * the message list and empty the item queue. Form text and answers are UTF-8, while item names and
 * shown messages are in the ANSI code page, so the helpers convert between them.
 */
#include "net/web/share_dead_exchange.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/util/text.h"
#include "game/records/item_data.h"
#include "game/records/item_texts.h"
#include "net/web/http_client.h"
#include "platform/clock.h"
#include "support/fake_share_dead_service.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"

namespace {

using net::ShareDeadRequest;

class ShareDeadExchange : public ::testing::Test {
protected:
    ShareDeadExchange() {
        // The records are reset before and after each test, so that none starts with what another
        // left behind.
        sim::ResetProgramRecords(&sim::SyntheticDataResource());
        request.messages = &messages;
        request.items = &items;
        request.form = "version=2&floorNum=3&mode=bury&player=a&item=b";
    }
    ~ShareDeadExchange() override { sim::ResetProgramRecords(&sim::SyntheticDataResource()); }

    // Runs one exchange to its end.
    void Exchange(const std::string& host) {
        ASSERT_TRUE(request.Start(host));
        request.Join();
        // Join alone does not show that a new exchange may start; busy must be 0 again.
        EXPECT_EQ(request.busy, 0);
    }
    // Kinds and flags of the queued items, oldest first.
    std::vector<std::pair<std::uint16_t, std::uint8_t>> Granted() {
        std::vector<std::pair<std::uint16_t, std::uint8_t>> granted;
        // Returning true accepts the item, so the loop goes on until none is left. Reading the
        // list therefore empties the queue, and the next case starts from nothing.
        while (items.PlaceOldest([&](const game::ItemData& item) {
            granted.emplace_back(item.kind, item.flags);
            return true;
        })) {
        }
        return granted;
    }
    static std::string Utf8Name(std::uint16_t kind) { return game::AnsiToUtf8(game::ItemNameOfKind(kind)); }
    static std::string Received(std::uint16_t kind) {
        // The message expected for a granted item. It starts with a space, as do the other
        // messages checked here.
        return " " + game::ItemNameOfKind(kind) + game::Utf8ToAnsi(reinterpret_cast<const char*>(u8"を受け取った"));
    }

    hack::VeyraHackSubWindowMessageControl messages;
    hack::AddItemSystem items;
    sim::FakeShareDeadService service;
    // Declared last and so destroyed first: its destructor waits for a running exchange, which
    // still uses the message list and the item queue above.
    ShareDeadRequest request;
};

TEST(HttpClient, PortZeroIsTheSchemesOwnAndFormTextIsEncodedByteByByte) {
    net::HttpClient client("VeyraTools");
    client.SetServer("example.org", 0, net::HttpScheme::kHttp);
    EXPECT_EQ(client.Port(), 80);
    client.SetServer("example.org", 0, net::HttpScheme::kHttps);
    EXPECT_EQ(client.Port(), 443);
    client.SetServer("example.org", 8080, net::HttpScheme::kHttps);
    EXPECT_EQ(client.Port(), 8080);
    // A space becomes "+", and "~" is escaped while "-", "." and "_" are kept.
    EXPECT_EQ(net::UrlEncode("a b~c"), "a+b%7Ec");
    // A single byte of a longer character is escaped by itself, with no check that the text is
    // whole UTF-8.
    EXPECT_EQ(net::UrlEncode("\xE3"), "%E3");
    EXPECT_EQ(net::UrlEncode("Az09-._*/"), "Az09-._%2A%2F");
}

TEST_F(ShareDeadExchange, BothFormsArePostedByteForByte) {
    // "ケルナ&1" in Shift-JIS.
    const std::string player = "\x83\x50\x83\x8B\x83\x69&1";
    // Each of the three characters becomes three escaped UTF-8 bytes. The "&" turns into "_",
    // since left as it is it would end the field.
    const std::string encodedPlayer = "%E3%82%B1%E3%83%AB%E3%83%8A_1";
    const std::string kill = net::ShareDeadKillForm(57, 3, 12, player);
    EXPECT_EQ(kill, "version=2&type=57&level=3&floorNum=12&mode=kill&player=" + encodedPlayer);
    const std::string bury = net::ShareDeadBuryForm(7, player, "a b~c");
    EXPECT_EQ(bury, "version=2&floorNum=7&mode=bury&player=" + encodedPlayer + "&item=a+b%7Ec");
    // The same request object is used for both forms, one exchange after the other.
    for (const std::string& form : {kill, bury}) {
        request.form = form;
        Exchange(service.Host());
    }
    EXPECT_EQ(service.Bodies(), (std::vector<std::string>{kill, bury}));
    EXPECT_EQ(service.ContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(service.Agent(), "VeyraTools");
}

TEST_F(ShareDeadExchange, AnswersGiveItemsAndMessages) {
    // The expected kind is looked up from the name, since the answer carries only a name; the
    // result need not be 2 itself. 0 stands for no match.
    const std::uint16_t kind = game::FindItemKindByDefinitionName(game::ItemNameOfKind(2));
    ASSERT_NE(kind, 0);
    const std::string name = Utf8Name(kind);
    // The name with its first space removed, or with one added.
    std::string spaced = name;
    // The 3 is a byte offset: it falls behind the first character if that takes three bytes in
    // UTF-8.
    spaced.insert(3, " ");
    const std::string big(1024 * 1024, 'x');
    struct Case {
        const char* title;
        std::string answer;
        std::vector<std::string> messages;
        std::size_t granted;
    };
    // "<>" splits the answer into parts. A part that is an item's name grants the item and a
    // message about it, another part is shown as a message, and an empty one gives nothing. In the
    // last case "hi<>" uses up 4 bytes of the limit, so kMaxAnswerBytes - 4 of the x remain.
    const std::vector<Case> cases{
        {"item then message", name + "<>hello", {Received(kind), " hello"}, 1},
        {"trailing separator", name + "<>", {Received(kind)}, 1},
        {"empty answer", "", {}, 0},
        {"the same item twice", name + "<>" + name, {Received(kind), Received(kind)}, 2},
        {"a name only without its spaces", spaced, {" " + game::Utf8ToAnsi(spaced)}, 0},
        {"an answer above 64 KiB is cut", "hi<>" + big, {" hi", " " + std::string(net::kMaxAnswerBytes - 4, 'x')}, 0},
    };
    for (const Case& c : cases) {
        service.SetAnswer(c.answer);
        // Messages pile up from one exchange to the next, so each case starts with an empty list.
        messages.Clear();
        Exchange(service.Host());
        EXPECT_EQ(std::vector<std::string>(messages.messages.begin(), messages.messages.end()), c.messages)
            << c.title;
        const auto granted = Granted();
        EXPECT_EQ(granted.size(), c.granted) << c.title;
        for (const auto& [grantedKind, flags] : granted) {
            EXPECT_EQ(grantedKind, kind) << c.title;
            EXPECT_EQ(flags, 1) << c.title;
        }
    }
}

TEST_F(ShareDeadExchange, AFailedExchangeGivesOneFailureMessageAndNoItemAndEndsWithinItsTimeOut) {
    // The time-out of 1 s lies below the 1500 ms delay of the slow case. The bound of 1400 ms lies
    // between the two, so waiting for the late answer would fail the test.
    request.readTimeoutSeconds = 1;
    // The body names an item in every case, so reading it despite the error would grant one.
    service.SetAnswer(Utf8Name(2));
    const auto ansi = [](const char8_t* text) { return game::Utf8ToAnsi(reinterpret_cast<const char*>(text)); };
    const std::string failed = ansi(u8" 通信エラー: ");
    struct Case {
        const char* title;
        int status;
        int delayMs;
        std::string message;
    };
    const std::vector<Case> cases{
        {"an error status with an item's name", 500, 0, failed + "HTTP 500"},
        {"not found", 404, 0, failed + "HTTP 404"},
        {"no answer in time", 200, 1500, failed + ansi(u8"応答がありません")},
    };
    for (const Case& c : cases) {
        service.SetStatus(c.status);
        service.SetDelayMs(c.delayMs);
        messages.Clear();
        const std::uint64_t start = platform::MonotonicMs();
        Exchange(service.Host());
        EXPECT_LT(platform::MonotonicMs() - start, 1400u) << c.title;
        EXPECT_EQ(std::vector<std::string>(messages.messages.begin(), messages.messages.end()),
                  std::vector<std::string>{c.message})
            << c.title;
        EXPECT_TRUE(Granted().empty()) << c.title;
    }
    // The port is read while the service still runs; once it has stopped, nothing answers there
    // and the connection itself fails.
    const int closedPort = service.Port();
    service.Stop();
    messages.Clear();
    Exchange("127.0.0.1:" + std::to_string(closedPort));
    EXPECT_EQ(std::vector<std::string>(messages.messages.begin(), messages.messages.end()),
              std::vector<std::string>{failed + ansi(u8"サーバーに接続できません")});
    EXPECT_TRUE(Granted().empty());
    // No host set: nothing starts.
    EXPECT_FALSE(request.Start(""));
    // A refused start must not leave the request marked as busy.
    EXPECT_EQ(request.busy, 0);
}

TEST_F(ShareDeadExchange, DestroyingTheRequestWaitsForItsExchange) {
    service.SetAnswer(Utf8Name(2));
    // The delay keeps the exchange under way during the second Start and the reset below.
    service.SetDelayMs(300);
    auto running = std::make_unique<ShareDeadRequest>();
    running->items = &items;
    running->messages = &messages;
    ASSERT_TRUE(running->Start(service.Host()));
    EXPECT_FALSE(running->Start(service.Host()));  // busy
    // The destructor has to wait for the answer. If it returned early, the item and the message
    // checked next might not be there yet.
    running.reset();
    EXPECT_EQ(Granted().size(), 1u);
    EXPECT_EQ(messages.messages.size(), 1u);
}

}  // namespace
