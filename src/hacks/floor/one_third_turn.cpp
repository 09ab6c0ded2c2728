// OneThirdTurn: the floor script's turn limits, blessed jumping grass and
// キグニ族の種, the pelicans and the item tables.

#include "hacks/floor/one_third_turn.h"

#include <cstdint>

#include "game/patches/main_module_patches.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/write_back.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace one_third_turn_rows {

// The floor script's three turn limits; the game's are 1000, 1300 and 1500.
constexpr int kFirstTurnLimit = 1000;
constexpr int kSecondTurnLimit = 300;
constexpr int kThirdTurnLimit = 500;

// Blessed whenever new: 高とび草 and キグニ族の種.
constexpr std::uint16_t kJumpGrass = 176;
constexpr std::uint16_t kKigniSeed = 179;

// 怪盗ペリカン and 怪盗ペリカン２世 by monster id.
constexpr int kPelicanIds[] = {301, 302};

constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::PopNumber<40>(kFloorItemTables, kJumpGrass),
    item_pop_rows::PopNumber<20>(kShopItemTables, kJumpGrass),
    item_pop_rows::Remove(kAllItemTables, 103),
    item_pop_rows::Remove(kAllItemTables, 99),
    item_pop_rows::Remove(kAllItemTables, 105),
    item_pop_rows::Remove(kAllItemTables, 389),
};

}  // namespace one_third_turn_rows

void VeyraHackOneThirdTurn::Cds1Map() {
    namespace rows = one_third_turn_rows;
    game::SetFloorTurnThresholds(rows::kFirstTurnLimit, rows::kSecondTurnLimit, rows::kThirdTurnLimit);
}

VeyraHackOneThirdTurn::Mask VeyraHackOneThirdTurn::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    namespace rows = one_third_turn_rows;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind != rows::kJumpGrass && kind != rows::kKigniSeed) return 0;
    if ((obj[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) == 0) {
        game::SetBlessCurseState(obj, game::BlessCurse::kBlessed);
    }
    return game::WriteBack::kWholeRecord;
}

void VeyraHackOneThirdTurn::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const int id : one_third_turn_rows::kPelicanIds) monsterPop.ChangePopNum(game::Monster(id), PopNumAtLeast<5>);
}

void VeyraHackOneThirdTurn::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, one_third_turn_rows::kItemEdits);
}

}  // namespace hacks
