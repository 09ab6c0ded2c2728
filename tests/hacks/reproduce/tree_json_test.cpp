// The skill-tree store's answers of "/api/hackData": the GET text byte for
// byte and the POST bodies, on small stores built node by node.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "hacks/reproduce/http_api_tree.h"

namespace {

using hacks::HttpApiTree;

TEST(TreeJson, EmptyStoreAnswersCounterPointsAndNoGroups) {
    const HttpApiTree store;
    EXPECT_EQ(store.HackDataJson(), R"({"id":"ID1","point":0,"tree":[]})");
}

// Members sorted as strings, texts escaped as JSON needs and UTF-8 kept raw,
// groups ascending whatever the order of adding.
TEST(TreeJson, GetWritesEveryNodeByteForByte) {
    HttpApiTree store;
    store.AddNode(9, 4, {}, "Never", "", 0, 0, {});
    store.AddNode(0, 2, {{}}, "Say \"hi\" \\ now", "One<br>two\n\t\x01\x1f/", 3, 0, {});
    store.AddNode(0, 10, {{2}, {3}}, "\xE3\x83\x84", "\xE5\x89\xA3<br>", 12, 1, {});
    store.AddNode(0, 1, {{}}, "Root", "First", 1, 0, {});
    store.AddNode(2, 3, {{1, 2}}, "Both", "", 2, 0, {});
    store.SetPoint(-7);
    store.nodes.at(1).acquired = true;
    store.nodes.at(1).available = true;
    store.nodes.at(2).available = true;
    store.changeCounter = 99999;

    const std::string expected =
        R"({"id":"ID99999","point":-7,"tree":[{)"
        R"("1":{"acquired":true,"available":true,"description":"First","parents":[[]],"point":1,"title":"Root"},)"
        "\"10\":{\"acquired\":false,\"available\":false,\"description\":\"\xE5\x89\xA3<br>\",\"parents\":[[2],[3]],"
        "\"point\":12,\"title\":\"\xE3\x83\x84\"},"
        R"("2":{"acquired":false,"available":true,"description":"One<br>two\n\t\u0001\u001f/","parents":[[]],)"
        R"("point":3,"title":"Say \"hi\" \\ now"}},)"
        R"({"3":{"acquired":false,"available":false,"description":"","parents":[[1,2]],"point":2,"title":"Both"}},)"
        R"({"4":{"acquired":false,"available":false,"description":"","parents":[],"point":0,"title":"Never"}}]})";
    EXPECT_EQ(store.HackDataJson(), expected);
}

// Roots 1 (cost 1) and 12 (cost 2), node 2 behind 1; 3 points.
void FillPostStore(HttpApiTree& store) {
    store.AddNode(0, 1, {{}}, "One", "", 1, 0, {});
    store.AddNode(0, 2, {{1}}, "Two", "", 1, 0, {});
    store.AddNode(0, 12, {{}}, "Twelve", "", 2, 0, {});
    store.SetPoint(3);
    store.InitAvailability();
}

TEST(TreeJson, PostBodiesBuyTheLeadingDecimalOrFailTheRequest) {
    struct Case {
        std::string_view body;
        // Nothing: the request fails.
        std::optional<std::string_view> answer;
        std::int32_t boughtId = 0;
    };
    constexpr std::string_view kOk = R"({"result":"ok"})";
    constexpr std::string_view kError = R"({"result":"error"})";
    const Case cases[] = {
        {R"({"acquire":" 12abc"})", kOk, 12},
        {R"({"acquire":"\t\n+12"})", kOk, 12},
        {R"( {"other":[1],"acquire":"1"} )", kOk, 1},
        {R"({"acquire":"2"})", kError},            // not available yet
        {R"({"acquire":"0"})", kError},            // no such node
        {R"({"acquire":"-12"})", kError},
        {R"({"acquire":"2147483647"})", kError},
        {R"({"acquire":"-2147483648"})", kError},
        {R"({"acquire":"abc"})", std::nullopt},
        {R"({"acquire":12})", std::nullopt},
        {R"({"acquire":null})", std::nullopt},
        {R"({"acquire":["12"]})", std::nullopt},
        {R"({"acquire":"2147483648"})", std::nullopt},
        {R"({"acquire":"-2147483649"})", std::nullopt},
        {R"({"acquire":"-"})", std::nullopt},
        {R"({"acquire":"+-1"})", std::nullopt},
        {R"({"acquire":""})", std::nullopt},
        {R"({"acquire":" "})", std::nullopt},
        {R"({"buy":"12"})", std::nullopt},
        {R"([{"acquire":"12"}])", std::nullopt},
        {R"("12")", std::nullopt},
        {"acquire=12", std::nullopt},
        {"", std::nullopt},
        {R"({"acquire":"12"} x)", std::nullopt},
        {R"({"acquire":"12"} // buy)", std::nullopt},
        {R"({/* buy */"acquire":"12"})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        HttpApiTree s;
        FillPostStore(s);
        const std::string before = s.HackDataJson();
        if (!c.answer) {
            EXPECT_THROW(s.HackDataPost(c.body), std::invalid_argument);
            EXPECT_EQ(s.HackDataJson(), before);
            EXPECT_EQ(s.changed, 0);
            continue;
        }
        EXPECT_EQ(s.HackDataPost(c.body), *c.answer);
        if (c.boughtId == 0) {
            EXPECT_EQ(s.HackDataJson(), before);
            continue;
        }
        EXPECT_TRUE(s.IsAcquired(c.boughtId));
        EXPECT_EQ(s.point, 3 - s.nodes.at(c.boughtId).point);
        EXPECT_EQ(s.changeCounter, 2);
    }
}

TEST(TreeJson, SamePostTwiceIsOkThenErrorWithTheCounterKept) {
    HttpApiTree store;
    FillPostStore(store);
    EXPECT_EQ(store.HackDataPost(R"({"acquire":"1"})"), R"({"result":"ok"})");
    const std::string bought = store.HackDataJson();
    EXPECT_TRUE(bought.starts_with(R"({"id":"ID2","point":2,"tree":[)")) << bought;
    EXPECT_NE(bought.find(R"("2":{"acquired":false,"available":true)"), std::string::npos);

    EXPECT_EQ(store.HackDataPost(R"({"acquire":"1"})"), R"({"result":"error"})");
    EXPECT_EQ(store.HackDataJson(), bought);
}

}  // namespace
