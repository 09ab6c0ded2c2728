// The Tobazu hack: the no-fly status held on every character, and the kinds it makes pointless removed.

#include "hacks/state/tobazu.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/write_back.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

// Named apart from other hacks' rules built in the same unit.
namespace tobazu_rules {

namespace ipr = item_pop_rows;
constexpr ItemPopRow kItemPopEdits[] = {
    ipr::Remove(kAllItemTables, 87),  ipr::Remove(kAllItemTables, 94),  ipr::Remove(kAllItemTables, 95),
    ipr::Remove(kAllItemTables, 212), ipr::Remove(kAllItemTables, 200),
};

bool HoldNoFly(game::ObjView obj) {
    return obj.Set(game::CharaRecord::kNoFlyCounter, game::kCounterHeld);
}

}  // namespace tobazu_rules

VeyraHackTobazu::Mask VeyraHackTobazu::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return tobazu_rules::HoldNoFly(obj) ? game::WriteBack::kCharaBlock : 0;
}

VeyraHackTobazu::Mask VeyraHackTobazu::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    return tobazu_rules::HoldNoFly(obj) ? game::WriteBack::kMainFields : 0;
}

void VeyraHackTobazu::SetItemPopControlData() { SetItemPopDataEdited(itemPop, tobazu_rules::kItemPopEdits); }

}  // namespace hacks
