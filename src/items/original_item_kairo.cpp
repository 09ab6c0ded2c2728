/*
 * Keeps the definitions of a few single items in one table and copies a row into an item's maps
 * when its information is set. The circuit fields are also given out through CircuitItemFields for
 * other item classes to build on. One item adds behaviour: its ObjConvert checks object records
 * and turns a moved item into gitan.
 */
#include "items/original_item_kairo.h"

#include <string>

#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "hack/floor_queries.h"

namespace items {

namespace {

using game::ItemRecord;

// The auto parameter accepts fields of different value types, and constexpr lets the offsets stand
// in the constant tables below.
constexpr std::int32_t OffsetOf(auto field) { return static_cast<std::int32_t>(field.Offset()); }
constexpr std::int32_t Word(std::size_t k) { return OffsetOf(ItemRecord::kDefinitionWords[k]); }

// The item table's type code of the kind.
constexpr game::ObjField<std::uint16_t> kTypeCode{476};

constexpr std::int32_t kSprite = OffsetOf(ItemRecord::kSpriteClass);
constexpr std::int32_t kPriceStep = OffsetOf(ItemRecord::kPriceStep);

// CircuitItemFields hands out this same array, so a change here also reaches the charms, which
// copy it in their SetCommonInfo.
constexpr DefinitionField kCircuitFields[] = {
    {kSprite, 13}, {Word(0), 22}, {Word(1), 0}, {Word(5), 4050}, {Word(7), 4070}, {kPriceStep, 0},
};
// Differs from the circuit fields only in the sprite, 14 in place of 13.
constexpr DefinitionField kSoilFields[] = {
    {kSprite, 14}, {Word(0), 22}, {Word(1), 0}, {Word(5), 4050}, {Word(7), 4070}, {kPriceStep, 0},
};
constexpr DefinitionField kRiceBallFields[] = {
    {Word(0), 0}, {Word(1), 0}, {Word(5), 3894}, {Word(7), 4070}, {kPriceStep, 0},
};
constexpr DefinitionField kCannonBallFields[] = {
    {OffsetOf(kTypeCode), 8}, {Word(0), 5},    {Word(1), 0},    {Word(2), 3531},  {Word(3), 0},
    {Word(4), 0},             {Word(5), 4040}, {Word(6), 0},    {Word(7), 4066},  {Word(8), 0},
    {Word(9), 0},             {Word(10), 4078}, {OffsetOf(ItemRecord::kBaseStrength), 10},
};

using R = FixedItemRow;
// The entries carry no row value to check against, so their order must be kept equal to
// FixedItemRow by hand; FixedDefinitionOf indexes with the enum value.
constexpr std::array<FixedDefinition, kFixedItemRowCount> kDefinitions = {{
    {kCircuitFields, 2000, 1000, "反重力物質", "はんじゅうりょく", "持っていると重量-10", {}},
    {kCircuitFields, 5000, 2500, "カイロ", "かいろ", "凍り状態が誰が何といおうと8Tになる。", {}},
    {kCircuitFields, 5000, 2500, "カイロ", "かいろ", "ほんのりあたたかい。", {}},
    {kSoilFields, 1000000, 10, "究極の土", "きゅうきょくのつち", "ガイバラにわたそう。", {}},
    // Two ideographic spaces and a full-width one.
    {kRiceBallFields, 300, 150, "かつおまき", "かつおまき", "力が　１ポイント　上がる。", {}},
    {kCannonBallFields, 100, 50, "大砲の弾", "たいほうのたま", "大砲の弾", {"弾", "大砲", "大砲弾", "大砲の弾"}},
}};

}  // namespace

std::span<const DefinitionField> CircuitItemFields() { return kCircuitFields; }

// Entries already in the maps under the same keys are replaced, and record fields at other offsets
// stay. A value meant to differ from the definition has to be set after this call.
void ApplyFixedDefinition(OriginalItem& item, const FixedDefinition& definition) {
    for (const DefinitionField& field : definition.fields) item.recordFields[field.offset] = field.value;
    item.values[ItemValue::kBuyPrice] = definition.buyPrice;
    item.values[ItemValue::kSellPrice] = definition.sellPrice;
    item.texts[TextId::kName] = std::string(definition.name);
    item.texts[TextId::kReading] = std::string(definition.reading);
    item.texts[TextId::kDescription] = std::string(definition.description);
    item.SetTexts(definition.nameForms);
}

const FixedDefinition& FixedDefinitionOf(FixedItemRow row) { return kDefinitions[static_cast<std::size_t>(row)]; }

game::WriteBackMask OriginalItemKairoHanjuuryokuSmall::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                                  game::ObjExtView, game::GameAddress) {
    // Records of another kind, or that are not item objects, leave here unchanged with nothing to
    // write back.
    if (record[ItemRecord::kKind] != kind || !game::IsItemObject(record)) return 0;
    // The moment decides what the call below does: at floor start the position is remembered,
    // later it is compared.
    const game::FloorMoment moment = hack::IsFloorStart() ? game::FloorMoment::kFloorStart : game::FloorMoment::kLater;
    // The item becomes a different one, so the whole record is written back, not single fields.
    return game::TurnMovedItemIntoGitan(record, moment) ? game::WriteBack::kWholeRecord : 0;
}

}  // namespace items
