/*
 * Checks a family of custom shield items at three levels: the definition each class builds, the
 * hook it runs on one record buffer, and its behaviour when the hack driver runs whole passes. A
 * shield is reset onto an item kind first, and its fields, prices and texts are then compared, or
 * its floor-start writes are read from the write log. The hook tests call ObjConvert directly and
 * compare the seal slots with the returned write-back mask. The driver tests register shields with
 * the hack, change the simulated game between passes and compare raw bytes before and after, so an
 * unexpected change in the compared bytes fails too. Steps in those tests build on one another and
 * must keep their order.
 */
#include "items/original_item_shield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/util/bytes.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/item_definition.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/hack_pass.h"
#include "support/item_buffer.h"

using namespace game;
using items::OriginalItem;
using items::TextId;

namespace {

using Bytes = std::vector<std::uint8_t>;
using MakeShield = std::function<std::unique_ptr<OriginalItem>()>;

// Returns a factory rather than an item, so tables can hold different shield classes in one
// column. The unique_ptr to the class converts to a unique_ptr to OriginalItem on return, and each
// call builds a fresh item that still has to be Reset onto a kind.
template <class Shield>
MakeShield Make() {
    return [] { return std::make_unique<Shield>(); };
}

// ---- Definitions ----

struct ExpectedShield {
    // Called inside the test's loop, so one row's item shares no state with another's.
    MakeShield make;
    std::string name;
    std::string reading;
    std::int32_t buy;
    std::int32_t sell;
    std::uint16_t capacity;
    std::uint16_t strength;
    std::uint16_t ownSeal;
    // Not stored on the item as it stands: the test turns it into the word expected at +354
    // through Word36Of, so 58 here means 1058 there.
    std::uint16_t referenceKind;
    std::uint16_t flags;
    std::string description;
};

// The shields as the game's players know them.
const std::vector<ExpectedShield>& Expected() {
    using namespace items;
    // Built on the first call and kept for the whole run, which is what makes returning a
    // reference valid.
    static const std::vector<ExpectedShield> rows = {
        {Make<OriginalItemShieldBakuhatsunabari>(), "爆発隠の盾", "ばくはつなばりのたて", 5000, 2000, 12, 6, 58, 58, 0,
         "地雷などの、爆発によるダメージが減る。"},
        {Make<OriginalItemShieldChikara>(), "ちからの盾", "ちからのたて", 4000, 2000, 4, 6, 83, 70, 0,
         "攻撃をうけるとすこしHP回復"},
        {Make<OriginalItemShieldFire>(), "火の盾", "ひのたて", 2000, 1000, 3, 0, 81, 65, 0, "炎のダメージが減る。"},
        {Make<OriginalItemShieldGin2>(), "銀の盾", "ぎんのたて", 5000, 2500, 0, 0, 94, 48, 0, "投げたときすりぬける"},
        {Make<OriginalItemShieldGin>(), "銀の盾", "ぎんのたて", 5000, 2500, 5, 12, 94, 48, 0, "投げたときすりぬける"},
        {Make<OriginalItemShieldGomKami>(), "ゴム神盾", "ごむごっどしーるど", 10000, 5000, 8, 15, 76, 71, 0,
         "ゴム イズ ゴッド"},
        {Make<OriginalItemShieldGomRasen>(), "ラセンゴムの盾", "らせんごむのたて", 20000, 7000, 12, 56, 76, 60, 0,
         "説明不要。"},
        {Make<OriginalItemShieldGomSenshi>(), "ゴム戦士の盾", "ごむせんしのたて", 6000, 3000, 5, 9, 76, 73, 0,
         "ゴム戦士が愛用していた盾。"},
        {Make<OriginalItemShieldGourainabari>(), "轟雷ナバリの盾", "ごうらいなばりのたて", 30000, 15000, 6, 18, 58, 58,
         32, "衝撃から身を守るために作られた盾。"},
        {Make<OriginalItemShieldHanekaeshi>(), "はねかえしの盾", "はねかえしのたて", 20000, 10000, 5, 7, 65, 71, 0,
         "上から落ちてきた物以外を跳ね返す"},
        {Make<OriginalItemShieldHaramochi2>(), "ハラモチの盾", "はらもちのたて", 2000, 1000, 10, 4, 55, 45, 0,
         "おなかの減るスピードが半分になる。"},
        {Make<OriginalItemShieldHaramochi>(), "ハラモチの盾", "はらもちのたて", 2000, 1000, 5, 2, 55, 45, 2,
         "おなかの減るスピードが半分になる。\nサビない"},
        {Make<OriginalItemShieldIce>(), "アイスシールド", "あいすしーるど", 15000, 7500, 6, 16, 0, 50, 0,
         "防御力の高い盾。"},
        {Make<OriginalItemShieldIrontodo>(), "アイアントドの盾", "あいあんとどのたて", 30000, 15000, 6, 18, 60, 59, 32,
         "盗みと逃げの魂が染み付いた盾。"},
        {Make<OriginalItemShieldIyashi>(), "癒しの盾", "いやしのたて", 6600, 3000, 3, 2, 0, 62, 0,
         "HPが1Tに1回復する\n合成しても印はつかない"},
        {Make<OriginalItemShieldKaenNyudo>(), "火炎入道の盾", "かえんにゅうどうのたて", 7600, 3800, 6, 10, 0, 49, 0,
         "あたたかい。"},
        {Make<OriginalItemShieldKillercounter>(), "キラーカウンター", "きらーかうんたー", 4000, 2000, 11, 6, 56, 51, 0,
         "敵から受けたダメージの一部を、\n相手にはね返す。"},
        {Make<OriginalItemShieldMamuru>(), "マムルの盾", "まむるのたて", 20000, 10000, 10, 0, 0, 45, 0,
         "マムルたちには装備できなかった\nので諦めたらしい"},
        {Make<OriginalItemShieldMikakedaoshi>(), "みかけだおしの盾", "みかけだおしのたて", 10000, 5000, 8, 2, 0, 60, 0,
         "見た目は強そうだが弱いぞ。\n高く売れるぞ。"},
        {Make<OriginalItemShieldMiyaburi>(), "見破りの盾", "みやぶりのたて", 3000, 1000, 1, 10, 90, 54, 0,
         "攻撃してきた敵の正体がわかる"},
        {Make<OriginalItemShieldMokkou>(), "木甲の盾", "もっこうのたて", 3500, 500, 6, 4, 62, 47, 2,
         "木で作られた盾。木製なのでサビない。"},
        {Make<OriginalItemShieldMujirushi>(), "無印良品の盾", "むじるしりょうひん", 5000, 2500, 0, 30, 0, 57, 0,
         "印数は少ないが防御力が高い盾。"},
        {Make<OriginalItemShieldNemuri2>(), "安らぎの盾", "やすらぎのたて", 7000, 3500, 8, 1, 89, 70, 32,
         "他の盾に合成不可能\n敵を眠らせることがある"},
        {Make<OriginalItemShieldNemuri>(), "眠りの盾", "ねむりのたて", 5000, 2500, 3, 3, 89, 53, 0,
         "敵を眠らせることがある"},
        {Make<OriginalItemShieldOnigiri>(), "にぎりへんげの盾", "にぎりへんげのたて", 3000, 1300, 5, 9, 93, 64, 0,
         "自分がおにぎりに変化しやすい"},
        {Make<OriginalItemShieldOtogiri>(), "弟切草の盾", "おとぎりそうのたて", 2000, 1000, 3, 2, 83, 64, 0,
         "攻撃をうけるとすこしHP回復"},
        {Make<OriginalItemShieldReflector>(), "リフレクター", "りふれくたー", 15000, 7500, 4, 6, 65, 71, 0,
         "上から落ちてきた物以外を跳ね返す"},
        {Make<OriginalItemShieldRyujin>(), "竜神の盾", "りゅうじんのたて", 30000, 15000, 6, 18, 61, 49, 32,
         "雨を降らせる事ができる龍神が\n宿るといわれる盾。"},
        {Make<OriginalItemShieldSeinaru>(), "聖なる盾", "せいなるたて", 5000, 2500, 5, 8, 67, 63, 64, "呪いをうけない"},
        {Make<OriginalItemShieldShifuku>(), "至福の盾", "しふくのたて", 15000, 3500, 5, 7, 88, 55, 0,
         "攻撃を受けると経験値を多めにもらえる"},
        {Make<OriginalItemShieldShingan>(), "心眼の盾", "しんがんのたて", 30000, 15000, 9, 12, 54, 54, 32,
         "悟りの境地に達し\n面白いように敵の動きが読める。"},
        {Make<OriginalItemShieldShugouseki>(), "朱剛石の盾", "しゅごうせきのたて", 12000, 3000, 5, 12, 0, 73, 0,
         "朱剛石と呼ばれる赤くて\nかたい石から作られた盾。"},
        {Make<OriginalItemShieldSoukoukabura>(), "装甲カブラサライ", "そうこうかぶらさらい", 15000, 7500, 5, 15, 0, 60,
         0, "天才刀工師カブラが作った\n幻ともいえる盾。"},
        {Make<OriginalItemShieldTenkuu>(), "天空の盾", "てんくうのたて", 200000, 0, 5, 14, 53, 53, 0,
         "伝説の勇者のみが装備できる\n魔法をはねかえす"},
        {Make<OriginalItemShieldYakusou>(), "薬草の盾", "やくそうのたて", 1000, 500, 3, 2, 82, 64, 0,
         "攻撃をうけるとちょっぴりHP回復"},
        {Make<OriginalItemShieldYuushaNoTate>(), "勇者の盾", "ゆうしゃのたて", 65535, 32767, 8, 30, 0, 63, 0,
         "剣と共鳴しない。"},
    };
    return rows;
}

// The synthetic block's word +36 of shield kind k is 1000 + k.
constexpr std::uint16_t Word36Of(std::uint16_t kind) { return static_cast<std::uint16_t>(1000 + kind); }

// Gives the definition tests a simulated game and helpers that spell expected writes as pairs of
// block offset and bytes. The tests compare whole write lists, so order, width and value all
// count.
class ShieldDefinitions : public sim::AttachedGameTest {
protected:
    // The classes are all reset onto this one kind, so the expected columns address a single
    // ITEMDATA entry whatever shield is under test.
    static constexpr std::uint16_t kKind = 50;

    // Low byte first, as in the write log: Word(4051) is 0x0FD3 and gives {0xD3, 0x0F}. Columns
    // one byte wide are written as a plain {n} in the expectations instead.
    static Bytes Word(std::uint16_t value) {
        Bytes bytes;
        AppendU16LE(bytes, value);
        return bytes;
    }
    // Offset within the block, not an absolute address, because that is what the logged writes
    // carry. The kind must have an ITEMDATA entry.
    static std::uint32_t Column(std::uint32_t column) { return ItemDataEntryOf(kKind).value().Value() + column; }
    // The floor start's writes after those every custom item of a shield
    // kind makes (the category word).
    std::vector<Write> OwnFloorStart(OriginalItem& shield) {
        // A plain item on the same kind shows which writes are common. Taking them from a real run
        // keeps the expectations below free of bytes that do not belong to the shield.
        OriginalItem bare;
        bare.Reset(kKind);
        game.ClearWriteLog();
        bare.WriteItemData(kKind);
        const std::vector<Write> common = BlockWrites();
        shield.Reset(kKind);
        // Clearing here drops the bare item's writes. Without it the log would hold both runs and
        // the common part would appear twice.
        game.ClearWriteLog();
        EXPECT_EQ(shield.WriteItemData(kKind), 0);
        std::vector<Write> all = BlockWrites();
        EXPECT_TRUE(std::equal(common.begin(), common.end(), all.begin())) << "the common writes come first";
        // Cuts the common writes off the front by count, leaving the shield's own: nine for
        // Tenkuu, three for the partner's shield.
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(common.size(), all.size())));
        return all;
    }
};

// Every class: its seal capacity, the record fields with +354 of its
// reference kind, prices, +346 and three texts, and nothing else.
TEST_F(ShieldDefinitions, EveryClassDefinesItsRowsFieldsPricesAndTexts) {
    // Ties the table to the number of rows the code defines, so a shield added there without an
    // expectation here stops the test at once.
    ASSERT_EQ(Expected().size(), items::kShieldRowCount);
    for (const ExpectedShield& shield : Expected()) {
        const std::unique_ptr<OriginalItem> item = shield.make();
        // The word at +354 depends on a kind's data, so the item has to be attached to a kind
        // before its maps are compared.
        item->Reset(kKind);
        EXPECT_EQ(item->sealCapacity, shield.capacity) << shield.name;
        EXPECT_EQ(item->keepSealCapacity, 0) << shield.name;
        // Compared as a whole map, so an extra offset fails as surely as a wrong value. Zeros must
        // be present, not left out: the fire shield has {348, 0}, {350, 3} and {354, 1065}. The
        // entries 346, 448, 458 and 462 are the same for every row.
        const std::map<std::int32_t, std::uint16_t> fields = {
            {346, 10},           {348, shield.strength}, {350, shield.capacity}, {354, Word36Of(shield.referenceKind)},
            {444, shield.ownSeal}, {448, 1},             {450, shield.flags},    {458, 4051},
            {462, 4070}};
        EXPECT_EQ(item->recordFields, fields) << shield.name;
        // Prices are held in 32 bits, so Tenkuu's 200000 appears here in full even though its
        // floor start has no write for it.
        EXPECT_EQ(item->values, (std::map<std::int32_t, std::int32_t>{{128, shield.buy}, {132, shield.sell}}))
            << shield.name;
        const std::map<std::int32_t, std::string> texts = {{TextId::kName, shield.name},
                                                           {TextId::kReading, shield.reading},
                                                           {TextId::kDescription, shield.description}};
        EXPECT_EQ(item->texts, texts) << shield.name;
        // Byte and bit overrides are kept in separate maps from the words, so they need their own
        // checks to prove that nothing else is defined.
        EXPECT_TRUE(item->recordBytes.empty()) << shield.name;
        EXPECT_TRUE(item->recordBits.empty()) << shield.name;
    }
}

// The partner's shield keeps its records' capacity and defines no strength,
// seals or flags.
TEST_F(ShieldDefinitions, TheFriendShieldCarriesPricesAndTextsAndKeepsTheCapacity) {
    items::OriginalItemShieldFriend shield;
    shield.Reset(kKind);
    // -1 rather than 0 marks a shield that sets no capacity. 0 is a real capacity, as the rows for
    // Gin2 and Mujirushi show.
    EXPECT_EQ(shield.sealCapacity, -1);
    EXPECT_EQ(shield.keepSealCapacity, 1);
    EXPECT_EQ(shield.recordFields, (std::map<std::int32_t, std::uint16_t>{{346, 10}, {354, Word36Of(48)}}));
    EXPECT_EQ(shield.values, (std::map<std::int32_t, std::int32_t>{{128, 20000}, {132, 1000}}));
    const std::map<std::int32_t, std::string> texts = {
        {TextId::kName, "盾"}, {TextId::kReading, "たて"}, {TextId::kDescription, "仲間が装備している盾と\n同等の能力を持つ。"}};
    EXPECT_EQ(shield.texts, texts);
}

// The kind's definition record at floor start: the columns of the fields in
// offset order, then the prices that fit a u16.
TEST_F(ShieldDefinitions, FloorStartWritesTheColumnsAndOnlyPricesUpTo65535) {
    // A buy price of 200000 does not fit a u16, so no write to column 28 is expected, while the
    // sell price of 0 is still written to column 30. The first four writes come from strength 14,
    // capacity 5, reference kind 53 and own seal 53.
    items::OriginalItemShieldTenkuu tenkuu;
    EXPECT_EQ(OwnFloorStart(tenkuu), (std::vector<Write>{{Column(32), {14}},
                                                         {Column(33), {5}},
                                                         {Column(36), Word(Word36Of(53))},
                                                         {Column(34), {53}},
                                                         {Column(2), Word(1)},
                                                         {Column(4), Word(0)},
                                                         {Column(12), Word(4051)},
                                                         {Column(16), Word(4070)},
                                                         {Column(30), Word(0)}}));
    // The upper edge: 65535 is the largest price that still fits, so column 28 is written here.
    // The own seal of 0 is written as well, since a zero field counts as defined.
    items::OriginalItemShieldYuushaNoTate yuusha;
    EXPECT_EQ(OwnFloorStart(yuusha), (std::vector<Write>{{Column(32), {30}},
                                                         {Column(33), {8}},
                                                         {Column(36), Word(Word36Of(63))},
                                                         {Column(34), {0}},
                                                         {Column(2), Word(1)},
                                                         {Column(4), Word(0)},
                                                         {Column(12), Word(4051)},
                                                         {Column(16), Word(4070)},
                                                         {Column(28), Word(65535)},
                                                         {Column(30), Word(32767)}}));
    // With no strength, capacity, seal or flags defined, those columns get no write and the kind's
    // entry keeps what it held there.
    items::OriginalItemShieldFriend partner;
    EXPECT_EQ(OwnFloorStart(partner), (std::vector<Write>{{Column(36), Word(Word36Of(48))},
                                                          {Column(28), Word(20000)},
                                                          {Column(30), Word(1000)}}));
}

// ---- Hooks on record buffers ----

using Slots = std::array<std::uint8_t, 16>;

// The sixteen seal slots of a record's bytes.
Slots SlotsOf(std::span<const std::uint8_t> record) {
    // The bytes are copied out, so the result stays valid when the record was a temporary, as with
    // SlotsOf(RecordBytes(300)). The record must reach at least sixteen bytes past the offset of
    // the seal ids.
    Slots slots{};
    std::copy_n(record.begin() + ItemRecord::kSealIds.Offset(), slots.size(), slots.begin());
    return slots;
}

// Each class's hook on a live record of its kind whose capacity is the
// class's: the seals it keeps; the other classes leave the record alone.
TEST(ShieldHooks, EachSealShieldKeepsItsSeals) {
    // The array in after is zero-filled beyond the listed values, so {65, 8} also demands fourteen
    // empty slots behind them.
    struct Case {
        MakeShield make;
        std::uint8_t capacity;
        std::initializer_list<std::uint8_t> before;
        Slots after;
    };
    using namespace items;
    // Where seals are displaced, the results read as if each moved to the first free slot while
    // one was left. KaenNyudo has capacity 6 and starts with 7, 8, 9, 10: 7 and 8 move behind 10,
    // the record is then full, and 9 is lost, giving 81, 81, 81, 10, 7, 8. Ice differs, as its 65
    // replaces the 7 without moving it. Gin and Haramochi leave the slots as they are.
    const Case cases[] = {
        {Make<OriginalItemShieldBakuhatsunabari>(), 12, {}, {58, 58, 58, 58, 58, 58}},
        {Make<OriginalItemShieldHaramochi2>(), 10, {7}, {55, 55, 55, 55, 7}},
        {Make<OriginalItemShieldKaenNyudo>(), 6, {7, 8, 9, 10}, {81, 81, 81, 10, 7, 8}},
        {Make<OriginalItemShieldKillercounter>(), 11, {}, {56, 56, 56, 56}},
        {Make<OriginalItemShieldNemuri2>(), 8, {7}, {89, 89, 89, 89, 89, 89, 89, 89}},
        {Make<OriginalItemShieldShingan>(), 9, {}, {54, 54, 54}},
        {Make<OriginalItemShieldIce>(), 6, {7, 8}, {65, 8}},
        {Make<OriginalItemShieldGin>(), 5, {7, 8}, {7, 8}},
        {Make<OriginalItemShieldHaramochi>(), 5, {7, 8}, {7, 8}},
    };
    constexpr std::uint16_t kKind = 60;
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> shield = c.make();
        shield->Reset(kKind);
        ObjRecordBuffer record = sim::ItemBuffer(kKind);
        const ObjView view(record);
        // The hook works against the capacity in the record, so it has to be set first. It decides
        // how many displaced seals survive.
        view.Set(ItemRecord::kSealCapacity, c.capacity);
        std::ranges::copy(c.before, view[ItemRecord::kSealIds].begin());
        // Ids and count must agree, because the slots are filled directly here and nothing else
        // updates the count.
        view.Set(ItemRecord::kSealCount, c.before.size());
        ObjExtBuffer ext{};
        // Has to be worked out before the hook runs. The hook edits this same buffer, so
        // afterwards the comparison would say that nothing changed.
        const bool changes = SlotsOf(record) != c.after;
        EXPECT_EQ(shield->ObjConvert(kKind, view, ext, {}), changes ? WriteBack::kWholeRecord : 0u)
            << shield->GetName();
        EXPECT_EQ(SlotsOf(record), c.after) << shield->GetName();
        // Another kind's record is never touched.
        ObjRecordBuffer other = sim::ItemBuffer(kKind + 1);
        // A full copy of a record of kind 61, so the check covers all its bytes and not just the
        // seal slots.
        const ObjRecordBuffer untouched = other;
        EXPECT_EQ(shield->ObjConvert(kKind, ObjView(other), ext, {}), 0u);
        EXPECT_EQ(other, untouched);
    }
}

// ---- Driven by the hack driver ----

class ShieldGame : public sim::HackPassTest {
protected:
    // The driver tests reach the shields through this hack alone. It owns the registered items,
    // and the tests look at game memory rather than at the item objects.
    hack::VeyraHack& hack = Select<hack::VeyraHack>();

    // One call is one tick of the hack. Tests set turns, worn kinds and records before it and
    // compare memory after it.
    void Drive() { Run(&hack::VeyraHack::Update); }
    template <typename Shield>
    void Register(std::uint16_t kind) {
        hack.AddOriginalItem(std::make_unique<Shield>(), kind, 1, hack::kToLastFloor);
    }
    Bytes RecordBytes(std::uint32_t index) { return Mem().Bytes(game.Record(index), ObjLayout::kSize); }
    void Wear(const std::vector<std::uint16_t>& kinds) { sim::WearKinds(game, kinds); }
    GameAddress Words() { return (game.ObjTable() + GameWorkArea::kEffectWords).address; }
    // The whole effect word area, so a test can show that the neighbours of a changed word kept
    // their values.
    Bytes WordBytes() { return Mem().Bytes(Words(), GameWorkArea::kEffectWords.kCount); }
    Bytes HeroBytes() { return RecordBytes(ObjTable::kHeroRecord); }
};

// Seal shields keep their seals on records of their kind wherever they lie,
// tick after tick; on a new turn each record takes its class's capacity,
// except the partner's shield, whose records keep theirs.
TEST_F(ShieldGame, SealShieldsKeepTheirSealsAndTheRecordsTakeTheCapacityOnANewTurn) {
    constexpr std::uint16_t kBakuhatsu = 52, kIce = 53, kNemuri2 = 54, kFriend = 55, kGin = 56;
    Register<items::OriginalItemShieldBakuhatsunabari>(kBakuhatsu);
    Register<items::OriginalItemShieldIce>(kIce);
    Register<items::OriginalItemShieldNemuri2>(kNemuri2);
    Register<items::OriginalItemShieldFriend>(kFriend);
    Register<items::OriginalItemShieldGin>(kGin);
    game.Item(300).Kind(kBakuhatsu).At(3, 4).Seals({2, 3, 4, 5, 6, 7});
    game.Item(301).Kind(kIce).InInventory(0).Seals({3, 4});
    game.Item(302).Kind(kNemuri2).At(5, 4).Seals({9});
    // The partner's shield starts with a capacity of its own, 3, which the first pass must leave
    // alone.
    game.Item(303).Kind(kFriend).At(6, 4).Seals({9}).Set(ItemRecord::kSealCapacity, 3);
    game.Item(304).Kind(kGin).At(7, 4).Seals({9});
    // Same kind as record 300 but in a place that the hack does not treat as live, so its bytes
    // must come through the pass unchanged.
    game.Item(305).Kind(kBakuhatsu).At(8, 4).PlaceState(ItemRecord::kPlaceState48).Seals({2});
    const Bytes notLive = RecordBytes(305);

    SetTurns(11);
    Drive();  // definitions into the records and the seals forced
    // Six seals of 58 go in front and the old seals 2 to 7 all fit behind them, filling the twelve
    // slots exactly. The later step that overwrites slot 0 depends on the record being full.
    EXPECT_EQ(SlotsOf(RecordBytes(300)), (Slots{58, 58, 58, 58, 58, 58, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(SlotsOf(RecordBytes(301)), (Slots{65, 4}));
    EXPECT_EQ(SlotsOf(RecordBytes(302)), (Slots{89, 89, 89, 89, 89, 89, 89, 89}));
    EXPECT_EQ(RecordBytes(303)[ItemRecord::kSealCapacity.Offset()], 3);
    EXPECT_EQ(RecordBytes(305), notLive);

    // One tick of the sequence. A record without an entry in expected must end with the bytes it
    // had before the step, including any edit made by the game in that step.
    struct Step {
        const char* what;
        std::uint16_t turns;
        std::function<void()> game;  // what the game does before the tick
        std::map<std::uint32_t, std::function<Bytes(Bytes)>> expected;  // records that change, from before
        std::vector<std::uint32_t> written;                              // records written back
    };
    // Pokes the byte straight into game memory and leaves the seal count as it is. The arguments
    // are captured by value because the closure runs later, from the step loop.
    auto setSlot = [this](std::uint32_t record, int slot, std::uint8_t id) {
        return [=, this] { Mem().SetU8(game.Record(record) + ItemRecord::kSealIds.Offset() + slot, id); };
    };
    auto setCapacity = [this](std::uint32_t record, std::uint8_t capacity) {
        return [=, this] { game.Item(record).Set(ItemRecord::kSealCapacity, capacity); };
    };
    // Derives the expected record from its earlier bytes by changing the capacity byte alone, so
    // every other byte is still compared.
    const auto capacity = [](std::uint8_t n) {
        return [=](Bytes bytes) {
            bytes[ItemRecord::kSealCapacity.Offset()] = n;
            return bytes;
        };
    };
    // Steps run on the same records and rely on what earlier ones left. Capacities lowered during
    // turn 11 stay lowered with no write-back. In turn 12 record 300 goes from 4 back to 12 and
    // 304 from 2 to 5, while the partner's record 303 keeps its 7.
    const Step steps[] = {
        {"nothing changed", 11, [] {}, {}, {}},
        // Full at 12: the displaced seal is dropped.
        {"the game replaces a forced seal of the full shield", 11, setSlot(300, 0, 9), {}, {300}},
        {"and the ice seal", 11, setSlot(301, 0, 9), {}, {301}},
        {"the game lowers the capacities", 11,
         [=] {
             setCapacity(300, 4)();
             setCapacity(303, 7)();
             setCapacity(304, 2)();
         },
         {{300, capacity(4)}, {303, capacity(7)}, {304, capacity(2)}},
         {}},
        {"a new turn", 12, [] {}, {{300, capacity(12)}, {304, capacity(5)}}, {300, 304}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::map<std::uint32_t, Bytes> before;
        // Taken before the game's edit, not after. For the replaced seals, an empty expected map
        // therefore means the hack undid the edit within the same tick.
        for (std::uint32_t record = 300; record <= 305; ++record) before[record] = RecordBytes(record);
        step.game();
        SetTurns(step.turns);
        Drive();
        for (std::uint32_t record = 300; record <= 305; ++record) {
            const auto changed = step.expected.find(record);
            const Bytes expected = changed == step.expected.end() ? before[record] : changed->second(before[record]);
            EXPECT_EQ(RecordBytes(record), expected) << record;
            // Equal bytes do not tell a repaired record from an ignored one, so the write-back is
            // checked separately.
            EXPECT_EQ(RecordWritten(record), std::ranges::find(step.written, record) != step.written.end()) << record;
        }
    }
}

// The work word shields hold their effect word while worn and give back
// what it held when taken off.
TEST_F(ShieldGame, WorkWordShieldsHoldTheirWordWhileWorn) {
    constexpr std::uint16_t kGourai = 57, kRyujin = 58;
    Register<items::OriginalItemShieldGourainabari>(kGourai);
    Register<items::OriginalItemShieldRyujin>(kRyujin);
    // Two different values other than zero, so that handing back the old word can be told from
    // clearing it or from mixing up the two words.
    Mem().SetU16(Words() + 16, 5);
    Mem().SetU16(Words() + 18, 7);
    const Bytes words = WordBytes();
    struct Step {
        std::vector<std::uint16_t> worn;
        std::uint16_t word16;
        std::uint16_t word18;
    };
    // The order covers an overlap: with both shields on, taking off Gourai returns word 18 to 7
    // while Ryujin still holds word 16 at 0xFFFF. Each shield must therefore remember its own
    // word.
    const Step steps[] = {
        {{}, 5, 7}, {{kGourai}, 5, 0xFFFF}, {{kGourai, kRyujin}, 0xFFFF, 0xFFFF}, {{kRyujin}, 0xFFFF, 7}, {{}, 5, 7},
    };
    for (const Step& step : steps) {
        Wear(step.worn);
        Drive();
        // Starts from the words seen before the first pass, so a value that drifts over several
        // steps shows up, as does a change to any other word.
        Bytes expected = words;
        StoreSaturatedU16(expected.data(), 16, step.word16);
        StoreSaturatedU16(expected.data(), 18, step.word18);
        EXPECT_EQ(WordBytes(), expected) << step.worn.size() << " " << step.word16 << " " << step.word18;
    }
}

// The healing shield gives 1 HP per elapsed turn from the pass that sees it
// put on until the one that sees it taken off, and none while the hero's
// fullness is 0.
TEST_F(ShieldGame, IyashiRegeneratesOneHpPerTurnOnlyWhileWornAndFed) {
    constexpr std::uint16_t kIyashi = 59;
    Register<items::OriginalItemShieldIyashi>(kIyashi);
    // HP stays far below the maximum of 300, so the cap cannot hide a missing or an extra point.
    game.Hero().Hp(50).Set(CharaRecord::kMaxHp, 300).Set(CharaRecord::kFullness, 100);
    // A first pass without the shield settles the floor start, so the steps measure healing alone.
    Drive();
    struct Step {
        const char* what;
        bool worn;
        std::uint16_t turns;
        std::uint16_t fullness;
        std::uint16_t hp;
    };
    // HP is the total after each step. Turns 13 to 15 add two points, 51 to 53. Turn 16 passes
    // with fullness 0 and adds none, and turn 17 adds one rather than two, so the hungry turn is
    // not made up later.
    const Step steps[] = {
        {"not worn", false, 12, 100, 50},
        {"put on", true, 13, 100, 51},
        {"worn, no new turn", true, 13, 100, 51},
        {"worn over two turns", true, 15, 100, 53},
        {"worn, hungry", true, 16, 0, 53},
        {"worn, fed", true, 17, 100, 54},
        {"taken off", false, 18, 100, 54},
        {"not worn", false, 19, 100, 54},
    };
    for (const Step& step : steps) {
        game.Hero().Set(CharaRecord::kFullness, step.fullness);
        Wear(step.worn ? std::vector<std::uint16_t>{kIyashi} : std::vector<std::uint16_t>{});
        SetTurns(step.turns);
        // Read after the step's own changes but before the pass, so HP is the one field in which
        // the hero's record may differ from this copy.
        Bytes expected = HeroBytes();
        Drive();
        StoreSaturatedU16(expected.data(), CharaRecord::kHp.Offset(), step.hp);
        EXPECT_EQ(HeroBytes(), expected) << step.what;
    }
}

}  // namespace
