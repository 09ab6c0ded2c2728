// NoSynthesis: the item tables without the synthesis pot and five other
// kinds, the 強化の壺's one slot, the Perikans' word +400, プルンプリン's drop
// and the starting shield.

#include "hacks/synthesis/no_synthesis.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

namespace no_synthesis_rows {

namespace ipr = item_pop_rows;
constexpr ItemPopRow kItemEdits[] = {
    ipr::Remove(kAllItemTables, 73),  ipr::Remove(kAllItemTables, 103), ipr::Remove(kAllItemTables, 99),
    ipr::Remove(kAllItemTables, 105), ipr::Remove(kAllItemTables, 162), ipr::Remove(kAllItemTables, 397),
};

constexpr RatedDrop kDrops[] = {{297, 0, 8}};

constexpr std::uint16_t kStrengtheningPot = 390;
constexpr std::int32_t kStrengtheningPotSlots = 1;

// The Perikan's levels 1 to 4, sealed for good.
constexpr std::uint32_t kFirstPerikanType = 301;
// The check is a plain range with both ends included, so the four levels must keep adjacent ids:
// level 1 is 301 and level 4 is 304.
constexpr std::uint32_t kLastPerikanType = 304;
// The largest value of a 16-bit word. ObjConvertMonster also reads it back as the sign that a
// Perikan is already done.
constexpr std::uint16_t kSealedForGood = 0xFFFF;

constexpr std::uint16_t kStartingShield = 66;

}  // namespace no_synthesis_rows

void VeyraHackNoSynthesis::SetItemPopControlData() { SetItemPopDataEdited(itemPop, no_synthesis_rows::kItemEdits); }

void VeyraHackNoSynthesis::Cds1MonsterStatus() { ChangeDrops(monsterStatus, no_synthesis_rows::kDrops); }

VeyraHackNoSynthesis::Mask VeyraHackNoSynthesis::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = no_synthesis_rows;
    // Lets the slot count be set only when the pot is new or changed; without this test the number
    // would go back to 1 on each call.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (obj[game::ItemRecord::kKind] == rows::kStrengtheningPot) game::SetItemNumber(obj, rows::kStrengtheningPotSlots);
    // Returned for new items of other kinds too, although only the pot's number is set here.
    return game::WriteBack::kWholeRecord;
}

VeyraHackNoSynthesis::Mask VeyraHackNoSynthesis::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = no_synthesis_rows;
    using game::CharaRecord;
    // A seal that is lifted during a turn is put back when the turn counter next changes, not at
    // once.
    if (!hack::TurnCounterChanged()) return 0;
    // Folds family and level into one id, so a single range covers all four levels.
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    if (type < rows::kFirstPerikanType || type > rows::kLastPerikanType) return 0;
    // A Perikan that still holds the value needs no write-back.
    if (obj[CharaRecord::kSealedCounter] == rows::kSealedForGood) return 0;
    obj.Set(CharaRecord::kSealedCounter, rows::kSealedForGood);
    return game::WriteBack::kMainFields;
}

int VeyraHackNoSynthesis::AddHaveItem() { return AddIdentifiedItem(no_synthesis_rows::kStartingShield); }

}  // namespace hacks
