#include "hacks/limit/no_monster.h"

#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/monster_status_patches.h"
#include "game/records/chara_record.h"
#include "game/util/listed.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace no_monster_rows {

using game::CharaRecord;

// The shopkeepers (店主, 店長, 大店長) and しろがねマムル, おうごんマムル.
constexpr std::uint16_t kMarkedFamilies[] = {73, 89};
constexpr std::uint8_t kMarkBit = 0x01;

// The floor-start patches: the MAIN comparisons and the floor byte +0x15BC.
constexpr std::uint8_t kPatchedCompare = 0;
constexpr std::uint16_t kNoMonsterFloorByte = 0;
// 番犬 and 盗賊番 take the status entry of family 134.
constexpr int kGuardTypes[] = {169, 170};
constexpr std::uint32_t kFamily134Entry = 0x4D587;

// ガマラ at weight 0 on floor 1 alone: the table holds a row, and nothing comes.
constexpr MonsterPopRow kMonsterRows[] = {{.typeId = 171, .firstFloor = 1, .lastFloor = 1, .weight = 0}};
// トラバサミ.
constexpr TrapRow kTrapRows[] = {{.kind = 10, .firstFloor = 1, .lastFloor = 99, .weight = 10}};

}  // namespace no_monster_rows

VeyraHackNoMonster::Mask VeyraHackNoMonster::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return ApplyLimit(kLimit, obj);
}

VeyraHackNoMonster::Mask VeyraHackNoMonster::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = no_monster_rows;
    using game::CharaRecord;
    if (!game::IsListed(rows::kMarkedFamilies, obj[CharaRecord::kSpecies])) {
        return 0;
    }
    const std::uint8_t place = obj[CharaRecord::kPlaceState];
    if ((place & rows::kMarkBit) != 0) return 0;
    obj.Set(CharaRecord::kPlaceState, place | rows::kMarkBit);
    return game::WriteBack::kPlaceBytes;
}

void VeyraHackNoMonster::Cds1MonsterSetting() {
    namespace rows = no_monster_rows;
    game::PatchMainFF79(rows::kPatchedCompare);
    game::SetFloorByte15BC(rows::kNoMonsterFloorByte);
    for (const int type : rows::kGuardTypes) game::RedirectMonsterEntry(type, rows::kFamily134Entry);
}

void VeyraHackNoMonster::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, no_monster_rows::kMonsterRows);
}

void VeyraHackNoMonster::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, no_monster_rows::kTrapRows);
}

}  // namespace hacks
