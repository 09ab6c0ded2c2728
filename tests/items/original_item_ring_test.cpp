/*
 * Checks ring items from two sides. Definitions are filled by Reset and compared as whole maps
 * with a table of expected rows. Effects are checked in a simulated game: a ring is registered
 * with a hack driver under a kind, the hero wears that kind, one tick runs, and the hero's record
 * and the effect words are compared as bytes. Expected bytes come from a snapshot with just the
 * expected changes patched in, so a stray write fails as surely as a missing one. What a ring
 * saved when put on lives in the driver between ticks, so the order of steps matters.
 */
#include "items/original_item_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/util/bytes.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/hack_pass.h"

using namespace game;
using items::OriginalItemRing;
using items::RingRow;
using items::TextId;

namespace {

// A ring of any row.
class RowRing : public OriginalItemRing {
public:
    explicit RowRing(RingRow row) : row_(row) {}
    // Reset has to reach the row through this override, so row_ must be set before it; the
    // constructor sees to that.
    void SetItemInfo() override { SetRingInfo(row_); }

private:
    RingRow row_;
};

// One expected definition. The prices end up under value keys 128 (buy) and 132 (sell), and the
// texts are compared exactly, line breaks included.
struct Expected {
    RingRow row;
    const char* name;
    const char* reading;
    std::int32_t buy;
    std::int32_t sell;
    const char* description;
};

// The rings' texts and prices as the game's players know them.
const Expected kExpected[] = {
    {RingRow::k2000yoke, "2000の腕輪", "2000のうでわ", 2000, 1000, "サビよけ\n呪いよけ\n混乱よけ\nねむらず\n必着"},
    {RingRow::kBaisoku, "倍速の腕輪", "ばいそくのうでわ", 10000, 5000, "倍速になるが、HPが半分になる。"},
    {RingRow::kBakuen_yoke, "爆炎よけの腕輪", "ばくえんよけのうでわ", 7200, 3600, "爆風、炎ダメージを受けなくなる"},
    {RingRow::kBakufuu_yoke, "爆風よけの腕輪", "ばくふうよけのうでわ", 3600, 1800, "爆風ダメージを受けなくなる"},
    {RingRow::kDengeki_yoke, "電撃よけの腕輪", "でんげきよけのうでわ", 2400, 1200, "電撃ダメージを受けなくなる"},
    {RingRow::kFaito, "ファイトの腕輪", "ふぁいとのうでわ", 20000, 5000, "ファイト状態になる。"},
    {RingRow::kFukou, "不幸の腕輪", "ふこうのうでわ", 15000, 7000, "経験値が減っていく。"},
    {RingRow::kFuyuu, "浮遊の腕輪", "ふゆうのうでわ", 10000, 3500, "水面を歩ける。\nワナにもかからなくなる"},
    {RingRow::kHaramochi, "ハラモチの腕輪", "はらもちのうでわ", 15000, 7500, "満腹度減少速度が2/3になる"},
    {RingRow::kHicchu, "必中の腕輪", "ひっちゅうのうでわ", 4000, 2000, "攻撃がはずれなくなる。"},
    {RingRow::kHonoo_yoke, "炎よけの腕輪", "ほのおよけのうでわ", 3600, 1800, "炎ダメージを受けなくなる"},
    {RingRow::kIkari, "激怒の腕輪", "げきどのうでわ", 20000, 5000, "イカリ状態になる。"},
    {RingRow::kInochi, "いのちの腕輪", "いのちのうでわ", 8000, 4000, "装備するとHP50回復。\nはずすとHP50減少。"},
    {RingRow::kKaifuku, "回復の腕輪", "かいふくのうでわ", 10000, 5000, "満腹度減少速度が2倍になるが\n1TにHPが5回復する"},
    {RingRow::kKaifuku2, "回復の腕輪", "かいふくのうでわ", 5000, 2500, "満腹度減少速度が6倍になるが\n1TにHPが3回復する"},
    {RingRow::kKaifuku3, "回復の腕輪", "かいふくのうでわ", 5000, 2500, "満腹度減少速度が2倍になるが\nHP回復量が増える"},
    {RingRow::kKaifuku4, "回復の腕輪", "かいふくのうでわ", 10000, 5000, "満腹度減少速度が6倍になるが\n1TにHPが5回復する"},
    {RingRow::kKurokoge, "黒焦げの腕輪", "くろこげのうでわ", 0, 0, "燃えつきた"},
    {RingRow::kLevelkotei, "レベル固定の腕輪", "れべるこていのうでわ", 15000, 7000, "レベルが上下しなくなる。\n経験値は蓄積される。"},
    {RingRow::kMahouyoke, "魔法よけの腕輪", "まほうよけのうでわ", 10000, 5000, "魔法が効かなくなる。"},
    {RingRow::kMamonoyoke, "魔物よけの腕輪", "まものよけのうでわ", 10000, 5000, "モンスターが沸かなくなる。"},
    {RingRow::kMezamashi, "目覚ましの腕輪", "めざましのうでわ", 3000, 1000, "モンスターを起こす。"},
    {RingRow::kMikawashi, "みかわしの腕輪", "みかわしのうでわ", 8000, 4000, "身かわし状態になる。\nとてももろい。"},
    {RingRow::kMikiri, "心眼の腕輪", "しんがんのうでわ", 10000, 5000, "攻撃をかわしやすくなる。"},
    {RingRow::kNfuu, "んふうの腕輪", "んふうのうでわ", 10000, 5000, "剣か盾に合成すると印が1つ増える"},
    {RingRow::kNoroi, "呪いの腕輪", "のろいのうでわ", 4200, 2100, "ノロージョの怨念が込められている\nありがたい腕輪"},
    {RingRow::kOnigiri, "おにぎりの腕輪", "おにぎりのうでわ", 5000, 2500, "おにぎりになっている時間が短くなる"},
    {RingRow::kOnnen, "怨念の腕輪", "おんねんのうでわ", 15000, 7500, "ダメージを受けると\n相手が呪い状態になる事がある。"},
    {RingRow::kRenkin, "錬金術師の腕輪", "れんきんじゅつし", 10000, 5000, "レンキンチャンス"},
    {RingRow::kRing, "腕輪の腕輪", "うでわのうでわ", 7500, 3000, "腕輪を守る腕輪。"},
    {RingRow::kShirushi, "印の腕輪", "いんのうでわ", 30000, 15000, "剣か盾に合成すると印が1つ増える"},
    {RingRow::kSuichu, "水中の腕輪", "すいちゅうのうでわ", 8000, 4000, "水中に入ることができる。"},
    {RingRow::kTodo, "鍵の腕輪", "かぎのうでわ", 5000, 2500, "アイテムを盗まれなくなる。"},
    {RingRow::kToumei, "エーテルデビルの腕輪", "えーてるでびるのうでわ", 10000, 5000, "透明状態になるが\n最大HPと最大満腹度が減っていく"},
    {RingRow::kYayagaze, "ややゲイズな腕輪", "ややげいずなうでわ", 5000, 2500, "ゲイズ系の魔法を無効化する"},
    {RingRow::kYobou, "予防の腕輪", "よぼうのうでわ", 7500, 3000, "状態異常無効になる。"},
    {RingRow::kYokukiki, "活性の腕輪", "かっせいのうでわ", 10000, 5000, "よくきき状態になる。"},
};
// A ring row added without a line in the table stops the build here instead of going untested.
static_assert(std::size(kExpected) == items::kRingRowCount);

// Every ring defines the five common fields (the burnt one with look 19),
// its prices and its three texts, and nothing else.
TEST(OriginalItemRing, EveryRowDefinesTheCommonFieldsItsPricesAndTexts) {
    for (const Expected& ring : kExpected) {
        // A new item for each row, so no entry of the row before can hide one that is missing.
        RowRing item(ring.row);
        item.Reset(100);
        const std::uint16_t look = ring.row == RingRow::kKurokoge ? 19 : 1;
        const std::map<std::int32_t, std::uint16_t> fields = {
            {448, look}, {450, 0}, {458, 4050}, {462, 4070}, {482, 43738}};
        // Whole maps are compared, so an extra field fails just like a wrong value.
        EXPECT_EQ(item.recordFields, fields) << ring.name;
        // For the first row this expects 128 to hold 2000 and 132 to hold 1000.
        EXPECT_EQ(item.values, (std::map<std::int32_t, std::int32_t>{{128, ring.buy}, {132, ring.sell}})) << ring.name;
        const std::map<std::int32_t, std::string> texts = {
            {TextId::kName, ring.name}, {TextId::kReading, ring.reading}, {TextId::kDescription, ring.description}};
        EXPECT_EQ(item.texts, texts) << ring.name;
        EXPECT_TRUE(item.recordBytes.empty());
        EXPECT_TRUE(item.recordBits.empty());
    }
}


// ---- Held on the hero, through the hack driver ----

constexpr std::uint16_t kFaitoKind = 100;
constexpr std::uint16_t kHicchuKind = 101;
constexpr std::uint16_t kBakuenKind = 102;
constexpr std::uint16_t kHonooKind = 103;
constexpr ObjField<std::uint16_t> kFaitoCounter = CharaRecord::kStatusCounters[17];
constexpr ObjField<std::uint8_t> kHicchuByte = CharaRecord::kFlagByte102;
// Bit 0x20 of byte 102. The case table further down writes the same pair as 0x6620, since 102 is
// 0x66.
constexpr std::uint8_t kHicchuBit = 0x20;

// A running game on floor 3 with a hack driver that has no rings yet; tests register theirs
// afterwards. The members are built before the constructor's body runs, so the body can already
// drive hack although it is declared last.
class RingGame : public sim::AttachedGameTest {
protected:
    RingGame() : AttachedGameTest(sim::Start::kGame) {
        game.EnterDungeon(kDungeon, 3);
        game.SetWorkArea(GameWorkArea::kFloorTurns, 10);
        // One tick without rings, so the driver has already met this floor when a test begins to
        // change things.
        Drive();
    }

    // One tick of the program running the hack.
    void Drive() { Tick([&] { hack.Update(); }); }

    template <typename Ring>
    void Register(std::uint16_t kind) {
        // The driver takes ownership of the ring. The range runs from floor 1 to the last, so it
        // covers both floors used here, 3 and 4.
        hack.AddOriginalItem(std::make_unique<Ring>(), kind, 1, hack::kToLastFloor);
    }

    // The hero wears items of these kinds (records 400 on), nothing else.
    void Wear(const std::vector<std::uint16_t>& kinds) { sim::WearKinds(game, kinds); }

    GameAddress Words() { return (game.ObjTable() + GameWorkArea::kEffectWords).address; }
    // The index counts bytes, not words: 16 means bytes 16 and 17, and the next word is 18. An odd
    // index would straddle two words.
    void SetWord(std::uint8_t index, std::uint16_t value) { Mem().SetU16(Words() + index, value); }
    // Returns a copy, so a snapshot taken before a tick keeps its old bytes while the game's
    // memory moves on.
    std::vector<std::uint8_t> HeroBytes() { return Mem().Bytes(game.Record(ObjTable::kHeroRecord), ObjLayout::kSize); }
    std::vector<std::uint8_t> WordBytes() { return Mem().Bytes(Words(), GameWorkArea::kEffectWords.kCount); }

    static constexpr std::uint8_t kDungeon = 2;
    hack::VeyraHack hack;
};

// The game's state and what the worn rings make of it, tick by tick: the
// hero's record and the effect words byte for byte.
TEST_F(RingGame, RingsHoldTheirStatusWhileWornAndGiveItBackAtTakeOff) {
    Register<items::OriginalItemRingFaito>(kFaitoKind);
    Register<items::OriginalItemRingHicchu>(kHicchuKind);
    Register<items::OriginalItemRingBakuen_yoke>(kBakuenKind);
    Register<items::OriginalItemRingHonoo_yoke>(kHonooKind);
    // Non-zero start values, so that leaving a field alone can be told from clearing it.
    game.Hero().Set(kFaitoCounter, 3);
    SetWord(16, 5);
    // One tick of the story: the action and the worn kinds come before it, the last four fields
    // are what must stand after it. The steps share one game and one driver, so each builds on the
    // state the one before left, and moving or removing a step changes what the later ones should
    // expect.
    struct Step {
        const char* what;
        std::function<void()> game;  // what the game or the player does before the tick
        std::vector<std::uint16_t> worn;
        std::uint16_t counter;
        bool bit;
        std::uint16_t word16;
        std::uint16_t word18;
    };
    // The inner function runs only later, in the loop, so it copies the value; a reference to the
    // parameter would dangle by then.
    auto setCounter = [&](std::uint16_t value) { return [=, this] { game.Hero().Set(kFaitoCounter, value); }; };
    // Writes the whole byte, clearing the other bits too; the expected byte is likewise either the
    // mask alone or 0.
    auto setBit = [&](bool on) { return [=, this] { game.Hero().Set(kHicchuByte, on ? kHicchuBit : 0); }; };
    const auto nothing = [] {};
    const auto nextFloor = [this] {
        game.EnterDungeon(kDungeon, 4);
        game.SetWorkArea(GameWorkArea::kFloorTurns, 1);
    };
    // The counter shows the saving rule. It starts at 3 and reads 0xFFFF once the ring is on. The
    // game then writes 7 while the ring is worn; the tick takes 7 as the new value to give back
    // and holds 0xFFFF again, so taking the ring off yields 7, not 3. Later the game writes 0 in
    // the same step as the ring comes off, and that 0 stands instead of the saved 7. The bit works
    // alike: set before the ring it stays set, clear before it is cleared again.
    const Step steps[] = {
        {"nothing worn", nothing, {}, 3, false, 5, 0},
        {"bit set by the game, then put on", setBit(true), {kFaitoKind, kHicchuKind, kBakuenKind}, 0xFFFF, true,
         0xFFFF, 0xFFFF},
        {"the game cures the status", setCounter(7), {kFaitoKind, kHicchuKind, kBakuenKind}, 0xFFFF, true, 0xFFFF,
         0xFFFF},
        {"a second ring on word 16", nothing, {kFaitoKind, kHicchuKind, kBakuenKind, kHonooKind}, 0xFFFF, true,
         0xFFFF, 0xFFFF},
        // The fire ring saved nothing (the word was held already) and gives 0 back.
        {"taken off", nothing, {kBakuenKind}, 7, true, 0, 0xFFFF},
        {"the other ring holds word 16 again", nothing, {kBakuenKind}, 7, true, 0xFFFF, 0xFFFF},
        {"put on with the bit clear", setBit(false), {kFaitoKind, kHicchuKind, kBakuenKind}, 0xFFFF, true, 0xFFFF,
         0xFFFF},
        {"ran out as it is taken off", setCounter(0), {kBakuenKind}, 0, false, 0xFFFF, 0xFFFF},
        // The blast ring gives back what it saved: 0 and the 0 its partner left.
        {"taken off", nothing, {}, 0, false, 0, 0},
        {"put on again", setCounter(9), {kFaitoKind, kHicchuKind, kBakuenKind}, 0xFFFF, true, 0xFFFF, 0xFFFF},
        {"worn into the next floor", nextFloor, {kFaitoKind, kHicchuKind, kBakuenKind}, 0xFFFF, true, 0xFFFF,
         0xFFFF},
        // What was saved on the floor before is forgotten; the bit set there stays.
        {"taken off on the next floor", nothing, {}, 0, true, 0, 0},
    };
    for (const Step& step : steps) {
        step.game();
        Wear(step.worn);
        // Taken after the action and the change of rings but before the tick, so any difference
        // found later was made by the tick itself.
        std::vector<std::uint8_t> hero = HeroBytes();
        std::vector<std::uint8_t> words = WordBytes();
        Drive();
        // Only the counter, the bit's byte and words 16 and 18 are patched; the remaining bytes
        // must come through the tick unchanged.
        StoreSaturatedU16(hero.data(), kFaitoCounter.Offset(), step.counter);
        hero[kHicchuByte.Offset()] = step.bit ? kHicchuBit : 0;
        StoreSaturatedU16(words.data(), 16, step.word16);
        StoreSaturatedU16(words.data(), 18, step.word18);
        EXPECT_EQ(HeroBytes(), hero) << step.what;
        EXPECT_EQ(WordBytes(), words) << step.what;
    }
}


// Each ring class: its row's definition, and what it holds while worn (a
// u16 counter at its offset, a bit as byte << 8 | mask, effect words by
// byte index), given back when it is taken off. The rings of the
// definition alone hold nothing.
TEST_F(RingGame, EachRingHoldsItsOwnStatus) {
    struct Case {
        RingRow row;
        // A factory rather than a ring, because the driver takes ownership of what it is given.
        std::function<std::unique_ptr<items::OriginalItem>()> make;
        std::vector<std::uint16_t> counters;
        // 32 bits are needed because the byte offset can exceed 255: 0x15708 is byte 0x157 (343)
        // with mask 0x08.
        std::vector<std::uint32_t> bits;
        std::vector<std::uint8_t> words;
    };
    // The ring type appears in no argument and cannot be deduced, hence the explicit
    // make.operator() calls in the table. The result is a function that builds the ring when
    // called.
    const auto make = []<typename Ring>() { return [] { return std::unique_ptr<items::OriginalItem>(new Ring); }; };
    const Case cases[] = {
        {RingRow::kFaito, make.operator()<items::OriginalItemRingFaito>(), {434}, {}, {}},
        {RingRow::kIkari, make.operator()<items::OriginalItemRingIkari>(), {442}, {}, {}},
        {RingRow::kYokukiki, make.operator()<items::OriginalItemRingYokukiki>(), {420}, {}, {}},
        {RingRow::kHicchu, make.operator()<items::OriginalItemRingHicchu>(), {}, {0x6620}, {}},
        {RingRow::kMahouyoke, make.operator()<items::OriginalItemRingMahouyoke>(), {}, {0x15708}, {}},
        {RingRow::kSuichu, make.operator()<items::OriginalItemRingSuichu>(), {}, {0x15701}, {}},
        {RingRow::kYobou, make.operator()<items::OriginalItemRingYobou>(), {}, {0x15740}, {}},
        {RingRow::kMikawashi, make.operator()<items::OriginalItemRingMikawashi>(), {}, {}, {0}},
        {RingRow::kMikawashi, make.operator()<items::OriginalItemRingMikawashi_hibi>(), {}, {}, {0}},
        {RingRow::kFuyuu, make.operator()<items::OriginalItemRingHolding<RingRow::kFuyuu>>(), {}, {}, {6}},
        {RingRow::kMikiri, make.operator()<items::OriginalItemRingMikiri>(), {}, {}, {12}},
        {RingRow::kHonoo_yoke, make.operator()<items::OriginalItemRingHonoo_yoke>(), {}, {}, {16}},
        {RingRow::kBakufuu_yoke, make.operator()<items::OriginalItemRingBakufuu_yoke>(), {}, {}, {18}},
        {RingRow::kDengeki_yoke, make.operator()<items::OriginalItemRingDengeki_yoke>(), {}, {}, {20}},
        {RingRow::kBakuen_yoke, make.operator()<items::OriginalItemRingBakuen_yoke>(), {}, {}, {16, 18}},
        {RingRow::kKurokoge, make.operator()<items::OriginalItemRingKurokoge>(), {}, {}, {}},
        {RingRow::kNfuu, make.operator()<items::OriginalItemRingNfuu>(), {}, {}, {}},
        {RingRow::kShirushi, make.operator()<items::OriginalItemRingShirushi>(), {}, {}, {}},
        {RingRow::kYayagaze, make.operator()<items::OriginalItemRingYayagaze>(), {}, {}, {}},
    };
    // One kind serves all cases, since each has a driver of its own with a single ring in it.
    constexpr std::uint16_t kKind = 110;
    // The counters used by the cases start at 4, so giving back the old value differs from merely
    // writing 0.
    for (const std::uint32_t counter : {420u, 434u, 442u}) {
        Mem().SetU16(game.Record(ObjTable::kHeroRecord) + counter, 4);
    }
    // Fills the words at bytes 0 to 22 with 3, so that holding or clearing a wrong word shows up.
    for (std::uint8_t index = 0; index < 24; index += 2) SetWord(index, 3);
    // One baseline for all cases: a case has to end exactly here, because the next one starts from
    // it.
    const std::vector<std::uint8_t> hero = HeroBytes();
    const std::vector<std::uint8_t> words = WordBytes();
    for (const Case& c : cases) {
        RowRing definition(c.row);
        definition.Reset(kKind);
        // A new driver for each case, so no saved value passes from one ring to the next.
        hack::VeyraHack ringHack;
        const std::string name = std::string(items::RingDefinitionOf(c.row).name);
        // The ring now belongs to the driver, so its definition is compared through this callback.
        ringHack.AddOriginalItem(c.make(), kKind, 1, hack::kToLastFloor, [&](items::OriginalItem& ring) {
            EXPECT_EQ(ring.recordFields, definition.recordFields) << name;
            EXPECT_EQ(ring.values, definition.values) << name;
            EXPECT_EQ(ring.texts, definition.texts) << name;
        });
        std::vector<std::uint8_t> heldHero = hero;
        std::vector<std::uint8_t> heldWords = words;
        for (const std::uint16_t counter : c.counters) StoreSaturatedU16(heldHero.data(), counter, 0xFFFF);
        // Sets just the masked bit; the other bits of that byte must stay as they were. For 0x6620
        // this is byte 102 with 0x20 added.
        for (const std::uint32_t bit : c.bits) heldHero[bit >> 8] |= static_cast<std::uint8_t>(bit & 0xFF);
        for (const std::uint8_t index : c.words) StoreSaturatedU16(heldWords.data(), index, 0xFFFF);

        Wear({kKind});
        // The driver's first update must already hold the status, within the same tick in which it
        // first meets the ring.
        Tick([&] { ringHack.Update(); });
        EXPECT_EQ(HeroBytes(), heldHero) << name;
        EXPECT_EQ(WordBytes(), heldWords) << name;
        Wear({});
        // Taking the ring off also needs a tick, as the old values come back during the update.
        Tick([&] { ringHack.Update(); });
        EXPECT_EQ(HeroBytes(), hero) << name;
        EXPECT_EQ(WordBytes(), words) << name;
    }
}

// The brittle dodge ring keeps every live bracelet of its kind at +404 = 0
// and +406 = 1; other records and a bracelet already there are not written.
TEST_F(RingGame, TheBrittleDodgeRingKeepsItsBraceletsAtOneUse) {
    constexpr std::uint16_t kKind = 104;
    Register<items::OriginalItemRingMikawashi_hibi>(kKind);
    // Records 300, 301 and 304 are to be looked after, whether placed on the floor or carried.
    // Record 302 is ruled out by its place state 48 and record 303 by its kind.
    game.Item(300).Kind(kKind).At(3, 4);
    game.Item(301).Kind(kKind).InInventory(0);
    game.Item(302).Kind(kKind).At(5, 4).PlaceState(48);
    game.Item(303).Kind(kKind + 1).At(6, 4);
    game.Item(304).Kind(kKind).At(7, 4);
    Drive();  // the definition goes into the bracelets of the kind

    struct Case {
        std::uint32_t record;
        std::uint16_t durability;
        std::uint16_t aux;
        bool kept;
    };
    // Record 300 has both values wrong. Record 301 has the right durability and only the second
    // value wrong, which must be enough to cause a write. Record 304 already holds 0 and 1, so it
    // must stay untouched.
    const Case cases[] = {
        {300, 3, 0, true}, {301, 0, 2, true}, {302, 3, 0, false}, {303, 3, 0, false}, {304, 0, 1, false},
    };
    std::vector<std::vector<std::uint8_t>> expected;
    for (const Case& c : cases) {
        // Set after the first tick; set earlier, the values could be overwritten by the definition
        // or already corrected before the tick under test.
        game.Item(c.record).Set(ItemRecord::kDurability, c.durability).Set(ItemRecord::kAuxValue, c.aux);
        std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(c.record), ObjLayout::kSize);
        if (c.kept) {
            StoreSaturatedU16(bytes.data(), ItemRecord::kDurability.Offset(), 0);
            StoreSaturatedU16(bytes.data(), ItemRecord::kAuxValue.Offset(), 1);
        }
        expected.push_back(bytes);
    }
    // Drops the writes of the setup and the first tick, so the log holds only those of the tick
    // under test.
    game.ClearWriteLog();
    Drive();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::uint32_t from = game.Record(cases[k].record).Value();
        EXPECT_EQ(Mem().Bytes(game.Record(cases[k].record), ObjLayout::kSize), expected[k]) << cases[k].record;
        // The bytes alone cannot show whether record 304 was rewritten with the values it already
        // had, so the log is searched for a write starting inside the record, its end excluded.
        const bool written = std::ranges::any_of(
            Writes(), [&](const Write& write) { return write.first >= from && write.first < from + ObjLayout::kSize; });
        EXPECT_EQ(written, cases[k].kept) << cases[k].record;
    }
}

}  // namespace
