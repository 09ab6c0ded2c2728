/*
 * Defines the charms and gives a held charm its effect. SetCharmInfo loads the shared circuit
 * fields, then the row's texts and its effect, which ObjConvert later reads from the object. When
 * ObjConvert is given the hero's record and the inventory holds the charm, it switches on the hero
 * fields or the work effect word of that effect. The trap-sight charm works in two steps instead:
 * the hero's record updates heldFlag, and trap records handled afterwards are shown according to
 * it.
 */
#include "items/original_item_omamori.h"

#include <string>

#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_definition.h"
#include "game/records/obj_classify.h"
#include "game/records/trap_record.h"
#include "items/original_item_kairo.h"

namespace items {

namespace {

using game::BitDesignator;
using game::CharaRecord;
using game::CounterDesignator;

// Both prices apply to every charm, since the table has no price column.
constexpr std::int32_t kCharmBuyPrice = 10000;
constexpr std::int32_t kCharmSellPrice = 3000;
// The u16 at byte 3 of a charm's circuit row.
constexpr int kCircuitRowCharmOffset = 3;
constexpr std::uint16_t kCircuitRowCharmWord = 258;
// Place-state bits of a trap that the trap-sight charm leaves alone when
// both are set.
constexpr std::uint8_t kTrapHiddenBits = 0x08 | 0x10;

// With neither fields nor an effect word, the base ObjConvert changes nothing and returns 0.
constexpr CharmEffect kNoEffect{};
// Takes one or two hero fields and leaves the effect word unset. The wall-passing charm needs
// both, as its bit 0x80 is set in kMove1 and in kMove2.
constexpr CharmEffect Fields(game::StatusDesignator first, std::optional<game::StatusDesignator> second = {}) {
    return {{first, second}, std::nullopt};
}
// The index is optional because 0 is a real index, used by the kMikawashi row, and so cannot stand
// for "none".
constexpr CharmEffect EffectWord(std::uint8_t index) { return {{}, index}; }

using R = CharmRow;
// A row with kNoEffect supplies only texts to this table. The trap-sight row is one of them,
// because its class replaces ObjConvert and does not read the effect.
constexpr std::array<CharmDefinition, kCharmRowCount> kCharms = {{
    {R::k2000, "2000のお守り", "とうしのおまもり", "サビよけ\n呪いよけ\n混乱よけ\nねむらず\n必着", kNoEffect},
    {R::kBakufuuyoke, "爆風よけのお守り", "ばくふうよけのおまもり", "持っているだけで\n爆風に強くなる。", EffectWord(18)},
    {R::kDengekiyoke, "電撃よけのお守り", "でんげきよけのおまもり", "持っているだけで\n雷に強くなる。", EffectWord(20)},
    {R::kDokutaisei, "毒耐性のお守り", "どくたいせいのおまもり", "持っているだけで\nちからが下がらなくなる。",
     Fields(BitDesignator(CharaRecord::kFlagByte101, 0x04))},
    {R::kFaito, "ファイトのお守り", "ふぁいとのおまもり", "持っているだけで\nファイト状態になる。",
     Fields(CounterDesignator(CharaRecord::kStatusCounters[17]))},
    {R::kFumin, "不眠のお守り", "ふみんのおまもり", "持っているだけで\n眠らなくなる。",
     Fields(BitDesignator(CharaRecord::kFlagByte101, 0x01))},
    {R::kHaraherazu, "ハラヘラズのお守り", "はらへらずのおまもり", "持っているだけで\nおなかが減らなくなる。",
     Fields(BitDesignator(CharaRecord::kFlagByte101, 0x02))},
    {R::kHaraheri, "ハラヘリのお守り", "はらへりのおまもり", "持っているだけで\nおなかがすきやすくなる。", kNoEffect},
    {R::kHarai, "はらいのお守り", "はらいのおまもり", "持っているだけで\n武器盾が呪われなくなる。", kNoEffect},
    {R::kHichu, "必中のお守り", "ひっちゅうのおまもり", "持っているだけで\n攻撃が外れなくなる。",
     Fields(BitDesignator(CharaRecord::kFlagByte102, 0x20))},
    {R::kHikuchiu, "百発百中のお守り", "ひゃっぱつひゃくちゅう", "持っているだけで\n投げたものが外れなくなる。",
     kNoEffect},
    {R::kHonooyoke, "炎よけのお守り", "ほのおよけのおまもり", "持っているだけで\n火に強くなる。", EffectWord(16)},
    {R::kIkari, "激怒のお守り", "げきどのおまもり", "持っているだけで\nイカリ状態になる。",
     Fields(CounterDesignator(CharaRecord::kStatusCounters[21]))},
    {R::kIyashi, "いやしのお守り", "いやしのおまもり", "持っているだけで\nとてもいやされる。", kNoEffect},
    {R::kKabenuke, "壁抜けのお守り", "かべぬけのおまもり", "持っているだけで\n壁の中を歩けるようになる。",
     Fields(BitDesignator(CharaRecord::kMove1, 0x80), BitDesignator(CharaRecord::kMove2, 0x80))},
    {R::kKaraburi, "からぶりのお守り", "からぶりのおまもり", "持っているだけで\nからぶり状態になる。",
     Fields(CounterDesignator(CharaRecord::kStatusCounters[18]))},
    {R::kKonranyoke, "混乱よけのお守り", "こんらんよけのおまもり", "持っているだけで\n混乱状態を防ぐ。", kNoEffect},
    {R::kMahouyoke, "魔法よけのお守り", "まほうよけのおまもり", "持っているだけで\n魔法が効かなくなる。",
     Fields(BitDesignator(CharaRecord::kMove2, 0x08))},
    {R::kMikawashi, "身かわしのお守り", "みかわしのおまもり", "持っているだけで\n物が当たらなくなる。", EffectWord(0)},
    {R::kMikiri, "心眼のお守り", "しんがんのおまもり", "持っているだけで\n攻撃をかわしやすくなる。", EffectWord(12)},
    {R::kShiawase, "しあわせのお守り", "しあわせのおまもり", "持っているだけで\n経験をつめる。", kNoEffect},
    {R::kSuichu, "水のお守り", "みずのおまもり", "持っているだけで\n水の中に入れる。",
     Fields(BitDesignator(CharaRecord::kMove2, 0x01))},
    {R::kTodo, "鍵のお守り", "かぎのおまもり", "持っているだけで\nアイテムを盗まれなくなる。", EffectWord(8)},
    {R::kToushi, "透視のお守り", "とうしのおまもり", "持っているだけで\n透視状態になる。", kNoEffect},
    {R::kTouzoku, "盗賊のお守り", "とうぞくのおまもり", "持っているだけで\n忍び足で歩けるようになる。",
     Fields(BitDesignator(CharaRecord::kFlagByte101, 0x08))},
    {R::kWanamie, "ワナ見えのお守り", "わなみえのおまもり", "持っているだけで\nワナが見えるようになる。", kNoEffect},
    {R::kYokukiki, "活性のお守り", "かっせいのおまもり", "持っているだけで\nよくきき状態になる。",
     Fields(CounterDesignator(CharaRecord::kStatusCounters[10]))},
}};

// CharmDefinitionOf indexes with the enum value, so two swapped entries would exchange the texts
// and effects of two charms. The check turns that into a build error.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kCharms.size(); ++i) {
        if (static_cast<std::size_t>(kCharms[i].row) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the charm table is indexed by CharmRow");

}  // namespace

const CharmDefinition& CharmDefinitionOf(CharmRow row) { return kCharms[static_cast<std::size_t>(row)]; }

void OriginalItemOmamori::SetCommonInfo() {
    for (const DefinitionField& field : CircuitItemFields()) recordFields[field.offset] = field.value;
    values[ItemValue::kBuyPrice] = kCharmBuyPrice;
    values[ItemValue::kSellPrice] = kCharmSellPrice;
    // Clears an effect left from an earlier call, so a charm that sets only the common part has
    // none.
    effect = kNoEffect;
}

void OriginalItemOmamori::SetCharmInfo(CharmRow row) {
    const CharmDefinition& charm = CharmDefinitionOf(row);
    // Has to run before the effect is assigned below, because it resets the effect; in the
    // opposite order every charm would end up without one.
    SetCommonInfo();
    texts[TextId::kName] = std::string(charm.name);
    texts[TextId::kReading] = std::string(charm.reading);
    texts[TextId::kDescription] = std::string(charm.description);
    effect = charm.effect;
}

int OriginalItemOmamori::WriteItemData(std::uint16_t kind) {
    const int result = OriginalItem::WriteItemData(kind);
    // Changes the circuit table's row for the registered kind, in addition to what the base
    // writes. The base's answer is returned whatever happens here.
    game::SetKairoTableWord(kind, kCircuitRowCharmOffset, kCircuitRowCharmWord);
    return result;
}

game::WriteBackMask OriginalItemOmamori::ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView,
                                                   game::GameAddress) {
    // The hero test comes first, so the inventory is searched only for the hero's record and not
    // for each object. When the charm is not held, the fields are left as they are; this method
    // only switches on.
    if (!game::IsHeroRecord(record) || !game::HasInventoryItemOfKind(kind)) return 0;
    // Two fields changed in one pass still ask for one write-back of the block.
    game::WriteBackMask mask = 0;
    // An unset second field is skipped. For the wall-passing charm both fields are switched and
    // their masks are joined with OR.
    for (const std::optional<game::StatusDesignator>& field : effect.heroFields) {
        if (field) mask |= game::SwitchStatusField(record, game::StatusSwitch::kOn, nullptr, *field);
    }
    // The test asks whether an index is present, so index 0 passes. The hero's record is not
    // handed to this call, and it adds nothing to the mask.
    if (effect.workEffectWord) game::SwitchWorkEffectWord(game::StatusSwitch::kOn, nullptr, *effect.workEffectWord);
    return mask;
}

game::WriteBackMask OriginalItemOmamoriWanamie::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                          game::ObjExtView ext, game::GameAddress) {
    if (game::IsHeroRecord(record)) {
        // Refreshed each time the hero's record comes by. A trap handled before it in the same
        // pass is still judged by the previous value.
        heldFlag = game::HasInventoryItemOfKind(kind) ? 1 : 0;
        return 0;
    }
    // The flag is tested first, so without the charm no further check is made on the record.
    if (heldFlag == 0 || !game::IsActiveTrap(record)) return 0;
    // Both bits must be set for the trap to be left alone: a place state of 0x18 stops here, while
    // 0x08 or 0x10 alone goes on to the next test.
    if ((record[game::TrapRecord::kPlaceState] & kTrapHiddenBits) == kTrapHiddenBits) return 0;
    if (!game::IsPlainTrapKind(record)) return 0;
    // The extended record is passed along as well, and the mask that comes back is returned
    // unchanged.
    return game::SetObjectShownFlags(record, ext);
}

}  // namespace items
