/*
 * Fills the definitions of the grasses from a constant table and writes their effect routines.
 * SetGrassInfo puts the shared fields and the row's prices and texts into the item's maps;
 * WriteGrassItemData later runs the base write and then picks a routine writer by the row's
 * routine. The status grasses and the growth seed have their own WriteItemData, as their routines
 * do not come from the table alone. Both stages read routineId, so it must be set before the
 * first.
 */
#include "items/original_item_grass.h"

#include <string>

#include "game/records/data_array.h"
#include "game/records/item_record.h"
#include "game/script/item_grass_routines.h"

namespace items {

namespace {

using game::ItemRecord;

// The fields every grass shares: record offset and value.
struct CommonField {
    std::int32_t offset;
    std::uint16_t value;
};
// Only definition words 0, 1, 2, 7 and 8 get an entry here; SetCommonInfo leaves the others out of
// the map.
constexpr CommonField kCommonFields[] = {
    {RecordKey(ItemRecord::kDefinitionWords[0]), 2},    {RecordKey(ItemRecord::kDefinitionWords[1]), 0},
    {RecordKey(ItemRecord::kDefinitionWords[2]), 3508}, {RecordKey(ItemRecord::kDefinitionWords[7]), 4070},
    {RecordKey(ItemRecord::kDefinitionWords[8]), 0},
};

// Every grass at full HP gains this much maximum HP.
constexpr std::uint16_t kIyashiMaxHpGain = 3;

using R = GrassRow;
using G = GrassRoutine;
// The parameter is read according to the routine: 127 and 200 are the HP of the two healing rows,
// and rows whose routine takes none hold 0. The descriptions repeat these amounts and the gain of
// 3 as plain text, so a change to a number needs the same change in the text.
constexpr std::array<GrassDefinition, kGrassRowCount> kGrassDefinitions = {{
    {R::kChikara, G::kChikara, 0, 1500, 700, "ちからの種", "ちからのたね", "ちからがあがる", "",
     {"力", "力種", "力の種", "", "ちからの種"}},
    {R::kFuuin, G::kStatus, 0, 700, 350, "封印草", "ふういんそう", "封印状態になる", "", {}},
    {R::kIkari, G::kStatus, 0, 1000, 500, "イライラの種", "いらいらのたね", "イカリ状態になる", "", {}},
    {R::kIyashi, G::kIyashi, 127, 100, 50, "いやし草", "いやしそう", "HPが127回復する。\nHP最大時は最大HPが3増える。",
     "", {}},
    {R::kIyashi2, G::kIyashi, 200, 100, 50, "いやし草", "いやしそう",
     "HPが200回復する。\nHP最大時は最大HPが3増える。", "", {}},
    {R::kKajikami, G::kKajikami, 0, 500, 250, "かじかみ草", "かじかみそう", "手が凍えて装備を手放してしまう。", "かじ",
     {}},
    // Six ideographic spaces and a comma, a line break, eleven and a full stop.
    {R::kKiesari, G::kStatus, 0, 2500, 1250, "消え去り草", "きえさりそう",
     "　　　　　　、\n　　　　　　　　　　　。", "", {}},
    {R::kMetsubushi, G::kStatus, 0, 500, 250, "めつぶし草", "めつぶしそう", "目がつぶれる 痛い", "", {}},
    {R::kSeicho, G::kTechnique, 0, 1000, 500, "成長の種", "せいちょうのたね", "得られる職業経験値が3倍になる", "", {}},
    {R::kTokkouyaku, G::kTokkouyaku, 0, 2000, 1000, "特効薬", "とっこうやく", "HPとちからが全回復する。", "", {}},
    {R::kTsumetasou, G::kNone, 0, 100, 50, "つめた草", "つめたそう", "氷状態になる。", "冷草", {}},
    // The status the seal grass puts on.
    {R::kYamabiko, G::kYamabiko, 1946, 50, 25, "やまびこ草", "やまびこそう", "沈黙を治す。", "", {}},
}};

// GrassDefinitionOf uses the row as a plain index, so a misplaced entry would give a grass another
// one's texts and routine. A missing last entry is caught too: it would be filled with row value 0
// at index 11.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kGrassDefinitions.size(); ++i) {
        if (static_cast<std::size_t>(kGrassDefinitions[i].row) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the grass table is indexed by GrassRow");

// The strength seed's routine: its message, the rows that raise strength
// and the references of its tests.
void WriteChikaraRoutine(std::uint16_t routineId) {
    const Data::Array<game::ChainedValueRow> rows{{1995, 1, 1, 1, 1}, {1994, 1, 1, 1, 1}};
    const Data::Array<std::uint32_t> references{0x1000006B, 0x20000042, 0x2000005F};
    game::WriteGrassChikaraRoutine(routineId, "ちからが上がった", rows, references);
}

}  // namespace

const GrassDefinition& GrassDefinitionOf(GrassRow row) { return kGrassDefinitions[static_cast<std::size_t>(row)]; }

void OriginalItemGrass::SetCommonInfo() {
    for (const CommonField& field : kCommonFields) recordFields[field.offset] = field.value;
}

void OriginalItemGrass::SetGrassInfo(GrassRow row) {
    const GrassDefinition& grass = GrassDefinitionOf(row);
    SetCommonInfo();
    // The id is copied at this moment. If routineId changed afterwards, the record would name the
    // old routine while WriteGrassItemData writes the new one. For kNone no entry is made at all.
    if (grass.routine != GrassRoutine::kNone) recordFields[RecordKey(ItemRecord::kScriptRoutine)] = routineId;
    values[ItemValue::kBuyPrice] = grass.buyPrice;
    values[ItemValue::kSellPrice] = grass.sellPrice;
    texts[TextId::kName] = std::string(grass.name);
    texts[TextId::kReading] = std::string(grass.reading);
    texts[TextId::kDescription] = std::string(grass.description);
    // An empty name makes no entry, so that a row without a table name does not put an empty text
    // in the map.
    if (!grass.tableName.empty()) texts[TextId::kTableName] = std::string(grass.tableName);
    SetTexts(grass.nameForms);
}

// The base's answer is kept and returned, but it does not decide whether the routine is written.
int OriginalItemGrass::WriteGrassItemData(std::uint16_t kind, GrassRow row) {
    const int result = OriginalItem::WriteItemData(kind);
    const GrassDefinition& grass = GrassDefinitionOf(row);
    switch (grass.routine) {
    case GrassRoutine::kChikara:
        WriteChikaraRoutine(routineId);
        break;
    case GrassRoutine::kIyashi:
        game::WriteGrassIyashiRoutine(routineId, grass.parameter, kIyashiMaxHpGain);
        break;
    case GrassRoutine::kKajikami:
        game::WriteGrassKajikamiRoutine(routineId);
        break;
    case GrassRoutine::kTokkouyaku:
        game::WriteGrassTokkouyakuRoutine(routineId);
        break;
    case GrassRoutine::kYamabiko:
        game::WriteGrassYamabikoRoutine(routineId, grass.parameter);
        break;
    // Nothing is written for these rows: the cold grass has no routine, and the other two need the
    // status or technique values held by the object, which their classes use in their own
    // WriteItemData.
    case GrassRoutine::kNone:
    case GrassRoutine::kStatus:
    case GrassRoutine::kTechnique:
        break;
    }
    return result;
}

int OriginalItemGrassStat::WriteItemData(std::uint16_t kind) {
    const int result = OriginalItem::WriteItemData(kind);
    // All four status grasses use this one writer; they differ in the row passed to it, not in the
    // routine.
    game::WriteGrassKiesariRoutine(routineId, StatusRow());
    return result;
}

// Status 1946 with values 5 and 255 gives (1946, 5, 255, 255, 255); with a second value of 0 it
// gives (1946, 5, 5, 5, 5).
game::ChainedValueRow OriginalItemGrassStat::StatusRow() const {
    // A second value of 0 takes the first (ChainedValueRow).
    return game::ChainedValueRow(statusId, firstValue, secondValue, secondValue, secondValue);
}

int OriginalItemGrassSeicho::WriteItemData(std::uint16_t kind) {
    // The writer is handed over as a function, not called here.
    return WriteTechniqueItemData(kind, game::WriteGrassSeichoRoutine);
}

}  // namespace items
