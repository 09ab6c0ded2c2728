#include "items/original_item_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "game/records/item_record.h"

using items::OriginalItemRing;
using items::RingRow;
using items::TextId;

namespace {

// A ring of any row.
class RowRing : public OriginalItemRing {
public:
    explicit RowRing(RingRow row) : row_(row) {}
    void SetItemInfo() override { SetRingInfo(row_); }

private:
    RingRow row_;
};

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
static_assert(std::size(kExpected) == items::kRingRowCount);

// Every ring defines the five common fields (the burnt one with look 19),
// its prices and its three texts, and nothing else.
TEST(OriginalItemRing, EveryRowDefinesTheCommonFieldsItsPricesAndTexts) {
    for (const Expected& ring : kExpected) {
        RowRing item(ring.row);
        item.Reset(100);
        const std::uint16_t look = ring.row == RingRow::kKurokoge ? 19 : 1;
        const std::map<std::int32_t, std::uint16_t> fields = {
            {448, look}, {450, 0}, {458, 4050}, {462, 4070}, {482, 43738}};
        EXPECT_EQ(item.recordFields, fields) << ring.name;
        EXPECT_EQ(item.values, (std::map<std::int32_t, std::int32_t>{{128, ring.buy}, {132, ring.sell}})) << ring.name;
        const std::map<std::int32_t, std::string> texts = {
            {TextId::kName, ring.name}, {TextId::kReading, ring.reading}, {TextId::kDescription, ring.description}};
        EXPECT_EQ(item.texts, texts) << ring.name;
        EXPECT_TRUE(item.recordBytes.empty());
        EXPECT_TRUE(item.recordBits.empty());
    }
}

}  // namespace
