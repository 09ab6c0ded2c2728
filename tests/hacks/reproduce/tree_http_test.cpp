// The skill tree's route "/api/hackData" over real sockets: the local HTTP
// server on a free port, the test thread as the GUI thread that runs the
// hack's driver tick and then one job of the queue, as the main window does.
// A UTF-8 source (<future> holds a literal Shift-JIS cannot encode): no
// game text here.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "net/http/info_json.h"
#include "net/http/local_http_fixture.h"
#include "platform/clock.h"
#include "tree_fixture.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ObjTable;
using hacks::VeyraHackTree;
using nettest::HttpAsk;
using nettest::HttpReply;

using BonusList = std::vector<std::pair<std::int32_t, std::int32_t>>;

constexpr const char* kJsonType = net::kJsonContentType;
constexpr char kOk[] = "{\"result\":\"ok\"}";

HttpAsk Buy(std::int32_t id, nettest::HttpHeaders headers = {}) {
    return {"POST", "/api/hackData", std::move(headers), "{\"acquire\":\"" + std::to_string(id) + "\"}"};
}

const HttpAsk kGet{"GET", "/api/hackData"};

class TreeHttp : public sim::TreeTest, protected nettest::LocalHttpServer {
protected:
    // The hack selected and its first floor start (the read-back) run, then
    // a fresh tree (5 points, counter 1); one item carried.
    VeyraHackTree& Ready() {
        VeyraHackTree& tree = Play();
        GuiTick();
        tree.initTree();
        CarryOneItem();
        return tree;
    }
    // The driver's tick of the current hack under the hack lock, then one
    // job of the queue.
    void GuiTick() {
        RunDrawing({}, [this] {
            hack::HackContext& context = hack::TheHackContext();
            {
                const std::lock_guard lock(context.hackLock);
                if (context.hack) context.hack->Update();
            }
            RunJob();
        });
    }
    // Ticks until the reply came (some ticks may follow its job).
    HttpReply Ask(const HttpAsk& ask) {
        return AskWhile(ask, [this] { GuiTick(); });
    }
    // Ticks until every reply came (at most 10 s).
    std::vector<HttpReply> TickUntil(std::vector<std::future<std::vector<HttpReply>>>& clients) {
        std::vector<HttpReply> replies;
        for (std::future<std::vector<HttpReply>>& client : clients) {
            for (int k = 0; k < 1000 && client.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready;
                 ++k) {
                GuiTick();
                platform::SleepMs(10);
            }
            for (HttpReply& reply : client.get()) replies.push_back(std::move(reply));
        }
        return replies;
    }

    GameAddress Hero() { return game.Record(ObjTable::kHeroRecord); }
    // The queued hero bonuses as {value, code}.
    BonusList QueuedBonuses() {
        BonusList bonuses;
        for (const VeyraHackTree::HeroBonus& bonus : Tree().bonusQueue) bonuses.emplace_back(bonus.value, bonus.code);
        return bonuses;
    }
};

TEST_F(TreeHttp, GetAnswersTheTreeAndAPostBuysNode1) {
    VeyraHackTree& tree = Ready();
    HttpReply reply = Ask(kGet);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, kJsonType);
    EXPECT_EQ(reply.body, tree.treeApi.HackDataJson());
    EXPECT_EQ(reply.body.rfind("{\"id\":\"ID1\",\"point\":5,", 0), 0u) << reply.body.substr(0, 40);

    // Answered by the one tick that runs its job: the bonus waits for the next.
    std::future<HttpReply> bought = Send(Buy(1));
    WaitQueued(1);
    GuiTick();
    reply = bought.get();
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, kJsonType);
    EXPECT_EQ(reply.body, kOk);
    EXPECT_TRUE(tree.treeApi.IsAcquired(1));
    EXPECT_EQ(tree.treeApi.point, 4);
    EXPECT_EQ(tree.treeApi.changeCounter, 2);
    EXPECT_EQ(QueuedBonuses(), (BonusList{{2, 0}}));
}

TEST_F(TreeHttp, RefusedRequestsBuyNothing) {
    const struct {
        const char* name;
        HttpAsk ask;
        int status;
    } cases[] = {
        {"foreign origin", Buy(1, {{"Origin", "http://evil.example"}}), 403},
        {"foreign host", Buy(1, {{"Host", "evil.example"}}), 403},
        {"plain text", Buy(1, {{"Content-Type", "text/plain; charset=UTF-8"}}), 415},
        {"a number, not a string", {"POST", "/api/hackData", {}, "{\"acquire\":1}"}, 400},
        {"not JSON", {"POST", "/api/hackData", {}, "acquire=1"}, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VeyraHackTree& tree = Ready();
        const HttpReply reply = Ask(c.ask);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body, "{}");
        EXPECT_EQ(reply.contentType, kJsonType);
        EXPECT_FALSE(tree.treeApi.IsAcquired(1));
        EXPECT_EQ(tree.treeApi.point, 5);
        EXPECT_EQ(tree.treeApi.changeCounter, 1);
        EXPECT_EQ(tree.treeApi.changed, 0);
        EXPECT_TRUE(QueuedBonuses().empty());
        EXPECT_EQ(option.jobs.Queued(), 0u);
    }
}

TEST_F(TreeHttp, AGetWaitingWhileTheHackIsDeselectedOrReplacedAnswers404) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "deselected");
        Ready();
        std::future<HttpReply> reply = Send(kGet);
        WaitQueued(1);
        if (replaced) {
            Select<hack::VeyraHack>();
        } else {
            hack::HackContext& context = hack::TheHackContext();
            const std::lock_guard lock(context.hackLock);
            context.hack->Stop();
            context.hack.reset();
        }
        GuiTick();
        const HttpReply answer = reply.get();
        EXPECT_EQ(answer.status, 404);
        EXPECT_EQ(answer.body, "{}");
        EXPECT_EQ(answer.contentType, kJsonType);
    }
}

TEST_F(TreeHttp, PurchasesPostedBetweenTicksReachTheGameOnTheFollowingTicks) {
    Ready();
    Mem().Set(Hero() + CharaRecord::kStrength, 8);
    Mem().Set(Hero() + CharaRecord::kMaxStrength, 8);
    std::future<HttpReply> pot = Send(Buy(12));
    WaitQueued(1);
    std::future<HttpReply> strength = Send(Buy(1));
    WaitQueued(2);
    // The hooks, then the purchase of 12.
    GuiTick();
    EXPECT_EQ(pot.get().body, kOk);
    EXPECT_TRUE(ItemsAfterCarried().empty());
    // The pot placed by the pass, then the purchase of 1.
    GuiTick();
    EXPECT_EQ(strength.get().body, kOk);
    EXPECT_EQ(ItemsAfterCarried(), (std::vector<HeldItem>{{388, 0x01, 4}}));
    EXPECT_EQ(QueuedBonuses(), (BonusList{{2, 0}}));
    EXPECT_EQ(Mem().Get(Hero() + CharaRecord::kStrength), 8);
    // The hero hook applies the bonus.
    GuiTick();
    EXPECT_TRUE(QueuedBonuses().empty());
    EXPECT_EQ(Mem().Get(Hero() + CharaRecord::kStrength), 10);
    EXPECT_EQ(Mem().Get(Hero() + CharaRecord::kMaxStrength), 10);
    EXPECT_EQ(ItemsAfterCarried().size(), 1u);
}

// Clients on other threads buy and read while the test's thread ticks.
TEST_F(TreeHttp, ClientsOnOtherThreadsBuyAndReadWhileTheGuiThreadTicks) {
    VeyraHackTree& tree = Ready();
    {
        const std::lock_guard lock(tree.treeApi.storeMutex);
        tree.treeApi.SetPoint(200);
    }
    // Each chain in an order its prerequisites allow.
    const std::vector<std::vector<std::int32_t>> chains = {{1, 2, 4, 6, 8, 11}, {12, 13, 15, 17, 19, 22},
                                                           {34, 35, 37, 39, 41, 44}};
    std::vector<std::future<std::vector<HttpReply>>> clients;
    for (const std::vector<std::int32_t>& chain : chains) {
        clients.push_back(std::async(std::launch::async, [port = port, chain] {
            std::vector<HttpReply> replies;
            for (const std::int32_t id : chain) replies.push_back(nettest::SendHttp(port, Buy(id)));
            return replies;
        }));
    }
    clients.push_back(std::async(std::launch::async, [port = port] {
        std::vector<HttpReply> replies;
        for (int k = 0; k < 6; ++k) replies.push_back(nettest::SendHttp(port, kGet));
        return replies;
    }));
    const std::vector<HttpReply> replies = TickUntil(clients);
    ASSERT_EQ(replies.size(), 24u);
    std::set<std::int32_t> bought;
    for (std::size_t k = 0; k < replies.size(); ++k) {
        EXPECT_EQ(replies[k].status, 200) << k;
        if (k < 18) {
            EXPECT_EQ(replies[k].body, kOk) << k;
            bought.insert(chains[k / 6][k % 6]);
        } else {
            EXPECT_EQ(replies[k].body.rfind("{\"id\":\"ID", 0), 0u) << k;
        }
    }
    for (const std::int32_t id : bought) EXPECT_TRUE(tree.treeApi.IsAcquired(id)) << id;
    EXPECT_EQ(tree.treeApi.changeCounter, 19);
    GuiTick();
    EXPECT_TRUE(QueuedBonuses().empty());
}

}  // namespace
