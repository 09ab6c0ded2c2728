// The skill-tree store's answers of "/api/hackData": the GET text byte for
// byte and the POST bodies, on small stores built node by node and on the
// tree the hack builds when selected.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "hacks/reproduce/http_api_tree.h"
#include "tree_fixture.h"

namespace {

using hacks::HttpApiTree;

// Pins down the two HTTP answers of the skill-tree store: the JSON text of a GET and what a POST
// body does. Small stores are filled with AddNode and SetPoint, and InitAvailability opens the
// roots where purchases matter, so that order of calls recurs in the tests. HackDataJson serves
// both as the thing under test and as a snapshot: comparing its text before and after a refused
// POST shows at once that points, counter and node flags stayed put. HackDataPost has three
// outcomes, an ok answer, an error answer or a thrown std::invalid_argument. The last two tests
// repeat this on the full tree that the fixture's Play gives, against one long expected text.
TEST(TreeJson, EmptyStoreAnswersCounterPointsAndNoGroups) {
    const HttpApiTree store;
    // A default store already counts from 1 while its points start at 0, and a tree without groups
    // is an empty array rather than null or a missing member. The store is const, so writing the
    // answer may not alter it.
    EXPECT_EQ(store.HackDataJson(), R"({"id":"ID1","point":0,"tree":[]})");
}

// Members sorted as strings, texts escaped as JSON needs and UTF-8 kept raw,
// groups ascending whatever the order of adding.
TEST(TreeJson, GetWritesEveryNodeByteForByte) {
    // Nothing here calls InitAvailability or Acquire. The flags, points and counter are set by
    // hand, so a failure points at the JSON writer and not at the purchase rules.
    HttpApiTree store;
    // Group 9 goes in first and must still come out last. The empty outer list prints as
    // "parents":[], unlike the roots' {{}}, which holds one empty alternative and prints as [[]];
    // a writer that merged the two forms would fail on this node.
    store.AddNode(9, 4, {}, "Never", "", 0, 0, {});
    store.AddNode(0, 2, {{}}, "Say \"hi\" \\ now", "One<br>two\n\t\x01\x1f/", 3, 0, {});
    store.AddNode(0, 10, {{2}, {3}}, "\xE3\x83\x84", "\xE5\x89\xA3<br>", 12, 1, {});
    store.AddNode(0, 1, {{}}, "Root", "First", 1, 0, {});
    // One alternative with two ids prints as [[1,2]], while the two alternatives of node 10 print
    // as [[2],[3]]. The nesting carries the meaning of the prerequisites, so it must not be
    // flattened.
    store.AddNode(2, 3, {{1, 2}}, "Both", "", 2, 0, {});
    // A negative balance is written with its sign, not clamped to zero or turned into a large
    // unsigned number.
    store.SetPoint(-7);
    // Nodes 1, 2 and 10 cover three flag pairs: both set, only available, and neither. A writer
    // that swapped the two members or derived one from the other would be caught by node 2.
    store.nodes.at(1).acquired = true;
    store.nodes.at(1).available = true;
    store.nodes.at(2).available = true;
    // The counter follows "ID" as plain decimal digits inside a JSON string, so 99999 becomes
    // "ID99999".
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
    // Compares the text itself, not a parsed form, so a change of member order, spacing or
    // escaping fails even where a JSON parser would see the same value.
    EXPECT_EQ(store.HackDataJson(), expected);
}

// Roots 1 (cost 1) and 12 (cost 2), node 2 behind 1; 3 points.
void FillPostStore(HttpApiTree& store) {
    // Ids 1 and 12 are both roots so that the number read from a body can be told apart: a reader
    // that stopped after the first digit of "12" would buy node 1, and the case expecting 12 would
    // fail.
    store.AddNode(0, 1, {{}}, "One", "", 1, 0, {});
    // Node 2 costs no more than the balance, so when a POST for it is refused the reason is its
    // unbought parent and not a lack of points.
    store.AddNode(0, 2, {{1}}, "Two", "", 1, 0, {});
    store.AddNode(0, 12, {{}}, "Twelve", "", 2, 0, {});
    // Three points pay for either root, so each accepted body in the table can be bought from a
    // new store.
    store.SetPoint(3);
    // Comes after the adds, once every node is in the store. It leaves 1 and 12 open and 2 closed,
    // the state the table of bodies relies on.
    store.InitAvailability();
}

// Each body runs against a store of its own and is held to one of three outcomes. A readable id
// that can be bought answers ok, a readable id that cannot be bought answers error, and a body
// from which no id can be read throws. The difference between the last two matters to callers:
// error is a normal answer, the exception is not.
TEST(TreeJson, PostBodiesBuyTheLeadingDecimalOrFailTheRequest) {
    struct Case {
        // The views point at string literals, which live for the whole program, so the table owns
        // no text.
        std::string_view body;
        // Nothing: the request fails.
        std::optional<std::string_view> answer;
        // Zero marks a case that buys nothing. No node of the store has that id, so the marker
        // cannot hide a real purchase.
        std::int32_t boughtId = 0;
    };
    // Compared byte for byte as well, so the answers may not gain spaces or further members.
    constexpr std::string_view kOk = R"({"result":"ok"})";
    constexpr std::string_view kError = R"({"result":"error"})";
    // The id must be a JSON string in the "acquire" member of a top-level object. Leading white
    // space and one sign are accepted and reading stops at the first character that is no digit,
    // so " 12abc" gives 12. The \t\n in the raw literal are JSON escapes and turn into white space
    // when the body is parsed. The 32-bit range divides the outcomes: 2147483647 is a readable id
    // without a node and answers error, 2147483648 does not fit and throws. No digits, a second
    // sign, comments or text after the object throw too.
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
        // Adds the body to the message of any check that fails in this round, since the checks
        // themselves are the same for every row.
        SCOPED_TRACE(c.body);
        // A new store each round keeps a purchase from one row out of the next; otherwise the
        // second body for node 12 would be refused as already acquired.
        HttpApiTree s;
        FillPostStore(s);
        // Taken after the store is filled and before the POST, so a later difference can only come
        // from the request.
        const std::string before = s.HackDataJson();
        if (!c.answer) {
            // The exception is the whole answer here; there is no returned text to compare.
            EXPECT_THROW(s.HackDataPost(c.body), std::invalid_argument);
            // A failed request must leave no partial effect, so the text is compared again after
            // the throw. It covers the counter, the points and both flags of every node.
            EXPECT_EQ(s.HackDataJson(), before);
            // This field is not part of the JSON, so the snapshot would not show a change to it.
            EXPECT_EQ(s.changed, 0);
            continue;
        }
        // The answer is dereferenced only here, after the rows without one have left the round.
        EXPECT_EQ(s.HackDataPost(c.body), *c.answer);
        if (c.boughtId == 0) {
            // For a refused id the equal text also shows that the counter stayed at ID1, so
            // someone watching the id sees no new state.
            EXPECT_EQ(s.HackDataJson(), before);
            continue;
        }
        EXPECT_TRUE(s.IsAcquired(c.boughtId));
        // The cost is read from the node instead of being repeated in the table: node 12 costs 2
        // and leaves 3 - 2 = 1 point, node 1 costs 1 and leaves 2.
        EXPECT_EQ(s.point, 3 - s.nodes.at(c.boughtId).point);
        // The counter starts at 1 and rises by one for the single purchase. Filling the store does
        // not move it, as a higher number here would show.
        EXPECT_EQ(s.changeCounter, 2);
    }
}

// A repeated request, such as a second click, must not pay twice. The first POST changes the
// store, and its text is then the reference that the second POST has to leave untouched.
TEST(TreeJson, SamePostTwiceIsOkThenErrorWithTheCounterKept) {
    HttpApiTree store;
    FillPostStore(store);
    EXPECT_EQ(store.HackDataPost(R"({"acquire":"1"})"), R"({"result":"ok"})");
    // Kept as a copy, so it still holds the state after the first purchase when the second request
    // has run.
    const std::string bought = store.HackDataJson();
    // Node 1 costs 1 of the 3 points, hence "point":2, and the counter goes from 1 to 2. The whole
    // text is streamed into the message because a failed starts_with reports only false.
    EXPECT_TRUE(bought.starts_with(R"({"id":"ID2","point":2,"tree":[)")) << bought;
    // Buying node 1 fulfils the only alternative of node 2, {1}, so node 2 becomes available at
    // once, within the same request. It stays unacquired because it has a cost of its own.
    EXPECT_NE(bought.find(R"("2":{"acquired":false,"available":true)"), std::string::npos);

    // Node 1 still exists and 2 points would pay for it again, so the refusal rests on its being
    // acquired already.
    EXPECT_EQ(store.HackDataPost(R"({"acquire":"1"})"), R"({"result":"error"})");
    // The text includes the counter, so a refusal that still raised it to ID3 would fail here.
    EXPECT_EQ(store.HackDataJson(), bought);
}

// The GET of a new tree: groups 0, 2 and 9 of 33, 33 and 59 nodes, the
// seven roots available, 5 points, counter 1. One node a line.
constexpr char8_t kNewTreeJson[] =
    u8R"j({"id":"ID1","point":5,"tree":[)j"
    u8R"j({)j"
    u8R"j("1":{"acquired":false,"available":true,"description":"ケルナのちから+2","parents":[[]],"point":1,"title":"ちから+"},)j"
    u8R"j("10":{"acquired":false,"available":false,"description":"ケルナのちから+5","parents":[[6],[7]],"point":5,"title":"ちから+"},)j"
    u8R"j("11":{"acquired":false,"available":false,"description":"剛剣マンジカブラ+10<br>合成の壺[2]","parents":[[8],[9],[10]],"point":10,"title":"剛剣マンジカブラ"},)j"
    u8R"j("12":{"acquired":false,"available":true,"description":"保存の壺[4]","parents":[[]],"point":1,"title":"保存の壺"},)j"
    u8R"j("13":{"acquired":false,"available":false,"description":"よくきき草","parents":[[12]],"point":2,"title":"よくきき草"},)j"
    u8R"j("14":{"acquired":false,"available":false,"description":"毒消し草","parents":[[12]],"point":2,"title":"毒消し草"},)j"
    u8R"j("15":{"acquired":false,"available":false,"description":"強化の壺[4]","parents":[[13],[14]],"point":3,"title":"強化の壺"},)j"
    u8R"j("16":{"acquired":false,"available":false,"description":"転写の巻物(祝福)","parents":[[13],[14]],"point":3,"title":"転写の巻物"},)j"
    u8R"j("17":{"acquired":false,"available":false,"description":"ケルナのHP+100","parents":[[15]],"point":4,"title":"体力+"},)j"
    u8R"j("18":{"acquired":false,"available":false,"description":"転写の巻物(祝福)*2","parents":[[16]],"point":4,"title":"転写の巻物"},)j"
    u8R"j("19":{"acquired":false,"available":false,"description":"身がわりの杖[7]","parents":[[17],[18]],"point":5,"title":"身がわりの杖"},)j"
    u8R"j("2":{"acquired":false,"available":false,"description":"鉄扇+2","parents":[[1]],"point":2,"title":"鉄扇"},)j"
    u8R"j("20":{"acquired":false,"available":false,"description":"ヤリ","parents":[[17],[18]],"point":5,"title":"ヤリ"},)j"
    u8R"j("21":{"acquired":false,"available":false,"description":"ケルナのちから+5","parents":[[17],[18]],"point":5,"title":"ちから+"},)j"
    u8R"j("22":{"acquired":false,"available":false,"description":"妖刀かまいたち<br>合成の壺[2]","parents":[[19],[20],[21]],"point":10,"title":"妖刀かまいたち"},)j"
    u8R"j("23":{"acquired":false,"available":true,"description":"ケルナの経験値+500","parents":[[]],"point":1,"title":"経験値+"},)j"
    u8R"j("24":{"acquired":false,"available":false,"description":"鉄甲の盾+2","parents":[[23]],"point":2,"title":"鉄甲の盾"},)j"
    u8R"j("25":{"acquired":false,"available":false,"description":"うろこの盾+1","parents":[[23]],"point":2,"title":"うろこの盾"},)j"
    u8R"j("26":{"acquired":false,"available":false,"description":"天使の種(祝福)*2","parents":[[24],[25]],"point":3,"title":"天使の種"},)j"
    u8R"j("27":{"acquired":false,"available":false,"description":"薬草*1<br>弟切草*2<br>命の草*2","parents":[[24],[25]],"point":3,"title":"薬草_弟切草_命の草"},)j"
    u8R"j("28":{"acquired":false,"available":false,"description":"鍛えた木の盾+5","parents":[[26]],"point":4,"title":"鍛えた木の盾"},)j"
    u8R"j("29":{"acquired":false,"available":false,"description":"ドラゴンシールド+2","parents":[[27]],"point":4,"title":"ドラゴンシールド"},)j"
    u8R"j("3":{"acquired":false,"available":false,"description":"どうたぬき+1","parents":[[1]],"point":2,"title":"どうたぬき"},)j"
    u8R"j("30":{"acquired":false,"available":false,"description":"封印の杖[10]","parents":[[28],[29]],"point":5,"title":"封印の杖"},)j"
    u8R"j("31":{"acquired":false,"available":false,"description":"聖域の巻物*2","parents":[[28],[29]],"point":5,"title":"聖域の巻物"},)j"
    u8R"j("32":{"acquired":false,"available":false,"description":"やまびこの盾","parents":[[28],[29]],"point":5,"title":"やまびこの盾"},)j"
    u8R"j("33":{"acquired":false,"available":false,"description":"風魔の盾+2<br>合成の壺[2]","parents":[[30],[31],[32]],"point":10,"title":"風魔の盾"},)j"
    u8R"j("4":{"acquired":false,"available":false,"description":"ケルナの所持ギタン+50000","parents":[[2],[3]],"point":3,"title":"ギタン"},)j"
    u8R"j("5":{"acquired":false,"available":false,"description":"回復の剣","parents":[[2],[3]],"point":3,"title":"回復の剣"},)j"
    u8R"j("6":{"acquired":false,"available":false,"description":"ケルナのHP+50、最大満腹度+50","parents":[[4]],"point":4,"title":"体力_満腹度+"},)j"
    u8R"j("7":{"acquired":false,"available":false,"description":"鍛えた木刀+10","parents":[[5]],"point":4,"title":"鍛えた木刀"},)j"
    u8R"j("8":{"acquired":false,"available":false,"description":"からぶりの杖[10]","parents":[[6],[7]],"point":5,"title":"からぶりの杖"},)j"
    u8R"j("9":{"acquired":false,"available":false,"description":"復活の草","parents":[[6],[7]],"point":5,"title":"復活の草"})j"
    u8R"j(},)j"
    u8R"j({)j"
    u8R"j("34":{"acquired":false,"available":true,"description":"変化の壺[5]","parents":[[]],"point":1,"title":"変化の壺"},)j"
    u8R"j("35":{"acquired":false,"available":false,"description":"識別の壺[5]","parents":[[34]],"point":2,"title":"識別の壺"},)j"
    u8R"j("36":{"acquired":false,"available":false,"description":"おはらいの巻物(祝福)","parents":[[34]],"point":2,"title":"おはらいの巻物"},)j"
    u8R"j("37":{"acquired":false,"available":false,"description":"常にド印効果(武器)","parents":[[35],[36]],"point":3,"title":"ド印効果"},)j"
    u8R"j("38":{"acquired":false,"available":false,"description":"常に目印効果(武器)","parents":[[35],[36]],"point":3,"title":"目印効果"},)j"
    u8R"j("39":{"acquired":false,"available":false,"description":"常に仏印効果(武器)","parents":[[37]],"point":4,"title":"仏印効果"},)j"
    u8R"j("40":{"acquired":false,"available":false,"description":"常に竜印効果(武器)","parents":[[38]],"point":4,"title":"竜印効果"},)j"
    u8R"j("41":{"acquired":false,"available":false,"description":"店出現率+9%","parents":[[39],[40]],"point":5,"title":"店出現率上昇"},)j"
    u8R"j("42":{"acquired":false,"available":false,"description":"店出現率+9%","parents":[[39],[40]],"point":5,"title":"店出現率上昇"},)j"
    u8R"j("43":{"acquired":false,"available":false,"description":"店出現率+9%","parents":[[39],[40]],"point":5,"title":"店出現率上昇"},)j"
    u8R"j("44":{"acquired":false,"available":false,"description":"アイテムの初期配置数+2","parents":[[41],[42],[43]],"point":10,"title":"アイテム配置数+"},)j"
    u8R"j("45":{"acquired":false,"available":true,"description":"しあわせの腕輪","parents":[[]],"point":1,"title":"しあわせの腕輪"},)j"
    u8R"j("46":{"acquired":false,"available":false,"description":"ちからの腕輪★*2","parents":[[45]],"point":2,"title":"ちからの腕輪"},)j"
    u8R"j("47":{"acquired":false,"available":false,"description":"ねがいの腕輪","parents":[[45]],"point":2,"title":"ねがいの腕輪"},)j"
    u8R"j("48":{"acquired":false,"available":false,"description":"合成の壺[4]","parents":[[46],[47]],"point":3,"title":"合成の壺"},)j"
    u8R"j("49":{"acquired":false,"available":false,"description":"混乱の巻物","parents":[[46],[47]],"point":3,"title":"混乱の巻物"},)j"
    u8R"j("50":{"acquired":false,"available":false,"description":"あかりの巻物","parents":[[48]],"point":4,"title":"あかりの巻物"},)j"
    u8R"j("51":{"acquired":false,"available":false,"description":"大部屋の巻物","parents":[[49]],"point":4,"title":"大部屋の巻物"},)j"
    u8R"j("52":{"acquired":false,"available":false,"description":"メッキの巻物","parents":[[50],[51]],"point":5,"title":"メッキの巻物"},)j"
    u8R"j("53":{"acquired":false,"available":false,"description":"メッキの巻物","parents":[[50],[51]],"point":5,"title":"メッキの巻物"},)j"
    u8R"j("54":{"acquired":false,"available":false,"description":"メッキの巻物","parents":[[50],[51]],"point":5,"title":"メッキの巻物"},)j"
    u8R"j("55":{"acquired":false,"available":false,"description":"パコレプキンの腕輪","parents":[[52],[53],[54]],"point":10,"title":"パコレプキンの腕輪"},)j"
    u8R"j("56":{"acquired":false,"available":true,"description":"混乱よけの腕輪★","parents":[[]],"point":1,"title":"混乱よけの腕輪"},)j"
    u8R"j("57":{"acquired":false,"available":false,"description":"呪いよけの腕輪★","parents":[[56]],"point":2,"title":"呪いよけの腕輪"},)j"
    u8R"j("58":{"acquired":false,"available":false,"description":"百発百中の腕輪★","parents":[[56]],"point":2,"title":"百発百中の腕輪"},)j"
    u8R"j("59":{"acquired":false,"available":false,"description":"ねむらずの腕輪★","parents":[[57],[58]],"point":3,"title":"ねむらずの腕輪"},)j"
    u8R"j("60":{"acquired":false,"available":false,"description":"必着の腕輪★","parents":[[57],[58]],"point":3,"title":"必着の腕輪"},)j"
    u8R"j("61":{"acquired":false,"available":false,"description":"ドレインよけの腕輪★","parents":[[59]],"point":4,"title":"ドレインよけの腕輪"},)j"
    u8R"j("62":{"acquired":false,"available":false,"description":"サビよけの腕輪★","parents":[[60]],"point":4,"title":"サビよけの腕輪"},)j"
    u8R"j("63":{"acquired":false,"available":false,"description":"通過の腕輪","parents":[[61],[62]],"point":5,"title":"通過の腕輪"},)j"
    u8R"j("64":{"acquired":false,"available":false,"description":"よくみえの腕輪","parents":[[61],[62]],"point":5,"title":"よくみえの腕輪"},)j"
    u8R"j("65":{"acquired":false,"available":false,"description":"まもりの腕輪★","parents":[[61],[62]],"point":5,"title":"まもりの腕輪"},)j"
    u8R"j("66":{"acquired":false,"available":false,"description":"透視の腕輪★","parents":[[63],[64],[65]],"point":10,"title":"透視の腕輪"})j"
    u8R"j(},)j"
    u8R"j({)j"
    u8R"j("100":{"acquired":false,"available":false,"description":"一部を除くすべてのモンスターのHP+10(25F以降)","parents":[[99]],"point":2,"title":"敵体力+"},)j"
    u8R"j("101":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+5(25F以降)","parents":[[99]],"point":2,"title":"敵攻撃力+"},)j"
    u8R"j("102":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+6(25F以降)","parents":[[100],[101]],"point":3,"title":"敵攻撃力+"},)j"
    u8R"j("103":{"acquired":false,"available":false,"description":"一部を除くすべてのモンスターのHP+15(25F以降)","parents":[[100],[101]],"point":3,"title":"敵体力+"},)j"
    u8R"j("104":{"acquired":false,"available":false,"description":"一ツ目属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[102]],"point":3,"title":"一ツ目強化"},)j"
    u8R"j("105":{"acquired":false,"available":false,"description":"ドレイン属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[103]],"point":3,"title":"ドレイン強化"},)j"
    u8R"j("106":{"acquired":false,"available":false,"description":"すべてのモンスターの速度+0.5倍速(50F以降)","parents":[[104],[105]],"point":4,"title":"敵速度+"},)j"
    u8R"j("107":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+20(25F以降)","parents":[[104],[105]],"point":4,"title":"敵攻撃力+"},)j"
    u8R"j("108":{"acquired":false,"available":false,"description":"一部を除くすべてのモンスターのHP+5(25F以降)","parents":[[89]],"point":1,"title":"敵体力+"},)j"
    u8R"j("109":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+5(25F以降)","parents":[[108]],"point":2,"title":"敵攻撃力+"},)j"
    u8R"j("110":{"acquired":false,"available":false,"description":"すべてのモンスターの防御力+4(25F以降)","parents":[[108]],"point":2,"title":"敵防御力+"},)j"
    u8R"j("111":{"acquired":false,"available":false,"description":"一部を除くすべてのモンスターのHP+15(25F以降)","parents":[[109],[110]],"point":3,"title":"敵体力+"},)j"
    u8R"j("112":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+8(25F以降)","parents":[[109],[110]],"point":3,"title":"敵攻撃力+"},)j"
    u8R"j("113":{"acquired":false,"available":false,"description":"ゴースト属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[111]],"point":3,"title":"ゴースト強化"},)j"
    u8R"j("114":{"acquired":false,"available":false,"description":"水棲属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[112]],"point":3,"title":"水棲強化"},)j"
    u8R"j("115":{"acquired":false,"available":false,"description":"モンスターの初期配置数+7","parents":[[113],[114]],"point":4,"title":"敵配置数+"},)j"
    u8R"j("116":{"acquired":false,"available":false,"description":"モンスターの出現間隔が短くなる","parents":[[113],[114]],"point":4,"title":"敵出現速度+"},)j"
    u8R"j("117":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+3(25F以降)","parents":[[89]],"point":1,"title":"敵攻撃力+"},)j"
    u8R"j("118":{"acquired":false,"available":false,"description":"すべてのモンスターの防御力+4(25F以降)","parents":[[117]],"point":2,"title":"敵防御力+"},)j"
    u8R"j("119":{"acquired":false,"available":false,"description":"一部を除くすべてのモンスターのHP+10(25F以降)","parents":[[117]],"point":2,"title":"敵体力+"},)j"
    u8R"j("120":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+8(25F以降)","parents":[[118],[119]],"point":3,"title":"敵攻撃力+"},)j"
    u8R"j("121":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+6(25F以降)","parents":[[118],[119]],"point":3,"title":"敵攻撃力+"},)j"
    u8R"j("122":{"acquired":false,"available":false,"description":"特殊攻撃を持たないモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[120]],"point":3,"title":"無能強化"},)j"
    u8R"j("123":{"acquired":false,"available":false,"description":"パワーハウスに出現するモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[121]],"point":3,"title":"パワー強化+"},)j"
    u8R"j("124":{"acquired":false,"available":false,"description":"すべてのモンスターの速度+0.5倍速(50F以降)","parents":[[122],[123]],"point":4,"title":"敵速度+"},)j"
    u8R"j("125":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+20(25F以降)","parents":[[122],[123]],"point":4,"title":"敵攻撃力+"},)j"
    u8R"j("126":{"acquired":false,"available":false,"description":"すべてのモンスターの防御力+2(25F以降)","parents":[[89]],"point":1,"title":"敵防御力+"},)j"
    u8R"j("127":{"acquired":false,"available":false,"description":"一部を除くすべてのモンスターのHP+10(25F以降)","parents":[[126]],"point":2,"title":"敵体力+"},)j"
    u8R"j("128":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+5(25F以降)","parents":[[126]],"point":2,"title":"敵攻撃力+"},)j"
    u8R"j("129":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+6(25F以降)","parents":[[127],[128]],"point":3,"title":"敵攻撃力+"},)j"
    u8R"j("130":{"acquired":false,"available":false,"description":"一部を除くすべてのモンスターのHP+15(25F以降)","parents":[[127],[128]],"point":3,"title":"敵体力+"},)j"
    u8R"j("131":{"acquired":false,"available":false,"description":"マジックハウスに出現するモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[129]],"point":3,"title":"魔法強化"},)j"
    u8R"j("132":{"acquired":false,"available":false,"description":"投げ物ハウスに出現するモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[130]],"point":3,"title":"投擲強化"},)j"
    u8R"j("133":{"acquired":false,"available":false,"description":"モンスターの初期配置数+7","parents":[[131],[132]],"point":4,"title":"敵配置数+"},)j"
    u8R"j("134":{"acquired":false,"available":false,"description":"モンスターの出現間隔が短くなる","parents":[[131],[132]],"point":4,"title":"敵出現速度+"},)j"
    u8R"j("135":{"acquired":false,"available":false,"description":"怪盗ペリカン系の出現率+1","parents":[[89]],"point":2,"title":"ペリカン+"},)j"
    u8R"j("136":{"acquired":false,"available":false,"description":"怪盗ペリカン系の出現率+1","parents":[[135]],"point":1,"title":"ペリカン+"},)j"
    u8R"j("137":{"acquired":false,"available":false,"description":"怪盗ペリカン系の出現率+1","parents":[[135]],"point":1,"title":"ペリカン+"},)j"
    u8R"j("138":{"acquired":false,"available":false,"description":"怪盗ペリカン系の出現率+1","parents":[[135]],"point":1,"title":"ペリカン+"},)j"
    u8R"j("139":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+10(25F以降)","parents":[[136]],"point":2,"title":"敵攻撃力+"},)j"
    u8R"j("140":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+10(25F以降)","parents":[[137]],"point":2,"title":"敵攻撃力+"},)j"
    u8R"j("141":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+10(25F以降)","parents":[[138]],"point":2,"title":"敵攻撃力+"},)j"
    u8R"j("142":{"acquired":false,"available":false,"description":"モンスターの初期配置数+5","parents":[[139]],"point":3,"title":"敵配置数+"},)j"
    u8R"j("143":{"acquired":false,"available":false,"description":"モンスターの初期配置数+5","parents":[[140]],"point":3,"title":"敵配置数+"},)j"
    u8R"j("144":{"acquired":false,"available":false,"description":"モンスターの初期配置数+5","parents":[[141]],"point":3,"title":"敵配置数+"},)j"
    u8R"j("145":{"acquired":false,"available":false,"description":"モンスターの出現間隔が短くなる","parents":[[142],[143]],"point":4,"title":"敵出現速度+"},)j"
    u8R"j("146":{"acquired":false,"available":false,"description":"盗賊番が出現する(50F以降)","parents":[[142],[143],[144]],"point":4,"title":"盗賊番"},)j"
    u8R"j("147":{"acquired":false,"available":false,"description":"モンスターの出現間隔が短くなる","parents":[[143],[144]],"point":4,"title":"敵出現速度+"},)j"
    u8R"j("89":{"acquired":false,"available":true,"description":"一部を除くすべてのモンスターのHP+5(25F以降)","parents":[[]],"point":1,"title":"敵体力+"},)j"
    u8R"j("90":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+3(25F以降)","parents":[[89]],"point":1,"title":"敵攻撃力+"},)j"
    u8R"j("91":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+4(25F以降)","parents":[[90]],"point":2,"title":"敵攻撃力+"},)j"
    u8R"j("92":{"acquired":false,"available":false,"description":"一部を除くすべてのモンスターのHP+10(25F以降)","parents":[[90]],"point":2,"title":"敵体力+"},)j"
    u8R"j("93":{"acquired":false,"available":false,"description":"すべてのモンスターの攻撃力+8(25F以降)","parents":[[91],[92]],"point":3,"title":"敵攻撃力+"},)j"
    u8R"j("94":{"acquired":false,"available":false,"description":"すべてのモンスターの防御力+6(25F以降)","parents":[[91],[92]],"point":3,"title":"敵防御力+"},)j"
    u8R"j("95":{"acquired":false,"available":false,"description":"ドラゴン属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[93]],"point":3,"title":"ドラゴン強化"},)j"
    u8R"j("96":{"acquired":false,"available":false,"description":"爆弾属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)","parents":[[94]],"point":3,"title":"爆弾強化"},)j"
    u8R"j("97":{"acquired":false,"available":false,"description":"モンスターの初期配置数+7","parents":[[95],[96]],"point":4,"title":"敵配置数+"},)j"
    u8R"j("98":{"acquired":false,"available":false,"description":"モンスターの出現間隔が短くなる","parents":[[95],[96]],"point":4,"title":"敵出現速度+"},)j"
    u8R"j("99":{"acquired":false,"available":false,"description":"すべてのモンスターの防御力+2(25F以降)","parents":[[89]],"point":1,"title":"敵防御力+"})j"
    u8R"j(})j"
    u8R"j(]})j";

// The expected text is a char8_t array, which keeps it UTF-8 whatever character set the compiler
// uses for plain literals. C++20 does not convert char8_t to char by itself, hence the cast;
// reading the bytes through char is allowed. The copy ends at the first zero byte, so the text may
// hold none. The j in its raw literals' delimiters is needed because descriptions ending in a
// bracket contain )" and would end a plain raw literal too early. Each call returns a string of
// its own that the caller may edit.
std::string NewTreeJson() { return reinterpret_cast<const char*>(kNewTreeJson); }

// Adds no members. It ties these tests to the fixture under a suite name of their own, while the
// tests above need no fixture.
class TreeJsonOfTheTree : public sim::TreeTest {};

// One comparison covers all 33 + 33 + 59 = 125 nodes with texts, costs, prerequisites and flags.
// Any edit of a tree row therefore has to be repeated in the expected text, at the place its id
// takes in string order: in the last group "100" to "147" come before "89".
TEST_F(TreeJsonOfTheTree, NewTreeAnswersEveryNodeByteForByte) {
    EXPECT_EQ(Play().treeApi.HackDataJson(), NewTreeJson());
}

// Buying node 1: counter 2, 4 points, node 1 acquired, 2 and 3 available;
// the same purchase again is refused and changes nothing.
TEST_F(TreeJsonOfTheTree, PostOfNodeOneShowsInTheNextGet) {
    // A reference, so that both purchases and both reads below work on the same store.
    hacks::HttpApiTree& store = Play().treeApi;
    // Node 1 is a root that costs 1 of the 5 starting points, so it can be bought straight away.
    EXPECT_EQ(store.HackDataPost(R"({"acquire":"1"})"), R"({"result":"ok"})");

    // The four places where the text must differ after the purchase; everything else has to stay
    // the same. The opening quote belongs to each key, so "1": cannot match inside "11": or
    // "101":. Node 1 keeps "available":true once acquired, which is why its row changes only the
    // first flag. Nodes 2 and 3 open because each names node 1 as its only parent.
    const std::pair<std::string_view, std::string_view> kChanges[] = {
        {R"({"id":"ID1","point":5,)", R"({"id":"ID2","point":4,)"},
        {R"("1":{"acquired":false,)", R"("1":{"acquired":true,)"},
        {R"("2":{"acquired":false,"available":false,)", R"("2":{"acquired":false,"available":true,)"},
        {R"("3":{"acquired":false,"available":false,)", R"("3":{"acquired":false,"available":true,)"},
    };
    // The expected text is derived from the new tree by small edits, so the purchase test needs no
    // second full listing and follows the first one when rows change.
    std::string expected = NewTreeJson();
    for (const auto& [from, to] : kChanges) {
        // Searched afresh in every round, because turning false into true shortens the text by one
        // character and moves everything behind it.
        const std::size_t at = expected.find(from);
        // Stops the test at once: replace with npos as its position would throw std::out_of_range
        // and hide which pattern was not found.
        ASSERT_NE(at, std::string::npos) << from;
        // A pattern found twice would make the edit ambiguous, since only the first match is
        // replaced. The second search starts one character further on, so it cannot find the same
        // match again.
        ASSERT_EQ(expected.find(from, at + 1), std::string::npos) << from;
        expected.replace(at, from.size(), to);
    }
    // Besides the four edits this shows what did not happen: nodes 4 and 5, whose parents are 2 or
    // 3, remain unavailable, and no other group changes.
    EXPECT_EQ(store.HackDataJson(), expected);

    // With 4 points left the balance is not the obstacle; the store refuses because the node is
    // already acquired.
    EXPECT_EQ(store.HackDataPost(R"({"acquire":"1"})"), R"({"result":"error"})");
    EXPECT_EQ(store.HackDataJson(), expected);
}

}  // namespace
