// Shuffle: a map variant drawn at every floor start, the item categories and
// section-4 rows, new water jars and the floor tables.

#include "hacks/floor/shuffle.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace shuffle_rows {

constexpr std::uint16_t K = game::kKeepRowWord;

// Gitan (category 12) weighs 10; the other categories keep the game's weights.
constexpr std::array<std::uint16_t, 15> kCategoryWeights{K, K, K, K, K, K, K, K, K, K, K, K, 10, K, K};
// Every value of every section-4 row.
constexpr std::array<std::uint16_t, 17> kSection4Row{};

// Floor records 1 to 99 mark their floors as map-variant floors.
constexpr int kFloorRecords = 99;
constexpr std::uint8_t kVariantFloorKind = 84;
constexpr std::uint8_t kSection9Head = 24;

// A new water jar holds kLeastWater + GetRandom() % kWaterSpread.
constexpr std::uint16_t kLeastWater = 5;
constexpr std::uint32_t kWaterSpread = 3;

// Digging, big-room, flooding and drying items leave the floors (the shops
// keep them); the monster-house and identification items get fixed weights.
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::Remove(kFloorItemTables, 8),
    item_pop_rows::Remove(kFloorItemTables, 368),
    item_pop_rows::Remove(kFloorItemTables, 197),
    item_pop_rows::Remove(kFloorItemTables, 217),
    item_pop_rows::Remove(kFloorItemTables, 211),
    item_pop_rows::PopNumber<15>(kFloorItemTables, 198),
    item_pop_rows::PopNumber<200>(kFloorItemTables, 191),
    item_pop_rows::PopNumber<20>(kFloorItemTables, 391),
};

}  // namespace shuffle_rows

void VeyraHackShuffle::Cds1Item() {
    game::SetSection1WeightRows(shuffle_rows::kCategoryWeights);
    game::FillSection4Rows(shuffle_rows::kSection4Row);
}

void VeyraHackShuffle::Cds1Map() {
    namespace rows = shuffle_rows;
    game::SetFloorRecordKinds(rows::kFloorRecords, [](int) { return rows::kVariantFloorKind; });
    game::RestoreSection3Rows(game::RowSource::kDefault);
    game::WriteSection9Head(rows::kSection9Head);
    game::RedirectSection14();
    game::WriteSection14Record(game::PickMapVariantId108());
}

VeyraHackShuffle::Mask VeyraHackShuffle::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = shuffle_rows;
    if (obj[game::ItemRecord::kKind] != game::ItemKind::kWaterJar ||
        !game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        return 0;
    }
    obj.Set(game::ItemRecord::kDurability, rows::kLeastWater + game::GetRandomBelow(rows::kWaterSpread));
    game::SetItemNumber(obj, 0);
    game::UpdateWaterJarLook(obj);
    return game::WriteBack::kWholeRecord;
}

void VeyraHackShuffle::SetItemPopControlData() { SetItemPopDataEdited(itemPop, shuffle_rows::kItemEdits); }

}  // namespace hacks
