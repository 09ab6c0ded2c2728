// The Mission hack's tables: a trap-data value, the map rows of section 4
// and the item pop tables.

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/mission/mission.h"

namespace hacks {

namespace mission_table_rows {

constexpr std::uint16_t K = game::kKeepRowWord;

// 毒矢のワナ: its trap-data byte +10.
constexpr std::uint16_t kPoisonArrowTrap = 27;
constexpr std::uint16_t kPoisonArrowByte = 10;
constexpr std::uint16_t kPoisonArrowValue = 15;

// Every section-4 row: values 2 and 5 become 0, value 4 becomes 6.
constexpr std::uint16_t kSection4RowWidth = 32;
constexpr std::array<std::uint16_t, 17> kSection4Row{K, K, 0, K, 6, 0, K, K, K, K, K, K, K, K, K, K, K};

// ちからの種 in place of the lucky and thieving items, in this order.
constexpr std::uint16_t kStrengthSeed = 172;
constexpr ItemPopRow ToStrengthSeed(std::uint16_t kind) {
    return item_pop_rows::ChangeKind(kAllItemTables, kind, kStrengthSeed);
}
constexpr ItemPopRow kItemEdits[] = {
    ToStrengthSeed(65),   // しあわせの盾
    ToStrengthSeed(88),   // しあわせの腕輪
    ToStrengthSeed(103),  // パコレプキンの腕輪
    ToStrengthSeed(99),   // とうぞくの腕輪
    ToStrengthSeed(105),  // たかとびの腕輪
    ToStrengthSeed(166),  // しあわせ草
    ToStrengthSeed(167),  // 天使の種
};

}  // namespace mission_table_rows

void VeyraHackMission::Cds1Trap() {
    namespace rows = mission_table_rows;
    game::SetTrapDataField(rows::kPoisonArrowTrap, rows::kPoisonArrowByte, rows::kPoisonArrowValue);
}

void VeyraHackMission::Cds1Map() {
    namespace rows = mission_table_rows;
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kSection4RowWidth, rows::kSection4Row);
}

void VeyraHackMission::SetItemPopControlData() { SetItemPopDataEdited(itemPop, mission_table_rows::kItemEdits); }

}  // namespace hacks
