/*
 * Checks the pot item classes at three depths: the definition each class holds after Reset, the
 * price list and price range of the shopping bag, and the hooks run against simulated game memory.
 * Hook tests lay out a pot and its contents with Fill, set floor and turn in the shared snapshot,
 * and call Convert. They then compare the log of direct memory writes, the edited pot buffer and
 * the returned mask with bytes built beforehand. Where a hook draws random numbers, the test
 * seeds, makes the same draws in the same order, seeds again and runs the hook. The last test
 * registers three pots with a hack and drives them through its whole pass.
 */
#include "items/original_item_tsubo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_records_fixture.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/hack_pass.h"

using namespace game;
using namespace items;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename Pot>
std::function<std::unique_ptr<OriginalItem>()> Make() {
    // Returns a factory rather than an object, so that a table can hold different pot classes
    // under one type and each use gets a fresh pot. The pot comes without a Reset, which the
    // caller has to do before using it.
    return [] { return std::unique_ptr<OriginalItem>(new Pot); };
}

// ---- Definitions.

// Every pot class with its definition: the shared fields (look 14, +458
// 4052, +460 4084, +468 4073) unless the row says otherwise, +346,
// prices, texts and the flag bit 0x08 of the hidden pots.
TEST(OriginalItemTsubo, EachClassCarriesItsDefinition) {
    struct Case {
        std::function<std::unique_ptr<OriginalItem>()> make;
        std::string name;
        std::string reading;
        std::string description;
        std::uint16_t step;
        std::int32_t buy;
        std::int32_t sell;
        bool hidden;
        // The three defaulted fields come last, so a row names them only when it differs: the
        // antigravity row sets look alone, and the trapping pot (とじこめの壺) sets all three.
        std::uint16_t look = 14;
        std::uint16_t word458 = 4052;
        std::uint16_t word460 = 4084;
    };
    // These two texts are held once because several classes must share them exactly: the first
    // serves two rows, the second three.
    const std::string gaibara = "中にアイテムが詰まってる。";
    const std::string takara = "入れたアイテムが\n特定アイテムに変化する。";
    const Case cases[] = {
        {Make<OriginalItemTsuboAhokusai>(), "アホくさい壺", "あほくさいつぼ",
         "ガイバラが作った\nアホくさいふんいきの壺だぞ", 5, 1000, 500, false},
        {Make<OriginalItemTsuboAttack>(), "攻撃の壺", "こうげきのつぼ", "入れたアイテムで相手を攻撃できる。", 0, 10, 5,
         true},
        {Make<OriginalItemTsuboBunretsu>(), "分裂の壺", "ぶんれつのつぼ", "アイテムは1つづつ入れる事", 5, 5000, 2000,
         false},
        {Make<OriginalItemTsuboFuusen>(), "風船つきの壺", "ふうせんつきのつぼ", "壺の中のアイテムは重量0", 5, 4000, 2000,
         false},
        {Make<OriginalItemTsuboGaibara>(), "ガイバラの壺", "がいばらのつぼ", gaibara, 5, 1000, 500, false},
        {Make<OriginalItemTsuboKairo>(), "回路の壺", "かいろのつぼ", gaibara, 5, 1000, 500, false},
        {Make<OriginalItemTsuboHanjuuryokuBig>(), "反重力物質", "はんじゅうりょく", "持っていると重量-50", 5, 10000, 5000,
         false, 16},
        {Make<OriginalItemTsuboKaimono>(), "買い物袋", "かいものぶくろ",
         "ギタンを入れると\nその値段以下のアイテムに変化する。", 5, 1200, 600, false},
        {Make<OriginalItemTsuboKajiya>(), "鍛冶屋の壺", "かじやのつぼ", "かじや→おじや→おやじ", 5, 4000, 2000, false},
        {Make<OriginalItemTsuboKayaku>(), "火薬の壺", "かやくのつぼ", "中に大砲の弾が入っているぞ", 5, 1000, 500, false},
        {Make<OriginalItemTsuboKyouka>(), "強化の壺", "きょうかのつぼ", "初代仕様。\n1F進むごとに強化。", 5, 15000, 7500,
         false},
        {Make<OriginalItemTsuboNormal>(), "普通の壺", "ふつうのつぼ", "アイテムを入れれるだけの壺。", 5, 1000, 500, false},
        {Make<OriginalItemTsuboOharai>(), "おはらいの壺", "おはらいのつぼ", "入れたアイテムの呪いを解く", 5, 1000, 500,
         false},
        {Make<OriginalItemTsuboOnigiri>(), "おにぎりの壺", "おにぎりのつぼ", "太る壺", 5, 1000, 500, false},
        {Make<OriginalItemTsuboTakara>(), "宝の壺", "たからのつぼ", takara, 5, 4000, 2000, false},
        {Make<OriginalItemTsuboOmikuji>(), "おみくじの壺", "おみくじのつぼ", takara, 0, 3000, 1000, false},
        {Make<OriginalItemTsuboReizouko>(), "冷蔵庫の壺", "れいぞうこのつぼ", takara, 5, 5000, 2000, false},
        {Make<OriginalItemTsuboSend>(), "送信の壺", "そうしんのつぼ", "入れたアイテムを相手に送れる。", 0, 10, 5, true},
        {Make<OriginalItemTsuboSend2>(), "送信の壺", "そうしんのつぼ", "入れたアイテムをその階に埋める。", 0, 10, 5, true},
        {Make<OriginalItemTsuboShiji>(), "指示の壺", "しじのつぼ", "メモに書いた言葉で\nエレキに指示が出せる", 0, 10, 5,
         false},
        {Make<OriginalItemTsuboTojikome>(), "とじこめの壺", "とじこめのつぼ", "敵に投げると閉じ込めるぞ。", 5, 2000, 1000,
         true, 16, 3982, 0},
        {Make<OriginalItemTsuboUppun>(), "うっぷんばらしの壺", "うっぷんばらしのつぼ", "中に地雷が詰まってる。", 5, 2000,
         1000, false},
        {Make<OriginalItemTsuboWarenai>(), "割れない壺", "われないつぼ", "アイテムを入れても何もおこらない。", 5, 2000,
         1000, true},
        {Make<OriginalItemTsuboYataba>(), "矢束の壺", "やたばのつぼ", "ギタンを入れると木の矢になる\n1本20G", 5, 3000,
         1500, false},
    };
    // Stops the test when the row count of this table and kTsuboRowCount part ways, so a new pot
    // class needs its row here as well.
    ASSERT_EQ(std::size(cases), kTsuboRowCount);
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> pot = c.make();
        pot->Reset(390);
        // The whole map is compared, so a field that a class sets in addition fails the test just
        // as a wrong value does.
        EXPECT_EQ(pot->recordFields,
                  (std::map<std::int32_t, std::uint16_t>{
                      {346, c.step}, {448, c.look}, {458, c.word458}, {460, c.word460}, {468, 4073}}))
            << c.name;
        EXPECT_EQ(pot->values, (std::map<std::int32_t, std::int32_t>{{128, c.buy}, {132, c.sell}})) << c.name;
        EXPECT_EQ(pot->texts, (std::map<std::int32_t, std::string>{
                                  {TextId::kName, c.name}, {TextId::kReading, c.reading}, {TextId::kDescription, c.description}}))
            << c.name;
        // A pot that is not hidden must have no entry for byte 97 at all; an entry with the value
        // 0 would fail here.
        EXPECT_EQ(pot->recordBits, c.hidden ? (std::map<std::int32_t, std::uint8_t>{{97, 0x08}})
                                            : (std::map<std::int32_t, std::uint8_t>{}))
            << c.name;
        EXPECT_TRUE(pot->recordBytes.empty()) << c.name;
        EXPECT_EQ(pot->sealCapacity, -1) << c.name;
    }
}

// The price list, group by group as the shop prices its kinds.
TEST(OriginalItemTsubo, TheShoppingBagsPriceListHoldsEveryGroupInOrder) {
    // Order matters twice, between groups and inside each one, because the list is flattened and
    // compared position by position. The range test below also relies on these positions: the
    // groups from 20 to 400 hold 29 entries, so the first entry at 500 has index 29.
    const std::vector<std::pair<std::int32_t, std::vector<std::uint16_t>>> groups = {
        {20, {129}},
        {40, {150}},
        {50, {178}},
        {60, {130}},
        {80, {131}},
        {100, {145, 147, 157, 174, 175}},
        {120, {132}},
        {150, {142}},
        {200, {133, 148, 151, 206}},
        {300, {149, 168, 176, 177, 179, 182}},
        {400, {1, 46, 163, 164, 165, 170, 171}},
        {500, {158, 159, 160, 191, 192, 217, 224, 352}},
        {700, {2, 181}},
        {800, {356, 359, 364, 367, 370, 372, 373, 376}},
        {1000, {180, 202, 209, 212, 213, 218, 221, 222, 371, 392, 393, 399}},
        {1200, {3, 48, 196, 203, 204, 208, 357, 358, 361, 388, 400}},
        {1500, {172, 173, 195, 198, 199, 219, 220, 223, 391, 396}},
        {1600, {57}},
        {1800, {37}},
        {2000, {40, 45, 68, 83, 86, 90, 101, 104, 161, 166, 169, 193, 197, 210, 211, 225, 355, 360, 362, 363, 366,
                368, 389, 394, 398}},
        {2400, {52}},
        {2500, {365, 369, 377}},
        {3000, {19, 29, 39, 96, 99, 105, 109, 167, 201, 353, 354}},
        {3500, {8, 22, 47}},
        {4000, {51, 64, 71, 87, 94, 95, 205, 397}},
        {4500, {13}},
        {5000, {7, 14, 25, 31, 58, 98, 106, 107, 401}},
        {5500, {75}},
        {5800, {5}},
        {6000, {28, 49, 59, 66, 84, 85}},
        {7500, {100, 108, 214}},
        {8000, {20, 24, 34, 73}},
        {10000, {4, 10, 17, 54, 55, 56, 67, 81, 103}},
        {12000, {53, 82}},
        {13000, {61}},
        {15000, {6, 12, 50, 65, 88, 92, 97, 390}},
        {16000, {27}},
        {20000, {26, 32, 69}},
    };
    std::vector<std::pair<std::int32_t, std::uint16_t>> expected;
    for (const auto& [price, kinds] : groups) {
        for (const std::uint16_t kind : kinds) expected.emplace_back(price, kind);
    }
    std::vector<std::pair<std::int32_t, std::uint16_t>> table;
    for (const KaimonoPrice& entry : KaimonoPriceTable()) {
        table.emplace_back(entry.price, entry.kind);
        EXPECT_EQ(entry.reserved, 0);
    }
    EXPECT_EQ(table, expected);
}

// The entries a pile may become, by the prices at the ends of the range.
TEST(OriginalItemTsubo, AGitanPileBuysFromHalfToOnePointThreeTimesItsAmount) {
    struct Case {
        std::uint32_t amount;
        std::size_t first;
        std::size_t last;
        std::int32_t lowestPrice;  // 0: the range is empty
        std::int32_t highestPrice;
    };
    // Ranges are half open, so a range reaching the end of the table has the entry count as its
    // last index.
    const std::size_t all = kKaimonoPriceCount;
    // For 1000 the bounds are 500 and 1300: entries 29 to 69 fit, ending at 1200, as the next
    // price is 1500. For 40001 the price 20000 still counts, so half the amount is rounded down,
    // while 40002 needs 20001 and falls back to the whole table. The largest 32-bit amount has to
    // give the whole table too, which a product wrapping at 32 bits could spoil.
    const Case cases[] = {
        {0, 0, 0, 0, 0},  // the first entry already costs more than 0
        {1000, 29, 70, 500, 1200},
        {39, 0, 3, 20, 50},   // 1.3 times 39 is 50.7: 50 is in, 60 is not
        {40000, 179, all, 20000, 20000},
        {40001, 179, all, 20000, 20000},
        {40002, 0, all, 20, 20000},  // nothing reaches half of it, nothing exceeds it
        {0xFFFFFFFF, 0, all, 20, 20000},
    };
    for (const Case& c : cases) {
        const KaimonoRange range = KaimonoRangeOf(c.amount);
        EXPECT_EQ(range.first, c.first) << c.amount;
        EXPECT_EQ(range.last, c.last) << c.amount;
        // An empty range has no first or last entry to look at, and with last at 0 the index last
        // - 1 would wrap around.
        if (c.lowestPrice == 0) continue;
        EXPECT_EQ(KaimonoPriceTable()[range.first].price, c.lowestPrice) << c.amount;
        EXPECT_EQ(KaimonoPriceTable()[range.last - 1].price, c.highestPrice) << c.amount;
    }
}

// ---- Per-object hooks, one call as the pass makes it.

// A pot of kind 390 at record 320 with contents from record 330 on; free
// records from 300 on take what the hooks add.
class PotHooks : public sim::ItemRecordsTest {
protected:
    static constexpr std::uint16_t kPotKind = 390;
    static constexpr std::uint32_t kPot = 320;

    PotHooks() {
        // Context and snapshot agree on floor 3 and the two turn counts are equal, so hooks see
        // neither a new floor nor a new turn until a test changes one of these values.
        hack::TheHackContext().floor = 3;
        hack::TheHackContext().turn = 10;
        auto& snapshot = TheGameSnapshot();
        snapshot.currentFloor = 3;
        snapshot.previousFloorTurns = 10;
        snapshot.floorTurns = 10;
    }

    // Contents {kind, number} at records 330, 331, ...; the pot holds them.
    void Fill(std::int32_t freeCapacity, const std::vector<std::pair<std::uint16_t, std::int32_t>>& contents) {
        // Gathers the record addresses first, since the pot's slots are filled from them
        // afterwards. The contents must not outnumber the slots: further addresses would be
        // dropped while the count below still included them.
        std::vector<GameAddress> addresses;
        for (std::size_t k = 0; k < contents.size(); ++k) {
            const std::uint32_t index = 330 + static_cast<std::uint32_t>(k);
            game.Item(index).Kind(contents[k].first).Number(contents[k].second).PlaceState(32);
            addresses.push_back(game.Record(index));
        }
        auto builder = game.Item(kPot).Kind(kPotKind).Number(freeCapacity).At(4, 5);
        // Every slot is written, the unused ones with 0, so that addresses from an earlier Fill in
        // the same test do not linger in the pot.
        for (std::size_t k = 0; k < ItemRecord::kPotContents.kCount; ++k) {
            builder.Set(ItemRecord::kPotContents[k], k < addresses.size() ? addresses[k].Value() : 0);
        }
        // The count of contents is a field of its own, apart from the free capacity kept as the
        // pot's number. Tests overwrite it after Fill to build pots whose count and slots
        // disagree.
        builder.Set(ItemRecord::kPotCount, static_cast<std::int64_t>(addresses.size()));
    }
    // Returns a copy of the bytes as they are now, so a content taken before Convert still shows
    // the old state afterwards.
    Bytes Content(std::uint32_t k) { return Mem().Bytes(game.Record(330 + k), ObjLayout::kSize); }

    // The hook on the pot's record as the pass reads it; `pot` is the buffer
    // afterwards. The log holds the hook's writes only.
    WriteBackMask Convert(OriginalItem& item) {
        // The hook edits this copy of the pot's record, while contents are written straight to
        // memory. Changes to the pot therefore show in `pot` and in the returned mask, and a test
        // that wants the next tick to see them has to store the buffer back itself.
        pot = Record(kPot);
        game.ClearWriteLog();
        ObjExtBuffer ext{};
        return item.ObjConvert(kPotKind, ObjView(pot), ext, game.Record(kPot));
    }
    template <typename Pot>
    static std::unique_ptr<Pot> Registered() {
        // Keeps the concrete type, unlike Make, so that tests can set contentFunction on the
        // result. Reset gives the pot the kind that Fill writes into the record.
        auto item = std::make_unique<Pot>();
        item->Reset(kPotKind);
        return item;
    }
    // Moves the current count one past the previous one, and since the previous count stays put,
    // calling this again changes nothing. Each later Convert goes on seeing a new turn until a
    // test levels the two.
    void NewTurn() { TheGameSnapshot().floorTurns = TheGameSnapshot().previousFloorTurns + 1; }
    static Bytes Of(const ObjRecordBuffer& buffer) { return Bytes(buffer.begin(), buffer.end()); }
    // A content as a kind change makes it, with the hook's own steps after it.
    static Bytes Changed(Bytes content, std::uint16_t kind, const std::function<void(ObjView)>& after = {}) {
        // Works on the by-value copy, so the caller's bytes and the game's memory stay as they
        // are. The order is fixed: change of kind, then the hook's own edits, then the stamp. A
        // kind change can draw random numbers, so callers have to predict contents in the order
        // the hook visits them.
        const ObjView view(content.data());
        EXPECT_TRUE(ChangeItemKind(view, kind));
        if (after) after(view);
        StampItemKind(view, KindStamp::kFirst);
        return content;
    }

    // Holds the result of the latest Convert; the next call overwrites it.
    ObjRecordBuffer pot{};
};

// No hook acts on a record that is not a live pot of its kind.
TEST_F(PotHooks, OnlyALivePotOfTheRegisteredKindIsTouched) {
    const std::vector<std::function<std::unique_ptr<OriginalItem>()>> hooked = {
        Make<OriginalItemTsuboYataba>(), Make<OriginalItemTsuboOnigiri>(), Make<OriginalItemTsuboHanjuuryokuBig>(),
        Make<OriginalItemTsuboUppun>(),  Make<OriginalItemTsuboOharai>(),  Make<OriginalItemTsuboKajiya>()};
    for (const auto& make : hooked) {
        const std::unique_ptr<OriginalItem> item = make();
        item->Reset(kPotKind);
        // Two ways to fail the test for a live pot: the neighbouring kind 391 with a sub state of
        // 0, and the right kind 390 with a sub state of 8.
        for (const auto& [kind, byte38] : {std::pair<std::uint16_t, int>{kPotKind + 1, 0}, {kPotKind, 8}}) {
            Fill(3, {{160, 0}});
            // Cursed grass in a pot with room left gives the hooks something to act on: the
            // purifying pot would lift the curse and the quiver pot would make an arrow. An empty
            // log thus comes from the check on the pot, not from a lack of work.
            game.Item(330).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
            game.Item(kPot).Kind(kind).Set(ItemRecord::kSubState, byte38);
            const ObjRecordBuffer before = Record(kPot);
            // All three traces have to be absent: the mask, edits to the buffer, and direct writes
            // to memory.
            EXPECT_EQ(Convert(*item), 0u) << item->GetName();
            EXPECT_EQ(pot, before) << item->GetName();
            EXPECT_TRUE(game.WriteLog().empty()) << item->GetName();
        }
    }
}

TEST_F(PotHooks, YatabaTurnsWhatIsPutInIntoWoodenArrows) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::int32_t arrows;  // 0: left alone
    };
    // Kind 566 is a gitan pile, worth one arrow per 20: 200 gives 10, 5000 would give 250 and is
    // capped at 99, while 10 and 0 are raised to 1. Arrows (129) stay as they are, and other items
    // become a single arrow whatever their number, so the weapon with number 3 gives 1.
    const Case cases[] = {
        {566, 10, 1}, {566, 200, 10}, {566, 5000, 99}, {566, 0, 1}, {129, 5, 0}, {160, 0, 1}, {5, 3, 1},
    };
    auto yataba = Registered<OriginalItemTsuboYataba>();
    for (const Case& c : cases) {
        Fill(5, {{c.kind, c.number}});
        const Bytes before = Content(0);
        // Has to be built before Convert runs, from the content as it still is. The arrow count is
        // set after the change of kind and before the stamp, as in Changed.
        const Bytes expected =
            c.arrows == 0 ? before : Changed(before, 129, [&](ObjView v) { SetItemNumber(v, c.arrows); });
        // The mask stays 0 even when a content was turned, because the pot's own record does not
        // change.
        EXPECT_EQ(Convert(*yataba), 0u);
        EXPECT_EQ(Content(0), expected) << c.kind << " " << c.number;
        const std::vector<Write> writes =
            c.arrows == 0 ? std::vector<Write>{} : std::vector<Write>{{game.Record(330).Value(), expected}};
        EXPECT_EQ(Writes(), writes) << c.kind << " " << c.number;
        EXPECT_EQ(GetItemNumber(ConstObjView(Content(0).data())), c.arrows == 0 ? c.number : c.arrows);
    }
}

TEST_F(PotHooks, KaimonoTurnsAGitanPileIntoAnItemOfItsPriceRange) {
    struct Case {
        std::int32_t amount;
        std::int32_t lowest;
        std::int32_t highest;
    };
    // The bounds repeat the range test, apart from amount 0. Its range is empty, yet the pile
    // still has to turn into something, and the bounds 20 and 20 admit just the first entry of the
    // list.
    const Case cases[] = {{0, 20, 20}, {1000, 500, 1200}, {40000, 20000, 20000}, {40002, 20, 20000}};
    auto kaimono = Registered<OriginalItemTsuboKaimono>();
    for (const Case& c : cases) {
        // The grass stands in front of the pile to show that the hook passes over a content that
        // is not gitan and goes on to the next slot.
        Fill(5, {{160, 0}, {566, c.amount}});
        const Bytes grass = Content(0);
        const Bytes pile = Content(1);
        // The draws the hook makes: the pick, then the kind change's.
        SeedRandom(21);
        const KaimonoRange range = KaimonoRangeOf(static_cast<std::uint32_t>(c.amount));
        // This draw has to come before the one or more draws inside Changed, or the prediction and
        // the hook would use the random sequence differently. For the empty range of amount 0 the
        // bound is 0, and the draw has to yield 0 for the first entry to be picked.
        const KaimonoPrice bought =
            KaimonoPriceTable()[range.first + GetRandomBelow(static_cast<std::uint32_t>(range.last - range.first))];
        const Bytes expected = Changed(pile, bought.kind, [](ObjView v) { RerollItemState(v); });
        // Seeding again puts the generator back to where the prediction began, so the hook gets
        // the same draws.
        SeedRandom(21);
        EXPECT_EQ(Convert(*kaimono), 0u);
        // The expected bytes rest on the same range function as the hook, so the price is also
        // held against the fixed bounds of the row.
        EXPECT_GE(bought.price, c.lowest) << c.amount;
        EXPECT_LE(bought.price, c.highest) << c.amount;
        EXPECT_EQ(Content(0), grass);
        EXPECT_EQ(Content(1), expected) << c.amount;
        EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(331).Value(), expected}})) << c.amount;
    }
}

TEST_F(PotHooks, OnigiriMakesRiceBallsOfAllButRiceBalls) {
    auto onigiri = Registered<OriginalItemTsuboOnigiri>();
    // The first content is already a rice ball (148) and must come through untouched and without
    // using up a draw; one draw spent on it would shift the results of the other two.
    Fill(5, {{148, 0}, {160, 0}, {5, 2}});
    const Bytes riceBall = Content(0);
    SeedRandom(3);
    const std::uint16_t first[] = {147, 148, 150};
    // The argument is drawn before Changed starts, so the sequence per content is the pick of the
    // kind, then the draws of the kind change. The grass has to be worked out before the weapon,
    // in slot order.
    const Bytes grass = Changed(Content(1), first[GetRandomBelow(3)]);
    const Bytes weapon = Changed(Content(2), first[GetRandomBelow(3)]);
    SeedRandom(3);
    EXPECT_EQ(Convert(*onigiri), 0u);
    EXPECT_EQ(Content(0), riceBall);
    EXPECT_EQ(Content(1), grass);
    EXPECT_EQ(Content(2), weapon);
    EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(331).Value(), grass}, {game.Record(332).Value(), weapon}}));
    // Rice balls now: nothing more.
    EXPECT_EQ(Convert(*onigiri), 0u);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(PotHooks, OharaiClearsOnlyTheCurseBitOfItsContents) {
    auto oharai = Registered<OriginalItemTsuboOharai>();
    Fill(5, {{5, 0}, {50, 0}});
    // The curse is bit 0x04: 0x45 without it is 0x41. The second content already has 0x41 and so
    // must cause no write.
    game.Item(330).Set(ItemRecord::kFlags, 0x45);
    game.Item(331).Set(ItemRecord::kFlags, 0x41);
    EXPECT_EQ(Convert(*oharai), 0u);
    // Unlike the kind-changing pots, this hook writes the single flag byte at +97 and not the
    // whole record.
    EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(330).Value() + 97, {0x41}}}));
    EXPECT_EQ(Convert(*oharai), 0u);
    EXPECT_TRUE(Writes().empty());
}

// A weapon's number, seals and blessing go in one pass, its curse in the
// next; an identified plain weapon and the shields from 77 are left alone.
TEST_F(PotHooks, KajiyaStripsWeaponsAndShieldsOverTwoTicks) {
    auto kajiya = Registered<OriginalItemTsuboKajiya>();
    Fill(5, {{5, 3}, {60, 0}, {77, 2}});
    // The flags start as 0x54. The first pass has to drop 0x40 and 0x10, keep the curse 0x04 and
    // add 0x01, which gives 0x05; the second drops the curse and leaves 0x01.
    game.Item(330).Seals({2, 3}).Set(ItemRecord::kSealCapacity, 5).Set(ItemRecord::kFlags, 0x44 | 0x10);
    Mem().SetU8(game.Record(330) + ItemRecord::kSealBits.Offset(), 0x0C);
    // The identified bit is set beforehand because the first pass adds it; with it present, the
    // plain shield has nothing left to change.
    game.Item(331).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
    // Kind 77 gets a curse and a number of 2, both of which the smith would remove from a lower
    // kind, so its unchanged bytes prove the upper limit.
    game.Item(332).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    const Bytes plain = Content(1);
    const Bytes high = Content(2);

    Bytes expected = Content(0);
    // The expected record starts from the current bytes and only the listed places change: the
    // number at +140, the sixteen bytes from +412, and the single bytes at +446, +98 and +97.
    // Every other byte has to survive.
    std::fill_n(expected.begin() + 140, 4, 0);
    std::fill_n(expected.begin() + 412, 16, 0);
    expected[446] = 0;
    expected[98] = 0;
    expected[97] = 0x05;  // the blessing gone, identified
    EXPECT_EQ(Convert(*kajiya), 0u);
    EXPECT_EQ(Content(0), expected);
    EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(330).Value(), expected}}));

    // Memory already holds the result of the first pass, since contents are written directly, so
    // the second Convert goes on from there. The third finds nothing to do and must not write.
    expected[97] = 0x01;
    EXPECT_EQ(Convert(*kajiya), 0u);
    EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(330).Value(), expected}}));
    EXPECT_EQ(Convert(*kajiya), 0u);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Content(1), plain);
    EXPECT_EQ(Content(2), high);
}

// Kind 76 is the last the smith works on.
TEST_F(PotHooks, KajiyaResetsKind76AndLeaves77) {
    auto kajiya = Registered<OriginalItemTsuboKajiya>();
    // The two kinds sit side by side with the same number, so only the limit can explain why one
    // is reset to 0 and the other keeps its 3.
    Fill(5, {{76, 3}, {77, 3}});
    const Bytes kind77 = Content(1);
    EXPECT_EQ(Convert(*kajiya), 0u);
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].first, game.Record(330).Value());
    EXPECT_EQ(GetItemNumber(ConstObjView(Content(0).data())), 0);
    EXPECT_EQ(Content(1), kind77);
}

TEST_F(PotHooks, KyoukaRaisesWeaponsShieldsAndStaffsOncePerFloor) {
    auto kyouka = Registered<OriginalItemTsuboKyouka>();
    // Covers a usual number, a negative one that rises to 0, a staff, grass that has no share in
    // this, and a weapon at the cap of 99.
    Fill(5, {{5, 2}, {60, -1}, {360, 5}, {160, 0}, {6, 99}});
    const Bytes grass = Content(3);
    const Bytes full = Content(4);
    // Reads the content from memory at the time of the call, so all expectations have to be made
    // before Convert raises the numbers.
    auto expectedAfter = [&](std::uint32_t k, std::int32_t number) {
        Bytes bytes = Content(k);
        SetItemNumber(ObjView(bytes.data()), number);
        return bytes;
    };
    // The first tick of floor 4.
    TheGameSnapshot().currentFloor = 4;
    const Bytes weapon = expectedAfter(0, 3);
    const Bytes shield = expectedAfter(1, 0);
    const Bytes staff = expectedAfter(2, 6);
    EXPECT_EQ(Convert(*kyouka), 0u);
    EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(330).Value(), weapon},
                                           {game.Record(331).Value(), shield},
                                           {game.Record(332).Value(), staff}}));
    EXPECT_EQ(Content(3), grass);
    EXPECT_EQ(Content(4), full);  // at 99 already: not written
    // Later ticks of the floor.
    hack::TheHackContext().floor = 4;
    // A new turn alone must not raise anything: with the context's floor level with the
    // snapshot's, the floor's increase has already been given.
    NewTurn();
    EXPECT_EQ(Convert(*kyouka), 0u);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(PotHooks, TakaraWritesBackWhatItsFunctionChangedAndKeeps) {
    auto takara = Registered<OriginalItemTsuboOmikuji>();
    // One content for each outcome of the function: changed and kept, kept without a change,
    // changed but not kept. Just the first may lead to a write.
    Fill(5, {{160, 0}, {161, 0}, {162, 0}});
    const Bytes unchanged1 = Content(1);
    const Bytes unchanged2 = Content(2);
    std::vector<std::uint16_t> seen;
    // The function returns nonzero to keep its result. It edits a working copy, as the change to
    // kind 162 never reaches memory; the hook writes back a content that is both kept and
    // different.
    takara->contentFunction = [&seen](unsigned char* content) {
        const ObjView item(content);
        const std::uint16_t kind = item[ItemRecord::kKind];
        seen.push_back(kind);
        if (kind == 161) return 1;  // kept, but nothing changed
        item.Set(ItemRecord::kNumber, 7);
        return kind == 160 ? 1 : 0;  // 162: changed, but not kept
    };
    Bytes expected = Content(0);
    StoreSaturatedLE<std::int32_t>(expected.data() + 140, 7);
    EXPECT_EQ(Convert(*takara), 0u);
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{160, 161, 162}));
    EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(330).Value(), expected}}));
    EXPECT_EQ(Content(1), unchanged1);
    EXPECT_EQ(Content(2), unchanged2);
    // Without a function: nothing.
    takara->contentFunction = nullptr;
    // Puts the number back to 0, so that the function, were it still set, would again have a
    // change to make.
    game.Item(330).Number(0);
    EXPECT_EQ(Convert(*takara), 0u);
    EXPECT_TRUE(Writes().empty());
}

// Content addresses that are no record of the object table, slots past the
// ten and a count beyond them are never followed.
TEST_F(PotHooks, OnlyContentsThatAreRecordsOfTheTableAreFollowed) {
    auto yataba = Registered<OriginalItemTsuboYataba>();
    auto bunretsu = Registered<OriginalItemTsuboBunretsu>();
    // A gitan pile's bytes half a record in, and one in the work area after the table.
    game.Item(330).Kind(566).Number(200);
    game.Item(331).Kind(566).Number(200);
    const GameAddress inside = game.Record(330) + 256;
    Mem().SetBytes(inside, Mem().Bytes(game.Record(331), ObjLayout::kSize));
    const GameAddress outside = game.Record(ObjTable::kRecordCount - 1) + ObjLayout::kSize;
    Mem().SetBytes(outside, Mem().Bytes(game.Record(331), ObjLayout::kSize));
    // Covers two records because the bytes placed half a record in run from record 330 on into
    // 331.
    const Bytes before330 = Mem().Bytes(game.Record(330), 2 * ObjLayout::kSize);
    const Bytes beforeOutside = Mem().Bytes(outside, ObjLayout::kSize);
    // A count of 12 whose eleventh "slot" (+232) points at record 331.
    auto builder = game.Item(kPot).Kind(kPotKind).Number(3);
    builder.Set(ItemRecord::kPotContents[0], inside.Value()).Set(ItemRecord::kPotContents[1], outside.Value());
    // The count claims more contents than the ten slots, so a loop trusting it would run on past
    // the last slot.
    builder.Set(ItemRecord::kPotCount, 12);
    // Slots are four bytes each from +192, so an eleventh would lie at 192 + 4 * 10 = 232.
    Mem().SetU32(game.Record(kPot) + 232, game.Record(331).Value());
    EXPECT_EQ(Convert(*yataba), 0u);
    EXPECT_TRUE(Writes().empty());
    // The newest content of an odd count is not copied either.
    builder.Set(ItemRecord::kPotContents[1], 0).Set(ItemRecord::kPotCount, 1);
    // The splitting pot acts on a new turn; without one it would write nothing anyway, and the
    // check would prove nothing about the address.
    NewTurn();
    EXPECT_EQ(Convert(*bunretsu), 0u);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Mem().Bytes(game.Record(330), 2 * ObjLayout::kSize), before330);
    EXPECT_EQ(Mem().Bytes(outside, ObjLayout::kSize), beforeOutside);
}

// A slot past the count may keep the address of a content taken out.
TEST_F(PotHooks, AStaleAddressPastTheCountIsLeftAlone) {
    auto oharai = Registered<OriginalItemTsuboOharai>();
    Fill(5, {{5, 0}, {50, 0}});
    game.Item(330).Set(ItemRecord::kFlags, 0x45);
    game.Item(331).Set(ItemRecord::kFlags, 0x45);
    // Lowers the count after Fill while the second slot keeps its address. Both contents are
    // cursed, so following the second slot would show up as another write.
    game.Item(kPot).Set(ItemRecord::kPotCount, 1);
    const Bytes stale = Content(1);
    EXPECT_EQ(Convert(*oharai), 0u);
    EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(330).Value() + 97, {0x41}}}));
    EXPECT_EQ(Content(1), stale);
}

TEST_F(PotHooks, BunretsuCopiesTheNewestOfAnOddCountOnANewTurn) {
    auto bunretsu = Registered<OriginalItemTsuboBunretsu>();
    struct Case {
        const char* what;
        std::int32_t capacity;
        std::uint16_t count;  // of contents filled in
        bool newTurn;
        // Replaces the count word in the pot while the real contents stay as filled, for counts
        // that do not match the slots.
        std::uint16_t countWord;  // 0: the count filled in
        bool copied;
    };
    // Copying needs a new turn, an odd count from 1 to 9 and free capacity. The value 257 is odd
    // and has 1 as its low byte, so a hook reading just that byte would take the pot for one with
    // a single content.
    const Case cases[] = {
        {"one content", 3, 1, true, 0, true},
        {"no new turn", 3, 1, false, 0, false},
        {"even count", 3, 2, true, 0, false},
        {"three contents", 1, 3, true, 0, true},
        {"capacity 0", 0, 1, true, 0, false},
        {"count 11 of a broken record", 3, 1, true, 11, false},
        {"count 257 (byte 1)", 3, 1, true, 257, false},
    };
    for (const Case& c : cases) {
        // Frees the records again for every row, since a copy made by an earlier row would hold
        // record 300 and the next one would land elsewhere.
        for (std::uint32_t k = 300; k < 330; ++k) game.Free(k);
        std::vector<std::pair<std::uint16_t, std::int32_t>> contents;
        // Kind and number differ from content to content, so copying any but the newest would not
        // match the expected bytes.
        for (std::uint16_t k = 0; k < c.count; ++k) contents.emplace_back(static_cast<std::uint16_t>(160 + k), k);
        Fill(c.capacity, contents);
        if (c.countWord != 0) game.Item(kPot).Set(ItemRecord::kPotCount, c.countWord);
        TheGameSnapshot().floorTurns = TheGameSnapshot().previousFloorTurns + (c.newTurn ? 1 : 0);
        const ObjRecordBuffer before = Record(kPot);
        const Bytes newest = Content(c.count - 1u);
        const WriteBackMask mask = Convert(*bunretsu);
        if (!c.copied) {
            EXPECT_EQ(mask, 0u) << c.what;
            EXPECT_EQ(pot, before) << c.what;
            EXPECT_TRUE(Writes().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(mask, WriteBack::kWholeRecord) << c.what;
        EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(300).Value(), newest}})) << c.what;
        Bytes expected = Of(before);
        // With three contents the new address goes to 192 + 4 * 3 = 204, the count becomes 4 and
        // the capacity falls from 1 to 0. These edits are expected in the buffer; the log holds
        // the new record alone.
        StoreSaturatedLE<std::uint32_t>(expected.data() + 192 + 4 * c.count, game.Record(300).Value());
        StoreSaturatedLE<std::uint16_t>(expected.data() + 470, c.count + 1);
        StoreSaturatedLE<std::int32_t>(expected.data() + 140, c.capacity - 1);
        EXPECT_EQ(Of(pot), expected) << c.what;
    }
}

// The filling pots add until the pot holds ten, whatever its capacity says,
// and stop at the first item that cannot be added.
TEST_F(PotHooks, FillingPotsAddUpToTenContents) {
    struct Case {
        const char* what;
        // Takes the counter by reference so that the pot's content function can report its calls.
        // The counter has to outlive the pot, which holds in the loop because it is declared
        // first.
        std::function<std::unique_ptr<OriginalItem>(int& calls)> make;
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
    };
    const auto gaibara = [](std::uint16_t kind) {
        return [kind](int& calls) {
            auto pot = Registered<OriginalItemTsuboGaibara>();
            // For a filling pot the function gets a null pointer, as there is no content yet, and
            // its return value is the kind to add. This differs from the pots above, where it gets
            // a content and says whether to keep it.
            pot->contentFunction = [kind, &calls](unsigned char* content) {
                EXPECT_EQ(content, nullptr);
                ++calls;
                return int{kind};
            };
            return std::unique_ptr<OriginalItem>(std::move(pot));
        };
    };
    const Case cases[] = {
        {"Gaibara", gaibara(160), 160, 0, ItemData::kRandomNumber},
        {"Kayaku", [](int&) { return std::unique_ptr<OriginalItem>(Registered<OriginalItemTsuboKayaku>()); }, 145,
         0x01, 50},
        {"Uppun", [](int&) { return std::unique_ptr<OriginalItem>(Registered<OriginalItemTsuboUppun>()); }, 596, 0x01,
         0},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const std::unique_ptr<OriginalItem> filler = c.make(calls);
        for (std::uint32_t k = 300; k < 330; ++k) game.Free(k);
        // Seven contents leave room for exactly three more. The capacity is so large that it
        // cannot be what stops the filling.
        Fill(0x7FFFFFF0, {{160, 0}, {160, 0}, {160, 0}, {160, 0}, {160, 0}, {160, 0}, {160, 0}});
        game.Item(kPot).PlaceState(0x48);
        const ObjRecordBuffer before = Record(kPot);
        SeedRandom(5);
        std::vector<Write> expectedWrites;
        Bytes expectedPot = Of(before);
        for (std::uint32_t k = 0; k < 3; ++k) {
            // A new item is built from the snapshot's template, then given its data, then stamped.
            // The steps are repeated per item in the hook's order, because the data can draw
            // random numbers, as the Gaibara row does.
            ObjRecordBuffer added = TheGameSnapshot().itemRecordTemplate;
            ASSERT_TRUE(ItemData::Plain(c.kind, c.flags, c.number).ApplyTo(added));
            StampItemKind(added, KindStamp::kFirst);
            const std::uint32_t address = game.Record(300 + k).Value();
            expectedWrites.push_back({address, Of(added)});
            // The cannonballs get a second, one-byte write that adds 0x40 to the byte at +96. It
            // follows the write of the whole record, which would otherwise overwrite it.
            if (c.kind == 145) expectedWrites.push_back({address + 96, {static_cast<std::uint8_t>(added[96] | 0x40)}});
            // The new addresses take slots 7, 8 and 9, at +220, +224 and +228.
            StoreSaturatedLE<std::uint32_t>(expectedPot.data() + 192 + 4 * (7 + k), address);
        }
        StoreSaturatedLE<std::uint16_t>(expectedPot.data() + 470, 10);
        // Each added item uses up one unit of capacity, even though the limit of ten contents is
        // what ends the filling.
        StoreSaturatedLE<std::int32_t>(expectedPot.data() + 140, 0x7FFFFFF0 - 3);
        SeedRandom(5);
        EXPECT_EQ(Convert(*filler), WriteBack::kWholeRecord) << c.what;
        EXPECT_EQ(Writes(), expectedWrites) << c.what;
        EXPECT_EQ(Of(pot), expectedPot) << c.what;
        if (c.kind == 160) {
            // The function is asked once per added item and not a fourth time when the pot is
            // full.
            EXPECT_EQ(calls, 3);
        }
        // Full: nothing more.
        Mem().SetBytes(game.Record(kPot), Of(pot));
        EXPECT_EQ(Convert(*filler), 0u) << c.what;
        EXPECT_TRUE(Writes().empty()) << c.what;
    }

    // A kind that cannot be added stops the filling at once; no function, no filling.
    int calls = 0;
    const std::unique_ptr<OriginalItem> refused = gaibara(0)(calls);
    Fill(5, {});
    EXPECT_EQ(Convert(*refused), 0u);
    // One call shows that the hook gives up after the first refusal and does not try again for the
    // remaining slots.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Writes().empty());
    auto empty = Registered<OriginalItemTsuboKairo>();
    EXPECT_EQ(Convert(*empty), 0u);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(PotHooks, HanjuuryokuHidesItselfAndBecomesGitanOnceMoved) {
    auto heavy = Registered<OriginalItemTsuboHanjuuryokuBig>();
    Fill(5, {});
    game.Item(kPot).PlaceState(16);
    // Floor start: hidden, its place kept.
    TheGameSnapshot().floorTurns = 1;
    EXPECT_EQ(Convert(*heavy), WriteBack::kWholeRecord);
    EXPECT_EQ(pot[97], 0x08);
    // The place is packed with the first coordinate in the low byte: 4 | 5 << 8 is 1284, or
    // 0x0504, for the position (4, 5) set by Fill.
    EXPECT_EQ(ConstObjView(pot)[ItemRecord::kRememberedPosition], 4 | 5 << 8);
    Mem().SetBytes(game.Record(kPot), Of(pot));
    // Later, in its place: nothing; moved: gitan.
    TheGameSnapshot().previousFloorTurns = 1;
    TheGameSnapshot().floorTurns = 2;
    EXPECT_EQ(Convert(*heavy), 0u);
    // At (6, 5) the packed place is 1286 and no longer the remembered 1284, which is how the hook
    // can tell that the item was moved.
    game.Item(kPot).At(6, 5);
    EXPECT_EQ(Convert(*heavy), WriteBack::kWholeRecord);
    EXPECT_EQ(ConstObjView(pot)[ItemRecord::kKind], ItemKind::kGitanPile);
    // Hiding and turning into gitan both concern the item's own record, so they go through the
    // buffer and the mask, never through a direct write.
    EXPECT_TRUE(Writes().empty());
}

// ---- Driven by the hack.

// Pots of a hack on floor 5: a quiver pot, a strengthening pot and a
// splitting pot, with the hero's inventory giving the item template.
class PotHack : public sim::HackPassTest {
protected:
    // Initialised before the constructor body runs, which needs the selected hack to register its
    // pots.
    hack::VeyraHack& hack = Select<hack::VeyraHack>();

    static constexpr std::uint16_t kYatabaKind = 390;
    static constexpr std::uint16_t kKyoukaKind = 391;
    static constexpr std::uint16_t kBunretsuKind = 392;

    PotHack() {
        hack.AddOriginalItem(std::make_unique<OriginalItemTsuboYataba>(), kYatabaKind, 1, hack::kToLastFloor);
        hack.AddOriginalItem(std::make_unique<OriginalItemTsuboKyouka>(), kKyoukaKind, 1, hack::kToLastFloor);
        hack.AddOriginalItem(std::make_unique<OriginalItemTsuboBunretsu>(), kBunretsuKind, 1, hack::kToLastFloor);
        game.Item(340).Kind(160).InInventory(0);
        game.Item(341).Kind(566).Number(200);
        game.Item(342).Kind(5).Number(2);
        game.Item(343).Kind(161).Number(0);
        // The pots take records 320 to 322 and their contents 341 to 343, which leaves the first
        // free record at 300 for the copy the splitting pot makes.
        game.Item(320).Kind(kYatabaKind).Number(4).Contents({game.Record(341)}).At(3, 4);
        game.Item(321).Kind(kKyoukaKind).Number(4).Contents({game.Record(342)}).At(4, 4);
        game.Item(322).Kind(kBunretsuKind).Number(4).Contents({game.Record(343)}).At(5, 4);
    }
    Bytes Record(std::uint32_t index) { return Mem().Bytes(game.Record(index), ObjLayout::kSize); }
    // The bytes from Record live until the end of the full expression, long enough for
    // GetItemNumber to read them through the view; the view itself must not be kept.
    std::int32_t NumberOf(std::uint32_t index) { return GetItemNumber(ConstObjView(Record(index).data())); }
};

TEST_F(PotHack, PotsActOnTheirContentsThroughThePass) {
    Run(&hack::VeyraHack::Update);
    // Each pot carries its name; the pile became 10 arrows, the weapon gained 1.
    const std::string name = "矢束の壺";
    // Compares one byte more than the name has, so that the terminating zero is checked too.
    EXPECT_EQ(Mem().Bytes(game.Record(320) + ItemRecord::kOwnNameText.Offset(), name.size() + 1),
              Bytes(name.c_str(), name.c_str() + name.size() + 1));
    EXPECT_EQ(ConstObjView(Record(341).data())[ItemRecord::kKind], 129);
    EXPECT_EQ(NumberOf(341), 10);
    EXPECT_EQ(NumberOf(342), 3);
    Run(&hack::VeyraHack::Update);
    // A second pass on the same floor and turn must not strengthen the weapon again.
    EXPECT_EQ(NumberOf(342), 3);

    // A new turn: the grass is doubled into the first free record.
    SetTurns(11);
    Run(&hack::VeyraHack::Update);
    const Bytes splitting = Record(322);
    // Here the pass has stored the pot's buffer, so count, capacity and the new slot are read from
    // memory and not from a buffer as in the tests above.
    EXPECT_EQ(ConstObjView(splitting.data())[ItemRecord::kPotCount], 2);
    EXPECT_EQ(NumberOf(322), 3);
    const GameAddress copy{ConstObjView(splitting.data())[ItemRecord::kPotContents[1]]};
    EXPECT_EQ(copy, game.Record(300));
    EXPECT_EQ(Mem().Bytes(copy, ObjLayout::kSize), Mem().Bytes(game.Record(343), ObjLayout::kSize));
    EXPECT_EQ(Mem().U16(copy + ItemRecord::kKind.Offset()), 161);
    // Even now: no more copies.
    SetTurns(12);
    Run(&hack::VeyraHack::Update);
    // With the count at 2, the new turn alone is not enough; the pot would split again only once
    // its count is odd.
    EXPECT_EQ(ConstObjView(Record(322).data())[ItemRecord::kPotCount], 2);

    // The next floor: one more.
    game.EnterDungeon(2, 4);
    SetTurns(1);
    Run(&hack::VeyraHack::Update);
    // The weapon went from 2 to 3 on the first floor and gains one more on this one, which ties
    // the increase to the change of floor and not to the number of passes.
    EXPECT_EQ(NumberOf(342), 4);
}

}  // namespace
