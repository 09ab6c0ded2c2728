/*
 * Builds the definitions of the custom rings from one table and keeps the simpler worn effects on
 * the hero. SetRingInfo fills the item's record fields, prices and texts from a row, with
 * SetCommonInfo supplying the part that rows share. At run time HoldOfRow looks the same row up in
 * a second table, expanded at compile time, and passes its hold to HoldHeroField or
 * HoldWorkEffectWord. RingRow is the index into both, so the enum and the definitions must stay in
 * step. Two rings have an ObjConvert of their own here, one switching two effect words and one
 * adding to the dodge ring's hold.
 */
#include "items/original_item_ring.h"

#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"

namespace items {

namespace {

using game::ItemRecord;

constexpr std::uint16_t kRingLook = 1;
constexpr std::uint16_t kBurntLook = 19;
constexpr std::uint16_t kRingRoutine = 4050;
constexpr std::uint16_t kRingWord482 = 43738;
constexpr std::uint16_t kRingWord462 = 4070;
constexpr game::ObjField<std::uint16_t> kWord462 = ItemRecord::kDefinitionWords[7];

using R = RingRow;
// Rows are found by position, so a new ring takes the same place here as in RingRow. kRingRowCount
// is derived from kYokukiki, so a new enumerator goes before that one, or the count has to be
// changed with it. Several rows share a name and reading; RingRow, not the name, is what
// identifies a ring.
constexpr std::array<RingDefinition, kRingRowCount> kRingDefinitions = {{
    {R::k2000yoke, kRingLook, 2000, 1000, "2000の腕輪", "2000のうでわ", "サビよけ\n呪いよけ\n混乱よけ\nねむらず\n必着"},
    {R::kBaisoku, kRingLook, 10000, 5000, "倍速の腕輪", "ばいそくのうでわ", "倍速になるが、HPが半分になる。"},
    {R::kBakuen_yoke, kRingLook, 7200, 3600, "爆炎よけの腕輪", "ばくえんよけのうでわ", "爆風、炎ダメージを受けなくなる"},
    {R::kBakufuu_yoke, kRingLook, 3600, 1800, "爆風よけの腕輪", "ばくふうよけのうでわ", "爆風ダメージを受けなくなる"},
    {R::kDengeki_yoke, kRingLook, 2400, 1200, "電撃よけの腕輪", "でんげきよけのうでわ", "電撃ダメージを受けなくなる"},
    {R::kFaito, kRingLook, 20000, 5000, "ファイトの腕輪", "ふぁいとのうでわ", "ファイト状態になる。"},
    {R::kFukou, kRingLook, 15000, 7000, "不幸の腕輪", "ふこうのうでわ", "経験値が減っていく。"},
    {R::kFuyuu, kRingLook, 10000, 3500, "浮遊の腕輪", "ふゆうのうでわ", "水面を歩ける。\nワナにもかからなくなる"},
    {R::kHaramochi, kRingLook, 15000, 7500, "ハラモチの腕輪", "はらもちのうでわ", "満腹度減少速度が2/3になる"},
    {R::kHicchu, kRingLook, 4000, 2000, "必中の腕輪", "ひっちゅうのうでわ", "攻撃がはずれなくなる。"},
    {R::kHonoo_yoke, kRingLook, 3600, 1800, "炎よけの腕輪", "ほのおよけのうでわ", "炎ダメージを受けなくなる"},
    {R::kIkari, kRingLook, 20000, 5000, "激怒の腕輪", "げきどのうでわ", "イカリ状態になる。"},
    {R::kInochi, kRingLook, 8000, 4000, "いのちの腕輪", "いのちのうでわ", "装備するとHP50回復。\nはずすとHP50減少。"},
    {R::kKaifuku, kRingLook, 10000, 5000, "回復の腕輪", "かいふくのうでわ", "満腹度減少速度が2倍になるが\n1TにHPが5回復する"},
    {R::kKaifuku2, kRingLook, 5000, 2500, "回復の腕輪", "かいふくのうでわ", "満腹度減少速度が6倍になるが\n1TにHPが3回復する"},
    {R::kKaifuku3, kRingLook, 5000, 2500, "回復の腕輪", "かいふくのうでわ", "満腹度減少速度が2倍になるが\nHP回復量が増える"},
    {R::kKaifuku4, kRingLook, 10000, 5000, "回復の腕輪", "かいふくのうでわ", "満腹度減少速度が6倍になるが\n1TにHPが5回復する"},
    {R::kKurokoge, kBurntLook, 0, 0, "黒焦げの腕輪", "くろこげのうでわ", "燃えつきた"},
    {R::kLevelkotei, kRingLook, 15000, 7000, "レベル固定の腕輪", "れべるこていのうでわ", "レベルが上下しなくなる。\n経験値は蓄積される。"},
    {R::kMahouyoke, kRingLook, 10000, 5000, "魔法よけの腕輪", "まほうよけのうでわ", "魔法が効かなくなる。"},
    {R::kMamonoyoke, kRingLook, 10000, 5000, "魔物よけの腕輪", "まものよけのうでわ", "モンスターが沸かなくなる。"},
    {R::kMezamashi, kRingLook, 3000, 1000, "目覚ましの腕輪", "めざましのうでわ", "モンスターを起こす。"},
    {R::kMikawashi, kRingLook, 8000, 4000, "みかわしの腕輪", "みかわしのうでわ", "身かわし状態になる。\nとてももろい。"},
    {R::kMikiri, kRingLook, 10000, 5000, "心眼の腕輪", "しんがんのうでわ", "攻撃をかわしやすくなる。"},
    {R::kNfuu, kRingLook, 10000, 5000, "んふうの腕輪", "んふうのうでわ", "剣か盾に合成すると印が1つ増える"},
    {R::kNoroi, kRingLook, 4200, 2100, "呪いの腕輪", "のろいのうでわ", "ノロージョの怨念が込められている\nありがたい腕輪"},
    {R::kOnigiri, kRingLook, 5000, 2500, "おにぎりの腕輪", "おにぎりのうでわ", "おにぎりになっている時間が短くなる"},
    {R::kOnnen, kRingLook, 15000, 7500, "怨念の腕輪", "おんねんのうでわ", "ダメージを受けると\n相手が呪い状態になる事がある。"},
    {R::kRenkin, kRingLook, 10000, 5000, "錬金術師の腕輪", "れんきんじゅつし", "レンキンチャンス"},
    {R::kRing, kRingLook, 7500, 3000, "腕輪の腕輪", "うでわのうでわ", "腕輪を守る腕輪。"},
    {R::kShirushi, kRingLook, 30000, 15000, "印の腕輪", "いんのうでわ", "剣か盾に合成すると印が1つ増える"},
    {R::kSuichu, kRingLook, 8000, 4000, "水中の腕輪", "すいちゅうのうでわ", "水中に入ることができる。"},
    {R::kTodo, kRingLook, 5000, 2500, "鍵の腕輪", "かぎのうでわ", "アイテムを盗まれなくなる。"},
    {R::kToumei, kRingLook, 10000, 5000, "エーテルデビルの腕輪", "えーてるでびるのうでわ", "透明状態になるが\n最大HPと最大満腹度が減っていく"},
    {R::kYayagaze, kRingLook, 5000, 2500, "ややゲイズな腕輪", "ややげいずなうでわ", "ゲイズ系の魔法を無効化する"},
    {R::kYobou, kRingLook, 7500, 3000, "予防の腕輪", "よぼうのうでわ", "状態異常無効になる。"},
    {R::kYokukiki, kRingLook, 10000, 5000, "活性の腕輪", "かっせいのうでわ", "よくきき状態になる。"},
}};

// Also catches a row left out at the end: the array's remaining elements are zero-filled, so their
// row is 0 and differs from their index. Swapping rows 4 and 5 fails at i = 4, which stops the
// build.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kRingDefinitions.size(); ++i) {
        if (static_cast<std::size_t>(kRingDefinitions[i].row) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the ring table is indexed by RingRow");

// What a ring holds on the hero while worn.
enum class HoldKind : std::uint8_t { kNone, kHeroField, kWorkEffectWord };
struct RingHold {
    RingRow row{};
    // The kind alone tells whether there is a hold. A spec of 0 does not mean none, since 0 is the
    // word index used by kMikawashi.
    HoldKind kind = HoldKind::kNone;
    // The status designator, or the effect word's byte index.
    std::uint32_t spec = 0;
};

using game::BitDesignator;
using game::CounterDesignator;

using game::CharaRecord;
constexpr RingHold kRingHolds[] = {
    {R::kFaito, HoldKind::kHeroField, CounterDesignator(CharaRecord::kStatusCounters[17])},
    {R::kIkari, HoldKind::kHeroField, CounterDesignator(CharaRecord::kStatusCounters[21])},
    {R::kYokukiki, HoldKind::kHeroField, CounterDesignator(CharaRecord::kStatusCounters[10])},
    {R::kHicchu, HoldKind::kHeroField, BitDesignator(CharaRecord::kFlagByte102, 0x20)},
    {R::kMahouyoke, HoldKind::kHeroField, BitDesignator(CharaRecord::kMove2, 0x08)},
    {R::kSuichu, HoldKind::kHeroField, BitDesignator(CharaRecord::kMove2, 0x01)},
    {R::kYobou, HoldKind::kHeroField, BitDesignator(CharaRecord::kMove2, 0x40)},
    {R::kMikawashi, HoldKind::kWorkEffectWord, 0},
    {R::kFuyuu, HoldKind::kWorkEffectWord, 6},
    {R::kMikiri, HoldKind::kWorkEffectWord, 12},
    {R::kHonoo_yoke, HoldKind::kWorkEffectWord, 16},
    {R::kBakufuu_yoke, HoldKind::kWorkEffectWord, 18},
    {R::kDengeki_yoke, HoldKind::kWorkEffectWord, 20},
};

// Expands the sparse list into a full array so that a lookup is a plain index. Rows not listed
// above keep the default kNone. If a row were listed twice, the later entry would silently replace
// the earlier one, so each ring can have one hold here.
constexpr std::array<RingHold, kRingRowCount> kHoldByRow = [] {
    std::array<RingHold, kRingRowCount> byRow{};
    for (const RingHold& hold : kRingHolds) byRow[static_cast<std::size_t>(hold.row)] = hold;
    return byRow;
}();

constexpr const RingHold& HoldOf(RingRow row) { return kHoldByRow[static_cast<std::size_t>(row)]; }

// Meant for rows whose kind is kWorkEffectWord, as the kind is not checked: a row without a hold
// would yield 0, a valid index, and a hero-field row would yield a status designator cut to its
// low byte.
constexpr std::uint8_t WordIndexOf(RingRow row) { return static_cast<std::uint8_t>(HoldOf(row).spec); }

}  // namespace

const std::array<RingDefinition, kRingRowCount>& RingDefinitions() { return kRingDefinitions; }

const RingDefinition& RingDefinitionOf(RingRow row) { return kRingDefinitions[static_cast<std::size_t>(row)]; }

void OriginalItemRing::SetCommonInfo() {
    recordFields[RecordKey(ItemRecord::kLook)] = kRingLook;
    recordFields[RecordKey(ItemRecord::kFlags2)] = 0;
    recordFields[RecordKey(ItemRecord::kScriptRoutine)] = kRingRoutine;
    recordFields[RecordKey(ItemRecord::kDefinitionValue482)] = kRingWord482;
    recordFields[RecordKey(kWord462)] = kRingWord462;
}

void OriginalItemRing::SetRingInfo(RingRow row) {
    const RingDefinition& ring = RingDefinitionOf(row);
    // Has to come before the look is set, because it writes look 1 itself. For kKurokoge the field
    // goes from 1 to 19; in the reverse order the burnt ring would end up with the common look.
    SetCommonInfo();
    recordFields[RecordKey(ItemRecord::kLook)] = ring.look;
    values[ItemValue::kBuyPrice] = ring.buyPrice;
    values[ItemValue::kSellPrice] = ring.sellPrice;
    texts[TextId::kName] = std::string(ring.name);
    texts[TextId::kReading] = std::string(ring.reading);
    texts[TextId::kDescription] = std::string(ring.description);
}

game::WriteBackMask OriginalItemRing::HoldOfRow(RingRow row, std::uint16_t kind, game::ObjView record) {
    const RingHold& hold = HoldOf(row);
    switch (hold.kind) {
    case HoldKind::kHeroField:
        return HoldHeroField(kind, record, hold.spec);
    case HoldKind::kWorkEffectWord:
        // The narrowing loses nothing, since the largest word index in kRingHolds is 20.
        return HoldWorkEffectWord(kind, record, static_cast<std::uint8_t>(hold.spec));
    case HoldKind::kNone:
        break;
    }
    return 0;
}

game::WriteBackMask OriginalItemRingBakuen_yoke::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                           game::ObjExtView, game::GameAddress) {
    // Two words follow one ring, so the change is tracked once and the same result drives both
    // switches; an empty result leaves both words alone. Each word has its own saved value, so
    // that switching the second does not overwrite what is remembered for the first. The indexes
    // come from the blast and fire rings' rows, 18 and 16, and so follow any change made there.
    if (const std::optional<game::StatusSwitch> held = TrackHeldStatus(kind, record)) {
        game::SwitchWorkEffectWord(*held, &savedValue1, WordIndexOf(RingRow::kBakufuu_yoke));
        game::SwitchWorkEffectWord(*held, &savedValue2, WordIndexOf(RingRow::kHonoo_yoke));
    }
    return 0;
}

game::WriteBackMask OriginalItemRingMikawashi_hibi::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                              game::ObjExtView ext, game::GameAddress address) {
    game::WriteBackMask mask = OriginalItemRingMikawashi::ObjConvert(kind, record, ext, address);
    if (record[ItemRecord::kKind] != kind || !game::IsItemObject(record)) return mask;
    if (record[ItemRecord::kDurability] != 0 || record[ItemRecord::kAuxValue] >= 2) {
        record.Set(ItemRecord::kDurability, 0);
        record.Set(ItemRecord::kAuxValue, 1);
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

}  // namespace items
